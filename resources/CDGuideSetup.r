# The guide grid dialog, run by CDGuideSetup (DialogGuideSetupBegin): the spacing between the
# vertical guides 3 and between the horizontal guides 4, the units pop-up 5 (menu 411, sends
# -5062), the show box 6 and the snap box 7. OK sends -5061, Cancel and the close box 4;
# listener list 5024 links them to the dialog.

resource 'Layo' 5024 "Guides" {
  CDGuideSetup {
    title "Guides"  frame 320 200 320 200  layer regular  closebox  default 1  cancel 2
    C3DCaption { frame 20 20 130 18  font 0  size 12  text "Horizontal spacing:" }
    CFloatField { id 3  frame 156 16 80 24  font 0  size 12  text ""  maxChars 8 }
    C3DCaption { frame 20 52 130 18  font 0  size 12  text "Vertical spacing:" }
    CFloatField { id 4  frame 156 48 80 24  font 0  size 12  text ""  maxChars 8 }
    C3DCaption { frame 20 86 130 18  font 0  size 12  text "Units:" }
    C3DStdCDEFPopupMenu { id 5  frame 156 82 130 24  message -5062  value 1  menu 411  maximum 4  title "" }
    C3DStdCDEFCheckBox { id 6  frame 20 116 140 20  message -5063  maximum 1  title "Show guides" }
    C3DStdCDEFCheckBox { id 7  frame 166 116 140 20  message -5064  maximum 1  title "Snap to guides" }
    C3DStdCDEFButton { id 2  frame 128 156 84 28  message 4  title "Cancel" }
    C3DStdCDEFButton { id 1  frame 220 156 84 28  message -5061  title "OK" }
  }
}

resource 'RidL' 5024 { 5 1 2 }
