# The dialog of the categories the record list shows, run by CViewCtg (DlogViewCtg): the
# category block (2041 all, sending 2041; 2042 to 2055 the categories). OK sends 900, Cancel 901;
# listener list 204 links box 2041 to the dialog.

resource 'Layo' 204 "View Categories" {
  CViewCtg {
    title "View Categories"  frame 340 150 400 268  layer modal  default 1  cancel 2
    C3DStdCDEFCheckBox { id 2041  frame 20 16 200 20  message 2041  maximum 1  title "All Categories" }
    C3DStdCDEFCheckBox { id 2042  frame 20 44 170 20  maximum 1  title "Category 1" }
    C3DStdCDEFCheckBox { id 2043  frame 200 44 170 20  maximum 1  title "Category 2" }
    C3DStdCDEFCheckBox { id 2044  frame 20 68 170 20  maximum 1  title "Category 3" }
    C3DStdCDEFCheckBox { id 2045  frame 200 68 170 20  maximum 1  title "Category 4" }
    C3DStdCDEFCheckBox { id 2046  frame 20 92 170 20  maximum 1  title "Category 5" }
    C3DStdCDEFCheckBox { id 2047  frame 200 92 170 20  maximum 1  title "Category 6" }
    C3DStdCDEFCheckBox { id 2048  frame 20 116 170 20  maximum 1  title "Category 7" }
    C3DStdCDEFCheckBox { id 2049  frame 200 116 170 20  maximum 1  title "Category 8" }
    C3DStdCDEFCheckBox { id 2050  frame 20 140 170 20  maximum 1  title "Category 9" }
    C3DStdCDEFCheckBox { id 2051  frame 200 140 170 20  maximum 1  title "Category 10" }
    C3DStdCDEFCheckBox { id 2052  frame 20 164 170 20  maximum 1  title "Category 11" }
    C3DStdCDEFCheckBox { id 2053  frame 200 164 170 20  maximum 1  title "Category 12" }
    C3DStdCDEFCheckBox { id 2054  frame 20 188 170 20  maximum 1  title "Category 13" }
    C3DStdCDEFCheckBox { id 2055  frame 200 188 170 20  maximum 1  title "Category 14" }
    C3DStdCDEFButton { id 2  frame 204 224 84 28  message 901  title "Cancel" }
    C3DStdCDEFButton { id 1  frame 296 224 84 28  message 900  title "OK" }
  }
}

resource 'RidL' 204 { 2041 1 2 }
