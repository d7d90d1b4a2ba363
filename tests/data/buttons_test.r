# Layouts, icons and menus for the button, pop-up and well tests.

resource 'ICN#' 128 "Square" {
  rows {
    "################################"
    "################################"
    "################################"
    "################################"
    "################################"
    "################################"
    "################################"
    "################################"
    "################################"
    "################################"
    "################################"
    "################################"
    "################################"
    "################################"
    "################################"
    "################################"
    "################################"
    "################################"
    "################################"
    "################################"
    "################################"
    "################################"
    "################################"
    "################################"
    "################################"
    "################################"
    "################################"
    "################################"
    "################################"
    "################################"
    "################################"
    "################################"
  }
}

resource 'ICN#' 129 "Round" {
  rows {
    "................................"
    "...........##########..........."
    "........################........"
    ".......##################......."
    "......####################......"
    ".....######################....."
    "....########################...."
    "...##########################..."
    "..############################.."
    "..############################.."
    "..############################.."
    ".##############################."
    ".##############################."
    ".##############################."
    ".##############################."
    ".##############################."
    ".##############################."
    ".##############################."
    ".##############################."
    ".##############################."
    ".##############################."
    "..############################.."
    "..############################.."
    "..############################.."
    "...##########################..."
    "....########################...."
    ".....######################....."
    "......####################......"
    ".......##################......."
    "........################........"
    "...........##########..........."
    "................................"
  }
}

resource 'cicn' 300 "Red" {
  palette { "r" 0xFFFF 0 0 }
  rows {
    "rrrrrrrr"
    "rrrrrrrr"
    "rrrrrrrr"
    "rrrrrrrr"
    "rrrrrrrr"
    "rrrrrrrr"
    "rrrrrrrr"
    "rrrrrrrr"
  }
}

resource 'cicn' 301 "Blue" {
  palette { "b" 0 0 0xFFFF }
  rows {
    "bbbbbbbb"
    "bbbbbbbb"
    "bbbbbbbb"
    "bbbbbbbb"
    "bbbbbbbb"
    "bbbbbbbb"
    "bbbbbbbb"
    "bbbbbbbb"
  }
}

resource 'MENU' 500 {
  title "Sizes"
  item "9"
  item "12"
  item "24"
}

resource 'Layo' 300 "Buttons" {
  object 'wind' {
    window { title "Buttons" frame 100 100 400 300 }
    object 'mbtn' {
      pane { id 1 frame 10 10 32 32 }
      control { message 'Tgl1' max 1 }
      data { code 'ICN#' s16 128 s16 129 u8 1 u8 0 s16 300 s16 301 s16 0 }
    }
    object 'mbtn' {
      pane { id 2 frame 50 10 32 32 }
      control { message 'Prs2' }
      data { code 'ICN#' s16 129 s16 128 u8 0 u8 1 s16 300 s16 0 s16 0 }
    }
    object 'mbtn' {
      pane { id 3 frame 90 10 32 32 disabled }
      control { message 'Dis3' }
      data { code 'ICN#' s16 128 s16 129 u8 1 u8 0 s16 300 s16 301 s16 0 }
    }
    object 'ptxb' {
      pane { id 4 frame 130 10 32 32 }
      control { message 0 }
      data { code 'ICN#' s16 128 s16 128 u8 0 u8 0 s16 300 s16 0 s16 6 s16 500 s16 20 }
    }
    object 'pcnl' {
      pane { id 5 frame 10 60 200 30 }
      control { message 'Part' value 1 min 1 max 3 }
    }
    object 'WlCl' {
      pane { id 6 frame 10 100 100 23 }
      view { }
    }
    object 'WlCl' {
      pane { id 7 frame 10 130 300 100 }
      view { }
    }
    object 'CSPn' {
      pane { id 8 frame 320 130 10 100 }
    }
  }
}

# The pop-up, icon, bevel and scroller classes.

resource 'ICON' 128 "Half" {
  rows {
    "################................"
    "################................"
    "################................"
    "################................"
    "################................"
    "################................"
    "################................"
    "################................"
    "################................"
    "################................"
    "################................"
    "################................"
    "################................"
    "################................"
    "################................"
    "################................"
    "################................"
    "################................"
    "################................"
    "################................"
    "################................"
    "################................"
    "################................"
    "################................"
    "################................"
    "################................"
    "################................"
    "################................"
    "################................"
    "################................"
    "################................"
    "################................"
  }
}

resource 'cicn' 302 "Green" {
  palette { "g" 0 0xFFFF 0 }
  rows { "gg" "gg" }
}

resource 'cicn' 303 "Yellow" {
  palette { "y" 0xFFFF 0xFFFF 0 }
  rows { "yy" "yy" }
}

# A black dot in the middle of a clear square: the foreground of the colour-icon button.
resource 'cicn' 304 "Dot" {
  palette { "k" 0 0 0 }
  rows { "...." ".kk." ".kk." "...." }
}

resource 'MENU' 510 {
  title "Fonts"
  item "Liberation Serif"
  item "Liberation Sans"
  item "Liberation Serif"
}

resource 'MENU' 511 {
  title "Fonts"
  item "No Such Family"
  item "Nor This One"
}

resource 'Layo' 310 "More buttons" {
  object 'wind' {
    window { title "More buttons" frame 100 100 520 340 }
    object 'FPop' {
      pane { id 1 frame 10 10 160 20 }
      control { message 'Font' min 510 }
    }
    object 'cPop' {
      pane { id 2 frame 10 40 160 20 }
      control { message 'Pop2' value 2 min 500 }
    }
    object 'VPte' {
      pane { id 3 frame 180 10 32 32 }
      control { message 'VPte' }
      data { code 'cicn' s16 300 s16 301 s16 500 s16 0 }
    }
    object 'VPtt' {
      pane { id 4 frame 220 10 32 32 }
      control { message 0 }
      data { code 'cicn' s16 300 s16 301 s16 500 s16 21 }
    }
    object 'BCGD' {
      pane { id 5 frame 260 10 16 16 }
      control { message 0 }
      data { code 'cicn' s16 301 s16 301 }
    }
    object 'BWIC' {
      pane { id 6 frame 290 10 32 32 }
      control { message 0 }
      data { code 'ICON' s16 128 s16 128 }
    }
    object 'bSTD' {
      pane { id 7 frame 10 70 40 40 }
      control { message 'Std7' value 1 max 1 refcon 300 }
    }
    object 'bSTT' {
      pane { id 8 frame 60 70 80 24 }
      control { message 'Stt8' max 1 title "Sort" }
    }
    object 'lvcl' {
      pane { id 9 frame 150 70 13 22 }
      control { message 'Live' value 5 max 10 }
    }
    object 'vscr' {
      pane { id 10 frame 170 70 13 22 }
      control { message 'Pcnt' value 50 max 100 }
    }
    object 'cccn' {
      pane { id 11 frame 200 70 40 40 }
      control { message 'Cicn' max 1 }
      data { s16 303 s16 304 }
    }
    object 'cccn' {
      pane { id 12 frame 250 70 40 40 }
      control { message 0 max 1 }
      data { s16 399 s16 304 }
    }
    object 'tbtn' {
      pane { id 13 frame 300 70 32 32 }
      control { message 'TBtn' max 1 }
      data { code 'ICN#' s16 128 s16 129 u8 1 u8 0 s16 301 s16 0 s16 0 }
    }
    object 'cBut' {
      pane { id 14 frame 340 70 48 48 }
      control { message 'cBut' }
      data { code 'cicn' s16 300 s16 300 }
    }
    object 'AsNb' {
      pane { id 15 frame 10 120 120 100 }
      view { }
      data { s16 0 s16 15 s16 0 s16 15 s32 16 }
      object 'view' {
        pane { id 16 frame 0 0 104 84 }
        view { image 400 300 unit 10 10 }
      }
    }
    object 'cscl' {
      pane { id 17 frame 150 120 120 100 }
      view { }
      data { s16 -1 s16 0 s16 0 s16 0 s32 18 }
      object 'view' {
        pane { id 18 frame 0 0 104 100 }
        view { image 104 500 unit 1 10 }
      }
    }
  }
}
