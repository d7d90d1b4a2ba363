# The bulk-mail presort dialog, run by CBulkMail (DialogBulkMail): radio buttons 3 and 4 for
# presort modes 1 and 2, each sending its pane id. OK sends 900, Cancel 901; listener list 3013
# links the radio buttons to the dialog.

resource 'Layo' 3013 "Bulk Mail" {
  CBulkMail {
    title "Bulk Mail"  frame 350 200 340 150  layer modal  default 1  cancel 2
    C3DCaption { frame 20 16 300 18  font 0  size 12  text "Presort the records for bulk mail:" }
    C3DStdCDEFRadioButton { id 3  frame 30 44 290 20  message 3  maximum 1  title "First-class mail (500 records or more)" }
    C3DStdCDEFRadioButton { id 4  frame 30 70 290 20  message 4  maximum 1  title "Standard mail (200 records or more)" }
    C3DStdCDEFButton { id 2  frame 144 106 84 28  message 901  title "Cancel" }
    C3DStdCDEFButton { id 1  frame 236 106 84 28  message 900  title "OK" }
  }
}

resource 'RidL' 3013 { 3 4 1 2 }
