# The main window, run by CTesseAppWnd (app/CTesseAppWnd.h). The mode control 'BtPc' (1 source
# view, 2 label view, 3 print view; message 11) is kept centred over 'Vie7'. The left column
# 'Vie2' holds the source buttons, the source browser 'Vi20', the divider 'SpP2' and below it
# 'Vie5' with the sheet preview 6482 and the information captions; the vertical divider 'SpPn'
# parts it from the right part 'Vie8': the palette bar 'Vie3', the tool strip 'Vie4' (CToolPalette4)
# with the tool buttons 51 to 61 and 64 to 72 (message 2001 + tool, 12903 the picture tool, 13122
# and 13123 the music-track and playlist tools), the fields buttons 62 and 63, each with its picture of ToolPictures.r, and the main view 'Vie1'. Along the bottom lie the
# track browser 'Vi21' and the clipboard's pane 'Vie6'. The panes the vertical divider widens are
# not bound to the right edge of what holds them: the drag sizes each itself. The print view's controls 300 to 306 sit
# hidden on the top bar until the print view shows them; the record-source pop-up, the < and >
# buttons and the 1:1 box send the preview's commands 50413, 50410, 50411 and 50412.

resource 'MENU' 2301 "View mode" {
  title "View"
  item "Sources"
  item "Labels"
  item "Print"
}

resource 'MENU' 2302 "Grouping" {
  title "Grouping"
  item "Formats by Category"
  item "Formats by Type"
  item "My Labels"
}

resource 'MENU' 2300 "Record source" {
  title "Records"
  item "Database"
  item "No Data"
  item "Music List"
}

resource 'Layo' 128 "Main window" {
  CTesseAppWnd {
    title "Moravella Labels"  frame 0 0 1024 728  closebox  resizable  menubar
    minSize 640 420
    View { id 'Vie7'  frame 0 0 1024 40  bind 1 1 1 0 }
    C3DStdCDEFPopupMenu {
      id 'BtPc'  frame 442 8 140 24  message 11  value 1  menu 2301  maximum 3  title ""
    }
    C3DStdCDEFPopupMenu {
      id 300  frame 620 8 110 24  hidden  bind 0 1 1 0  message 50413  value 2  menu 2300
      maximum 3  title ""
    }
    CIntField { id 301  frame 736 10 50 20  hidden  bind 0 1 1 0  font 0  size 12  text "1"  maxChars 5 }
    CIntField { id 302  frame 790 10 50 20  hidden  bind 0 1 1 0  font 0  size 12  text "1"  maxChars 5 }
    C3DStdCDEFButton { id 303  frame 846 8 28 24  hidden  bind 0 1 1 0  message 50410  title "<" }
    C3DStdCDEFButton { id 304  frame 878 8 28 24  hidden  bind 0 1 1 0  message 50411  title ">" }
    C3DCaption { id 305  frame 912 12 40 18  hidden  bind 0 1 1 0  font 0  size 12  text "Scale" }
    C3DStdCDEFCheckBox { id 306  frame 952 10 64 20  hidden  bind 0 1 1 0  message 50412  maximum 1  title "1:1" }
    View {
      id 'Vie2'  frame 0 40 220 600  bind 1 1 0 1
      C3DStdCDEFButton { id 'Btn1'  frame 8 6 100 24  message 'Btn1'  maximum 1  title "Databases" }
      C3DStdCDEFButton { id 'Btn2'  frame 112 6 100 24  message 'Btn2'  maximum 1  title "Return Address" }
      C3DStdCDEFButton { id 'Btn3'  frame 8 34 100 24  message 'Btn3'  maximum 1  title "Playlists" }
      C3DStdCDEFButton { id 'Btn0'  frame 112 34 100 24  message 'Btn0'  title "New Database" }
      CStdMenuButton {
        id 'ppm1'  frame 8 62 204 24  hidden  disabled  message 'ppm1'  value 1  menu 2302
        maximum 3  title "Formats by Category"
      }
      CDataBrowser { id 'Vi20'  frame 0 90 220 250  bind 1 1 0 0  message 'Vi20' }
      Pane { id 'SpP2'  frame 0 340 220 6  bind 1 1 0 0 }
      View {
        id 'Vie5'  frame 0 346 220 248  bind 1 1 0 1
        LSPane { id 6482  frame 8 6 204 150  bind 1 1 1 1 }
        C3DCaption { id 'Tx16'  frame 8 162 204 16  bind 1 0 1 1  font 0  size 10  text "" }
        C3DCaption { id 'Txt1'  frame 8 180 70 16  bind 1 0 0 1  font 0  size 10  text "Records" }
        C3DCaption { id 'Tx11'  frame 8 180 70 16  hidden  bind 1 0 0 1  font 0  size 10  text "Source" }
        C3DCaption { id 'Tx17'  frame 80 180 132 16  bind 1 0 1 1  font 0  size 10  text "" }
        C3DCaption { id 'Tx18'  frame 8 198 204 16  bind 1 0 1 1  font 0  size 10  text "" }
        C3DCaption { id 'Tx19'  frame 8 216 204 16  bind 1 0 1 1  font 0  size 10  text "" }
      }
      Pane { id 'SpP1'  frame 0 594 220 6  bind 1 0 0 1 }
    }
    Pane { id 'SpPn'  frame 220 40 6 688  bind 1 1 0 1 }
    View {
      id 'Vie8'  frame 226 40 798 600  bind 1 1 1 1
      View { id 'Vie3'  frame 0 0 798 32  bind 1 1 1 0 }
      CToolPalette4 {
        id 'Vie4'  frame 0 32 37 568  bind 1 1 0 1
        CToolButton {
          id 51  frame 2 2 33 24  message 2001  maximum 1  title "Sel"
          graphics 'PICT'  normal 1100  pushed 1100
        }
        CToolButton {
          id 52  frame 2 28 33 24  message 2002  maximum 1  title "Txt"
          graphics 'PICT'  normal 1101  pushed 1101
        }
        CToolButton {
          id 64  frame 2 54 33 24  message 2003  maximum 1  title "Box"
          graphics 'PICT'  normal 1102  pushed 1102
        }
        CToolButton {
          id 65  frame 2 80 33 24  message 2004  maximum 1  title "Hnd"
          graphics 'PICT'  normal 1103  pushed 1103
        }
        CToolButton {
          id 53  frame 2 106 33 24  message 2008  maximum 1  title "Ln"
          graphics 'PICT'  normal 1107  pushed 1107
        }
        CToolButton {
          id 54  frame 2 132 33 24  message 2005  maximum 1  title "Rct"
          graphics 'PICT'  normal 1104  pushed 1104
        }
        CToolButton {
          id 55  frame 2 158 33 24  message 2006  maximum 1  title "Rnd"
          graphics 'PICT'  normal 1105  pushed 1105
        }
        CToolButton {
          id 56  frame 2 184 33 24  message 2007  maximum 1  title "Ovl"
          graphics 'PICT'  normal 1106  pushed 1106
        }
        CToolButton {
          id 66  frame 2 210 33 24  message 2009  maximum 1  title "Arc"
          graphics 'PICT'  normal 1108  pushed 1108
        }
        CToolButton {
          id 57  frame 2 236 33 24  message 12903  maximum 1  title "Pic"
          graphics 'PICT'  normal 1115  pushed 1115
        }
        CToolButton {
          id 58  frame 2 262 33 24  message 2010  maximum 1  title "Bar"
          graphics 'PICT'  normal 1109  pushed 1109
        }
        CToolButton {
          id 67  frame 2 288 33 24  message 2011  maximum 1  title "Cnt"
          graphics 'PICT'  normal 1110  pushed 1110
        }
        CToolButton {
          id 59  frame 2 314 33 24  message 2017  maximum 1  title "Fld"
          graphics 'PICT'  normal 1116  pushed 1116
        }
        CToolButton {
          id 60  frame 2 340 33 24  message 2012  maximum 1  title "Adr"
          graphics 'PICT'  normal 1111  pushed 1111
        }
        CToolButton {
          id 68  frame 2 366 33 24  message 2013  maximum 1  title "Rot"
          graphics 'PICT'  normal 1112  pushed 1112
        }
        CToolButton {
          id 69  frame 2 392 33 24  message 2014  maximum 1  title "Zm"
          graphics 'PICT'  normal 1113  pushed 1113
        }
        CToolButton {
          id 70  frame 2 418 33 24  message 2015  maximum 1  title "Vw"
          graphics 'PICT'  normal 1114  pushed 1114
        }
        CToolButton {
          id 61  frame 2 444 33 24  message 2018  maximum 1  title "Crv"
          graphics 'PICT'  normal 1117  pushed 1117
        }
        CToolButton {
          id 71  frame 2 519 33 24  message 13122  maximum 1  title "Trk"
          graphics 'PICT'  normal 1118  pushed 1118
        }
        CToolButton {
          id 72  frame 2 544 33 24  message 13123  maximum 1  title "PL"
          graphics 'PICT'  normal 1119  pushed 1119
        }
        CToolButton {
          id 62  frame 2 469 33 24  message 0  title "DB"
          graphics 'PICT'  normal 1120  pushed 1120
        }
        CToolButton {
          id 63  frame 2 494 33 24  message 0  title "iT"
          graphics 'PICT'  normal 1121  pushed 1121
        }
      }
      View { id 'Vie1'  frame 37 32 761 568  bind 1 1 1 1 }
    }
    CiTunesBrowser { id 'Vi21'  frame 226 640 798 88  hidden  bind 1 0 1 1 }
    View { id 'Vie6'  frame 226 640 798 88  bind 1 0 1 1 }
  }
}
