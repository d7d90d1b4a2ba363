# The preferences dialog, run by DialogNewPrefsRun (CDNewPrefs): the tabs 3 switch the
# multi-panel view 4 between the general panel (6201, CDPrefView), the ruler units (6202,
# CDRulesView) and the guide grid (6203, CDGuideSetupView). OK sends 900, Cancel 901. The
# general panel's check boxes 6 (-5063) and 16 (-5064), buttons 28 to 31 (-5067 to -5070), the
# ruler colour swatch 41 (-5076, drawn from colour icon 6241) and the defaults button 80 (-5078)
# are linked to it by listener list 6201; the guide panel's unit pop-up 5 (-5062) by list 6203.

resource 'Layo' 6200 "Preferences" {
  CDNewPrefs {
    title "Preferences"  frame 160 80 560 430  layer modal  default 1  cancel 2
    C3DStdCDEFTabControl {
      id 3  frame 10 10 540 366  value 1  minimum 1  maximum 3  tabs "General|Rulers|Guides"
    }
    LMultiPanelView { id 4  frame 20 44 520 322  panels 6201 6202 6203 0 0 0 0 0 }
    C3DStdCDEFButton { id 2  frame 370 388 84 28  message 901  title "Cancel" }
    C3DStdCDEFButton { id 1  frame 466 388 84 28  message 900  title "OK" }
  }
}

resource 'Layo' 6201 "General preferences" {
  CDPrefView {
    frame 0 0 520 322
    C3DCaption { frame 10 12 120 18  font 0  size 12  text "Scroll step:" }
    CIntField { id 3  frame 136 8 60 24  font 0  size 12  text ""  maxChars 4 }
    C3DStdCDEFCheckBox { id 6  frame 10 42 120 20  message -5063  maximum 1  title "Auto-save" }
    C3DCaption { id 8  frame 136 44 50 18  font 0  size 12  text "every" }
    CIntField { id 7  frame 186 40 50 24  font 0  size 12  text ""  maxChars 3 }
    C3DCaption { id 9  frame 242 44 60 18  font 0  size 12  text "minutes" }
    C3DCaption { frame 10 78 120 18  font 0  size 12  text "Small caps %:" }
    CIntField { id 19  frame 136 74 50 24  font 0  size 12  text ""  maxChars 3 }
    C3DCaption { frame 10 110 120 18  font 0  size 12  text "Superscript %:" }
    CIntField { id 22  frame 136 106 50 24  font 0  size 12  text ""  maxChars 3 }
    C3DCaption { frame 10 142 120 18  font 0  size 12  text "Subscript %:" }
    CIntField { id 25  frame 136 138 50 24  font 0  size 12  text ""  maxChars 3 }
    C3DCaption { frame 10 174 120 18  font 0  size 12  text "Tab interval:" }
    CIntField { id 73  frame 136 170 50 24  font 0  size 12  text ""  maxChars 4 }
    C3DCaption { frame 10 206 120 18  font 0  size 12  text "Horizontal ruler:" }
    C3DStdCDEFPopupMenu { id 17  frame 136 202 120 24  value 1  menu 411  maximum 4  title "" }
    C3DCaption { frame 10 238 120 18  font 0  size 12  text "Vertical ruler:" }
    C3DStdCDEFPopupMenu { id 18  frame 136 234 120 24  value 1  menu 411  maximum 4  title "" }
    C3DCaption { frame 10 274 120 18  font 0  size 12  text "Guide color:" }
    CCicnButton { id 41  frame 136 268 40 24  message -5076  normal 6241  pushed 6241 }
    C3DStdCDEFRadioButton { id 28  frame 280 10 230 20  message -5067  maximum 1  title "Justify last lines" }
    C3DStdCDEFRadioButton { id 29  frame 280 32 230 20  message -5068  maximum 1  title "Leave last lines ragged" }
    C3DStdCDEFRadioButton { id 30  frame 280 62 230 20  message -5069  maximum 1  title "Break between words" }
    C3DStdCDEFRadioButton { id 31  frame 280 84 230 20  message -5070  maximum 1  title "Hyphenate words" }
    C3DStdCDEFCheckBox { id 32  frame 280 114 230 20  maximum 1  title "Embed imported pictures" }
    C3DStdCDEFCheckBox { id 16  frame 280 140 150 20  message -5064  maximum 1  title "Smart quotes" }
    CIntField { id 70  frame 436 138 50 24  font 0  size 12  text ""  maxChars 3 }
    C3DStdCDEFCheckBox { id 60  frame 280 168 230 20  maximum 1  title "Guides behind frames" }
    C3DStdCDEFCheckBox { id 71  frame 280 192 230 20  maximum 1  title "Zoom per page" }
    C3DCaption { frame 280 222 150 18  font 0  size 12  text "Work area across %:" }
    CIntField { id 62  frame 436 218 50 24  font 0  size 12  text ""  maxChars 3 }
    C3DCaption { frame 280 254 150 18  font 0  size 12  text "Work area down %:" }
    CIntField { id 65  frame 436 250 50 24  font 0  size 12  text ""  maxChars 3 }
    C3DStdCDEFButton { id 80  frame 346 288 164 26  message -5078  title "Save as Defaults" }
  }
}

resource 'RidL' 6201 { 6 16 28 29 30 31 41 80 }

resource 'Layo' 6202 "Ruler units panel" {
  CDRulesView {
    frame 0 0 520 322
    C3DCaption { frame 20 24 100 18  font 0  size 12  text "Horizontal:" }
    C3DStdCDEFPopupMenu { id 3  frame 124 20 150 24  value 1  menu 411  maximum 4  title "" }
    C3DCaption { frame 20 56 100 18  font 0  size 12  text "Vertical:" }
    C3DStdCDEFPopupMenu { id 4  frame 124 52 150 24  value 1  menu 411  maximum 4  title "" }
  }
}

resource 'Layo' 6203 "Guide grid panel" {
  CDGuideSetupView {
    frame 0 0 520 322
    C3DCaption { frame 20 24 130 18  font 0  size 12  text "Horizontal spacing:" }
    CFloatField { id 3  frame 156 20 80 24  font 0  size 12  text ""  maxChars 8 }
    C3DCaption { frame 20 56 130 18  font 0  size 12  text "Vertical spacing:" }
    CFloatField { id 4  frame 156 52 80 24  font 0  size 12  text ""  maxChars 8 }
    C3DCaption { frame 20 90 130 18  font 0  size 12  text "Units:" }
    C3DStdCDEFPopupMenu { id 5  frame 156 86 130 24  message -5062  value 1  menu 411  maximum 4  title "" }
    C3DStdCDEFCheckBox { id 6  frame 20 124 160 20  maximum 1  title "Show guides" }
    C3DStdCDEFCheckBox { id 7  frame 20 148 160 20  maximum 1  title "Snap to guides" }
  }
}

resource 'RidL' 6203 { 5 }

# The guide colour swatch: entry "c" is set to the colour shown.
resource 'cicn' 6241 "Guide color" {
  palette { "k" 0x0000 0x0000 0x0000  "c" 0x203A 0xFFFF 0xFFFF }
  rows {
    "kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk"
    "kcccccccccccccccccccccccccccccck"
    "kcccccccccccccccccccccccccccccck"
    "kcccccccccccccccccccccccccccccck"
    "kcccccccccccccccccccccccccccccck"
    "kcccccccccccccccccccccccccccccck"
    "kcccccccccccccccccccccccccccccck"
    "kcccccccccccccccccccccccccccccck"
    "kcccccccccccccccccccccccccccccck"
    "kcccccccccccccccccccccccccccccck"
    "kcccccccccccccccccccccccccccccck"
    "kcccccccccccccccccccccccccccccck"
    "kcccccccccccccccccccccccccccccck"
    "kcccccccccccccccccccccccccccccck"
    "kcccccccccccccccccccccccccccccck"
    "kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk"
  }
}
