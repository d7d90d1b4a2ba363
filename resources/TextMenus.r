# The three text menus of every text-attribute control (UFontMenu, USizeMenu, UStyleMenu). The
# font menu's items are the installed families, appended at run time; the size menu's last item
# is kept up to date with the size in force.

resource 'MENU' 250 "Font" {
  title "Font"
}

resource 'MENU' 251 "Size" {
  title "Size"
  item "9"
  item "10"
  item "12"
  item "14"
  item "18"
  item "24"
  item "36"
  item "48"
  item "72"
  item "Other…"
}

# Items carry the style commands, for the menu bar's Text menu.
resource 'MENU' 252 "Style" {
  title "Style"
  item "Plain" { command 25201 }
  item "Bold" { command 25202  key "B" }
  item "Italic" { command 25203  key "I" }
  item "Underline" { command 25204  key "U" }
  item "Outline" { command 25205 }
  item "Shadow" { command 25206 }
  item "Condensed" { command 25207 }
  item "Extended" { command 25208 }
  separator
  item "Small Caps" { command 25209 }
  item "Superscript" { command 25210 }
  item "Subscript" { command 25211 }
}
