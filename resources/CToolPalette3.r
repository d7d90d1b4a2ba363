# The tool chooser of print view, run by CToolPalette3 (tools/CToolPalette3.h), palette 3 of the
# palette bar: button tool + 1 sends 2001 + tool; the picture tool's button (16) sends 12903.

resource 'Layo' 1002 "Tool chooser" {
  CToolPalette3 {
    id 1005  frame 0 0 798 24  bind 1 1 1 0
    C3DStdCDEFButton { id 1  frame 4 2 30 20  message 2001  maximum 1  title "Sel" }
    C3DStdCDEFButton { id 2  frame 36 2 30 20  message 2002  maximum 1  title "Txt" }
    C3DStdCDEFButton { id 3  frame 68 2 30 20  message 2003  maximum 1  title "Box" }
    C3DStdCDEFButton { id 4  frame 100 2 30 20  message 2004  maximum 1  title "Hnd" }
    C3DStdCDEFButton { id 5  frame 132 2 30 20  message 2005  maximum 1  title "Rct" }
    C3DStdCDEFButton { id 6  frame 164 2 30 20  message 2006  maximum 1  title "Rnd" }
    C3DStdCDEFButton { id 7  frame 196 2 30 20  message 2007  maximum 1  title "Ovl" }
    C3DStdCDEFButton { id 8  frame 228 2 30 20  message 2008  maximum 1  title "Ln" }
    C3DStdCDEFButton { id 9  frame 260 2 30 20  message 2009  maximum 1  title "Arc" }
    C3DStdCDEFButton { id 10  frame 292 2 30 20  message 2010  maximum 1  title "Bar" }
    C3DStdCDEFButton { id 11  frame 324 2 30 20  message 2011  maximum 1  title "Cnt" }
    C3DStdCDEFButton { id 12  frame 356 2 30 20  message 2012  maximum 1  title "Adr" }
    C3DStdCDEFButton { id 13  frame 388 2 30 20  message 2013  maximum 1  title "Rot" }
    C3DStdCDEFButton { id 14  frame 420 2 30 20  message 2014  maximum 1  title "Zm" }
    C3DStdCDEFButton { id 15  frame 452 2 30 20  message 2015  maximum 1  title "Vw" }
    C3DStdCDEFButton { id 16  frame 484 2 30 20  message 12903  maximum 1  title "Pic" }
    C3DStdCDEFButton { id 17  frame 516 2 30 20  message 2017  maximum 1  title "Fld" }
    C3DStdCDEFButton { id 18  frame 548 2 30 20  message 2018  maximum 1  title "Crv" }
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
