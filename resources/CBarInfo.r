# The barcode settings dialog, run by CBarInfo (DialogBarInfo): the symbology pop-up 1603, the
# data 1606 (its caption 1605), the narrow-bar width 1612 and the Code 39 gap 1614 in dots / 4,
# the bar height 1613 in quarter inches, the angle 1617 in degrees, the text options (1700 sends
# 100, 1710 110, 1610 10, 1730 130, 1615 15, 1618 18), the ISBN prefix 1630 in the gap's place
# and the sample 1604. OK sends 900, Cancel 901.

resource 'Layo' 160 "Barcode" {
  CBarInfo {
    title "Barcode"  frame 260 140 560 372  layer modal  default 1  cancel 2
    C3DCaption { frame 20 18 90 18  font 0  size 12  text "Symbology:" }
    C3DStdCDEFPopupMenu { id 1603  frame 112 14 170 24  message 1603  value 1  menu 1603  maximum 15  title "" }
    C3DCaption { id 1605  frame 20 54 90 18  font 0  size 12  text "Data:" }
    C3DEditField { id 1606  frame 112 50 170 24  font 0  size 12  text ""  maxChars 255 }
    C3DCaption { frame 20 90 130 18  font 0  size 12  text "Bar width:" }
    CIntFieldN { id 1612  frame 160 86 60 24  font 0  size 12  text ""  maxChars 2  minimum 1  maximum 20 }
    C3DCaption { frame 20 122 130 18  font 0  size 12  text "Bar height (1/4\"):" }
    CIntFieldN { id 1613  frame 160 118 60 24  font 0  size 12  text ""  maxChars 3  minimum 1  maximum 160 }
    C3DCaption { frame 20 154 130 18  font 0  size 12  text "Gap / Prefix:" }
    CIntFieldN { id 1614  frame 160 150 60 24  font 0  size 12  text ""  maxChars 2  minimum 1  maximum 20 }
    C3DStdCDEFPopupMenu { id 1630  frame 160 150 100 24  hidden  message 1630  value 1  menu 1630  maximum 2  title "" }
    C3DCaption { frame 20 186 130 18  font 0  size 12  text "Angle:" }
    CIntFieldN { id 1617  frame 160 182 60 24  font 0  size 12  text ""  maxChars 6  signed 1 }
    C3DStdCDEFCheckBox { id 1700  frame 300 190 240 20  message 100  maximum 1  title "Print the characters" }
    C3DStdCDEFCheckBox { id 1710  frame 316 212 224 20  message 110  maximum 1  title "Number system digit outside" }
    C3DStdCDEFCheckBox { id 1610  frame 316 234 224 20  message 10  maximum 1  title "Check digit outside" }
    C3DStdCDEFCheckBox { id 1730  frame 316 256 224 20  message 130  maximum 1  title "Start and stop characters" }
    C3DStdCDEFCheckBox { id 1615  frame 20 222 240 20  message 15  maximum 1  title "Check digit" }
    C3DStdCDEFCheckBox { id 1618  frame 20 246 240 20  message 18  maximum 1  title "Bearer bars" }
    CBPane { id 1604  frame 300 14 240 166 }
    C3DStdCDEFButton { id 2  frame 364 326 84 28  message 901  title "Cancel" }
    C3DStdCDEFButton { id 1  frame 456 326 84 28  message 900  title "OK" }
  }
}

resource 'RidL' 160 { 1603 1630 1700 1710 1610 1730 1615 1618 1612 1613 1614 1617 }

resource 'MENU' 1603 "Symbology" {
  title "Symbology"
  item "POSTNET"
  item "FIM A"
  item "FIM B"
  item "FIM C"
  item "Horizontal bars"
  item "Interleaved 2 of 5"
  item "Code 39"
  item "Code 128"
  item "UPC-A"
  item "UPC-E"
  item "EAN-13"
  item "EAN-8"
  item "ISBN"
  item "ISSN"
  item "Codabar"
}

resource 'MENU' 1630 "ISBN prefix" {
  title "Prefix"
  item "978"
  item "979"
}
