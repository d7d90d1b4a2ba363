# The document's colours: the sixteen colour icons of the palettes (CColor recolours its
# in-memory copies: palette entry "c" draws the colour) and the four colour menus, whose items
# CColor renames after the document's table.

resource 'cicn' 470 "White" {
  palette { "k" 0x0000 0x0000 0x0000  "c" 0xFFFF 0xFFFF 0xFFFF }
  rows {
    "kkkkkkkkkkkkkkkk"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kkkkkkkkkkkkkkkk"
  }
}

resource 'cicn' 471 "Yellow" {
  palette { "k" 0x0000 0x0000 0x0000  "c" 0xFC00 0xF37D 0x052F }
  rows {
    "kkkkkkkkkkkkkkkk"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kkkkkkkkkkkkkkkk"
  }
}

resource 'cicn' 472 "Orange" {
  palette { "k" 0x0000 0x0000 0x0000  "c" 0xFFFF 0x6488 0x028C }
  rows {
    "kkkkkkkkkkkkkkkk"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kkkkkkkkkkkkkkkk"
  }
}

resource 'cicn' 473 "Red" {
  palette { "k" 0x0000 0x0000 0x0000  "c" 0xDD6B 0x08C2 0x06A2 }
  rows {
    "kkkkkkkkkkkkkkkk"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kkkkkkkkkkkkkkkk"
  }
}

resource 'cicn' 474 "Magenta" {
  palette { "k" 0x0000 0x0000 0x0000  "c" 0xF2D7 0x0856 0x84EC }
  rows {
    "kkkkkkkkkkkkkkkk"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kkkkkkkkkkkkkkkk"
  }
}

resource 'cicn' 475 "Dark Blue" {
  palette { "k" 0x0000 0x0000 0x0000  "c" 0x46E3 0x0000 0xA53E }
  rows {
    "kkkkkkkkkkkkkkkk"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kkkkkkkkkkkkkkkk"
  }
}

resource 'cicn' 476 "Blue" {
  palette { "k" 0x0000 0x0000 0x0000  "c" 0x0000 0x0000 0xD400 }
  rows {
    "kkkkkkkkkkkkkkkk"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kkkkkkkkkkkkkkkk"
  }
}

resource 'cicn' 477 "Cyan" {
  palette { "k" 0x0000 0x0000 0x0000  "c" 0x0241 0xAB54 0xEAFF }
  rows {
    "kkkkkkkkkkkkkkkk"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kkkkkkkkkkkkkkkk"
  }
}

resource 'cicn' 478 "Green" {
  palette { "k" 0x0000 0x0000 0x0000  "c" 0x1F21 0xB793 0x1431 }
  rows {
    "kkkkkkkkkkkkkkkk"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kkkkkkkkkkkkkkkk"
  }
}

resource 'cicn' 479 "Dark Green" {
  palette { "k" 0x0000 0x0000 0x0000  "c" 0x0000 0x64AF 0x11B0 }
  rows {
    "kkkkkkkkkkkkkkkk"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kkkkkkkkkkkkkkkk"
  }
}

resource 'cicn' 480 "Brown" {
  palette { "k" 0x0000 0x0000 0x0000  "c" 0x6988 0x2C9D 0x0524 }
  rows {
    "kkkkkkkkkkkkkkkk"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kkkkkkkkkkkkkkkk"
  }
}

resource 'cicn' 481 "Light Brown" {
  palette { "k" 0x0000 0x0000 0x0000  "c" 0x90D7 0x7160 0x3A34 }
  rows {
    "kkkkkkkkkkkkkkkk"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kkkkkkkkkkkkkkkk"
  }
}

resource 'cicn' 482 "Light Gray" {
  palette { "k" 0x0000 0x0000 0x0000  "c" 0xC000 0xC000 0xC000 }
  rows {
    "kkkkkkkkkkkkkkkk"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kkkkkkkkkkkkkkkk"
  }
}

resource 'cicn' 483 "Gray" {
  palette { "k" 0x0000 0x0000 0x0000  "c" 0x8000 0x8000 0x8000 }
  rows {
    "kkkkkkkkkkkkkkkk"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kkkkkkkkkkkkkkkk"
  }
}

resource 'cicn' 484 "Dark Gray" {
  palette { "k" 0x0000 0x0000 0x0000  "c" 0x4000 0x4000 0x4000 }
  rows {
    "kkkkkkkkkkkkkkkk"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kkkkkkkkkkkkkkkk"
  }
}

resource 'cicn' 485 "Black" {
  palette { "k" 0x0000 0x0000 0x0000  "c" 0x0000 0x0000 0x0000 }
  rows {
    "kkkkkkkkkkkkkkkk"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kcccccccccccccck"
    "kkkkkkkkkkkkkkkk"
  }
}

resource 'MENU' 206 "Border Color" {
  title "Border Color"
  item "White"
  item "Yellow"
  item "Orange"
  item "Red"
  item "Magenta"
  item "Dark Blue"
  item "Blue"
  item "Cyan"
  item "Green"
  item "Dark Green"
  item "Brown"
  item "Light Brown"
  item "Light Gray"
  item "Gray"
  item "Dark Gray"
  item "Black"
}

resource 'MENU' 219 "Fill Color" {
  title "Fill Color"
  item "White"
  item "Yellow"
  item "Orange"
  item "Red"
  item "Magenta"
  item "Dark Blue"
  item "Blue"
  item "Cyan"
  item "Green"
  item "Dark Green"
  item "Brown"
  item "Light Brown"
  item "Light Gray"
  item "Gray"
  item "Dark Gray"
  item "Black"
}

resource 'MENU' 220 "Fill Background" {
  title "Fill Background"
  item "White"
  item "Yellow"
  item "Orange"
  item "Red"
  item "Magenta"
  item "Dark Blue"
  item "Blue"
  item "Cyan"
  item "Green"
  item "Dark Green"
  item "Brown"
  item "Light Brown"
  item "Light Gray"
  item "Gray"
  item "Dark Gray"
  item "Black"
}

resource 'MENU' 212 "Text Color" {
  title "Text Color"
  item "White"
  item "Yellow"
  item "Orange"
  item "Red"
  item "Magenta"
  item "Dark Blue"
  item "Blue"
  item "Cyan"
  item "Green"
  item "Dark Green"
  item "Brown"
  item "Light Brown"
  item "Light Gray"
  item "Gray"
  item "Dark Gray"
  item "Black"
}
