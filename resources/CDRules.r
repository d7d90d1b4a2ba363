# The ruler-units dialog, run by CDRules (DialogRulesBegin): the horizontal ruler's unit 3 and
# the vertical ruler's unit 4 (menu 411). OK sends -5061, Cancel and the close box 4; listener
# list 5070 links them to the dialog.

resource 'Layo' 5070 "Ruler Units" {
  CDRules {
    title "Ruler Units"  frame 320 200 300 130  layer regular  closebox  default 1  cancel 2
    C3DCaption { frame 20 20 100 18  font 0  size 12  text "Horizontal:" }
    C3DStdCDEFPopupMenu { id 3  frame 124 16 150 24  message -5065  value 1  menu 411  maximum 4  title "" }
    C3DCaption { frame 20 52 100 18  font 0  size 12  text "Vertical:" }
    C3DStdCDEFPopupMenu { id 4  frame 124 48 150 24  message -5066  value 1  menu 411  maximum 4  title "" }
    C3DStdCDEFButton { id 2  frame 108 86 84 28  message 4  title "Cancel" }
    C3DStdCDEFButton { id 1  frame 200 86 84 28  message -5061  title "OK" }
  }
}

resource 'RidL' 5070 { 1 2 }
