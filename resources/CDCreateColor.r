# The palette colour editor, run by CDCreateColor (DialogCreateColorRun): the sixteen swatches
# 6 to 21 (colour n in pane 6 + n), the name field 22; Done 1 sends -5061, Change 3 -5062,
# Revert 4 -5063, Revert All 5 -5064; the close box reverts every colour. Listener list 5016
# links the buttons to the dialog.

resource 'Layo' 5016 "Palette Colors" {
  CDCreateColor {
    title "Palette Colors"  frame 240 160 384 204  layer regular  closebox  default 1
    CColorPane { id 6  frame 16 16 40 40  grays 0 0 0  byte 0  value 0 }
    CColorPane { id 7  frame 60 16 40 40  grays 0 0 0  byte 0  value 0 }
    CColorPane { id 8  frame 104 16 40 40  grays 0 0 0  byte 0  value 0 }
    CColorPane { id 9  frame 148 16 40 40  grays 0 0 0  byte 0  value 0 }
    CColorPane { id 10  frame 192 16 40 40  grays 0 0 0  byte 0  value 0 }
    CColorPane { id 11  frame 236 16 40 40  grays 0 0 0  byte 0  value 0 }
    CColorPane { id 12  frame 280 16 40 40  grays 0 0 0  byte 0  value 0 }
    CColorPane { id 13  frame 324 16 40 40  grays 0 0 0  byte 0  value 0 }
    CColorPane { id 14  frame 16 60 40 40  grays 0 0 0  byte 0  value 0 }
    CColorPane { id 15  frame 60 60 40 40  grays 0 0 0  byte 0  value 0 }
    CColorPane { id 16  frame 104 60 40 40  grays 0 0 0  byte 0  value 0 }
    CColorPane { id 17  frame 148 60 40 40  grays 0 0 0  byte 0  value 0 }
    CColorPane { id 18  frame 192 60 40 40  grays 0 0 0  byte 0  value 0 }
    CColorPane { id 19  frame 236 60 40 40  grays 0 0 0  byte 0  value 0 }
    CColorPane { id 20  frame 280 60 40 40  grays 0 0 0  byte 0  value 0 }
    CColorPane { id 21  frame 324 60 40 40  grays 0 0 0  byte 0  value 0 }
    C3DCaption { frame 16 112 50 18  font 0  size 12  text "Name:" }
    C3DEditField { id 22  frame 70 108 160 24  font 0  size 12  text ""  maxChars 255 }
    C3DStdCDEFButton { id 3  frame 16 160 84 28  message -5062  title "Change..." }
    C3DStdCDEFButton { id 4  frame 106 160 84 28  message -5063  title "Revert" }
    C3DStdCDEFButton { id 5  frame 196 160 84 28  message -5064  title "Revert All" }
    C3DStdCDEFButton { id 1  frame 286 160 84 28  message -5061  title "Done" }
  }
}

resource 'RidL' 5016 { 1 3 4 5 }
