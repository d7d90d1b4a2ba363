# A palette of commands that follow the current document's status, run by CToolPalette5
# (tools/CToolPalette5.h): its controls (300 and up, linked by 'RidL' 1014) send their commands;
# hints are item (pane id - 299) of string list 1003.

resource 'Layo' 1006 "Command palette" {
  CToolPalette5 {
    id 1006  frame 0 0 200 24
    C3DStdCDEFButton { id 300  frame 4 2 44 20  message 11  title "Undo" }
    C3DStdCDEFButton { id 301  frame 50 2 44 20  message 12  title "Cut" }
    C3DStdCDEFButton { id 302  frame 96 2 44 20  message 13  title "Copy" }
    C3DStdCDEFButton { id 303  frame 142 2 50 20  message 14  title "Paste" }
  }
}

resource 'RidL' 1014 { 300 301 302 303 }

resource 'STR#' 1003 "Command palette hints" {
  "Undo"
  "Cut"
  "Copy"
  "Paste"
}
