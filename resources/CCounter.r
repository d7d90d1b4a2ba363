# The counter settings dialog, run by CCounter (DialogCountSpecs): prefix 1081, suffix 1082,
# start 1083, step 1084, repeat count 1085 and width 1086; the padding buttons 1087 none, 1088
# zeros, 1089 spaces act as one group; the arrows 1090 to 1093 beside the four numbers send 1093
# with their field's pane id, negative for down. OK sends 900, Cancel 901.

resource 'Layo' 161 "Counter" {
  CCounter {
    title "Counter"  frame 300 160 420 300  layer modal  default 1  cancel 2
    C3DCaption { frame 20 18 80 18  font 0  size 12  text "Prefix:" }
    C3DEditField { id 1081  frame 104 14 140 24  font 0  size 12  text ""  maxChars 255 }
    C3DCaption { frame 20 50 80 18  font 0  size 12  text "Suffix:" }
    C3DEditField { id 1082  frame 104 46 140 24  font 0  size 12  text ""  maxChars 255 }
    C3DCaption { frame 20 86 80 18  font 0  size 12  text "Start:" }
    CIntField { id 1083  frame 104 82 110 24  font 0  size 12  text ""  maxChars 11 }
    CVCtrlPaletteN { id 1090  frame 216 80 18 28  message 1093  step 1083 }
    C3DCaption { frame 20 118 80 18  font 0  size 12  text "Step:" }
    CIntField { id 1084  frame 104 114 110 24  font 0  size 12  text ""  maxChars 11 }
    CVCtrlPaletteN { id 1091  frame 216 112 18 28  message 1093  step 1084 }
    C3DCaption { frame 20 150 80 18  font 0  size 12  text "Repeat:" }
    CIntField { id 1085  frame 104 146 110 24  font 0  size 12  text ""  maxChars 10 }
    CVCtrlPaletteN { id 1092  frame 216 144 18 28  message 1093  step 1085 }
    C3DCaption { frame 20 182 80 18  font 0  size 12  text "Width:" }
    CIntField { id 1086  frame 104 178 110 24  font 0  size 12  text ""  maxChars 3 }
    CVCtrlPaletteN { id 1093  frame 216 176 18 28  message 1093  step 1086 }
    C3DCaption { frame 264 18 140 18  font 0  size 12  text "Padding:" }
    C3DStdCDEFRadioButton { id 1087  frame 264 42 140 20  message 1087  maximum 1  title "None" }
    C3DStdCDEFRadioButton { id 1088  frame 264 66 140 20  message 1088  maximum 1  title "Leading zeros" }
    C3DStdCDEFRadioButton { id 1089  frame 264 90 140 20  message 1089  maximum 1  title "Leading spaces" }
    C3DStdCDEFButton { id 2  frame 224 254 84 28  message 901  title "Cancel" }
    C3DStdCDEFButton { id 1  frame 316 254 84 28  message 900  title "OK" }
  }
}

resource 'RidL' 161 { 1087 1088 1089 }
