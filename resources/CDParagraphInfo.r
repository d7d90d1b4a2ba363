# The paragraph dialog, run by CDParagraphInfo (DialogParagraphInfoRun), a modeless window. The
# units pop-up (menu 411) sends -5061, the alignment pop-up (menu 5004, the text engine's codes
# 1 to 5) -5060, the two flag boxes -5062 and -5063. OK sends -5059 (the record goes to the
# document as command 5004); Cancel and the close box send 4.

resource 'MENU' 5004 "Alignment" {
  title "Alignment"
  item "Left"
  item "Center"
  item "Right"
  item "Justify"
  item "Justify All Lines"
}

resource 'Layo' 5004 "Paragraph" {
  CDParagraphInfo {
    title "Paragraph"  frame 280 140 420 288  closebox  default 1  cancel 2
    C3DCaption { frame 16 18 110 18  font 0  size 12  text "Left Indent:" }
    CFloatField { id 4  frame 130 14 70 24  font 0  size 12  text ""  maxChars 8 }
    C3DCaption { frame 16 50 110 18  font 0  size 12  text "Right Indent:" }
    CFloatField { id 5  frame 130 46 70 24  font 0  size 12  text ""  maxChars 8 }
    C3DCaption { frame 16 82 110 18  font 0  size 12  text "First Line:" }
    CFloatField { id 6  frame 130 78 70 24  font 0  size 12  text ""  maxChars 8 }
    C3DCaption { frame 220 18 100 18  font 0  size 12  text "Leading:" }
    CFloatField { id 7  frame 324 14 70 24  font 0  size 12  text ""  maxChars 6 }
    C3DCaption { frame 220 50 100 18  font 0  size 12  text "Space Before:" }
    CFloatField { id 8  frame 324 46 70 24  font 0  size 12  text ""  maxChars 8 }
    C3DCaption { frame 220 82 100 18  font 0  size 12  text "Space After:" }
    CFloatField { id 9  frame 324 78 70 24  font 0  size 12  text ""  maxChars 8 }
    C3DCaption { frame 16 122 110 18  font 0  size 12  text "Units:" }
    C3DStdCDEFPopupMenu { id 10  frame 130 118 120 24  message -5061  value 2  menu 411  maximum 4  title "" }
    C3DCaption { frame 16 154 110 18  font 0  size 12  text "Alignment:" }
    C3DStdCDEFPopupMenu { id 3  frame 130 150 160 24  message -5060  value 1  menu 5004  maximum 5  title "" }
    C3DStdCDEFCheckBox { id 11  frame 16 186 180 20  message -5062  maximum 1  title "Keep with Next" }
    C3DStdCDEFCheckBox { id 12  frame 200 186 180 20  message -5063  maximum 1  title "Keep Lines Together" }
    C3DStdCDEFButton { id 2  frame 220 244 84 28  message 4  title "Cancel" }
    C3DStdCDEFButton { id 1  frame 312 244 84 28  message -5059  title "OK" }
  }
}

resource 'RidL' 5004 { 7 10 3 11 12 1 2 }
