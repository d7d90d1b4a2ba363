# The go-to-page dialog, run by CDGotoPage (DialogGotoPageBegin): the page 3, the page count
# 10, the page-number choice 5 (-5072) and the two background-page choices 6 (-5070) and 7
# (-5071), which stay disabled. OK sends -5061, Cancel and the close box 4; listener list 5007
# links them to the dialog.

resource 'Layo' 5007 "Go to Page" {
  CDGotoPage {
    title "Go to Page"  frame 320 200 300 180  layer regular  closebox  default 1  cancel 2
    C3DStdCDEFRadioButton { id 5  frame 20 18 96 20  message -5072  value 1  maximum 1  title "Page:" }
    CIntField { id 3  frame 120 16 60 24  font 0  size 12  text ""  maxChars 6 }
    C3DCaption { frame 188 20 24 18  font 0  size 12  text "of" }
    C3DCaption { id 10  frame 214 20 60 18  font 0  size 12  text "" }
    C3DStdCDEFRadioButton { id 6  frame 20 52 260 20  disabled  message -5070  maximum 1  title "Left Background Page" }
    C3DStdCDEFRadioButton { id 7  frame 20 78 260 20  disabled  message -5071  maximum 1  title "Right Background Page" }
    C3DStdCDEFButton { id 2  frame 108 136 84 28  message 4  title "Cancel" }
    C3DStdCDEFButton { id 1  frame 200 136 84 28  message -5061  title "OK" }
  }
}

resource 'RidL' 5007 { 5 6 7 1 2 }
