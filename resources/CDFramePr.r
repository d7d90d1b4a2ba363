# Run by CDFramePr (inspectors/CDFramePr.h): the frame-properties dialog of the arrow tool's
# selection. The tabs 3 switch the multi-panel view 4 between the kind panel (layout 6113, the
# picture panel, replaced by 6117 text box, 6118 graphics, 6119 mixed kinds or 6120 line), the
# border (6114), the fill (6115) and the text wrap (6116). OK sends 900, Cancel 901. Control
# lists 6113 to 6119 link the panels to the controls they do not listen to themselves; the line
# panel is linked through 6119. Menus 409 and 410 are the line ends' shapes in code order, 411
# the units.

resource 'Layo' 6112 "Frame properties" {
  CDFramePr {
    title "Frame Properties"  frame 200 100 480 392  layer modal  default 1  cancel 2
    C3DStdCDEFTabControl {
      id 3  frame 10 10 460 328  value 1  minimum 1  maximum 4  tabs "Object|Border|Fill|Text Wrap"
    }
    LMultiPanelView { id 4  frame 20 44 440 284  panels 6113 6114 6115 6116 0 0 0 0 }
    C3DStdCDEFButton { id 2  frame 290 350 84 28  message 901  title "Cancel" }
    C3DStdCDEFButton { id 1  frame 386 350 84 28  message 900  title "OK" }
  }
}

resource 'Layo' 6113 "Picture panel" {
  CDObjectInfo {
    frame 0 0 440 284
    C3DCaption { frame 10 12 70 18  font 0  size 12  text "X:" }
    CFloatField { id 6  frame 80 8 80 24  font 0  size 12  text ""  maxChars 12 }
    C3DCaption { frame 10 44 70 18  font 0  size 12  text "Y:" }
    CFloatField { id 8  frame 80 40 80 24  font 0  size 12  text ""  maxChars 12 }
    C3DCaption { frame 10 76 70 18  font 0  size 12  text "Width:" }
    CFloatField { id 12  frame 80 72 80 24  font 0  size 12  text ""  maxChars 12 }
    C3DCaption { frame 10 108 70 18  font 0  size 12  text "Height:" }
    CFloatField { id 14  frame 80 104 80 24  font 0  size 12  text ""  maxChars 12 }
    C3DCaption { frame 10 140 70 18  font 0  size 12  text "Angle:" }
    CFloatField { id 16  frame 80 136 80 24  font 0  size 12  text ""  maxChars 12 }
    C3DCaption { frame 10 176 70 18  font 0  size 12  text "Units:" }
    C3DStdCDEFPopupMenu { id 30  frame 80 172 110 24  message -1007  value 1  menu 411  maximum 4  title "" }
    C3DCaption { frame 200 12 110 18  font 0  size 12  text "Offset across:" }
    CFloatField { id 19  frame 320 8 80 24  font 0  size 12  text ""  maxChars 12 }
    C3DCaption { frame 200 44 110 18  font 0  size 12  text "Offset down:" }
    CFloatField { id 21  frame 320 40 80 24  font 0  size 12  text ""  maxChars 12 }
    C3DCaption { frame 200 76 110 18  font 0  size 12  text "Picture angle:" }
    CFloatField { id 25  frame 320 72 80 24  font 0  size 12  text ""  maxChars 12 }
    C3DCaption { frame 200 108 110 18  font 0  size 12  text "Scale across %:" }
    CFloatField { id 29  frame 320 104 80 24  font 0  size 12  text ""  maxChars 12 }
    C3DCaption { frame 200 140 110 18  font 0  size 12  text "Scale down %:" }
    CFloatField { id 10  frame 320 136 80 24  font 0  size 12  text ""  maxChars 12 }
    C3DStdCDEFCheckBox { id 17  frame 200 172 200 20  message -1004  maximum 1  title "Fit to frame" }
    C3DStdCDEFCheckBox { id 33  frame 10 210 120 20  message -1001  maximum 1  title "Printable" }
    C3DStdCDEFCheckBox { id 34  frame 10 234 120 20  message -1002  maximum 1  title "Locked" }
    C3DStdCDEFCheckBox { id 35  frame 10 258 120 20  message -1003  maximum 1  title "Visible" }
    C3DStdCDEFCheckBox { id 36  frame 200 210 200 20  message -1005  maximum 1  title "Show picture" }
    C3DStdCDEFCheckBox { id 32  frame 200 234 200 20  message -1006  maximum 1  title "Print picture" }
  }
}

resource 'Layo' 6114 "Border panel" {
  CDFrameInfo {
    frame 0 0 440 284
    C3DCaption { frame 10 12 60 18  font 0  size 12  text "Color:" }
    CVPanePopup {
      id 3  frame 70 8 24 24  message -5064  graphics 'PICT'  normal 0  pushed 0  menu 206
      linkedPane 4
    }
    Pane { id 4  frame 98 8 40 24 }
    C3DCaption { frame 10 44 60 18  font 0  size 12  text "Shade:" }
    CIntField { id 6  frame 70 40 50 24  font 0  size 12  text ""  maxChars 3 }
    CVCtrlPaletteN { id 5  frame 122 38 16 28  message -5066  step 1 }
    C3DCaption { frame 10 76 60 18  font 0  size 12  text "Width:" }
    CIntField { id 8  frame 70 72 50 24  font 0  size 12  text ""  maxChars 3 }
    CVCtrlPaletteN { id 7  frame 122 70 16 28  message -5065  step 1 }
    C3DStdCDEFCheckBox { id 9  frame 10 108 90 20  message -5067  maximum 1  title "Top" }
    C3DStdCDEFCheckBox { id 10  frame 10 132 90 20  message -5068  maximum 1  title "Bottom" }
    C3DStdCDEFCheckBox { id 14  frame 10 156 90 20  message -5069  maximum 1  title "Left" }
    C3DStdCDEFCheckBox { id 15  frame 10 180 90 20  message -5070  maximum 1  title "Right" }
    Pane { id 11  frame 150 8 280 120 }
    LAScrollerNotBorder {
      id 112  frame 150 140 150 136  hLeftIndent -1  vTopIndent 0  vBottomIndent 0
      scrollingView 12
      CFrameTable { id 12  frame 0 0 135 136  rowHeight 16 }
    }
    LAScrollerNotBorder {
      id 120  frame 310 140 120 136  hLeftIndent -1  vTopIndent 0  vBottomIndent 0
      scrollingView 20
      CFPatTable { id 20  frame 0 0 105 136  rowHeight 16 }
    }
  }
}

resource 'Layo' 6115 "Fill panel" {
  CDFillInfo {
    frame 0 0 440 284
    C3DCaption { frame 10 12 90 18  font 0  size 12  text "Color:" }
    CVPanePopup {
      id 3  frame 100 8 24 24  message -5064  graphics 'PICT'  normal 0  pushed 0  menu 219
      linkedPane 4
    }
    Pane { id 4  frame 128 8 40 24 }
    C3DCaption { frame 10 44 90 18  font 0  size 12  text "Shade:" }
    CIntField { id 6  frame 100 40 50 24  font 0  size 12  text ""  maxChars 3 }
    CVCtrlPaletteN { id 5  frame 152 38 16 28  message -5066  step 1 }
    C3DCaption { frame 10 76 90 18  font 0  size 12  text "Background:" }
    CVPanePopup {
      id 7  frame 100 72 24 24  message -5065  graphics 'PICT'  normal 0  pushed 0  menu 220
      linkedPane 8
    }
    Pane { id 8  frame 128 72 40 24 }
    C3DStdCDEFRadioButton { id 9  frame 10 108 150 20  message -5062  maximum 1  title "Filled" }
    C3DStdCDEFRadioButton { id 10  frame 10 132 150 20  message -5063  maximum 1  title "Transparent" }
    Pane { id 11  frame 180 8 250 130 }
    LAScrollerNotBorder {
      id 112  frame 180 148 150 128  hLeftIndent -1  vTopIndent 0  vBottomIndent 0
      scrollingView 12
      CPatTable { id 12  frame 0 0 135 128  rowHeight 16 }
    }
  }
}

resource 'Layo' 6116 "Text wrap panel" {
  CDTextAround {
    frame 0 0 440 284
    C3DStdCDEFRadioButton { id 8  frame 20 16 300 20  message -5062  maximum 1  title "No text wrap" }
    C3DStdCDEFRadioButton { id 7  frame 20 42 300 20  message -5061  maximum 1  title "Wrap around the frame" }
    C3DStdCDEFRadioButton { id 5  frame 20 68 300 20  message -5060  maximum 1  title "Wrap around the shape" }
    C3DCaption { frame 20 108 120 18  font 0  size 12  text "Distance (points):" }
    CIntField { id 10  frame 150 104 60 24  font 0  size 12  text ""  maxChars 4 }
  }
}

resource 'Layo' 6117 "Text box panel" {
  CDTextBoxInfo {
    frame 0 0 440 284
    C3DCaption { frame 10 12 70 18  font 0  size 12  text "X:" }
    CFloatField { id 3  frame 80 8 80 24  font 0  size 12  text ""  maxChars 12 }
    C3DCaption { frame 10 44 70 18  font 0  size 12  text "Y:" }
    CFloatField { id 4  frame 80 40 80 24  font 0  size 12  text ""  maxChars 12 }
    C3DCaption { frame 10 76 70 18  font 0  size 12  text "Angle:" }
    CFloatField { id 5  frame 80 72 80 24  font 0  size 12  text ""  maxChars 12 }
    C3DCaption { frame 200 12 70 18  font 0  size 12  text "Height:" }
    CFloatField { id 10  frame 280 8 80 24  font 0  size 12  text ""  maxChars 12 }
    C3DCaption { frame 200 44 70 18  font 0  size 12  text "Width:" }
    CFloatField { id 11  frame 280 40 80 24  font 0  size 12  text ""  maxChars 12 }
    C3DCaption { frame 200 76 70 18  font 0  size 12  text "Inset:" }
    CFloatField { id 14  frame 280 72 80 24  font 0  size 12  text ""  maxChars 12 }
    C3DCaption { frame 10 112 70 18  font 0  size 12  text "Units:" }
    C3DStdCDEFPopupMenu { id 9  frame 80 108 110 24  message -5065  value 1  menu 411  maximum 4  title "" }
    C3DStdCDEFCheckBox { id 6  frame 10 150 150 20  message -5062  maximum 1  title "Printable" }
    C3DStdCDEFCheckBox { id 7  frame 10 174 150 20  message -5063  maximum 1  title "Locked" }
    C3DStdCDEFCheckBox { id 8  frame 10 198 150 20  message -5064  maximum 1  title "Visible" }
    C3DStdCDEFCheckBox { id 40  frame 200 150 230 20  message -5080  maximum 1  title "Wrap around other frames" }
  }
}

resource 'Layo' 6118 "Graphics panel" {
  CDGraphicsInfo {
    frame 0 0 440 284
    C3DCaption { frame 10 12 70 18  font 0  size 12  text "X:" }
    CFloatField { id 3  frame 80 8 80 24  font 0  size 12  text ""  maxChars 12 }
    C3DCaption { frame 10 44 70 18  font 0  size 12  text "Y:" }
    CFloatField { id 4  frame 80 40 80 24  font 0  size 12  text ""  maxChars 12 }
    C3DCaption { frame 10 76 70 18  font 0  size 12  text "Angle:" }
    CFloatField { id 5  frame 80 72 80 24  font 0  size 12  text ""  maxChars 12 }
    C3DCaption { frame 200 12 70 18  font 0  size 12  text "Height:" }
    CFloatField { id 10  frame 280 8 80 24  font 0  size 12  text ""  maxChars 12 }
    C3DCaption { frame 200 44 70 18  font 0  size 12  text "Width:" }
    CFloatField { id 11  frame 280 40 80 24  font 0  size 12  text ""  maxChars 12 }
    C3DCaption { frame 10 112 70 18  font 0  size 12  text "Units:" }
    C3DStdCDEFPopupMenu { id 9  frame 80 108 110 24  message -5065  value 1  menu 411  maximum 4  title "" }
    C3DStdCDEFCheckBox { id 6  frame 10 150 150 20  message -5062  maximum 1  title "Printable" }
    C3DStdCDEFCheckBox { id 7  frame 10 174 150 20  message -5063  maximum 1  title "Locked" }
    C3DStdCDEFCheckBox { id 8  frame 10 198 150 20  message -5064  maximum 1  title "Visible" }
  }
}

resource 'Layo' 6119 "Mixed selection panel" {
  CDGroupInfo {
    frame 0 0 440 284
    C3DCaption { frame 10 12 70 18  font 0  size 12  text "X:" }
    CFloatField { id 3  frame 80 8 80 24  font 0  size 12  text ""  maxChars 12 }
    C3DCaption { frame 10 44 70 18  font 0  size 12  text "Y:" }
    CFloatField { id 4  frame 80 40 80 24  font 0  size 12  text ""  maxChars 12 }
    C3DCaption { frame 10 76 70 18  font 0  size 12  text "Angle:" }
    CFloatField { id 5  frame 80 72 80 24  font 0  size 12  text ""  maxChars 12 }
    C3DCaption { frame 10 112 70 18  font 0  size 12  text "Units:" }
    C3DStdCDEFPopupMenu { id 9  frame 80 108 110 24  message -5065  value 1  menu 411  maximum 4  title "" }
    C3DStdCDEFCheckBox { id 6  frame 10 150 150 20  message -5062  maximum 1  title "Printable" }
    C3DStdCDEFCheckBox { id 7  frame 10 174 150 20  message -5063  maximum 1  title "Locked" }
    C3DStdCDEFCheckBox { id 8  frame 10 198 150 20  message -5064  maximum 1  title "Visible" }
  }
}

resource 'Layo' 6120 "Line panel" {
  CDLineInfo {
    frame 0 0 440 284
    C3DCaption { frame 10 12 60 18  font 0  size 12  text "Start X:" }
    CFloatField { id 14  frame 70 8 70 24  font 0  size 12  text ""  maxChars 12 }
    C3DCaption { frame 10 44 60 18  font 0  size 12  text "Start Y:" }
    CFloatField { id 15  frame 70 40 70 24  font 0  size 12  text ""  maxChars 12 }
    C3DCaption { frame 150 12 50 18  font 0  size 12  text "End X:" }
    CFloatField { id 16  frame 200 8 70 24  font 0  size 12  text ""  maxChars 12 }
    C3DCaption { frame 150 44 50 18  font 0  size 12  text "End Y:" }
    CFloatField { id 17  frame 200 40 70 24  font 0  size 12  text ""  maxChars 12 }
    C3DCaption { frame 10 76 60 18  font 0  size 12  text "Units:" }
    C3DStdCDEFPopupMenu { id 21  frame 70 72 110 24  message -5067  value 1  menu 411  maximum 4  title "" }
    C3DCaption { frame 10 108 60 18  font 0  size 12  text "Color:" }
    CVPanePopup {
      id 8  frame 70 104 24 24  message -5064  graphics 'PICT'  normal 0  pushed 0  menu 206
      linkedPane 9
    }
    Pane { id 9  frame 98 104 40 24 }
    C3DCaption { frame 150 108 50 18  font 0  size 12  text "Shade:" }
    CIntField { id 11  frame 200 104 50 24  font 0  size 12  text ""  maxChars 3 }
    CVCtrlPaletteN { id 10  frame 252 102 16 28  message -5065  step 1 }
    C3DCaption { frame 150 76 50 18  font 0  size 12  text "Width:" }
    CIntField { id 13  frame 200 72 50 24  font 0  size 12  text ""  maxChars 3 }
    CVCtrlPaletteN { id 12  frame 252 70 16 28  message -5066  step 1 }
    C3DCaption { frame 10 142 60 18  font 0  size 12  text "Ends:" }
    CVLPopup { id 6  frame 70 138 40 24  graphics 'PICT'  normal 409  pushed 409 }
    CVLPopup { id 7  frame 114 138 40 24  graphics 'PICT'  normal 410  pushed 410 }
    Pane { id 5  frame 10 170 260 44 }
    CLinesPane { id 41  frame 10 220 260 14 }
    C3DStdCDEFCheckBox { id 18  frame 10 240 90 20  message -5068  maximum 1  title "Printable" }
    C3DStdCDEFCheckBox { id 19  frame 100 240 80 20  message -5069  maximum 1  title "Locked" }
    C3DStdCDEFCheckBox { id 20  frame 180 240 80 20  message -5070  maximum 1  title "Visible" }
    LAScrollerNotBorder {
      id 103  frame 280 8 150 130  hLeftIndent -1  vTopIndent 0  vBottomIndent 0
      scrollingView 3
      CFrameTbl { id 3  frame 0 0 135 130  rowHeight 16 }
    }
    LAScrollerNotBorder {
      id 130  frame 280 146 150 130  hLeftIndent -1  vTopIndent 0  vBottomIndent 0
      scrollingView 30
      CLPatTable { id 30  frame 0 0 135 130  rowHeight 16 }
    }
  }
}

resource 'RidL' 6113 { 33 34 35 17 36 32 30 }
resource 'RidL' 6114 { 3 5 7 9 10 14 15 }
resource 'RidL' 6115 { 3 5 6 7 9 10 }
resource 'RidL' 6116 { 5 7 8 }
resource 'RidL' 6117 { 6 7 8 9 40 }
resource 'RidL' 6118 { 6 7 8 9 }
resource 'RidL' 6119 { 6 7 8 9 }

resource 'MENU' 409 "Line start" {
  title "Start"
  item "Plain"
  item "Dot"
  item "Arrow"
  item "Swept Arrow"
  item "Notched Block"
  item "Block"
  item "Large Dot"
}

resource 'MENU' 410 "Line end" {
  title "End"
  item "Plain"
  item "Dot"
  item "Arrow"
  item "Swept Arrow"
  item "Notched Block"
  item "Block"
  item "Large Dot"
}

resource 'MENU' 411 "Units" {
  title "Units"
  item "Inches"
  item "Points"
  item "Centimeters"
  item "Picas"
}
