# The export dialog, run by CExportDB (DialogExportDB): the field list 4101 (CFieldBox; drag to
# reorder, double-click to switch a field), and the separator menu 4102 on menu 4100 (item =
# separator + 1). Export sends 900, Cancel 901.

resource 'Layo' 141 "Export" {
  CExportDB {
    title "Export"  frame 340 100 340 420  layer modal  default 1  cancel 2
    C3DCaption { frame 20 12 300 18  font 0  size 12  text "Fields to export (double-click switches one):" }
    CScroller {
      id 4100  frame 20 34 300 300  hLeftIndent -1  hRightIndent 0  vTopIndent 0  vBottomIndent 0
      scrollingView 4101
      CFieldBox { id 4101  frame 0 0 284 300  rowHeight 16 }
    }
    C3DCaption { frame 20 350 90 18  font 0  size 12  text "Separator:" }
    C3DStdCDEFPopupMenu { id 4102  frame 110 346 210 24  value 2  menu 4100  maximum 6  title "" }
    C3DStdCDEFButton { id 2  frame 144 376 84 28  message 901  title "Cancel" }
    C3DStdCDEFButton { id 1  frame 236 376 84 28  message 900  title "Export" }
  }
}

resource 'MENU' 4100 "Separators" {
  title "Separator"
  item "Space"
  item "Comma"
  item "Tab"
  item "Colon"
  item "Semicolon"
  item "Comma, every value quoted"
}
