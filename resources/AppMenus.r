# The menu bar of the main window (CTesseApp::MakeMenuBar): the program's own menu first, then
# File, then the Window menu, then Help. The File menu is written in its source-view shape; the main window
# changes it with its mode.

resource 'MBAR' 128 "Menu bar" { 128 129 136 137 }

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
  item "Save As..." { command 6 }
  separator
  item "Import Addresses..." { command 12910 }
  separator
  item "Page Setup..." { command 12907 }
  item "Print" { command 9  key "P" }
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
