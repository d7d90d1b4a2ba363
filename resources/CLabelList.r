# The list of custom label formats, run by CLabelList (DialogLabelList): the table 6400 (a click
# sends 'Tb1c', a double click 'Tb2c', which also chooses), the sheet preview 6482, New 6401,
# Edit 6402, Delete 6403 (asks with alert 210), Sort 6404. The button 99 chooses the selected
# format (900); Cancel sends 901.

resource 'Layo' 164 "Label types" {
  CLabelList {
    title "Custom Label Types"  frame 240 120 540 340  layer modal  default 99  cancel 2
    LAScrollerNotBorder {
      id 6480  frame 20 16 220 260  hLeftIndent -1  vTopIndent 0  vBottomIndent 0
      scrollingView 6400
      CLabelListBox { id 6400  frame 0 0 205 260  rowHeight 18 }
    }
    CPPane { id 6482  frame 256 16 160 260 }
    C3DStdCDEFButton { id 6401  frame 432 16 88 28  message 6401  title "New..." }
    C3DStdCDEFButton { id 6402  frame 432 52 88 28  message 6402  title "Edit..." }
    C3DStdCDEFButton { id 6403  frame 432 88 88 28  message 6403  title "Delete" }
    C3DStdCDEFButton { id 6404  frame 432 124 88 28  message 6404  title "Sort" }
    C3DStdCDEFButton { id 2  frame 340 296 84 28  message 901  title "Cancel" }
    C3DStdCDEFButton { id 99  frame 436 296 84 28  message 900  title "OK" }
  }
}

resource 'RidL' 164 { 6400 6401 6402 6403 6404 }
