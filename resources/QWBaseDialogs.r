# Run by QWBaseDialogs (addressbook/QWBaseDialogs.h): the one-string dialog that asks for the
# name of a new database, pre-filled with the proposed name in field 3. OK sends msg_OK (900),
# Cancel msg_Cancel (901).

resource 'Layo' 131 "Database name" {
  C3DDialogBox {
    title "New Database"  frame 362 220 320 128  layer modal  default 1  cancel 2
    C3DCaption { id 4  frame 20 18 280 18  font 0  size 12  text "Name of the new database:" }
    C3DEditField { id 3  frame 20 42 280 24  font 0  size 12  text ""  maxChars 63 }
    C3DStdCDEFButton { id 2  frame 124 84 84 28  message 901  title "Cancel" }
    C3DStdCDEFButton { id 1  frame 216 84 84 28  message 900  title "OK" }
  }
}
