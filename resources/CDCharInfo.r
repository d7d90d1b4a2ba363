# The character dialog, run by CDCharInfo (DialogCharInfoRun), a modeless window. The font
# pop-up (menu 403, filled with the installed families) sends -5055, the colour pop-up -5054,
# the shade and size arrows -5052 and -5053; Plain -5056, Bold to Shadow -5058 to -5062, Emboss
# -5063, Engrave -5064, Small Caps -5065, Subscript -5066, Superscript -5067. OK sends -5057
# (the record goes to the document as command 5002); Cancel and the close box send 4.

resource 'MENU' 403 {
  title "Font"
}

resource 'Layo' 5002 "Character" {
  CDCharInfo {
    title "Character"  frame 260 120 480 354  closebox  default 1  cancel 2
    C3DCaption { frame 16 18 60 18  font 0  size 12  text "Font:" }
    CFontPopupMenu { id 18  frame 80 14 220 24  message -5055  menu 403 }
    C3DCaption { frame 316 18 50 18  font 0  size 12  text "Size:" }
    CIntField { id 22  frame 370 14 60 24  font 0  size 12  text ""  maxChars 3 }
    CVCtrlPaletteN { id 31  frame 432 12 18 28  message -5053  step 22 }
    C3DCaption { frame 16 52 60 18  font 0  size 12  text "Color:" }
    CVPanePopup {
      id 32  frame 80 48 24 24  message -5054  graphics 'PICT'  normal 0  pushed 0  menu 212
      linkedPane 19
    }
    Pane { id 19  frame 108 48 48 24 }
    C3DCaption { frame 316 52 50 18  font 0  size 12  text "Shade:" }
    CIntField { id 23  frame 370 48 60 24  font 0  size 12  text ""  maxChars 3 }
    CVCtrlPaletteN { id 30  frame 432 46 18 28  message -5052  step 23 }
    C3DCaption { frame 16 84 120 18  font 0  size 12  text "Style:" }
    C3DStdCDEFCheckBox { id 4  frame 16 106 110 20  message -5056  maximum 1  title "Plain" }
    C3DStdCDEFCheckBox { id 5  frame 16 128 110 20  message -5058  maximum 1  title "Bold" }
    C3DStdCDEFCheckBox { id 6  frame 16 150 110 20  message -5059  maximum 1  title "Italic" }
    C3DStdCDEFCheckBox { id 7  frame 16 172 110 20  message -5060  maximum 1  title "Underline" }
    C3DStdCDEFCheckBox { id 8  frame 130 106 110 20  message -5061  maximum 1  title "Outline" }
    C3DStdCDEFCheckBox { id 9  frame 130 128 110 20  message -5062  maximum 1  title "Shadow" }
    C3DStdCDEFCheckBox { id 10  frame 130 150 110 20  message -5063  maximum 1  title "Emboss" }
    C3DStdCDEFCheckBox { id 11  frame 130 172 110 20  message -5064  maximum 1  title "Engrave" }
    C3DStdCDEFCheckBox { id 33  frame 244 106 110 20  message -5065  maximum 1  title "Small Caps" }
    C3DStdCDEFCheckBox { id 34  frame 244 128 110 20  message -5066  maximum 1  title "Subscript" }
    C3DStdCDEFCheckBox { id 35  frame 244 150 110 20  message -5067  maximum 1  title "Superscript" }
    C3DCaption { id 103  frame 16 210 110 18  font 0  size 12  text "Kern Amount:" }
    CIntField { id 13  frame 130 206 60 24  font 0  size 12  text ""  maxChars 4 }
    C3DCaption { frame 230 210 110 18  font 0  size 12  text "Baseline Shift:" }
    CIntField { id 14  frame 344 206 60 24  font 0  size 12  text ""  maxChars 3 }
    C3DFrame { id 45  frame 16 244 448 60  byte 0 }
    C3DStdCDEFButton { id 2  frame 288 314 84 28  message 4  title "Cancel" }
    C3DStdCDEFButton { id 1  frame 380 314 84 28  message -5057  title "OK" }
  }
}

resource 'RidL' 5002 { 18 22 31 32 23 30 4 5 6 7 8 9 10 11 33 34 35 13 14 1 2 }
