# The data-entry options, run by CDataEntryOptions (DialogDataEntryOptions), a tabbed dialog (tab
# control 13; panel n shows panes n x 100 to n x 100 + 99): 1 the default values (editor = the
# field's editor id - 2681), 2 the fill order (203, CFieldBox) and the list field (210, menu 234),
# 3 the date order (301 sends 39401, 302 39402), 4 fast-find entry (401 sends 39403, 402 39404).
# OK sends 900, Cancel 901; listener list 180 links the radio buttons to the dialog.

resource 'Layo' 180 "Data Entry Options" {
  CDataEntryOptions {
    title "Data Entry Options"  frame 260 60 640 536  layer modal  default 1  cancel 2
    C3DStdCDEFTabControl { id 13  frame 10 10 620 472  value 1  minimum 1  maximum 4  tabs "Default Values|Fill Order|Dates|Fast Entry" }
    C3DCaption { id 101  frame 24 42 400 18  font 0  size 12  text "The values a new record starts with:" }
    C3DCaption { id 146  frame 24 69 100 18  font 0  size 12  text "Date:" }
    CQWDateText { id 121  frame 128 66 180 22  font 0  size 12  text ""  maxChars 63  keyFilter integer }
    C3DCaption { id 147  frame 324 69 100 18  font 0  size 12  text "Salutation:" }
    CQWEditText { id 122  frame 428 66 180 22  font 0  size 12  text ""  maxChars 63 }
    C3DCaption { id 148  frame 24 99 100 18  font 0  size 12  text "First Name:" }
    CQWEditText { id 123  frame 128 96 180 22  font 0  size 12  text ""  maxChars 63 }
    C3DCaption { id 149  frame 324 99 100 18  font 0  size 12  text "Last Name:" }
    CQWEditText { id 124  frame 428 96 180 22  font 0  size 12  text ""  maxChars 63 }
    C3DCaption { id 150  frame 24 129 100 18  font 0  size 12  text "Title:" }
    CQWEditText { id 125  frame 128 126 180 22  font 0  size 12  text ""  maxChars 63 }
    C3DCaption { id 151  frame 324 129 100 18  font 0  size 12  text "Company:" }
    CQWEditText { id 126  frame 428 126 180 22  font 0  size 12  text ""  maxChars 63 }
    C3DCaption { id 152  frame 24 159 100 18  font 0  size 12  text "Street:" }
    CQWEditText { id 127  frame 128 156 180 22  font 0  size 12  text ""  maxChars 63 }
    C3DCaption { id 153  frame 324 159 100 18  font 0  size 12  text "City:" }
    CQWEditText { id 129  frame 428 156 180 22  font 0  size 12  text ""  maxChars 63 }
    C3DCaption { id 154  frame 24 189 100 18  font 0  size 12  text "State:" }
    CQWStateText { id 130  frame 128 186 180 22  font 0  size 12  text ""  maxChars 63 }
    C3DCaption { id 155  frame 324 189 100 18  font 0  size 12  text "ZIP Code:" }
    CQWZipText { id 131  frame 428 186 180 22  font 0  size 12  text ""  maxChars 63  keyFilter integer }
    C3DCaption { id 156  frame 24 219 100 18  font 0  size 12  text "Country:" }
    CQWEditText { id 133  frame 128 216 180 22  font 0  size 12  text ""  maxChars 63 }
    C3DCaption { id 157  frame 324 219 100 18  font 0  size 12  text "Home Phone:" }
    CQWNumText { id 132  frame 428 216 180 22  font 0  size 12  text ""  maxChars 63  keyFilter integer }
    C3DCaption { id 158  frame 24 249 100 18  font 0  size 12  text "Work Phone:" }
    CQWNumText { id 137  frame 128 246 180 22  font 0  size 12  text ""  maxChars 63  keyFilter integer }
    C3DCaption { id 159  frame 324 249 100 18  font 0  size 12  text "Mobile Phone:" }
    CQWNumText { id 139  frame 428 246 180 22  font 0  size 12  text ""  maxChars 63  keyFilter integer }
    C3DCaption { id 160  frame 24 279 100 18  font 0  size 12  text "Fax:" }
    CQWNumText { id 136  frame 128 276 180 22  font 0  size 12  text ""  maxChars 63  keyFilter integer }
    C3DCaption { id 161  frame 324 279 100 18  font 0  size 12  text "Web:" }
    CQWEditText { id 138  frame 428 276 180 22  font 0  size 12  text ""  maxChars 63 }
    C3DCaption { id 162  frame 24 309 100 18  font 0  size 12  text "E-Mail:" }
    CQWEditText { id 135  frame 128 306 180 22  font 0  size 12  text ""  maxChars 63 }
    C3DCaption { id 163  frame 324 309 100 18  font 0  size 12  text "User Field 1" }
    CQWEditText { id 140  frame 428 306 180 22  font 0  size 12  text ""  maxChars 63 }
    C3DCaption { id 164  frame 24 339 100 18  font 0  size 12  text "User Field 2" }
    CQWEditText { id 141  frame 128 336 180 22  font 0  size 12  text ""  maxChars 63 }
    C3DCaption { id 165  frame 324 339 100 18  font 0  size 12  text "User Field 3" }
    CQWEditText { id 142  frame 428 336 180 22  font 0  size 12  text ""  maxChars 63 }
    C3DCaption { id 166  frame 24 369 100 18  font 0  size 12  text "User Field 4" }
    CQWEditText { id 143  frame 128 366 180 22  font 0  size 12  text ""  maxChars 63 }
    C3DCaption { id 167  frame 324 369 100 18  font 0  size 12  text "User Field 5" }
    CQWEditText { id 144  frame 428 366 180 22  font 0  size 12  text ""  maxChars 63 }
    C3DCaption { id 168  frame 24 399 100 18  font 0  size 12  text "User Field 6" }
    CQWEditText { id 145  frame 128 396 180 22  font 0  size 12  text ""  maxChars 63 }
    C3DCaption { id 201  frame 24 42 560 18  hidden  font 0  size 12  text "Tab order of the record's fields (drag to reorder, double-click to skip one):" }
    CScroller {
      id 202  frame 24 64 260 386  hidden  hLeftIndent -1  hRightIndent 0  vTopIndent 0  vBottomIndent 0
      scrollingView 203
      CFieldBox { id 203  frame 0 0 244 386  rowHeight 16 }
    }
    C3DCaption { id 211  frame 310 68 200 18  hidden  font 0  size 12  text "The record list shows:" }
    C3DStdCDEFPopupMenu { id 210  frame 310 90 200 24  hidden  value 1  menu 234  maximum 4  title "" }
    C3DCaption { id 303  frame 24 44 400 18  hidden  font 0  size 12  text "Dates are typed and shown:" }
    C3DStdCDEFRadioButton { id 301  frame 40 72 300 20  hidden  message 39401  value 1  maximum 1  title "Month first (12/31/2001)" }
    C3DStdCDEFRadioButton { id 302  frame 40 98 300 20  hidden  message 39402  maximum 1  title "Day first (31/12/2001)" }
    C3DCaption { id 403  frame 24 44 560 18  hidden  font 0  size 12  text "While a new record is typed, complete it from the records that match:" }
    C3DStdCDEFRadioButton { id 401  frame 40 72 300 20  hidden  message 39403  value 1  maximum 1  title "Off" }
    C3DStdCDEFRadioButton { id 402  frame 40 98 300 20  hidden  message 39404  maximum 1  title "On" }
    C3DStdCDEFButton { id 2  frame 444 492 84 28  message 901  title "Cancel" }
    C3DStdCDEFButton { id 1  frame 536 492 84 28  message 900  title "OK" }
  }
}

resource 'RidL' 180 { 301 302 401 402 1 2 }
