# The fields palettes, run by CAddrBookPalette (tools/CAddrBookPalette.h) and opened by the tool
# strip's buttons 62 (window 1003, address fields: buttons 1 to 27 the merge fields of field view
# 3, 28 the address block) and 63 (window 1004, music-track fields: buttons 1 to 4 the track
# fields, 5 the playlist). The buttons send nothing: the palette acts on clicks and drags.

resource 'Layo' 1003 "Address fields" {
  LCloseabaleWindow {
    title "Fields"  frame 0 0 376 190  layer floating  closebox  minSize 1 1
    CAddrBookPalette {
      id 'AdFl'  frame 0 0 376 190
      CPictButton { id 1  frame 4 4 90 24  message 0  graphics 'PICT'  normal 1130  pushed 1131 }
      CPictButton { id 2  frame 96 4 90 24  message 0  graphics 'PICT'  normal 1130  pushed 1131 }
      CPictButton { id 3  frame 188 4 90 24  message 0  graphics 'PICT'  normal 1130  pushed 1131 }
      CPictButton { id 4  frame 280 4 90 24  message 0  graphics 'PICT'  normal 1130  pushed 1131 }
      CPictButton { id 5  frame 4 30 90 24  message 0  graphics 'PICT'  normal 1130  pushed 1131 }
      CPictButton { id 6  frame 96 30 90 24  message 0  graphics 'PICT'  normal 1130  pushed 1131 }
      CPictButton { id 7  frame 188 30 90 24  message 0  graphics 'PICT'  normal 1130  pushed 1131 }
      CPictButton { id 8  frame 280 30 90 24  message 0  graphics 'PICT'  normal 1130  pushed 1131 }
      CPictButton { id 9  frame 4 56 90 24  message 0  graphics 'PICT'  normal 1130  pushed 1131 }
      CPictButton { id 10  frame 96 56 90 24  message 0  graphics 'PICT'  normal 1130  pushed 1131 }
      CPictButton { id 11  frame 188 56 90 24  message 0  graphics 'PICT'  normal 1130  pushed 1131 }
      CPictButton { id 12  frame 280 56 90 24  message 0  graphics 'PICT'  normal 1130  pushed 1131 }
      CPictButton { id 13  frame 4 82 90 24  message 0  graphics 'PICT'  normal 1130  pushed 1131 }
      CPictButton { id 14  frame 96 82 90 24  message 0  graphics 'PICT'  normal 1130  pushed 1131 }
      CPictButton { id 15  frame 188 82 90 24  message 0  graphics 'PICT'  normal 1130  pushed 1131 }
      CPictButton { id 16  frame 280 82 90 24  message 0  graphics 'PICT'  normal 1130  pushed 1131 }
      CPictButton { id 17  frame 4 108 90 24  message 0  graphics 'PICT'  normal 1130  pushed 1131 }
      CPictButton { id 18  frame 96 108 90 24  message 0  graphics 'PICT'  normal 1130  pushed 1131 }
      CPictButton { id 19  frame 188 108 90 24  message 0  graphics 'PICT'  normal 1130  pushed 1131 }
      CPictButton { id 20  frame 280 108 90 24  message 0  graphics 'PICT'  normal 1130  pushed 1131 }
      CPictButton { id 21  frame 4 134 90 24  message 0  graphics 'PICT'  normal 1130  pushed 1131 }
      CPictButton { id 22  frame 96 134 90 24  message 0  graphics 'PICT'  normal 1130  pushed 1131 }
      CPictButton { id 23  frame 188 134 90 24  message 0  graphics 'PICT'  normal 1130  pushed 1131 }
      CPictButton { id 24  frame 280 134 90 24  message 0  graphics 'PICT'  normal 1130  pushed 1131 }
      CPictButton { id 25  frame 4 160 90 24  message 0  graphics 'PICT'  normal 1130  pushed 1131 }
      CPictButton { id 26  frame 96 160 90 24  message 0  graphics 'PICT'  normal 1130  pushed 1131 }
      CPictButton { id 27  frame 188 160 90 24  message 0  graphics 'PICT'  normal 1130  pushed 1131 }
      CPictButton { id 28  frame 280 160 90 24  message 0  graphics 'PICT'  normal 1130  pushed 1131 }
    }
  }
}

resource 'Layo' 1004 "Music-track fields" {
  LCloseabaleWindow {
    title "iTunes Fields"  frame 0 0 468 34  layer floating  closebox  minSize 1 1
    CAddrBookPalette {
      id 'AdFl'  frame 0 0 468 34
      CPictButton { id 1  frame 4 4 90 24  message 0  graphics 'PICT'  normal 1130  pushed 1131 }
      CPictButton { id 2  frame 96 4 90 24  message 0  graphics 'PICT'  normal 1130  pushed 1131 }
      CPictButton { id 3  frame 188 4 90 24  message 0  graphics 'PICT'  normal 1130  pushed 1131 }
      CPictButton { id 4  frame 280 4 90 24  message 0  graphics 'PICT'  normal 1130  pushed 1131 }
      CPictButton { id 5  frame 372 4 90 24  message 0  graphics 'PICT'  normal 1130  pushed 1131 }
    }
  }
}
