# The search window, run by CSrchFlds (WindowSrchFlds), modeless: the search text 2002. Search
# sends 'MgSN', Search All 'MgSA'; listener list 3012 links the buttons to the database document.

resource 'Layo' 3012 "Search" {
  CSrchFlds {
    title "Search"  frame 300 120 420 110  layer regular  closebox  default 1
    C3DCaption { frame 16 18 160 18  font 0  size 12  text "Search all fields for:" }
    C3DEditField { id 2002  frame 176 14 228 24  font 0  size 12  text ""  maxChars 63 }
    C3DStdCDEFButton { id 3  frame 208 66 100 28  message 'MgSA'  title "Search All" }
    C3DStdCDEFButton { id 1  frame 312 66 100 28  message 'MgSN'  title "Search" }
  }
}

resource 'RidL' 3012 { 1 3 }
