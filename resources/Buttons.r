# The button, pop-up, scroller, splitter and well classes in one window, with their icons.

resource 'ICN#' 7900 "Square" {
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

resource 'ICN#' 7901 "Round" {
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

resource 'cicn' 7902 "Red" {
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

resource 'cicn' 7903 "Blue" {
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

resource 'MENU' 7900 {
  title "Sizes"
  item "9"
  item "12"
  item "24"
}

resource 'ICON' 7904 "Page" {
  rows {
    "................................"
    "....########################...."
    "....#......................#...."
    "....#......................#...."
    "....#......................#...."
    "....#......................#...."
    "....#......................#...."
    "....#......................#...."
    "....#...################...#...."
    "....#......................#...."
    "....#......................#...."
    "....#......................#...."
    "....#...################...#...."
    "....#......................#...."
    "....#......................#...."
    "....#......................#...."
    "....#...################...#...."
    "....#......................#...."
    "....#......................#...."
    "....#......................#...."
    "....#...################...#...."
    "....#......................#...."
    "....#......................#...."
    "....#......................#...."
    "....#...##########.........#...."
    "....#......................#...."
    "....#......................#...."
    "....#......................#...."
    "....#......................#...."
    "....#......................#...."
    "....########################...."
    "................................"
  }
}

resource 'cicn' 7905 "Pressed background" {
  palette { "p" 0x6C6C 0x9A9A 0xD8D8 }
  rows {
    "..pppppppppppp.."
    ".pppppppppppppp."
    "pppppppppppppppp"
    "pppppppppppppppp"
    "pppppppppppppppp"
    "pppppppppppppppp"
    "pppppppppppppppp"
    "pppppppppppppppp"
    "pppppppppppppppp"
    "pppppppppppppppp"
    "pppppppppppppppp"
    "pppppppppppppppp"
    "pppppppppppppppp"
    "pppppppppppppppp"
    ".pppppppppppppp."
    "..pppppppppppp.."
  }
}

resource 'cicn' 7906 "Hover background" {
  palette { "h" 0xC8C8 0xDCDC 0xF4F4 }
  rows {
    "..hhhhhhhhhhhh.."
    ".hhhhhhhhhhhhhh."
    "hhhhhhhhhhhhhhhh"
    "hhhhhhhhhhhhhhhh"
    "hhhhhhhhhhhhhhhh"
    "hhhhhhhhhhhhhhhh"
    "hhhhhhhhhhhhhhhh"
    "hhhhhhhhhhhhhhhh"
    "hhhhhhhhhhhhhhhh"
    "hhhhhhhhhhhhhhhh"
    "hhhhhhhhhhhhhhhh"
    "hhhhhhhhhhhhhhhh"
    "hhhhhhhhhhhhhhhh"
    "hhhhhhhhhhhhhhhh"
    ".hhhhhhhhhhhhhh."
    "..hhhhhhhhhhhh.."
  }
}

resource 'cicn' 7907 "Star" {
  palette { "k" 0x3030 0x3030 0x3030 }
  rows {
    "................"
    "................"
    "................"
    ".......kk......."
    ".......kk......."
    "......kkkk......"
    "...kkkkkkkkkk..."
    "...kkkkkkkkkk..."
    ".....kkkkkk....."
    ".....kkkkkk....."
    ".....kkkkkk....."
    "....kkk..kkk...."
    ".....k....k....."
    "................"
    "................"
    "................"
  }
}

resource 'MENU' 7901 {
  title "Fonts"
  item "Liberation Sans"
  item "Liberation Serif"
  item "Liberation Mono"
}

resource 'Layo' 7900 "Buttons" {
  object 'wind' {
    window { title "Buttons" frame 100 100 590 340 }
    object 'mbtn' {
      pane { id 1 frame 10 10 32 32 }
      control { message 'Tgl1' max 1 }
      data { code 'ICN#' s16 7900 s16 7901 u8 1 u8 0 s16 7902 s16 7903 s16 0 }
    }
    object 'mbtn' {
      pane { id 2 frame 50 10 32 32 }
      control { message 'Prs2' }
      data { code 'ICN#' s16 7901 s16 7900 u8 0 u8 1 s16 7902 s16 0 s16 0 }
    }
    object 'mbtn' {
      pane { id 3 frame 90 10 32 32 disabled }
      control { message 'Dis3' }
      data { code 'ICN#' s16 7900 s16 7901 u8 1 u8 0 s16 7902 s16 7903 s16 0 }
    }
    object 'ptxb' {
      pane { id 4 frame 130 10 32 32 }
      control { message 0 }
      data { code 'ICN#' s16 7900 s16 7900 u8 0 u8 0 s16 7902 s16 0 s16 6 s16 7900 s16 20 }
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
    object 'FPop' {
      pane { id 9 frame 10 250 160 20 }
      control { min 7901 }
    }
    object 'cPop' {
      pane { id 10 frame 10 290 160 20 }
      control { value 2 min 7900 }
    }
    object 'TsSl' {
      pane { id 11 frame 180 250 150 80 }
      view { }
      data { s16 -1 s16 0 s16 0 s16 0 s32 12 }
      object 'view' {
        pane { id 12 frame 1 1 133 78 }
        view { image 133 200 unit 1 10 }
        object 'WlVw' {
          pane { id 13 frame 4 4 125 192 }
          view { }
        }
      }
    }
    object 'VPte' {
      pane { id 14 frame 350 10 32 32 }
      control { message 0 }
      data { code 'cicn' s16 7902 s16 7902 s16 7900 s16 0 }
    }
    object 'VPtt' {
      pane { id 15 frame 390 10 32 32 }
      control { message 0 }
      data { code 'cicn' s16 7903 s16 7903 s16 7900 s16 0 }
    }
    object 'BCGD' {
      pane { id 16 frame 430 18 16 16 }
      control { message 0 }
      data { code 'cicn' s16 7907 s16 7907 }
    }
    object 'BWIC' {
      pane { id 17 frame 460 10 32 32 }
      control { message 0 }
      data { code 'ICON' s16 7904 s16 7904 }
    }
    object 'bSTD' {
      pane { id 18 frame 350 60 40 40 }
      control { refcon 7907 }
    }
    object 'bSTT' {
      pane { id 19 frame 400 60 80 24 }
      control { title "Sort" }
    }
    object 'lvcl' {
      pane { id 20 frame 495 60 13 22 }
      control { value 5 max 10 }
    }
    object 'vscr' {
      pane { id 21 frame 520 60 13 22 }
      control { value 50 max 100 }
    }
    object 'cccn' {
      pane { id 22 frame 350 110 22 22 }
      control { max 1 }
      data { s16 7906 s16 7907 }
    }
    object 'tbtn' {
      pane { id 23 frame 390 110 32 32 }
      control { max 1 }
      data { code 'ICN#' s16 7900 s16 7901 u8 1 u8 0 s16 7907 s16 0 s16 0 }
    }
    object 'cBut' {
      pane { id 24 frame 440 110 48 48 }
      control { }
      data { code 'cicn' s16 7907 s16 7907 }
    }
    object 'AsNb' {
      pane { id 25 frame 350 170 220 150 }
      view { }
      data { s16 0 s16 15 s16 0 s16 15 s32 26 }
      object 'view' {
        pane { id 26 frame 0 0 204 134 }
        view { image 320 160 unit 10 10 }
        object 'WlCl' {
          pane { id 27 frame 0 0 320 160 }
          view { }
        }
      }
    }
  }
}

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
