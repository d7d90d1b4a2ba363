# The command palette on the main window's top bar, run by CToolPalette5 (tools/CToolPalette5.h)
# and placed by the main window (CTesseAppWnd): its buttons (300 and up, linked by 'RidL' 1014)
# send Undo, Cut, Copy and Paste (11 to 14) to the palettes' target and follow the current
# document's status of those commands; pictures 1150 to 1153 of ToolPictures.r; hints are item
# (pane id - 299) of string list 1003.

resource 'Layo' 1006 "Command palette" {
  CToolPalette5 {
    id 1006  frame 0 0 124 24
    CToolButton {
      id 300  frame 0 0 28 24  message 11  title "Undo"
      graphics 'PICT'  normal 1150  pushed 1150
    }
    CToolButton {
      id 301  frame 32 0 28 24  message 12  title "Cut"
      graphics 'PICT'  normal 1151  pushed 1151
    }
    CToolButton {
      id 302  frame 62 0 28 24  message 13  title "Copy"
      graphics 'PICT'  normal 1152  pushed 1152
    }
    CToolButton {
      id 303  frame 92 0 28 24  message 14  title "Paste"
      graphics 'PICT'  normal 1153  pushed 1153
    }
  }
}

resource 'RidL' 1014 { 300 301 302 303 }

resource 'STR#' 1003 "Command palette hints" {
  "Undo"
  "Cut"
  "Copy"
  "Paste"
}
