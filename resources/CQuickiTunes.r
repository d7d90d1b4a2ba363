# The music-track dialog, run by CQuickiTunes (DialogQuickiTunes): box 6201 + n holds flag n of
# a music-track frame; the preview pane 6223 follows the boxes named in listener list 162.
# OK sends 900, Cancel 901.

resource 'Layo' 165 "Music track" {
  object 'CQId' {
    window { title "Music Track" frame 300 200 452 262 layer modal }
    dialog { default 1 cancel 2 }
    object '3Dca' { pane { frame 20 14 200 18 } traits { font 0 size 12 } data { text "Show the fields:" } }
    object '3Dcb' { pane { id 6203 frame 28 38 96 20 } control { message 6203 max 1 title "Song" } }
    object '3Dcb' { pane { id 6207 frame 128 38 100 20 } control { message 6207 max 1 title "New line" } }
    object '3Dcb' { pane { id 6204 frame 28 62 96 20 } control { message 6204 max 1 title "Artist" } }
    object '3Dcb' { pane { id 6208 frame 128 62 100 20 } control { message 6208 max 1 title "New line" } }
    object '3Dcb' { pane { id 6205 frame 28 86 96 20 } control { message 6205 max 1 title "Album" } }
    object '3Dcb' { pane { id 6209 frame 128 86 100 20 } control { message 6209 max 1 title "New line" } }
    object '3Dcb' { pane { id 6206 frame 28 110 96 20 } control { message 6206 max 1 title "Time" } }
    object '3Dcb' { pane { id 6210 frame 128 110 100 20 } control { message 6210 max 1 title "New line" } }
    object '3Dcb' { pane { id 6201 frame 20 146 210 20 } control { message 6201 max 1 title "Close up gaps" } }
    object '3Dcb' { pane { id 6202 frame 20 170 210 20 } control { message 6202 max 1 title "Close up lines" } }
    object 'CQIp' { pane { id 6223 frame 244 38 188 152 } data { u8 0 u8 0 u8 0 u8 0 s16 0 } }
    object '3Dpb' { pane { id 2 frame 256 218 84 28 } control { message 901 title "Cancel" } }
    object '3Dpb' { pane { id 1 frame 348 218 84 28 } control { message 900 title "OK" } }
  }
}

resource 'RidL' 162 { 6201 6202 6203 6204 6205 6206 6207 6208 6209 6210 }
