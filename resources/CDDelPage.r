# The delete-pages dialog, run by CDDelPage (DialogDelPageBegin): the first page 3 and the
# last page 8 to delete. OK sends -5061, Cancel and the close box 4; listener list 5034 links
# them to the dialog.

resource 'Layo' 5034 "Delete Pages" {
  CDDelPage {
    title "Delete Pages"  frame 320 200 300 120  layer regular  closebox  default 1  cancel 2
    C3DCaption { frame 20 20 90 18  font 0  size 12  text "Delete page" }
    CIntField { id 3  frame 112 16 60 24  font 0  size 12  text ""  maxChars 6 }
    C3DCaption { frame 180 20 30 18  font 0  size 12  text "to" }
    CIntField { id 8  frame 212 16 60 24  font 0  size 12  text ""  maxChars 6 }
    C3DStdCDEFButton { id 2  frame 108 76 84 28  message 4  title "Cancel" }
    C3DStdCDEFButton { id 1  frame 200 76 84 28  message -5061  title "OK" }
  }
}

resource 'RidL' 5034 { 1 2 }
