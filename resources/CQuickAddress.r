# The address-block settings dialog, run by CQuickAddress (DialogQuickAddress): box 6201 + n holds
# byte n of the address-block record (6201 close up hidden fields, 6202 skip empty lines, 6203
# to 6212 show a field, 6213 to 6222 start its line), 6297 the postal bars; the preview 6223
# follows every box. OK sends 900, Cancel 901.

resource 'Layo' 162 "Address block" {
  CQuickAddress {
    title "Address Block"  frame 280 100 520 390  layer modal  default 1  cancel 2
    C3DCaption { frame 20 14 220 18  font 0  size 12  text "Show the fields:" }
    C3DStdCDEFCheckBox { id 6297  frame 20 36 220 20  message 6297  maximum 1  title "Postal barcode" }
    C3DStdCDEFCheckBox { id 6203  frame 20 62 120 20  message 6203  maximum 1  title "Salutation" }
    C3DStdCDEFCheckBox { id 6213  frame 144 62 100 20  message 6213  maximum 1  title "New line" }
    C3DStdCDEFCheckBox { id 6204  frame 20 86 120 20  message 6204  maximum 1  title "First name" }
    C3DStdCDEFCheckBox { id 6214  frame 144 86 100 20  message 6214  maximum 1  title "New line" }
    C3DStdCDEFCheckBox { id 6205  frame 20 110 120 20  message 6205  maximum 1  title "Last name" }
    C3DStdCDEFCheckBox { id 6215  frame 144 110 100 20  message 6215  maximum 1  title "New line" }
    C3DStdCDEFCheckBox { id 6206  frame 20 134 120 20  message 6206  maximum 1  title "Title" }
    C3DStdCDEFCheckBox { id 6216  frame 144 134 100 20  message 6216  maximum 1  title "New line" }
    C3DStdCDEFCheckBox { id 6207  frame 20 158 120 20  message 6207  maximum 1  title "Company" }
    C3DStdCDEFCheckBox { id 6217  frame 144 158 100 20  message 6217  maximum 1  title "New line" }
    C3DStdCDEFCheckBox { id 6208  frame 20 182 120 20  message 6208  maximum 1  title "Street" }
    C3DStdCDEFCheckBox { id 6218  frame 144 182 100 20  message 6218  maximum 1  title "New line" }
    C3DStdCDEFCheckBox { id 6209  frame 20 206 120 20  message 6209  maximum 1  title "City" }
    C3DStdCDEFCheckBox { id 6219  frame 144 206 100 20  message 6219  maximum 1  title "New line" }
    C3DStdCDEFCheckBox { id 6210  frame 20 230 120 20  message 6210  maximum 1  title "State" }
    C3DStdCDEFCheckBox { id 6220  frame 144 230 100 20  message 6220  maximum 1  title "New line" }
    C3DStdCDEFCheckBox { id 6211  frame 20 254 120 20  message 6211  maximum 1  title "ZIP code" }
    C3DStdCDEFCheckBox { id 6221  frame 144 254 100 20  message 6221  maximum 1  title "New line" }
    C3DStdCDEFCheckBox { id 6212  frame 20 278 120 20  message 6212  maximum 1  title "Country" }
    C3DStdCDEFCheckBox { id 6222  frame 144 278 100 20  message 6222  maximum 1  title "New line" }
    C3DStdCDEFCheckBox { id 6201  frame 20 310 230 20  message 6201  maximum 1  title "Close up hidden fields" }
    C3DStdCDEFCheckBox { id 6202  frame 20 334 230 20  message 6202  maximum 1  title "Skip empty lines" }
    CQAPane { id 6223  frame 260 36 240 260 }
    C3DStdCDEFButton { id 2  frame 324 346 84 28  message 901  title "Cancel" }
    C3DStdCDEFButton { id 1  frame 416 346 84 28  message 900  title "OK" }
  }
}

# Also the music-track dialog's list (its boxes are 6201 to 6210).
resource 'RidL' 162 {
  6201 6202 6203 6204 6205 6206 6207 6208 6209 6210 6211 6212 6213 6214 6215 6216 6217 6218 6219
  6220 6221 6222 6297
}
