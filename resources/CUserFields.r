# The dialog of the six user-field names, run by CUserFields (DialogUserFields): editors 3801 to
# 3806, 31 characters each. OK sends 900, Cancel 901.

resource 'Layo' 138 "User Field Names" {
  CUserFields {
    title "User Field Names"  frame 320 150 460 174  layer modal  default 1  cancel 2
    C3DCaption { frame 20 22 96 18  font 0  size 12  text "Field 1:" }
    C3DEditField { id 3801  frame 116 18 110 24  font 0  size 12  text ""  maxChars 31 }
    C3DCaption { frame 240 22 96 18  font 0  size 12  text "Field 2:" }
    C3DEditField { id 3802  frame 336 18 110 24  font 0  size 12  text ""  maxChars 31 }
    C3DCaption { frame 20 54 96 18  font 0  size 12  text "Field 3:" }
    C3DEditField { id 3803  frame 116 50 110 24  font 0  size 12  text ""  maxChars 31 }
    C3DCaption { frame 240 54 96 18  font 0  size 12  text "Field 4:" }
    C3DEditField { id 3804  frame 336 50 110 24  font 0  size 12  text ""  maxChars 31 }
    C3DCaption { frame 20 86 96 18  font 0  size 12  text "Field 5:" }
    C3DEditField { id 3805  frame 116 82 110 24  font 0  size 12  text ""  maxChars 31 }
    C3DCaption { frame 240 86 96 18  font 0  size 12  text "Field 6:" }
    C3DEditField { id 3806  frame 336 82 110 24  font 0  size 12  text ""  maxChars 31 }
    C3DStdCDEFButton { id 2  frame 264 130 84 28  message 901  title "Cancel" }
    C3DStdCDEFButton { id 1  frame 356 130 84 28  message 900  title "OK" }
  }
}
