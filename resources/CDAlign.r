# The alignment dialog, run by CDAlign (DialogAlignBegin): the horizontal choices 3 to 6 (none,
# left, centres, right; -5062 to -5065), the vertical choices 7 to 10 (none, top, centres,
# bottom; -5066 to -5069), the anchor box 11 (-5070) and the preview 12, drawn by the dialog.
# OK sends -5061, Cancel and the close box 4; listener list 5033 links them to the dialog.

resource 'Layo' 5033 "Align" {
  CDAlign {
    title "Align"  frame 300 180 420 262  layer regular  closebox  default 1  cancel 2
    C3DCaption { frame 16 12 120 18  font 0  size 12  face 1  text "Horizontal" }
    C3DStdCDEFRadioButton { id 3  frame 16 34 120 20  message -5062  value 1  maximum 1  title "None" }
    C3DStdCDEFRadioButton { id 4  frame 16 56 120 20  message -5063  maximum 1  title "Left Edges" }
    C3DStdCDEFRadioButton { id 5  frame 16 78 120 20  message -5064  maximum 1  title "Centers" }
    C3DStdCDEFRadioButton { id 6  frame 16 100 120 20  message -5065  maximum 1  title "Right Edges" }
    C3DCaption { frame 144 12 120 18  font 0  size 12  face 1  text "Vertical" }
    C3DStdCDEFRadioButton { id 7  frame 144 34 120 20  message -5066  value 1  maximum 1  title "None" }
    C3DStdCDEFRadioButton { id 8  frame 144 56 120 20  message -5067  maximum 1  title "Tops" }
    C3DStdCDEFRadioButton { id 9  frame 144 78 120 20  message -5068  maximum 1  title "Centers" }
    C3DStdCDEFRadioButton { id 10  frame 144 100 120 20  message -5069  maximum 1  title "Bottoms" }
    C3DStdCDEFCheckBox { id 11  frame 16 134 250 20  message -5070  maximum 1  title "Align to first selected" }
    C3DPanel { id 12  frame 272 14 132 132  kind 0 }
    C3DStdCDEFButton { id 2  frame 228 218 84 28  message 4  title "Cancel" }
    C3DStdCDEFButton { id 1  frame 320 218 84 28  message -5061  title "OK" }
  }
}

resource 'RidL' 5033 { 3 4 5 6 7 8 9 10 11 1 2 }
