# The playlist dialog, run by CiTunesPlayList (DialogiTunesPlayList): box 100 + n holds byte n of
# a playlist frame's record. Boxes 100 to 104 choose the columns; 105 lets the list follow the
# label's shape; 106 keeps a byte that nothing reads, so it is not shown. OK sends 900, Cancel
# 901.

resource 'Layo' 166 "Playlist columns" {
  object 'CILs' {
    window { title "Playlist" frame 300 200 300 250 layer modal }
    dialog { default 1 cancel 2 }
    object '3Dca' { pane { frame 20 14 260 18 } traits { font 0 size 12 } data { text "Show the columns:" } }
    object '3Dcb' { pane { id 100 frame 28 38 250 20 } control { message 100 max 1 title "Track number" } }
    object '3Dcb' { pane { id 101 frame 28 62 250 20 } control { message 101 max 1 title "Song" } }
    object '3Dcb' { pane { id 102 frame 28 86 250 20 } control { message 102 max 1 title "Artist" } }
    object '3Dcb' { pane { id 103 frame 28 110 250 20 } control { message 103 max 1 title "Album" } }
    object '3Dcb' { pane { id 104 frame 28 134 250 20 } control { message 104 max 1 title "Time" } }
    object '3Dcb' { pane { id 105 frame 20 170 260 20 } control { message 105 max 1 title "Follow the label's shape" } }
    object '3Dcb' { pane { id 106 frame 20 170 260 20 hidden } control { message 106 max 1 title "Unused" } }
    object '3Dpb' { pane { id 2 frame 104 206 84 28 } control { message 901 title "Cancel" } }
    object '3Dpb' { pane { id 1 frame 196 206 84 28 } control { message 900 title "OK" } }
  }
}
