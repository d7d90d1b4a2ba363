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

resource 'MENU' 252 "Style" {
  title "Style"
  item "Plain"
  item "Bold"
  item "Italic"
  item "Underline"
  item "Outline"
  item "Shadow"
  item "Condensed"
  item "Extended"
}
