# The text format bar, run by CToolPalette2 (tools/CToolPalette2.h), palette 2 of the palette
# bar. The font field (1) and the size field (3) commit 30001 and 30002 and take their pop-ups
# 2 and 4; the face buttons send 25202 to 25204, the alignment buttons 20801 to 20804, the
# step-leading buttons 23301 to 23303, the colour pop-up 21900; the leading (33) and tracking
# (35) fields send 30004 and 30005, stepped by their arrows 34 and 36 ('BtCn', step = field id).

resource 'Layo' 1001 "Text format bar" {
  CToolPalette2 {
    id 1001  frame 0 0 798 24  bind 1 1 1 0
    CFontPalette { id 1  frame 4 2 130 20  font 0  size 11  text ""  maxChars 62 }
    CPopTextButton {
      id 2  frame 136 2 16 20  message 0  graphics 'ICN#'  normal 0  pushed 0  menu 250
      linkedPane 1
    }
    CSizePalette { id 3  frame 158 2 36 20  font 0  size 11  text ""  maxChars 3 }
    CPopTextButton {
      id 4  frame 196 2 16 20  message 0  graphics 'ICN#'  normal 0  pushed 0  menu 251
      linkedPane 3
    }
    CToolButton {
      id 5  frame 220 2 22 20  message 25202  maximum 1  graphics 'PICT'  normal 1140  pushed 1140
    }
    CToolButton {
      id 6  frame 244 2 22 20  message 25203  maximum 1  graphics 'PICT'  normal 1141  pushed 1141
    }
    CToolButton {
      id 7  frame 268 2 22 20  message 25204  maximum 1  graphics 'PICT'  normal 1142  pushed 1142
    }
    CToolButton {
      id 8  frame 298 2 22 20  message 20801  maximum 1  graphics 'PICT'  normal 1143  pushed 1143
    }
    CToolButton {
      id 9  frame 322 2 22 20  message 20802  maximum 1  graphics 'PICT'  normal 1144  pushed 1144
    }
    CToolButton {
      id 10  frame 346 2 22 20  message 20803  maximum 1  graphics 'PICT'  normal 1145  pushed 1145
    }
    CToolButton {
      id 11  frame 370 2 22 20  message 20804  maximum 1  graphics 'PICT'  normal 1146  pushed 1146
    }
    CToolButton {
      id 12  frame 400 2 22 20  message 23301  maximum 1  graphics 'PICT'  normal 1147  pushed 1147
    }
    CToolButton {
      id 13  frame 424 2 22 20  message 23302  maximum 1  graphics 'PICT'  normal 1148  pushed 1148
    }
    CToolButton {
      id 14  frame 448 2 22 20  message 23303  maximum 1  graphics 'PICT'  normal 1149  pushed 1149
    }
    Pane { id 31  frame 478 4 16 16 }
    CVPanePopup {
      id 32  frame 496 2 16 20  message 21900  graphics 'ICN#'  normal 0  pushed 0  menu 212
      linkedPane 31
    }
    CLeadingPalette { id 33  frame 520 2 44 20  font 0  size 11  text "auto"  maxChars 4 }
    CVCtrlPalette { id 34  frame 566 2 13 20  message 'BtCn' }
    CTrackPalette { id 35  frame 586 2 44 20  font 0  size 11  text "0"  maxChars 4 }
    CVCtrlPalette { id 36  frame 632 2 13 20  message 'BtCn' }
  }
}

resource 'RidL' 1011 { 5 6 7 8 9 10 11 12 13 14 32 34 36 }

resource 'TLLL' 1001 {
  title "Text"
  1 30001  3 30002  5 25202  6 25203  7 25204  8 20801  9 20802  10 20803  11 20804
  12 23301  13 23302  14 23303  32 21900  33 30004  35 30005
}

resource 'STR#' 1001 "Text format bar hints" {
  "Font"
  "Font menu"
  "Size"
  "Size menu"
  "Bold"
  "Italic"
  "Underline"
  "Align Left"
  "Align Center"
  "Align Right"
  "Justify"
  "Single Spacing"
  "One and a Half Spacing"
  "Double Spacing"
}
