# The tabs dialog, run by CDTabs (DialogTabsRun), a modeless window; pane 9 is its ruler
# (CRuleView). The kind pop-up (menu 5015: kinds 0 left, 1 right, 2 centre as items 1 to 3)
# sends -5063, the fill pop-up (menu 5016; item 4 empties the fill field) -5064. Add sends
# -5081, Delete -5080, Update -5079, Clear All -5066, the scroll buttons -5068 (left) and -5067
# (right); OK sends -5061 and stores the values itself; Cancel and the close box send 4.
# Icons: 'SICN' 507 to 509 the stop kinds (the stop at column 5), 510 the first-line marker,
# 511 the left-indent marker (both from column 0), 512 the right-margin marker (to column 7).

resource 'MENU' 5015 "Tab kind" {
  title "Kind"
  item "Left"
  item "Right"
  item "Center"
}

resource 'MENU' 5016 "Tab fill" {
  title "Fill"
  item "None"
  item "Dots"
  item "Dashes"
  item "Other"
}

resource 'Layo' 5015 "Tabs" {
  CDTabs {
    title "Tabs"  frame 240 140 520 190  closebox  default 1  cancel 2
    C3DStdCDEFButton { id 15  frame 12 14 24 44  message -5068  title "<" }
    CRuleView { id 9  frame 40 14 440 44 }
    C3DStdCDEFButton { id 16  frame 484 14 24 44  message -5067  title ">" }
    C3DCaption { frame 16 76 70 18  font 0  size 12  text "Position:" }
    CFloatField { id 8  frame 90 72 80 24  font 0  size 12  text ""  maxChars 8 }
    C3DCaption { frame 186 76 40 18  font 0  size 12  text "Kind:" }
    C3DStdCDEFPopupMenu { id 4  frame 230 72 110 24  message -5063  value 1  menu 5015  maximum 3  title "" }
    C3DCaption { frame 356 76 40 18  font 0  size 12  text "Fill:" }
    C3DEditField { id 6  frame 400 72 50 24  font 0  size 12  text "None"  maxChars 4 }
    C3DStdCDEFPopupMenu { id 5  frame 454 72 54 24  message -5064  value 1  menu 5016  maximum 4  title "" }
    C3DStdCDEFButton { id 11  frame 16 112 84 28  message -5081  title "Add" }
    C3DStdCDEFButton { id 12  frame 108 112 84 28  message -5080  title "Delete" }
    C3DStdCDEFButton { id 13  frame 200 112 84 28  message -5079  title "Update" }
    C3DStdCDEFButton { id 14  frame 292 112 84 28  message -5066  title "Clear All" }
    C3DStdCDEFButton { id 2  frame 332 150 84 28  message 4  title "Cancel" }
    C3DStdCDEFButton { id 1  frame 424 150 84 28  message -5061  title "OK" }
  }
}

resource 'RidL' 5015 { 8 6 4 5 11 12 13 14 15 16 1 2 }


resource 'SICN' 507 "Left tab" {
  rows {
    "................"
    "................"
    "................"
    "................"
    ".....#.........."
    ".....#.........."
    ".....#.........."
    ".....#.........."
    ".....#.........."
    ".....#.........."
    ".....#.........."
    ".....#.........."
    ".....####......."
    ".....####......."
    "................"
    "................"
  }
}

resource 'SICN' 508 "Right tab" {
  rows {
    "................"
    "................"
    "................"
    "................"
    ".....#.........."
    ".....#.........."
    ".....#.........."
    ".....#.........."
    ".....#.........."
    ".....#.........."
    ".....#.........."
    ".....#.........."
    ".#####.........."
    ".#####.........."
    "................"
    "................"
  }
}

resource 'SICN' 509 "Center tab" {
  rows {
    "................"
    "................"
    "................"
    "................"
    ".....#.........."
    ".....#.........."
    ".....#.........."
    ".....#.........."
    ".....#.........."
    ".....#.........."
    ".....#.........."
    ".....#.........."
    ".#########......"
    ".#########......"
    "................"
    "................"
  }
}

resource 'SICN' 510 "First-line indent" {
  rows {
    "########........"
    "#######........."
    "######.........."
    "#####..........."
    "####............"
    "###............."
    "##.............."
    "#..............."
    "................"
    "................"
    "................"
    "................"
    "................"
    "................"
    "................"
    "................"
  }
}

resource 'SICN' 511 "Left indent" {
  rows {
    "#..............."
    "##.............."
    "###............."
    "####............"
    "#####..........."
    "######.........."
    "#######........."
    "########........"
    "................"
    "................"
    "................"
    "................"
    "................"
    "................"
    "................"
    "................"
  }
}

resource 'SICN' 512 "Right margin" {
  rows {
    ".......#........"
    ".......#........"
    ".......#........"
    "......##........"
    ".....###........"
    "....####........"
    "...#####........"
    "..######........"
    ".#######........"
    ".......#........"
    ".......#........"
    ".......#........"
    ".......#........"
    ".......#........"
    ".......#........"
    ".......#........"
  }
}
