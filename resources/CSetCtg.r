# The dialog of the categories to set, clear or invert, run by CSetCtg (DlogSetCtg), which titles
# it with the operation: check boxes 2051 to 2064 for categories 1 to 14. OK sends 900, Cancel 901.

resource 'Layo' 205 "Set Categories" {
  CSetCtg {
    title "Set Categories"  frame 340 160 400 240  layer modal  default 1  cancel 2
    C3DStdCDEFCheckBox { id 2051  frame 20 16 170 20  maximum 1  title "Category 1" }
    C3DStdCDEFCheckBox { id 2052  frame 200 16 170 20  maximum 1  title "Category 2" }
    C3DStdCDEFCheckBox { id 2053  frame 20 40 170 20  maximum 1  title "Category 3" }
    C3DStdCDEFCheckBox { id 2054  frame 200 40 170 20  maximum 1  title "Category 4" }
    C3DStdCDEFCheckBox { id 2055  frame 20 64 170 20  maximum 1  title "Category 5" }
    C3DStdCDEFCheckBox { id 2056  frame 200 64 170 20  maximum 1  title "Category 6" }
    C3DStdCDEFCheckBox { id 2057  frame 20 88 170 20  maximum 1  title "Category 7" }
    C3DStdCDEFCheckBox { id 2058  frame 200 88 170 20  maximum 1  title "Category 8" }
    C3DStdCDEFCheckBox { id 2059  frame 20 112 170 20  maximum 1  title "Category 9" }
    C3DStdCDEFCheckBox { id 2060  frame 200 112 170 20  maximum 1  title "Category 10" }
    C3DStdCDEFCheckBox { id 2061  frame 20 136 170 20  maximum 1  title "Category 11" }
    C3DStdCDEFCheckBox { id 2062  frame 200 136 170 20  maximum 1  title "Category 12" }
    C3DStdCDEFCheckBox { id 2063  frame 20 160 170 20  maximum 1  title "Category 13" }
    C3DStdCDEFCheckBox { id 2064  frame 200 160 170 20  maximum 1  title "Category 14" }
    C3DStdCDEFButton { id 2  frame 204 196 84 28  message 901  title "Cancel" }
    C3DStdCDEFButton { id 1  frame 296 196 84 28  message 900  title "OK" }
  }
}
