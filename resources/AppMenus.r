# The menu bar of the main window (CTesseApp::MakeMenuBar): the program's own menu first, then
# File, Edit, Text, Object and View, then the Window menu, then Help. The File menu is written in
# its source-view shape; the main window changes it with its mode: the label view ends it with the
# Print submenu (MENU 232) and "Switch To Preview", the print view with the Print submenu. Every
# item's enabled state, check mark and text come from the target's command status, asked when a
# menu opens and, for screen readers, once the program is idle after the target or its state
# changed; an item whose command no one on the target's chain takes is greyed. The Edit, Text,
# Object and View items are the label document's commands. Keys are pressed with Ctrl unless
# written "Delete" (alone) or as a function key.

resource 'MBAR' 128 "Menu bar" { 128 129 130 131 132 133 136 137 }

resource 'MENU' 128 "Program" {
  title "Moravella Labels"
  item "About Moravella Labels" { command 1 }
  separator
  item "Preferences…" { command 27 }
  separator
  item "Quit" { command 10  key "Q" }
}

resource 'MENU' 129 "File" {
  title "File"
  item "New Database" { command 2  key "N" }
  item "Open Database..." { command 3  key "O" }
  item "Close" { command 12909  key "W" }
  separator
  item "Save" { command 5  key "S" }
  item "Save As..." { command 6  key "S"  shift }
  separator
  item "Import Addresses..." { command 12910 }
  item "Import Text..." { command 12902 }
  item "Export Text..." { command 12904 }
  separator
  item "Page Setup..." { command 12907 }
  item "Print" { command 9  key "P" }
}

# Undo's text is the undo owner's ('STR#' 403 while nothing can be undone).
resource 'MENU' 130 "Edit" {
  title "Edit"
  item "Undo" { command 11  key "Z" }
  separator
  item "Cut" { command 12  key "X" }
  item "Copy" { command 13  key "C" }
  item "Paste" { command 14  key "V" }
  item "Delete" { command 15  key "Delete" }
  separator
  item "Select All" { command 16  key "A" }
  separator
  item "Duplicate" { command 13104  key "D" }
  item "Replicate…" { command 13105 }
}

# Font, Size and Style are the text menus 250 to 252; their parents grey out where no text or
# data frame takes them.
resource 'MENU' 131 "Text" {
  title "Text"
  item "Font" { command 250  submenu 250 }
  item "Size" { command 251  submenu 251 }
  item "Style" { command 252  submenu 252 }
  item "Style Sheet" { submenu 209 }
  item "Larger" { command 301 }
  item "Smaller" { command 302 }
  separator
  item "Alignment" { submenu 261 }
  item "Line Spacing Steps" { submenu 262 }
  separator
  item "Character…" { command 13209 }
  item "Paragraph…" { command 13210 }
  item "Line Spacing…" { command 13206 }
  item "Tabs…" { command 13204 }
  separator
  item "Find and Replace…" { command 13002  key "F" }
  item "Spelling" { submenu 263 }
  separator
  item "Insert Page Number" { submenu 264 }
  item "Insert Field" { submenu 236 }
  item "Insert Music Field" { submenu 267 }
  item "Text on Path…" { command 13215 }
}

# The fields of the music track shown in the print view, inserted into the text being edited.
resource 'MENU' 267 "Music field" {
  title "Insert Music Field"
  item "Song"
  item "Artist"
  item "Album"
  item "Time"
}

resource 'MENU' 261 "Alignment" {
  title "Alignment"
  item "Left" { command 20801 }
  item "Center" { command 20802 }
  item "Right" { command 20803 }
  item "Justify" { command 20804 }
}

resource 'MENU' 262 "Line spacing steps" {
  title "Line Spacing Steps"
  item "Single" { command 23301 }
  item "One and a Half" { command 23302 }
  item "Double" { command 23303 }
}

resource 'MENU' 263 "Spelling" {
  title "Spelling"
  item "Check Story…" { command 23702  key "F7" }
  item "Check Paragraph…" { command 23701 }
  item "Check Word…" { command 23703 }
}

resource 'MENU' 264 "Page number" {
  title "Insert Page Number"
  item "1, 2, 3" { command 21001 }
  item "I, II, III" { command 21002 }
  item "i, ii, iii" { command 21003 }
  item "A, B, C" { command 21004 }
  item "a, b, c" { command 21005 }
}

resource 'MENU' 132 "Object" {
  title "Object"
  item "Frame Properties…" { command 13101 }
  separator
  item "Bring to Front" { command 13109 }
  item "Bring Forward" { command 13112 }
  item "Send Backward" { command 13111 }
  item "Send to Back" { command 13110 }
  separator
  item "Group" { command 13107  key "G" }
  item "Ungroup" { command 13108  key "G"  shift }
  item "Align…" { command 13114 }
  item "Delete Frames" { command 13106 }
  separator
  item "Print as Barcode" { command 13118 }
  item "New Barcode…" { command 13116 }
  item "New Counter…" { command 13117 }
  item "New Address Block…" { command 13119 }
  item "New Merge Field" { submenu 240 }
  item "New Music Track…" { command 13122 }
  item "New Playlist…" { command 13123 }
  item "Playlist Column" { submenu 239 }
  separator
  item "Line Width" { submenu 265 }
  item "Line Style" { submenu 266 }
  separator
  item "Border Color" { submenu 206 }
  item "Border Shade" { submenu 207 }
  item "Fill Color" { submenu 219 }
  item "Fill Background" { submenu 220 }
  item "Fill Shade" { submenu 221 }
  item "Fill Pattern" { submenu 213 }
  item "Text Color" { submenu 212 }
  item "Text Shade" { submenu 211 }
}

resource 'MENU' 265 "Line width" {
  title "Line Width"
  item "1 pt" { command 21501 }
  item "2 pt" { command 21502 }
  item "4 pt" { command 21503 }
  item "6 pt" { command 21504 }
  item "8 pt" { command 21505 }
  item "12 pt" { command 21506 }
  separator
  item "Other…" { command 21508 }
}

# Line styles 1 to 9 (0 is no line).
resource 'MENU' 266 "Line style" {
  title "Line Style"
  item "Solid" { command 21601 }
  item "Double" { command 21602 }
  item "Thin-Thick" { command 21603 }
  item "Thick-Thin" { command 21604 }
  item "Thin-Thick-Thin" { command 21605 }
  item "Thick-Thin-Thick" { command 21606 }
  item "Long Dashes" { command 21607 }
  item "Short Dashes" { command 21608 }
  item "Round Dots" { command 21609 }
}

resource 'MENU' 133 "View" {
  title "View"
  item "Rulers" { command 13402 }
  item "Guides" { command 13404 }
  item "Snap to Guides" { command 13405 }
  item "Margins" { command 13410 }
  separator
  item "Guide Setup…" { command 13009 }
  item "Ruler Units…" { command 13008 }
  item "Colors…" { command 13005 }
  separator
  item "Zoom In" { command 21710  key "+" }
  item "Zoom Out" { command 21711  key "-" }
  item "Zoom" { submenu 217 }
  separator
  item "Insert Pages…" { command 13406 }
  item "Delete Pages…" { command 13407 }
  item "Go to Page…" { command 13408 }
  separator
  item "Label Type…" { command 12914 }
  item "Print View" { command 12915 }
  item "Print View Palette" { command 20203 }
  item "Close Print View Palette" { command 20205 }
}

# The HTML help in the desktop's viewer, the help window on the help resource file, and the two
# web pages of 'STR ' 13602 and 13603.
resource 'MENU' 137 "Help" {
  title "Help"
  item "Moravella Labels Help" { command 13601 }
  item "Help Topics..." { command 13604 }
  separator
  item "Moravella Labels on the Web" { command 13602 }
  item "Send Feedback..." { command 13603 }
}

resource 'STR ' 13602 "Web page" { "https://moravella-labels.example.org/" }
resource 'STR ' 13603 "Feedback page" { "mailto:feedback@moravella-labels.example.org" }
