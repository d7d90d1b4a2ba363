# The delimited-text import dialog, run by CImportDB (DialogImportDB): the captions 4001 (the
# file) and 4002 (the database), the import table 4003 (CImportBox), the record number 4004 (sends
# 'Edch' as typed) with its arrows 4005 (sending 4005 with +4004 or -4004), and the separator menu
# 4006 on menu 4100 (sends 4006). Import sends 900, Cancel 901; listener list 140 links them to the
# dialog.

resource 'Layo' 140 "Import" {
  CImportDB {
    title "Import"  frame 300 80 460 470  layer modal  default 1  cancel 2
    C3DCaption { id 4001  frame 20 12 420 18  font 0  size 12  text "" }
    C3DCaption { id 4002  frame 20 32 420 18  font 0  size 12  text "" }
    CScroller {
      id 4010  frame 20 58 420 300  hLeftIndent -1  hRightIndent 0  vTopIndent 0  vBottomIndent 0
      scrollingView 4003
      CImportBox { id 4003  frame 0 0 404 300  rowHeight 16  colWidth 202  columns 2 }
    }
    C3DCaption { frame 20 374 70 18  font 0  size 12  text "Record:" }
    CIntField { id 4004  frame 90 370 70 24  font 0  size 12  text "1"  maxChars 6 }
    CVCtrlPalette { id 4005  frame 164 368 16 28  message 4005 }
    C3DCaption { frame 200 374 80 18  font 0  size 12  text "Separator:" }
    C3DStdCDEFPopupMenu { id 4006  frame 280 370 160 24  message 4006  value 2  menu 4100  maximum 6  title "" }
    C3DStdCDEFButton { id 2  frame 264 426 84 28  message 901  title "Cancel" }
    C3DStdCDEFButton { id 1  frame 356 426 84 28  message 900  title "Import" }
  }
}

resource 'RidL' 140 { 4004 4005 4006 1 2 }
