# The palettes' hint window, opened by CSimplePalette (tools/CSimplePalette.h) at the mouse over
# a control: a frameless pop-up that never takes the focus, sized and painted by the palette.

resource 'Layo' 7003 "Hint" {
  Window { title ""  frame 0 0 40 14  layer floating  popup  minSize 1 1 }
}
