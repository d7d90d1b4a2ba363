# The Window menu (CUWindowMenu): its fixed items. The program lists no documents after them.
resource 'MENU' 136 "Window" {
  title "Window"
  item "Show Clipboard" { command 19 }
}
