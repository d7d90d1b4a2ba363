# The playlist dialog, run by CiTunesPlayList (DialogiTunesPlayList): box 100 + n holds byte n of
# a playlist frame's record. Boxes 100 to 104 choose the columns; 105 lets the list follow the
# label's shape; 106 keeps a byte that nothing reads, so it is not shown. OK sends 900, Cancel
# 901.

resource 'Layo' 166 "Playlist columns" {
  CiTunesPlayList {
    title "Playlist"  frame 300 200 300 250  layer modal  default 1  cancel 2
    C3DCaption { frame 20 14 260 18  font 0  size 12  text "Show the columns:" }
    C3DStdCDEFCheckBox { id 100  frame 28 38 250 20  message 100  maximum 1  title "Track number" }
    C3DStdCDEFCheckBox { id 101  frame 28 62 250 20  message 101  maximum 1  title "Song" }
    C3DStdCDEFCheckBox { id 102  frame 28 86 250 20  message 102  maximum 1  title "Artist" }
    C3DStdCDEFCheckBox { id 103  frame 28 110 250 20  message 103  maximum 1  title "Album" }
    C3DStdCDEFCheckBox { id 104  frame 28 134 250 20  message 104  maximum 1  title "Time" }
    C3DStdCDEFCheckBox { id 105  frame 20 170 260 20  message 105  maximum 1  title "Follow the label's shape" }
    C3DStdCDEFCheckBox { id 106  frame 20 170 260 20  hidden  message 106  maximum 1  title "Unused" }
    C3DStdCDEFButton { id 2  frame 104 206 84 28  message 901  title "Cancel" }
    C3DStdCDEFButton { id 1  frame 196 206 84 28  message 900  title "OK" }
  }
}
