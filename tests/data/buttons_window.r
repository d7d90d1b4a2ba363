# Layout 7900, one of each button, pop-up, scroller, splitter and well class in one window, with
# its icons and menus; shown by tests/foundation/buttons_window_test.cpp through show_window.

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
  Window {
    title "Buttons"  frame 100 100 590 340
    CMButton {
      id 1  frame 10 10 32 32  message 'Tgl1'  maximum 1  graphics 'ICN#'  normal 7900  pushed 7901
      toggle 1  broadcastOnPress 0  firstIcon 7902  secondIcon 7903  offset 0
    }
    CMButton {
      id 2  frame 50 10 32 32  message 'Prs2'  graphics 'ICN#'  normal 7901  pushed 7900  toggle 0
      broadcastOnPress 1  firstIcon 7902  secondIcon 0  offset 0
    }
    CMButton {
      id 3  frame 90 10 32 32  disabled  message 'Dis3'  graphics 'ICN#'  normal 7900  pushed 7901
      toggle 1  broadcastOnPress 0  firstIcon 7902  secondIcon 7903  offset 0
    }
    CPopTextButton {
      id 4  frame 130 10 32 32  message 0  graphics 'ICN#'  normal 7900  pushed 7900  toggle 0
      broadcastOnPress 0  firstIcon 7902  secondIcon 0  offset 6  menu 7900  linkedPane 20
    }
    LPictControl { id 5  frame 10 60 200 30  message 'Part'  value 1  minimum 1  maximum 3 }
    CWellViewClip { id 6  frame 10 100 100 23 }
    CWellViewClip { id 7  frame 10 130 300 100 }
    CSplitterPane { id 8  frame 320 130 10 100 }
    CFontPopupMenu { id 9  frame 10 250 160 20  menu 7901 }
    CPopupMenu { id 10  frame 10 290 160 20  value 2  menu 7900 }
    CScroll {
      id 11  frame 180 250 150 80  hLeftIndent -1  hRightIndent 0  vTopIndent 0  vBottomIndent 0
      scrollingView 12
      View {
        id 12  frame 1 1 133 78  image 133 200  unit 1 10
        CWellView { id 13  frame 4 4 125 192 }
      }
    }
    CVTextEdPop {
      id 14  frame 350 10 32 32  message 0  graphics 'cicn'  normal 7902  pushed 7902  menu 7900
      linkedPane 0
    }
    CVPaneRect {
      id 15  frame 390 10 32 32  message 0  graphics 'cicn'  normal 7903  pushed 7903  menu 7900
      linkedPane 0
    }
    CGDPopup { id 16  frame 430 18 16 16  message 0  graphics 'cicn'  normal 7907  pushed 7907 }
    CBWIcon { id 17  frame 460 10 32 32  message 0  graphics 'ICON'  normal 7904  pushed 7904 }
    CStdButton { id 18  frame 350 60 40 40  icon 7907 }
    CStdTextButton { id 19  frame 400 60 80 24  title "Sort" }
    CStdLiveControl { id 20  frame 495 60 13 22  value 5  maximum 10 }
    CVScroll { id 21  frame 520 60 13 22  value 50  maximum 100 }
    CCicnButton { id 22  frame 350 110 22 22  maximum 1  normal 7906  pushed 7907 }
    CTButton {
      id 23  frame 390 110 32 32  maximum 1  graphics 'ICN#'  normal 7900  pushed 7901  toggle 1
      broadcastOnPress 0  firstIcon 7907  secondIcon 0  offset 0
    }
    CButton { id 24  frame 440 110 48 48  graphics 'cicn'  normal 7907  pushed 7907 }
    LAScrollerNotBorder {
      id 25  frame 350 170 220 150  hLeftIndent 0  hRightIndent 15  vTopIndent 0  vBottomIndent 15
      scrollingView 26
      View {
        id 26  frame 0 0 204 134  image 320 160  unit 10 10
        CWellViewClip { id 27  frame 0 0 320 160 }
      }
    }
  }
}
