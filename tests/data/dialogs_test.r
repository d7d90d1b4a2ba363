# Layouts and menus for the dialog, field and theme control tests.

resource 'Layo' 300 "Tabbed dialog" {
  C3DDialogTab {
    title "Options"  frame 100 100 360 260  layer modal  default 1  cancel 2
    C3DStdCDEFTabControl {
      id 13  frame 10 10 340 200  value 1  minimum 1  maximum 3  tabs "One|Two|Three"
    }
    Pane { id 5  frame 20 40 40 20 }
    Pane { id 100  frame 20 70 40 20 }
    Pane { id 150  frame 70 70 40 20 }
    Pane { id 200  frame 20 100 40 20  hidden }
    Pane { id 250  frame 70 100 40 20  hidden }
    Pane { id 300  frame 20 130 40 20  hidden }
    Pane { id 399  frame 70 130 40 20  hidden }
    Pane { id 3000  frame 120 130 40 20  hidden }
    C3DStdCDEFButton { id 2  frame 180 222 80 28  message 901  title "Cancel" }
    C3DStdCDEFButton { id 1  frame 270 222 80 28  message 900  title "OK" }
  }
}

resource 'Layo' 301 "Dialog with a field" {
  CDialogBox {
    title "Find"  frame 100 100 300 120  layer modal  default 1  cancel 2
    C3DEditField { id 4  frame 20 20 200 28  font 0  size 12  text "word"  maxChars 63 }
    C3DStdCDEFButton { id 2  frame 120 80 80 28  message 901  title "Cancel" }
    C3DStdCDEFButton { id 1  frame 210 80 80 28  message 900  title "OK" }
  }
}

resource 'Layo' 302 "Dialog without a cancel button" {
  CDialogBox {
    title "Note"  frame 100 100 200 80  layer modal  default 1
    C3DStdCDEFButton { id 1  frame 110 40 80 28  message 900  title "OK" }
  }
}

resource 'Layo' 303 "Fields and controls" {
  C3DWindow {
    title "Fields"  frame 60 60 480 360
    CIntFieldN {
      id 10  frame 20 20 120 28  font 0  size 12  text ""  maxChars 10  signed 1  minimum 1
      maximum 100
    }
    CIntField { id 11  frame 20 60 120 28  font 0  size 12  text ""  maxChars 10 }
    CFloatField { id 12  frame 20 100 120 28  font 0  size 12  text ""  maxChars 12 }
    CEditPaste { id 13  frame 20 140 120 28  font 0  size 12  text ""  maxChars 40 }
    CFloatFieldN {
      id 14  frame 20 180 120 28  font 0  size 12  text ""  maxChars 12  signed 1  minimum 0
      maximum 0  precision 2
    }
    C3DStdCDEFCheckBox { id 20  frame 200 20 160 20  user 1  title "Three states" }
    C3DStdCDEFCheckBox { id 21  frame 200 50 160 20  user 2  title "Mixed by program" }
    C3DStdCDEFCheckBox { id 22  frame 200 80 160 20  title "Plain" }
    C3DStdCDEFPopupMenu { id 23  frame 200 110 160 24  menu 140 }
    C3DPanel { id 24  frame 200 150 60 40  kind 0 }
    C3DPanel { id 25  frame 280 150 60 40  kind 2 }
    C3DStdCDEFTabControl {
      id 26  frame 200 200 260 120  value 1  minimum 1  maximum 4  tabs "A|B|C|D"
    }
    C3DStdCDEFRadioButton { id 27  frame 20 220 160 20  title "Radio" }
  }
}

# A modeless dialog and a modal window, each with two fields and no buttons.
resource 'Layo' 304 "Modeless dialog with two fields" {
  CDialogBox {
    title "Two"  frame 100 100 300 120  closebox
    C3DEditField { id 4  frame 20 20 200 28  font 0  size 12  text "one"  maxChars 63 }
    C3DEditField { id 5  frame 20 60 200 28  font 0  size 12  text "two"  maxChars 63 }
  }
}

resource 'Layo' 305 "Modal window with two fields" {
  C3DWindow {
    title "Two"  frame 100 100 300 120  layer modal
    C3DEditField { id 4  frame 20 20 200 28  font 0  size 12  text "one"  maxChars 63 }
    C3DEditField { id 5  frame 20 60 200 28  font 0  size 12  text "two"  maxChars 63 }
  }
}

resource 'MENU' 140 { title "Empty" }
