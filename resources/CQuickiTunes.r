# The music-track dialog, run by CQuickiTunes (DialogQuickiTunes): box 6201 + n holds flag n of
# a music-track frame; the preview pane 6223 follows the boxes named in listener list 162.
# OK sends 900, Cancel 901.

resource 'Layo' 165 "Music track" {
  CQuickiTunes {
    title "Music Track"  frame 300 200 452 262  layer modal  default 1  cancel 2
    C3DCaption { frame 20 14 200 18  font 0  size 12  text "Show the fields:" }
    C3DStdCDEFCheckBox { id 6203  frame 28 38 96 20  message 6203  maximum 1  title "Song" }
    C3DStdCDEFCheckBox { id 6207  frame 128 38 100 20  message 6207  maximum 1  title "New line" }
    C3DStdCDEFCheckBox { id 6204  frame 28 62 96 20  message 6204  maximum 1  title "Artist" }
    C3DStdCDEFCheckBox { id 6208  frame 128 62 100 20  message 6208  maximum 1  title "New line" }
    C3DStdCDEFCheckBox { id 6205  frame 28 86 96 20  message 6205  maximum 1  title "Album" }
    C3DStdCDEFCheckBox { id 6209  frame 128 86 100 20  message 6209  maximum 1  title "New line" }
    C3DStdCDEFCheckBox { id 6206  frame 28 110 96 20  message 6206  maximum 1  title "Time" }
    C3DStdCDEFCheckBox { id 6210  frame 128 110 100 20  message 6210  maximum 1  title "New line" }
    C3DStdCDEFCheckBox { id 6201  frame 20 146 210 20  message 6201  maximum 1  title "Close up gaps" }
    C3DStdCDEFCheckBox { id 6202  frame 20 170 210 20  message 6202  maximum 1  title "Close up lines" }
    CQIPane { id 6223  frame 244 38 188 152 }
    C3DStdCDEFButton { id 2  frame 256 218 84 28  message 901  title "Cancel" }
    C3DStdCDEFButton { id 1  frame 348 218 84 28  message 900  title "OK" }
  }
}

# Listener list 162 is the address-block dialog's, in CQuickAddress.r; it names these boxes too.
