# Run by CQWBaseWindows (database/BaseProgressWindows.h): the address database engine's busy
# window, titled at run time; it has no buttons.

resource 'Layo' 556 "Database busy" {
  C3DDialogBox {
    title ""  frame 340 240 300 64  layer modal
    C3DCaption { id 1  frame 16 22 268 18  font 0  size 12  text "Please wait…" }
  }
}
