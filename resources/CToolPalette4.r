# The tool strip's hints, read by CToolPalette4 (tools/CToolPalette4.h): item (pane id - 50)
# for the strip's buttons 51 to 72 (the strip itself is pane 'Vie4' of the main window,
# CTesseAppWnd.r).

resource 'STR#' 1002 "Tool strip hints" {
  "Selection"
  "Text"
  "Line"
  "Rectangle"
  "Rounded Rectangle"
  "Oval"
  "Picture"
  "Barcode"
  "Merge Field"
  "Address Block"
  "Curve"
  "Address Fields"
  "iTunes Fields"
  "Text Box"
  "Hand"
  "Arc"
  "Counter"
  "Rotate"
  "Zoom"
  "View"
  "Music Track"
  "Playlist"
}
