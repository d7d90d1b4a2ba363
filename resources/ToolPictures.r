# The pictures of the tools' buttons, drawn by CToolButton (foundation/CToolButton.h) in the
# middle of its bevel: the tool strip (CTesseAppWnd.r) and the tool chooser (CToolPalette3.r).
# Picture 1100 + tool number; 1120 and 1121 the address and music-track fields; 1140 to 1149
# the text format bar's face, alignment and line-spacing buttons (CToolPalette2.r); 1150 to
# 1153 the command palette's Undo, Cut, Copy and Paste (CToolPalette5.r). Each is 16
# by 16 points: dark strokes, shapes filled pale blue. 1130 and 1131 are the fields palette's
# button plates (CAddrBookPalette.r), 90 by 24, resting and chosen, under the field's caption.

resource 'PICT' 1100 "Selection" {
  frame 0 0 16 16
  color 0x2B2B 0x2B2B 0x2B2B
  paintPoly 1 4  13 4  10 7  14 9  13 11  9 9  9 12
}

resource 'PICT' 1101 "Text" {
  frame 0 0 16 16
  color 0x2B2B 0x2B2B 0x2B2B
  pen 2 2
  line 13 2 2 7
  line 2 7 13 12
  line 9 4 9 10
}

resource 'PICT' 1102 "Text box" {
  frame 0 0 16 16
  color 0x8080 0x8080 0x8080
  frameRect 1 1 15 15
  color 0x2B2B 0x2B2B 0x2B2B
  line 12 4 4 7
  line 4 7 12 10
  line 9 5 9 9
}

resource 'PICT' 1103 "Hand" {
  frame 0 0 16 16
  color 0xF4F4 0xE0E0 0xC8C8
  paintRRect 7 3 15 13 4 4
  paintRRect 2 4 9 6 2 2
  paintRRect 1 6 9 8 2 2
  paintRRect 1 8 9 10 2 2
  paintRRect 2 10 9 12 2 2
  color 0x2B2B 0x2B2B 0x2B2B
  frameRRect 7 3 15 13 4 4
  frameRRect 2 4 9 6 2 2
  frameRRect 1 6 9 8 2 2
  frameRRect 1 8 9 10 2 2
  frameRRect 2 10 9 12 2 2
}

resource 'PICT' 1104 "Rectangle" {
  frame 0 0 16 16
  color 0xC8C8 0xDCDC 0xF8F8
  paintRect 3 1 13 15
  color 0x2B2B 0x2B2B 0x2B2B
  frameRect 3 1 13 15
}

resource 'PICT' 1105 "Rounded rectangle" {
  frame 0 0 16 16
  color 0xC8C8 0xDCDC 0xF8F8
  paintRRect 3 1 13 15 6 6
  color 0x2B2B 0x2B2B 0x2B2B
  frameRRect 3 1 13 15 6 6
}

resource 'PICT' 1106 "Oval" {
  frame 0 0 16 16
  color 0xC8C8 0xDCDC 0xF8F8
  paintOval 3 1 13 15
  color 0x2B2B 0x2B2B 0x2B2B
  pen 2 2
  frameOval 3 1 13 15
}

resource 'PICT' 1107 "Line" {
  frame 0 0 16 16
  color 0x2B2B 0x2B2B 0x2B2B
  pen 2 2
  line 12 2 2 12
}

resource 'PICT' 1108 "Arc" {
  frame 0 0 16 16
  color 0x2B2B 0x2B2B 0x2B2B
  pen 2 2
  frameArc 2 2 26 26 270 90
}

resource 'PICT' 1109 "Barcode" {
  frame 0 0 16 16
  color 0x2B2B 0x2B2B 0x2B2B
  paintRect 2 1 14 2
  paintRect 2 3 14 5
  paintRect 2 6 14 7
  paintRect 2 8 14 9
  paintRect 2 10 14 12
  paintRect 2 13 14 14
}

resource 'PICT' 1110 "Counter" {
  frame 0 0 16 16
  color 0x2B2B 0x2B2B 0x2B2B
  paintRect 2 5 14 7
  paintRect 2 10 14 12
  paintRect 5 2 7 15
  paintRect 9 2 11 15
}

resource 'PICT' 1111 "Address block" {
  frame 0 0 16 16
  color 0xC8C8 0xDCDC 0xF8F8
  paintRect 2 1 14 15
  color 0x2B2B 0x2B2B 0x2B2B
  frameRect 2 1 14 15
  paintRect 5 3 6 10
  paintRect 8 3 9 12
  paintRect 11 3 12 8
}

resource 'PICT' 1112 "Rotate" {
  frame 0 0 16 16
  color 0x2B2B 0x2B2B 0x2B2B
  pen 2 2
  frameArc 3 3 14 14 0 270
  pen 1 1
  paintPoly 8 0  8 7  3 3
}

resource 'PICT' 1113 "Zoom" {
  frame 0 0 16 16
  color 0xC8C8 0xDCDC 0xF8F8
  paintOval 2 2 11 11
  color 0x2B2B 0x2B2B 0x2B2B
  pen 2 2
  frameOval 1 1 12 12
  pen 3 3
  line 10 10 13 13
}

resource 'PICT' 1114 "View" {
  frame 0 0 16 16
  color 0x2B2B 0x2B2B 0x2B2B
  frameOval 4 0 12 16
  paintOval 5 5 11 11
}

resource 'PICT' 1115 "Picture" {
  frame 0 0 16 16
  color 0xC8C8 0xDCDC 0xF8F8
  paintRect 2 1 14 15
  color 0x5050 0x9090 0x5050
  paintPoly 14 1  7 6  11 9  9 11  14 15
  color 0xE0E0 0xA0A0 0x2020
  paintOval 4 10 7 13
  color 0x2B2B 0x2B2B 0x2B2B
  frameRect 2 1 14 15
}

resource 'PICT' 1116 "Merge field" {
  frame 0 0 16 16
  color 0x2B2B 0x2B2B 0x2B2B
  paintRect 3 1 13 3
  paintRect 3 1 4 5
  paintRect 12 1 13 5
  paintRect 3 13 13 15
  paintRect 3 11 4 15
  paintRect 12 11 13 15
  color 0x3030 0x6060 0xC0C0
  paintRect 7 5 9 11
}

resource 'PICT' 1117 "Curve" {
  frame 0 0 16 16
  color 0x2B2B 0x2B2B 0x2B2B
  pen 2 2
  frameArc 4 0 13 8 270 180
  frameArc 4 7 13 15 90 180
}

resource 'PICT' 1118 "Music track" {
  frame 0 0 16 16
  color 0x8080 0x8080 0x8080
  frameRect 1 1 15 15
  color 0x2B2B 0x2B2B 0x2B2B
  paintRect 4 7 11 9
  paintRect 4 7 5 12
  paintOval 9 3 13 8
}

resource 'PICT' 1119 "Playlist" {
  frame 0 0 16 16
  color 0x8080 0x8080 0x8080
  frameRect 1 1 15 15
  color 0x2B2B 0x2B2B 0x2B2B
  paintRect 4 3 6 5
  paintRect 4 6 12 7
  paintRect 7 3 9 5
  paintRect 7 6 12 10
  paintRect 10 3 12 5
  paintRect 10 6 12 13
}

resource 'PICT' 1120 "Address fields" {
  frame 0 0 16 16
  color 0xC8C8 0xDCDC 0xF8F8
  paintRect 2 1 14 15
  color 0x2B2B 0x2B2B 0x2B2B
  frameRect 2 1 14 15
  line 6 1 6 14
  line 10 1 10 14
  line 2 6 13 6
}

resource 'PICT' 1121 "Music-track fields" {
  frame 0 0 16 16
  color 0x2B2B 0x2B2B 0x2B2B
  paintRect 1 5 3 15
  paintRect 1 5 12 7
  paintRect 1 13 10 15
  paintOval 9 1 15 7
  paintOval 7 9 13 15
}

resource 'PICT' 1130 "Field button" {
  frame 0 0 24 90
  color 0xEEEE 0xEEEE 0xEEEE
  paintRect 0 0 24 90
  color 0xFFFF 0xFFFF 0xFFFF
  line 1 1 1 88
  color 0x8080 0x8080 0x8080
  frameRect 0 0 24 90
}

resource 'PICT' 1131 "Field button, chosen" {
  frame 0 0 24 90
  color 0xC8C8 0xDCDC 0xF8F8
  paintRect 0 0 24 90
  color 0x2B2B 0x2B2B 0x2B2B
  frameRect 0 0 24 90
}

resource 'PICT' 1140 "Bold" {
  frame 0 0 16 16
  color 0x2B2B 0x2B2B 0x2B2B
  paintRect 2 3 14 6
  pen 3 3
  frameRRect 2 3 8 12 5 5
  frameRRect 7 3 14 13 5 5
}

resource 'PICT' 1141 "Italic" {
  frame 0 0 16 16
  color 0x2B2B 0x2B2B 0x2B2B
  pen 2 2
  line 2 9 12 5
  line 2 7 2 12
  line 12 3 12 8
}

resource 'PICT' 1142 "Underline" {
  frame 0 0 16 16
  color 0x2B2B 0x2B2B 0x2B2B
  pen 2 2
  line 1 3 8 3
  line 1 10 8 10
  frameArc 3 3 12 12 90 180
  pen 1 1
  paintRect 14 2 15 14
}

resource 'PICT' 1143 "Align left" {
  frame 0 0 16 16
  color 0x2B2B 0x2B2B 0x2B2B
  paintRect 2 1 4 15
  paintRect 5 1 7 10
  paintRect 8 1 10 15
  paintRect 11 1 13 8
}

resource 'PICT' 1144 "Centre" {
  frame 0 0 16 16
  color 0x2B2B 0x2B2B 0x2B2B
  paintRect 2 1 4 15
  paintRect 5 4 7 12
  paintRect 8 1 10 15
  paintRect 11 5 13 11
}

resource 'PICT' 1145 "Align right" {
  frame 0 0 16 16
  color 0x2B2B 0x2B2B 0x2B2B
  paintRect 2 1 4 15
  paintRect 5 6 7 15
  paintRect 8 1 10 15
  paintRect 11 8 13 15
}

resource 'PICT' 1146 "Justify" {
  frame 0 0 16 16
  color 0x2B2B 0x2B2B 0x2B2B
  paintRect 2 1 4 15
  paintRect 5 1 7 15
  paintRect 8 1 10 15
  paintRect 11 1 13 15
}

resource 'PICT' 1147 "Single spacing" {
  frame 0 0 16 16
  color 0x2B2B 0x2B2B 0x2B2B
  paintRect 2 2 3 14
  paintRect 5 2 6 14
  paintRect 8 2 9 14
  paintRect 11 2 12 14
  paintRect 14 2 15 14
}

resource 'PICT' 1148 "One and a half spacing" {
  frame 0 0 16 16
  color 0x2B2B 0x2B2B 0x2B2B
  paintRect 2 2 3 14
  paintRect 6 2 7 14
  paintRect 11 2 12 14
  paintRect 15 2 16 14
}

resource 'PICT' 1149 "Double spacing" {
  frame 0 0 16 16
  color 0x2B2B 0x2B2B 0x2B2B
  paintRect 2 2 3 14
  paintRect 8 2 9 14
  paintRect 14 2 15 14
}

resource 'PICT' 1150 "Undo" {
  frame 0 0 16 16
  color 0x2B2B 0x2B2B 0x2B2B
  pen 2 2
  frameArc 3 3 14 14 270 270
  paintPoly 2 4  7 1  7 7  2 4
}

resource 'PICT' 1151 "Cut" {
  frame 0 0 16 16
  color 0x2B2B 0x2B2B 0x2B2B
  pen 2 2
  line 1 4 10 11
  line 1 11 10 4
  frameOval 10 1 15 6
  frameOval 10 10 15 15
}

resource 'PICT' 1152 "Copy" {
  frame 0 0 16 16
  color 0x2B2B 0x2B2B 0x2B2B
  frameRect 1 1 11 10
  color 0xC8C8 0xDCDC 0xF8F8
  paintRect 5 6 15 15
  color 0x2B2B 0x2B2B 0x2B2B
  frameRect 5 6 15 15
}

resource 'PICT' 1153 "Paste" {
  frame 0 0 16 16
  color 0x8080 0x8080 0x8080
  paintRect 2 2 15 14
  color 0x2B2B 0x2B2B 0x2B2B
  paintRect 1 5 3 11
  color 0xFFFF 0xFFFF 0xFFFF
  paintRect 6 4 14 12
  color 0x2B2B 0x2B2B 0x2B2B
  frameRect 6 4 14 12
}
