# The palette registry's tests: a window holding a palette bar 'Vie3' into which the
# application's palettes 1000 to 1002 are built, and 'SHOW' lists of several lengths.

resource 'Layo' 9100 "Palette bar" {
  Window {
    title "Palettes"  frame 10 10 820 200
    View { id 'Vie3'  frame 0 0 798 32 }
  }
}

# A palette whose layout has no 'TLLL'.
resource 'Layo' 9101 "Untitled palette" {
  CToolPalette3 {
    id 9101  frame 0 0 200 20
    C3DStdCDEFButton { id 1  frame 2 2 30 16  message 2001  maximum 1  title "A" }
  }
}

resource 'SHOW' 9010 { 3 1  3 2  3 3  3 4  3 5  3 6  3 7  3 8  3 9  3 10 }
resource 'SHOW' 9003 { 3 1  3 2  3 3 }
# Records naming a hidden palette, an unknown palette and an unknown pane are skipped.
resource 'SHOW' 9004 { 1 2  7 1  3 99  3 4 }

# Menu texts for GetMenuItemFromText: leading spaces are skipped, shorter items passed over.
resource 'MENU' 9200 "Match" {
  title "Match"
  item "  Last Name"
  item "Last Name Extra"
  item "Ci"
  item "City"
}

# A main window stand-in: a tool strip with a tool button and the two fields buttons, and a
# page area to drop fields on.
resource 'Layo' 9110 "Tool strip" {
  Window {
    title "Strip"  frame 20 20 600 400
    CToolPalette4 {
      id 'Vie4'  frame 0 0 37 400
      C3DStdCDEFButton { id 51  frame 2 2 33 24  message 2001  maximum 1  title "Sel" }
      C3DStdCDEFButton { id 62  frame 2 294 33 24  message 0  title "DB" }
      C3DStdCDEFButton { id 63  frame 2 320 33 24  message 0  title "iT" }
    }
    View { id 'Vie1'  frame 37 0 563 400 }
  }
}

resource 'Layo' 9111 "Command palette" {
  Window {
    title "Commands"  frame 20 440 300 40
    CToolPalette5 {
      id 1006  frame 0 0 200 24
      C3DStdCDEFButton { id 300  frame 4 2 44 20  message 11  title "Undo" }
      C3DStdCDEFButton { id 301  frame 50 2 44 20  message 12  title "Cut" }
    }
  }
}
