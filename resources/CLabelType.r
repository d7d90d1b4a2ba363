# The label-type editor, run by CLabelType (DialogLabelType): the name 6300, the lengths 6301 to
# 6311 in the unit of the pop-up 6317, columns 6313 and rows 6315, the corner radius 6319 with
# its range 6320 and the shape pop-up 6321; the arrows beside the fields (6302 to 6316, each the
# pane id of its field plus 1) send 6302 with the field's id, negative for down; the sheet
# preview 6318. OK sends 900, Cancel 901.

resource 'Layo' 163 "Label type" {
  CLabelType {
    title "Label Type"  frame 240 100 560 400  layer modal  default 1  cancel 2
    C3DCaption { frame 20 18 110 18  font 0  size 12  text "Name:" }
    C3DEditField { id 6300  frame 134 14 200 24  font 0  size 12  text ""  maxChars 63 }
    C3DCaption { frame 20 58 110 18  font 0  size 12  text "Width:" }
    CFloatField { id 6301  frame 134 54 80 24  font 0  size 12  text ""  maxChars 9 }
    CVCtrlPalette { id 6302  frame 216 52 18 28  message 6302 }
    C3DCaption { frame 20 88 110 18  font 0  size 12  text "Height:" }
    CFloatField { id 6303  frame 134 84 80 24  font 0  size 12  text ""  maxChars 9 }
    CVCtrlPalette { id 6304  frame 216 82 18 28  message 6302 }
    C3DCaption { frame 20 118 110 18  font 0  size 12  text "Left margin:" }
    CFloatField { id 6305  frame 134 114 80 24  font 0  size 12  text ""  maxChars 9 }
    CVCtrlPalette { id 6306  frame 216 112 18 28  message 6302 }
    C3DCaption { frame 20 148 110 18  font 0  size 12  text "Top margin:" }
    CFloatField { id 6307  frame 134 144 80 24  font 0  size 12  text ""  maxChars 9 }
    CVCtrlPalette { id 6308  frame 216 142 18 28  message 6302 }
    C3DCaption { frame 20 178 110 18  font 0  size 12  text "Horizontal gap:" }
    CFloatField { id 6309  frame 134 174 80 24  font 0  size 12  text ""  maxChars 9 }
    CVCtrlPalette { id 6310  frame 216 172 18 28  message 6302 }
    C3DCaption { frame 20 208 110 18  font 0  size 12  text "Vertical gap:" }
    CFloatField { id 6311  frame 134 204 80 24  font 0  size 12  text ""  maxChars 9 }
    CVCtrlPalette { id 6312  frame 216 202 18 28  message 6302 }
    C3DCaption { frame 20 238 110 18  font 0  size 12  text "Columns:" }
    CFloatField { id 6313  frame 134 234 80 24  font 0  size 12  text ""  maxChars 9 }
    CVCtrlPalette { id 6314  frame 216 232 18 28  message 6302 }
    C3DCaption { frame 20 268 110 18  font 0  size 12  text "Rows:" }
    CFloatField { id 6315  frame 134 264 80 24  font 0  size 12  text ""  maxChars 9 }
    CVCtrlPalette { id 6316  frame 216 262 18 28  message 6302 }
    C3DCaption { frame 20 298 110 18  font 0  size 12  text "Units:" }
    C3DStdCDEFPopupMenu { id 6317  frame 134 294 120 24  message 6317  value 1  menu 6317  maximum 4  title "" }
    C3DCaption { frame 20 330 110 18  font 0  size 12  text "Shape:" }
    C3DStdCDEFPopupMenu { id 6321  frame 134 326 160 24  message 6321  value 1  menu 6321  maximum 3  title "" }
    C3DCaption { frame 260 58 100 18  font 0  size 12  text "Corner radius:" }
    CFloatField { id 6319  frame 260 80 70 24  font 0  size 12  text ""  maxChars 9 }
    CStdLiveControl { id 6320  frame 332 78 18 28 }
    CPPane { id 6318  frame 360 14 180 300 }
    C3DStdCDEFButton { id 2  frame 364 356 84 28  message 901  title "Cancel" }
    C3DStdCDEFButton { id 1  frame 456 356 84 28  message 900  title "OK" }
  }
}

resource 'RidL' 163 { 6302 6304 6306 6308 6310 6312 6314 6316 6317 6321 }

resource 'MENU' 6317 "Units" {
  title "Units"
  item "Inches"
  item "Pixels"
  item "Centimeters"
  item "Picas"
}

resource 'MENU' 6321 "Shape" {
  title "Shape"
  item "Rectangle"
  item "Rounded rectangle"
  item "Oval"
}
