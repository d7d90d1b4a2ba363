# Icons the program's panes draw.

# The grip of a splitter (CSplitterPane).
resource 'cicn' 7104 "Splitter grip" {
  palette { "g" 0x8888 0x8888 0x8888 }
  rows {
    "g.g.g.g."
    ".g.g.g.g"
    "g.g.g.g."
    ".g.g.g.g"
    "g.g.g.g."
    ".g.g.g.g"
    "g.g.g.g."
    ".g.g.g.g"
  }
}
