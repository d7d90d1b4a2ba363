# The insert-pages dialog, run by CDInsPage (DialogInsPageBegin): the count 3, the page 4 and
# the position pop-up 5 (menu 5006: before, after, at the end), which sends -5062. OK sends
# -5061, Cancel and the close box 4; listener list 5006 links them to the dialog.

resource 'Layo' 5006 "Insert Pages" {
  CDInsPage {
    title "Insert Pages"  frame 320 200 300 150  layer regular  closebox  default 1  cancel 2
    C3DCaption { frame 20 20 90 18  font 0  size 12  text "Insert:" }
    CIntField { id 3  frame 112 16 70 24  font 0  size 12  text ""  maxChars 3 }
    C3DCaption { frame 190 20 90 18  font 0  size 12  text "page(s)" }
    C3DStdCDEFPopupMenu { id 5  frame 20 56 162 24  message -5062  value 2  menu 5006  maximum 3  title "" }
    CIntField { id 4  frame 190 56 70 24  font 0  size 12  text ""  maxChars 6 }
    C3DStdCDEFButton { id 2  frame 108 106 84 28  message 4  title "Cancel" }
    C3DStdCDEFButton { id 1  frame 200 106 84 28  message -5061  title "OK" }
  }
}

resource 'RidL' 5006 { 5 1 2 }

resource 'MENU' 5006 "Insert position" {
  title "Position"
  item "Before Page"
  item "After Page"
  item "At End of Document"
}
