# The tool chooser of print view, run by CToolPalette3 (tools/CToolPalette3.h), palette 3 of the
# palette bar: button tool + 1 sends 2001 + tool and shows picture 1100 + tool (ToolPictures.r); the
# picture tool's button (16) sends 12903.

resource 'Layo' 1002 "Tool chooser" {
  CToolPalette3 {
    id 1005  frame 0 0 798 24  bind 1 1 1 0
    CToolButton {
      id 1  frame 4 2 30 20  message 2001  maximum 1  title "Sel"
      graphics 'PICT'  normal 1100  pushed 1100
    }
    CToolButton {
      id 2  frame 36 2 30 20  message 2002  maximum 1  title "Txt"
      graphics 'PICT'  normal 1101  pushed 1101
    }
    CToolButton {
      id 3  frame 68 2 30 20  message 2003  maximum 1  title "Box"
      graphics 'PICT'  normal 1102  pushed 1102
    }
    CToolButton {
      id 4  frame 100 2 30 20  message 2004  maximum 1  title "Hnd"
      graphics 'PICT'  normal 1103  pushed 1103
    }
    CToolButton {
      id 5  frame 132 2 30 20  message 2005  maximum 1  title "Rct"
      graphics 'PICT'  normal 1104  pushed 1104
    }
    CToolButton {
      id 6  frame 164 2 30 20  message 2006  maximum 1  title "Rnd"
      graphics 'PICT'  normal 1105  pushed 1105
    }
    CToolButton {
      id 7  frame 196 2 30 20  message 2007  maximum 1  title "Ovl"
      graphics 'PICT'  normal 1106  pushed 1106
    }
    CToolButton {
      id 8  frame 228 2 30 20  message 2008  maximum 1  title "Ln"
      graphics 'PICT'  normal 1107  pushed 1107
    }
    CToolButton {
      id 9  frame 260 2 30 20  message 2009  maximum 1  title "Arc"
      graphics 'PICT'  normal 1108  pushed 1108
    }
    CToolButton {
      id 10  frame 292 2 30 20  message 2010  maximum 1  title "Bar"
      graphics 'PICT'  normal 1109  pushed 1109
    }
    CToolButton {
      id 11  frame 324 2 30 20  message 2011  maximum 1  title "Cnt"
      graphics 'PICT'  normal 1110  pushed 1110
    }
    CToolButton {
      id 12  frame 356 2 30 20  message 2012  maximum 1  title "Adr"
      graphics 'PICT'  normal 1111  pushed 1111
    }
    CToolButton {
      id 13  frame 388 2 30 20  message 2013  maximum 1  title "Rot"
      graphics 'PICT'  normal 1112  pushed 1112
    }
    CToolButton {
      id 14  frame 420 2 30 20  message 2014  maximum 1  title "Zm"
      graphics 'PICT'  normal 1113  pushed 1113
    }
    CToolButton {
      id 15  frame 452 2 30 20  message 2015  maximum 1  title "Vw"
      graphics 'PICT'  normal 1114  pushed 1114
    }
    CToolButton {
      id 16  frame 484 2 30 20  message 12903  maximum 1  title "Pic"
      graphics 'PICT'  normal 1115  pushed 1115
    }
    CToolButton {
      id 17  frame 516 2 30 20  message 2017  maximum 1  title "Fld"
      graphics 'PICT'  normal 1116  pushed 1116
    }
    CToolButton {
      id 18  frame 548 2 30 20  message 2018  maximum 1  title "Crv"
      graphics 'PICT'  normal 1117  pushed 1117
    }
  }
}

resource 'RidL' 1012 { 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 }

resource 'TLLL' 1002 {
  title "Tools"
  1 2001  2 2002  3 2003  4 2004  5 2005  6 2006  7 2007  8 2008  9 2009  10 2010  11 2011
  12 2012  13 2013  14 2014  15 2015  16 12903  17 2017  18 2018
}

resource 'STR#' 1005 "Tool chooser hints" {
  "Selection"
  "Text"
  "Text Box"
  "Hand"
  "Rectangle"
  "Rounded Rectangle"
  "Oval"
  "Line"
  "Arc"
  "Barcode"
  "Counter"
  "Address Block"
  "Rotate"
  "Zoom"
  "View"
  "Picture"
  "Merge Field"
  "Curve"
}
