# Layouts, menus and listener lists for the framework tests and show_window.

resource 'Layo' 100 "Pane tree" {
  Window {
    title "Framework test"  frame 100 80 320 200  closebox  resizable
    View {
      id 'Vie1'  frame 10 10 300 120  bind 1 1 1 1  image 600 400
      Pane { id 3  frame 5 5 40 20  user 77 }
      Pane { id 4  frame 50 5 40 20  hidden }
    }
    StdButton { id 1  frame 230 160 80 24  bind 0 0 1 1  message 900  title "OK" }
  }
}

resource 'Layo' 101 "Dialog" {
  DialogBox {
    title "Settings"  frame 200 150 280 140  layer modal  default 1  cancel 2
    StdCheckBox { id 4  frame 20 20 200 20  message 'Chk1'  title "Show guides" }
    StdButton { id 2  frame 90 96 80 24  message 901  title "Cancel" }
    StdButton { id 1  frame 180 96 80 24  message 900  title "OK" }
  }
}

resource 'RidL' 101 { 4 }

resource 'Layo' 102 "Dialog without a cancel button" {
  DialogBox {
    title "Note"  frame 200 150 200 80  layer modal  default 1
    StdButton { id 1  frame 100 40 80 24  message 900  title "OK" }
  }
}

resource 'Layo' 103 "Dialog whose default button is not OK" {
  DialogBox {
    title "Formats"  frame 200 150 280 140  layer modal  default 3  cancel 2
    StdButton { id 3  frame 20 20 80 24  message 3  title "New..." }
    StdButton { id 2  frame 90 96 80 24  message 901  title "Cancel" }
    StdButton { id 1  frame 180 96 80 24  message 900  title "OK" }
  }
}

resource 'MENU' 128 {
  title "File"
  item "New" { command 2 key "N" }
  item "Close" { command 4 key "W" }
  separator
  item "Guides" { command 30 key "G" shift }
  item "Recent" { submenu 130 }
  item "Quit" { command 10 key "Q" }
}

resource 'MENU' 130 {
  title "Recent"
  item "First"
  item "Second" { command 31 key "R" }
  item "Spelling" { command 32 key "F7" }
  item "Delete" { command 33 key "Delete" }
  item "Zoom In" { command 34 key "+" }
}

resource 'MBAR' 128 { 128 }

resource 'Layo' 140 "Multi-panel view" {
  Window {
    title "Panels"  frame 100 80 300 200
    LMultiPanelView { id 4  frame 10 10 280 180  panels 141 142 143 0 0 0 0 0 }
  }
}

resource 'Layo' 141 "Panel one" {
  View { id 10  frame 0 0 280 180  Pane { id 11  frame 5 5 40 20 } }
}

resource 'Layo' 142 "Panel two" {
  View { id 20  frame 0 0 280 180  Pane { id 21  frame 5 5 40 20 } }
}

resource 'Layo' 143 "Panel three, damaged: its top object is no view" {
  Pane { id 30  frame 0 0 280 180 }
}

resource 'Layo' 144 "A panel put in place of another" {
  View { id 40  frame 0 0 280 180 }
}

resource 'Layo' 150 "A text view for styled, read-only text" {
  Window {
    title "Styled text"  frame 100 100 220 80
    TextEditView { id 1  frame 10 10 200 50  font 21  size 12  text "" }
  }
}
