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
  Window {
    title "Buttons"  frame 100 100 400 300
    CMButton {
      id 1  frame 10 10 32 32  message 'Tgl1'  maximum 1  graphics 'ICN#'  normal 128  pushed 129
      toggle 1  broadcastOnPress 0  firstIcon 300  secondIcon 301  offset 0
    }
    CMButton {
      id 2  frame 50 10 32 32  message 'Prs2'  graphics 'ICN#'  normal 129  pushed 128  toggle 0
      broadcastOnPress 1  firstIcon 300  secondIcon 0  offset 0
    }
    CMButton {
      id 3  frame 90 10 32 32  disabled  message 'Dis3'  graphics 'ICN#'  normal 128  pushed 129
      toggle 1  broadcastOnPress 0  firstIcon 300  secondIcon 301  offset 0
    }
    CPopTextButton {
      id 4  frame 130 10 32 32  message 0  graphics 'ICN#'  normal 128  pushed 128  toggle 0
      broadcastOnPress 0  firstIcon 300  secondIcon 0  offset 6  menu 500  linkedPane 20
    }
    LPictControl { id 5  frame 10 60 200 30  message 'Part'  value 1  minimum 1  maximum 3 }
    CWellViewClip { id 6  frame 10 100 100 23 }
    CWellViewClip { id 7  frame 10 130 300 100 }
    CSplitterPane { id 8  frame 320 130 10 100 }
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
  Window {
    title "More buttons"  frame 100 100 520 340
    CFontPopupMenu { id 1  frame 10 10 160 20  message 'Font'  menu 510 }
    CPopupMenu { id 2  frame 10 40 160 20  message 'Pop2'  value 2  menu 500 }
    CVTextEdPop {
      id 3  frame 180 10 32 32  message 'VPte'  graphics 'cicn'  normal 300  pushed 301  menu 500
      linkedPane 0
    }
    CVPaneRect {
      id 4  frame 220 10 32 32  message 0  graphics 'cicn'  normal 300  pushed 301  menu 500
      linkedPane 21
    }
    CGDPopup { id 5  frame 260 10 16 16  message 0  graphics 'cicn'  normal 301  pushed 301 }
    CBWIcon { id 6  frame 290 10 32 32  message 0  graphics 'ICON'  normal 128  pushed 128 }
    CStdButton { id 7  frame 10 70 40 40  message 'Std7'  value 1  maximum 1  icon 300 }
    CStdTextButton { id 8  frame 60 70 80 24  message 'Stt8'  maximum 1  title "Sort" }
    CStdLiveControl { id 9  frame 150 70 13 22  message 'Live'  value 5  maximum 10 }
    CVScroll { id 10  frame 170 70 13 22  message 'Pcnt'  value 50  maximum 100 }
    CCicnButton { id 11  frame 200 70 40 40  message 'Cicn'  maximum 1  normal 303  pushed 304 }
    CCicnButton { id 12  frame 250 70 40 40  message 0  maximum 1  normal 399  pushed 304 }
    CTButton {
      id 13  frame 300 70 32 32  message 'TBtn'  maximum 1  graphics 'ICN#'  normal 128  pushed 129
      toggle 1  broadcastOnPress 0  firstIcon 301  secondIcon 0  offset 0
    }
    CButton { id 14  frame 340 70 48 48  message 'cBut'  graphics 'cicn'  normal 300  pushed 300 }
    LAScrollerNotBorder {
      id 15  frame 10 120 120 100  hLeftIndent 0  hRightIndent 15  vTopIndent 0  vBottomIndent 15
      scrollingView 16
      View { id 16  frame 0 0 104 84  image 400 300  unit 10 10 }
    }
    CScroller {
      id 17  frame 150 120 120 100  hLeftIndent -1  hRightIndent 0  vTopIndent 0  vBottomIndent 0
      scrollingView 18
      View { id 18  frame 0 0 104 100  image 104 500  unit 1 10 }
    }
  }
}
