# Run by CQWBaseWindows (database/BaseProgressWindows.h): the address database engine's
# progress window. The engine's texts are drawn into items 2, 4, 6 and 8. Its Cancel button
# sends nothing: the engine's loop sees the press when it polls for Command-period.

resource 'Layo' 555 "Database progress" {
  C3DDialogBox {
    title "Progress"  frame 320 200 360 166  layer modal
    C3DCaption { id 1  frame 16 16 96 18  font 0  size 12  text "Database:" }
    CBaseTextItem { id 2  frame 116 16 228 14 }
    C3DCaption { id 3  frame 16 42 96 18  font 0  size 12  text "Working on:" }
    CBaseTextItem { id 4  frame 116 42 228 14 }
    C3DCaption { id 5  frame 16 68 96 18  font 0  size 12  text "Records:" }
    CBaseTextItem { id 6  frame 116 68 228 14 }
    C3DCaption { id 7  frame 16 94 96 18  font 0  size 12  text "Done:" }
    CBaseTextItem { id 8  frame 116 94 228 14 }
    C3DStdCDEFButton { id 9  frame 260 124 84 28  message 901  title "Cancel" }
  }
}
