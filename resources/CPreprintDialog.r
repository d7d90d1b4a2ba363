# Run by CPreprintDialog (document/CPreprintDialog.h): the pre-print dialog. A click on the sheet
# 5 (CPrintPreview, message 'clpr') picks the label where printing starts; the radios choose all
# labels (6) or the range in the fields 8 and 9 (CTargetEdit, 'mBTr' when one takes the keys).
# The button 3 shows alert 2016 once; the check box 4 is kept by the dialog. OK sends 900,
# Cancel 901. Nothing in the program opens it yet.

resource 'Layo' 7005 "Print labels" {
  CPreprintDialog {
    title "Print Labels"  frame 300 160 460 340  layer modal  default 1  cancel 2
    C3DCaption { id 10  frame 20 14 240 18  font 0  size 12  text "Click the label to start at:" }
    CPrintPreview { id 5  frame 20 36 200 250 }
    C3DStdCDEFRadioButton { id 6  frame 240 40 200 20  message 6  value 1  maximum 1  title "All labels" }
    C3DStdCDEFRadioButton { id 7  frame 240 66 200 20  message 7  maximum 1  title "Labels" }
    CTargetEdit { id 8  frame 260 94 60 22  font 0  size 12  text ""  maxChars 5 }
    C3DCaption { id 11  frame 326 96 24 18  font 0  size 12  text "to" }
    CTargetEdit { id 9  frame 352 94 60 22  font 0  size 12  text ""  maxChars 5 }
    C3DStdCDEFCheckBox { id 4  frame 240 130 200 20  message 4  maximum 1  title "Ask before printing" }
    C3DStdCDEFButton { id 3  frame 240 166 120 24  message 3  title "Explain..." }
    C3DStdCDEFButton { id 2  frame 272 298 84 28  message 901  title "Cancel" }
    C3DStdCDEFButton { id 1  frame 364 298 84 28  message 900  title "Print" }
  }
}
