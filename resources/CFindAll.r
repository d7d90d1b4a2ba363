# The find window, run by CFindAll (WindowFindAll), modeless: a text per field of the data-entry
# order (pane id = the field's editor id; the user fields captioned 2850 to 2855 with their names)
# and the category block (2041 all, 2042 to 2055 the categories). Find sends 'MgFF', Next 'MgFN',
# Previous 'MgFP', Find All 'MgFA'; listener list 209 links the buttons to the database document.

resource 'Layo' 209 "Find" {
  CFindAll {
    title "Find"  frame 140 60 620 594  layer regular  closebox  default 1
    C3DCaption { frame 16 19 100 18  font 0  size 12  text "Date:" }
    CQWDateText { id 2802  frame 120 16 180 22  font 0  size 12  text ""  maxChars 39  keyFilter integer }
    C3DCaption { frame 316 19 100 18  font 0  size 12  text "Salutation:" }
    CQWEditText { id 2803  frame 420 16 180 22  font 0  size 12  text ""  maxChars 39 }
    C3DCaption { frame 16 49 100 18  font 0  size 12  text "First Name:" }
    CQWEditText { id 2804  frame 120 46 180 22  font 0  size 12  text ""  maxChars 39 }
    C3DCaption { frame 316 49 100 18  font 0  size 12  text "Last Name:" }
    CQWEditText { id 2805  frame 420 46 180 22  font 0  size 12  text ""  maxChars 39 }
    C3DCaption { frame 16 79 100 18  font 0  size 12  text "Title:" }
    CQWEditText { id 2806  frame 120 76 180 22  font 0  size 12  text ""  maxChars 39 }
    C3DCaption { frame 316 79 100 18  font 0  size 12  text "Company:" }
    CQWEditText { id 2807  frame 420 76 180 22  font 0  size 12  text ""  maxChars 39 }
    C3DCaption { frame 16 109 100 18  font 0  size 12  text "Street:" }
    CQWEditText { id 2808  frame 120 106 180 22  font 0  size 12  text ""  maxChars 39 }
    C3DCaption { frame 316 109 100 18  font 0  size 12  text "City:" }
    CQWEditText { id 2810  frame 420 106 180 22  font 0  size 12  text ""  maxChars 39 }
    C3DCaption { frame 16 139 100 18  font 0  size 12  text "State:" }
    CQWStateText { id 2811  frame 120 136 180 22  font 0  size 12  text ""  maxChars 39 }
    C3DCaption { frame 316 139 100 18  font 0  size 12  text "ZIP Code:" }
    CQWZipText { id 2812  frame 420 136 180 22  font 0  size 12  text ""  maxChars 39  keyFilter integer }
    C3DCaption { frame 16 169 100 18  font 0  size 12  text "Country:" }
    CQWEditText { id 2814  frame 120 166 180 22  font 0  size 12  text ""  maxChars 39 }
    C3DCaption { frame 316 169 100 18  font 0  size 12  text "Home Phone:" }
    CQWNumText { id 2813  frame 420 166 180 22  font 0  size 12  text ""  maxChars 39  keyFilter integer }
    C3DCaption { frame 16 199 100 18  font 0  size 12  text "Work Phone:" }
    CQWNumText { id 2818  frame 120 196 180 22  font 0  size 12  text ""  maxChars 39  keyFilter integer }
    C3DCaption { frame 316 199 100 18  font 0  size 12  text "Mobile Phone:" }
    CQWNumText { id 2820  frame 420 196 180 22  font 0  size 12  text ""  maxChars 39  keyFilter integer }
    C3DCaption { frame 16 229 100 18  font 0  size 12  text "Fax:" }
    CQWNumText { id 2817  frame 120 226 180 22  font 0  size 12  text ""  maxChars 39  keyFilter integer }
    C3DCaption { frame 316 229 100 18  font 0  size 12  text "Web:" }
    CQWEditText { id 2819  frame 420 226 180 22  font 0  size 12  text ""  maxChars 39 }
    C3DCaption { frame 16 259 100 18  font 0  size 12  text "E-Mail:" }
    CQWEditText { id 2816  frame 120 256 180 22  font 0  size 12  text ""  maxChars 39 }
    C3DCaption { id 2850  frame 316 259 100 18  font 0  size 12  text "User Field 1" }
    CQWEditText { id 2821  frame 420 256 180 22  font 0  size 12  text ""  maxChars 39 }
    C3DCaption { id 2851  frame 16 289 100 18  font 0  size 12  text "User Field 2" }
    CQWEditText { id 2822  frame 120 286 180 22  font 0  size 12  text ""  maxChars 39 }
    C3DCaption { id 2852  frame 316 289 100 18  font 0  size 12  text "User Field 3" }
    CQWEditText { id 2823  frame 420 286 180 22  font 0  size 12  text ""  maxChars 39 }
    C3DCaption { id 2853  frame 16 319 100 18  font 0  size 12  text "User Field 4" }
    CQWEditText { id 2824  frame 120 316 180 22  font 0  size 12  text ""  maxChars 39 }
    C3DCaption { id 2854  frame 316 319 100 18  font 0  size 12  text "User Field 5" }
    CQWEditText { id 2825  frame 420 316 180 22  font 0  size 12  text ""  maxChars 39 }
    C3DCaption { id 2855  frame 16 349 100 18  font 0  size 12  text "User Field 6" }
    CQWEditText { id 2826  frame 120 346 180 22  font 0  size 12  text ""  maxChars 39 }
    C3DStdCDEFCheckBox { id 2041  frame 16 386 200 20  message 2041  maximum 1  title "All Categories" }
    C3DStdCDEFCheckBox { id 2042  frame 16 414 170 20  maximum 1  title "Category 1" }
    C3DStdCDEFCheckBox { id 2043  frame 196 414 170 20  maximum 1  title "Category 2" }
    C3DStdCDEFCheckBox { id 2044  frame 376 414 170 20  maximum 1  title "Category 3" }
    C3DStdCDEFCheckBox { id 2045  frame 16 438 170 20  maximum 1  title "Category 4" }
    C3DStdCDEFCheckBox { id 2046  frame 196 438 170 20  maximum 1  title "Category 5" }
    C3DStdCDEFCheckBox { id 2047  frame 376 438 170 20  maximum 1  title "Category 6" }
    C3DStdCDEFCheckBox { id 2048  frame 16 462 170 20  maximum 1  title "Category 7" }
    C3DStdCDEFCheckBox { id 2049  frame 196 462 170 20  maximum 1  title "Category 8" }
    C3DStdCDEFCheckBox { id 2050  frame 376 462 170 20  maximum 1  title "Category 9" }
    C3DStdCDEFCheckBox { id 2051  frame 16 486 170 20  maximum 1  title "Category 10" }
    C3DStdCDEFCheckBox { id 2052  frame 196 486 170 20  maximum 1  title "Category 11" }
    C3DStdCDEFCheckBox { id 2053  frame 376 486 170 20  maximum 1  title "Category 12" }
    C3DStdCDEFCheckBox { id 2054  frame 16 510 170 20  maximum 1  title "Category 13" }
    C3DStdCDEFCheckBox { id 2055  frame 196 510 170 20  maximum 1  title "Category 14" }
    C3DStdCDEFButton { id 3  frame 240 550 84 28  message 'MgFP'  title "Previous" }
    C3DStdCDEFButton { id 4  frame 332 550 84 28  message 'MgFN'  title "Next" }
    C3DStdCDEFButton { id 5  frame 424 550 84 28  message 'MgFA'  title "Find All" }
    C3DStdCDEFButton { id 1  frame 516 550 84 28  message 'MgFF'  title "Find" }
  }
}

resource 'RidL' 209 { 1 3 4 5 }
