# The menus that list the address fields. Their field items are made at run time from the
# field catalogue; only the fixed items are here.

resource 'MENU' 236 "Insert field" {
  title "Insert Field"
}

resource 'MENU' 240 "Merge-field frame" {
  title "Field"
}

resource 'MENU' 431 "Sort orders" {
  title "Sort"
  item "No Sort"
  item "Bulk Mail Presort…"
  separator
}
