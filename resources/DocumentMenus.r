# The label document's attribute menus that the document itself answers (CTesseDoc): the shade
# menus (items 1 to 11 are 0 to 100 %, the last opens the Other shade dialog), the style sheets
# (filled at run time), the fill patterns of pattern list 200, the print menu and the playlist
# column menu; and the Undo item's text while no tool can undo.

resource 'MENU' 207 "Border Shade" {
  title "Border Shade"
  item "0%"
  item "10%"
  item "20%"
  item "30%"
  item "40%"
  item "50%"
  item "60%"
  item "70%"
  item "80%"
  item "90%"
  item "100%"
  separator
  item "Other…"
}

resource 'MENU' 211 "Text Shade" {
  title "Text Shade"
  item "0%"
  item "10%"
  item "20%"
  item "30%"
  item "40%"
  item "50%"
  item "60%"
  item "70%"
  item "80%"
  item "90%"
  item "100%"
  separator
  item "Other…"
}

resource 'MENU' 221 "Fill Shade" {
  title "Fill Shade"
  item "0%"
  item "10%"
  item "20%"
  item "30%"
  item "40%"
  item "50%"
  item "60%"
  item "70%"
  item "80%"
  item "90%"
  item "100%"
  separator
  item "Other…"
}

resource 'MENU' 209 "Style Sheets" {
  title "Style Sheet"
}

resource 'MENU' 213 "Fill Pattern" {
  title "Fill Pattern"
  item "Solid"
  item "None"
  item "Dark grey"
  item "Grey"
  item "Light grey"
  item "Sparse dots"
  item "Horizontal lines"
  item "Dense horizontal lines"
  item "Vertical lines"
  item "Dense vertical lines"
  item "Diagonal lines down"
  item "Diagonal lines up"
  item "Dense diagonals down"
  item "Dense diagonals up"
  item "Square grid"
  item "Small square grid"
  item "Diagonal grid"
  item "Bricks"
  item "Weave"
  item "Checkerboard"
  item "Small checkerboard"
  item "Scales"
  item "Stars"
  item "Very dark grey"
}

# Item 1 or 3 carries the key equivalent P, by whether the print view has a record source; item 5
# prints what the print view shows, with its record source.
resource 'MENU' 232 "Print" {
  title "Print"
  item "Print with Data…" { command 23201 }
  item "Print Sample…" { command 23202 }
  item "Print without Data…" { command 23203 }
  item "Print Presorted for Bulk Mail…" { command 23204 }
  item "Print as Previewed…" { command 12916 }
}

# Item n shows byte n of a playlist frame's record alone: the column of that name.
resource 'MENU' 239 "Playlist column" {
  title "Playlist"
  item "Song"
  item "Artist"
  item "Album"
  item "Time"
}

resource 'STR#' 403 "Undo" {
  "Can't Undo"
  "New Frame"
  "Resize"
  "Move"
  "Typing"
  "Rotate"
  "Change"
  "Delete"
  "Edit"
  "Picture"
  "Arrange"
}
