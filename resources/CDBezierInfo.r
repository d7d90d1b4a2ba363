# Run by CDBezierInfo (frames/CDBezierInfo.h): the text drawn along a frame's outline, its font
# and size. The font pop-up's menu is filled with the installed families when the dialog opens
# and sends -5055; the size field takes 6 to 400 points; Return in the text confirms. OK sends
# msg_OK (900), Cancel msg_Cancel (901).

resource 'MENU' 5008 {
  title "Font"
}

resource 'Layo' 5008 "Text on curve" {
  CDBezierInfo {
    title "Text on Curve"  frame 300 200 380 232  layer modal  default 1  cancel 2
    C3DCaption { id 17  frame 20 20 56 18  font 0  size 12  text "Font:" }
    CFontPopupMenu { id 18  frame 80 16 220 24  message -5055  menu 5008 }
    C3DCaption { id 30  frame 20 54 56 18  font 0  size 12  text "Size:" }
    CIntField { id 22  frame 80 48 70 28  font 0  size 12  text ""  maxChars 4 }
    CTextEditView { id 45  frame 20 86 340 94  font 0  size 12  text "" }
    C3DStdCDEFButton { id 2  frame 184 190 84 28  message 901  title "Cancel" }
    C3DStdCDEFButton { id 1  frame 276 190 84 28  message 900  title "OK" }
  }
}
