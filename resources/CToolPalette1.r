# The database bar, run by CToolPalette1 (tools/CToolPalette1.h), palette 1 of the palette bar.
# The find field (2) sends 30026 on every key and its pop-up (3, menu 432) find 13809, query
# 13812 or show all 13813; the sort field (5, pop-up 6, menu 431) sends 30024; the insert-field
# field (14, pop-up 15, menu 236) 30120; the fast-find field chooser (25, pop-up 26, menu 234)
# 30027.

resource 'MENU' 234 "Fast-find fields" {
  title "Find In"
  item "Last Name"
  item "First Name"
  item "Company"
  item "City"
}

resource 'MENU' 432 "Find actions" {
  title "Find"
  item "Find"
  item "Query"
  item "Show All Records"
}

resource 'Layo' 1000 "Database bar" {
  CToolPalette1 {
    id 1000  frame 0 0 798 24  bind 1 1 1 0
    CFindDBField { id 2  frame 4 2 140 20  font 0  size 11  text ""  maxChars 63 }
    CPopTextSpecialButton {
      id 3  frame 146 2 16 20  message 0  graphics 'ICN#'  normal 0  pushed 0  menu 432
      linkedPane 2
    }
    CSortDB { id 5  frame 170 2 130 20  font 0  size 11  text ""  maxChars 63 }
    CPopTextSpecialButton {
      id 6  frame 302 2 16 20  message 0  graphics 'ICN#'  normal 0  pushed 0  menu 431
      linkedPane 5
    }
    CInsertDBField { id 14  frame 326 2 130 20  font 0  size 11  text ""  maxChars 63 }
    CPopTextSpecialButton {
      id 15  frame 458 2 16 20  message 0  graphics 'ICN#'  normal 0  pushed 0  menu 236
      linkedPane 14
    }
    C3DCaption { id 24  frame 484 4 50 16  font 0  size 11  text "Find in" }
    CBrowseDB { id 25  frame 536 2 110 20  font 0  size 11  text ""  maxChars 63 }
    CPopTextSpecialButton {
      id 26  frame 648 2 16 20  message 0  graphics 'ICN#'  normal 0  pushed 0  menu 234
      linkedPane 25
    }
  }
}

resource 'RidL' 1010 { }

resource 'TLLL' 1000 {
  title "Database"
  2 30026  2 30023  5 30024  14 30120  25 30027
}

resource 'STR#' 1000 "Database bar hints" {
  ""
  "Find text"
  "Find, query or show all"
  ""
  "Sort order"
  "Sort menu"
  ""  ""  ""  ""  ""  ""  ""
  "Merge field to insert"
  "Merge field menu"
  ""  ""  ""  ""  ""  ""  ""  ""
  ""
  "Fast-find field"
  "Fast-find field menu"
}
