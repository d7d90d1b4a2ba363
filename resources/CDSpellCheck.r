# The spelling dialog, run by CDSpellCheck (DialogSpellCheck): the caption 7 shows the unknown
# word, the field 9 takes its replacement, the list 11 shows the dictionary's suggestions.
# Replace sends -5001, Skip -5003, Add -5005, Delete -5006, Cancel 901; listener list 6000
# links them to the dialog.

resource 'Layo' 6000 "Spelling" {
  CDSpellCheck {
    title "Spelling"  frame 300 200 372 262  layer modal  default 3  cancel 2
    C3DCaption { frame 16 14 240 18  font 0  size 12  text "Not in the dictionary:" }
    C3DCaption { id 7  frame 16 34 240 18  font 0  size 12  face 1  text "" }
    C3DCaption { frame 16 62 240 18  font 0  size 12  text "Replace with:" }
    CSpellEdit { id 9  frame 16 82 240 26  font 0  size 12  text ""  maxChars 254 }
    LAScrollerNotBorder {
      id 10  frame 16 116 240 130  hLeftIndent -1  vTopIndent 0  vBottomIndent 0
      scrollingView 11
      CSTable { id 11  frame 0 0 225 130  rowHeight 16 }
    }
    C3DStdCDEFButton { id 1  frame 272 82 88 28  message -5001  title "Replace" }
    C3DStdCDEFButton { id 3  frame 272 116 88 28  message -5003  title "Skip" }
    C3DStdCDEFButton { id 5  frame 272 150 88 28  message -5005  title "Add" }
    C3DStdCDEFButton { id 6  frame 272 184 88 28  message -5006  title "Delete" }
    C3DStdCDEFButton { id 2  frame 272 218 88 28  message 901  title "Cancel" }
  }
}

resource 'RidL' 6000 { 1 3 5 6 2 }
