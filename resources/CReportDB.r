# The report dialog, run by CReportDB (DialogReportDB): the field list 4101 (CFieldBox), the
# layout menu 4102 on menu 4104 (item = layout + 1; sends 4102) and the line width 4103, which
# only the wrapped and spaced layouts use. Report sends 900, Cancel 901; listener list 3011 links
# the layout menu to the dialog.

resource 'Layo' 3011 "Report" {
  CReportDB {
    title "Report"  frame 340 100 340 460  layer modal  default 1  cancel 2
    C3DCaption { frame 20 12 300 18  font 0  size 12  text "Fields of the report (double-click switches one):" }
    CScroller {
      id 4100  frame 20 34 300 300  hLeftIndent -1  hRightIndent 0  vTopIndent 0  vBottomIndent 0
      scrollingView 4101
      CFieldBox { id 4101  frame 0 0 284 300  rowHeight 16 }
    }
    C3DCaption { frame 20 350 90 18  font 0  size 12  text "Layout:" }
    C3DStdCDEFPopupMenu { id 4102  frame 110 346 210 24  message 4102  value 2  menu 4104  maximum 3  title "" }
    C3DCaption { frame 20 384 90 18  font 0  size 12  text "Line width:" }
    CIntFieldN { id 4103  frame 110 380 70 24  font 0  size 12  text "100"  maxChars 4  minimum 10  maximum 1000 }
    C3DStdCDEFButton { id 2  frame 144 416 84 28  message 901  title "Cancel" }
    C3DStdCDEFButton { id 1  frame 236 416 84 28  message 900  title "Report" }
  }
}

resource 'RidL' 3011 { 4102 1 2 }

resource 'MENU' 4104 "Report layouts" {
  title "Layout"
  item "Columns"
  item "Wrapped Lines"
  item "Spaced Lines"
}
