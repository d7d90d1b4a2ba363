# The query dialog, run by CQuery (DlogQuery): the field menu 2022 on menu 2012 (the fields of
# the sort order, which the dialog lists), the condition menu 2023 on menu 2023 (sends 2023), the
# value 2024 and the category block (2041 all, sending 2041; 2042 to 2055 the categories). OK
# sends 900, Cancel 901; listener list 202 links the menus and box 2041 to the dialog.

resource 'Layo' 202 "Query" {
  CQuery {
    title "Query"  frame 320 140 440 346  layer modal  default 1  cancel 2
    C3DCaption { frame 20 20 90 18  font 0  size 12  text "Field:" }
    C3DStdCDEFPopupMenu { id 2022  frame 110 16 170 24  value 1  menu 2012  maximum 23  title "" }
    C3DStdCDEFPopupMenu { id 2023  frame 290 16 130 24  message 2023  value 3  menu 2023  maximum 12  title "" }
    C3DCaption { frame 20 54 90 18  font 0  size 12  text "Value:" }
    C3DEditField { id 2024  frame 110 50 310 24  font 0  size 12  text ""  maxChars 63 }
    C3DStdCDEFCheckBox { id 2041  frame 20 90 200 20  message 2041  maximum 1  title "All Categories" }
    C3DStdCDEFCheckBox { id 2042  frame 20 118 170 20  maximum 1  title "Category 1" }
    C3DStdCDEFCheckBox { id 2043  frame 200 118 170 20  maximum 1  title "Category 2" }
    C3DStdCDEFCheckBox { id 2044  frame 20 142 170 20  maximum 1  title "Category 3" }
    C3DStdCDEFCheckBox { id 2045  frame 200 142 170 20  maximum 1  title "Category 4" }
    C3DStdCDEFCheckBox { id 2046  frame 20 166 170 20  maximum 1  title "Category 5" }
    C3DStdCDEFCheckBox { id 2047  frame 200 166 170 20  maximum 1  title "Category 6" }
    C3DStdCDEFCheckBox { id 2048  frame 20 190 170 20  maximum 1  title "Category 7" }
    C3DStdCDEFCheckBox { id 2049  frame 200 190 170 20  maximum 1  title "Category 8" }
    C3DStdCDEFCheckBox { id 2050  frame 20 214 170 20  maximum 1  title "Category 9" }
    C3DStdCDEFCheckBox { id 2051  frame 200 214 170 20  maximum 1  title "Category 10" }
    C3DStdCDEFCheckBox { id 2052  frame 20 238 170 20  maximum 1  title "Category 11" }
    C3DStdCDEFCheckBox { id 2053  frame 200 238 170 20  maximum 1  title "Category 12" }
    C3DStdCDEFCheckBox { id 2054  frame 20 262 170 20  maximum 1  title "Category 13" }
    C3DStdCDEFCheckBox { id 2055  frame 200 262 170 20  maximum 1  title "Category 14" }
    C3DStdCDEFButton { id 2  frame 244 302 84 28  message 901  title "Cancel" }
    C3DStdCDEFButton { id 1  frame 336 302 84 28  message 900  title "OK" }
  }
}

resource 'RidL' 202 { 2023 2041 1 2 }

resource 'MENU' 2012 "Query fields" {
  title "Query Field"
}

resource 'MENU' 2023 "Query conditions" {
  title "Condition"
  item "begins with"
  item "ends with"
  item "contains"
  item "does not contain"
  item "sorts after"
  item "sorts before"
  item "has length"
  item "has not length"
  item "is longer than"
  item "is shorter than"
  item "is empty"
  item "is not empty"
}
