# The find dialog, run by CDFindText (DialogFindTextRun), a modeless window that stays open
# across finds. Find sends -5064, Replace -5062, Replace All -5063; the Whole Word and Ignore
# Case boxes send their pane ids; Done and the close box send 4.

resource 'Layo' 5021 "Find" {
  CDFindText {
    title "Find and Replace"  frame 300 120 420 176  closebox  default 1  cancel 2
    C3DCaption { frame 16 18 90 18  font 0  size 12  text "Find:" }
    C3DEditField { id 5  frame 110 14 294 24  font 0  size 12  text ""  maxChars 255 }
    C3DCaption { frame 16 50 90 18  font 0  size 12  text "Replace with:" }
    C3DEditField { id 6  frame 110 46 294 24  font 0  size 12  text ""  maxChars 255 }
    C3DStdCDEFCheckBox { id 8  frame 110 80 140 20  message 8  maximum 1  title "Whole Word" }
    C3DStdCDEFCheckBox { id 9  frame 260 80 140 20  message 9  maximum 1  title "Ignore Case" }
    C3DStdCDEFButton { id 2  frame 16 136 84 28  message 4  title "Done" }
    C3DStdCDEFButton { id 4  frame 130 136 96 28  message -5063  title "Replace All" }
    C3DStdCDEFButton { id 3  frame 234 136 80 28  message -5062  title "Replace" }
    C3DStdCDEFButton { id 1  frame 322 136 84 28  message -5064  title "Find" }
  }
}

resource 'RidL' 5021 { 5 6 8 9 1 3 4 2 }
