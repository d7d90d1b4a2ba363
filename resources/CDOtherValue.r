# Run by CDOtherValue (foundation/CDOtherValue.h): the "Other..." dialog asks for one number.
# Its title and prompt are set at run time; OK sends msg_OK (900), Cancel msg_Cancel (901), the
# arrows step the value and send 'BtCn'.

resource 'Layo' 2015 "Other value" {
  CDOtherValue {
    title "Other"  frame 362 220 300 128  layer modal  default 1  cancel 2
    C3DCaption { id 3  frame 20 18 260 18  font 0  size 12  text "Value:" }
    CIntField { id 4  frame 20 42 110 28  font 0  size 12  text ""  maxChars 10 }
    CVCtrlPalette { id 5  frame 136 41 18 30  message 'BtCn' }
    C3DStdCDEFButton { id 2  frame 104 84 84 28  message 901  title "Cancel" }
    C3DStdCDEFButton { id 1  frame 196 84 84 28  message 900  title "OK" }
  }
}
