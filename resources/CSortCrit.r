# The sort dialog, run by CSortCrit (DlogSortCrit): the three field menus 2011 to 2013 on menu
# 2011 (items 1 and 2 no field, then the fields of the sort order, which the dialog lists), and
# ascending 2016 or descending 2017, each sending its pane id. OK sends 900, Cancel 901; listener
# list 201 links the radio buttons to the dialog.

resource 'Layo' 201 "Sort" {
  CSortCrit {
    title "Sort"  frame 340 180 360 220  layer modal  default 1  cancel 2
    C3DCaption { frame 20 20 110 18  font 0  size 12  text "Sort by:" }
    C3DStdCDEFPopupMenu { id 2011  frame 140 16 200 24  value 1  menu 2011  maximum 25  title "" }
    C3DCaption { frame 20 54 110 18  font 0  size 12  text "Then by:" }
    C3DStdCDEFPopupMenu { id 2012  frame 140 50 200 24  value 1  menu 2011  maximum 25  title "" }
    C3DCaption { frame 20 88 110 18  font 0  size 12  text "Then by:" }
    C3DStdCDEFPopupMenu { id 2013  frame 140 84 200 24  value 1  menu 2011  maximum 25  title "" }
    C3DStdCDEFRadioButton { id 2016  frame 140 122 200 20  message 2016  value 1  maximum 1  title "Ascending" }
    C3DStdCDEFRadioButton { id 2017  frame 140 146 200 20  message 2017  maximum 1  title "Descending" }
    C3DStdCDEFButton { id 2  frame 164 176 84 28  message 901  title "Cancel" }
    C3DStdCDEFButton { id 1  frame 256 176 84 28  message 900  title "OK" }
  }
}

resource 'RidL' 201 { 2016 2017 1 2 }

resource 'MENU' 2011 "Sort fields" {
  title "Sort Field"
  item "None"
  separator
}
