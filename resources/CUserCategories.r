# The dialog of the 14 category names, run by CUserCategories (DialogUserCategories): editors
# 3701 to 3714, 31 characters each. OK sends 900, Cancel 901.

resource 'Layo' 137 "Category Names" {
  CUserCategories {
    title "Category Names"  frame 320 150 460 302  layer modal  default 1  cancel 2
    C3DCaption { frame 20 22 96 18  font 0  size 12  text "Category 1:" }
    C3DEditField { id 3701  frame 116 18 110 24  font 0  size 12  text ""  maxChars 31 }
    C3DCaption { frame 240 22 96 18  font 0  size 12  text "Category 2:" }
    C3DEditField { id 3702  frame 336 18 110 24  font 0  size 12  text ""  maxChars 31 }
    C3DCaption { frame 20 54 96 18  font 0  size 12  text "Category 3:" }
    C3DEditField { id 3703  frame 116 50 110 24  font 0  size 12  text ""  maxChars 31 }
    C3DCaption { frame 240 54 96 18  font 0  size 12  text "Category 4:" }
    C3DEditField { id 3704  frame 336 50 110 24  font 0  size 12  text ""  maxChars 31 }
    C3DCaption { frame 20 86 96 18  font 0  size 12  text "Category 5:" }
    C3DEditField { id 3705  frame 116 82 110 24  font 0  size 12  text ""  maxChars 31 }
    C3DCaption { frame 240 86 96 18  font 0  size 12  text "Category 6:" }
    C3DEditField { id 3706  frame 336 82 110 24  font 0  size 12  text ""  maxChars 31 }
    C3DCaption { frame 20 118 96 18  font 0  size 12  text "Category 7:" }
    C3DEditField { id 3707  frame 116 114 110 24  font 0  size 12  text ""  maxChars 31 }
    C3DCaption { frame 240 118 96 18  font 0  size 12  text "Category 8:" }
    C3DEditField { id 3708  frame 336 114 110 24  font 0  size 12  text ""  maxChars 31 }
    C3DCaption { frame 20 150 96 18  font 0  size 12  text "Category 9:" }
    C3DEditField { id 3709  frame 116 146 110 24  font 0  size 12  text ""  maxChars 31 }
    C3DCaption { frame 240 150 96 18  font 0  size 12  text "Category 10:" }
    C3DEditField { id 3710  frame 336 146 110 24  font 0  size 12  text ""  maxChars 31 }
    C3DCaption { frame 20 182 96 18  font 0  size 12  text "Category 11:" }
    C3DEditField { id 3711  frame 116 178 110 24  font 0  size 12  text ""  maxChars 31 }
    C3DCaption { frame 240 182 96 18  font 0  size 12  text "Category 12:" }
    C3DEditField { id 3712  frame 336 178 110 24  font 0  size 12  text ""  maxChars 31 }
    C3DCaption { frame 20 214 96 18  font 0  size 12  text "Category 13:" }
    C3DEditField { id 3713  frame 116 210 110 24  font 0  size 12  text ""  maxChars 31 }
    C3DCaption { frame 240 214 96 18  font 0  size 12  text "Category 14:" }
    C3DEditField { id 3714  frame 336 210 110 24  font 0  size 12  text ""  maxChars 31 }
    C3DStdCDEFButton { id 2  frame 264 258 84 28  message 901  title "Cancel" }
    C3DStdCDEFButton { id 1  frame 356 258 84 28  message 900  title "OK" }
  }
}
