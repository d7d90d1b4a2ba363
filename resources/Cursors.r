# The program's cursors: the tool cursors, the watch, and the frames of the spinning busy
# cursor. '#' black, 'o' white, '.' transparent.

resource 'CURS' 201 "Arrow" {
  hotspot 1 0
  rows {
    "o#oo............"
    "o##oo..........."
    "o#o#oo.........."
    "o#oo#oo........."
    "o#ooo#oo........"
    "o#oooo#oo......."
    "o#ooooo#oo......"
    "o#oooooo#oo....."
    "o#ooooooo#oo...."
    "o#oooo#####o...."
    "o#o##o#ooooo...."
    "o##oo#o#oo......"
    "o#ooo#oo#o......"
    "ooo.o#oo#oo....."
    "....oo#oo#o....."
    ".....o###oo....."
  }
}

resource 'CURS' 202 "Inside a frame" {
  hotspot 1 0
  rows {
    "o#oo............"
    "o##oo..........."
    "o#o#oo.........."
    "o#oo#oo........."
    "o#ooo#oo........"
    "o#oooo#oo......."
    "o#ooooo#oo......"
    "o#oooooo#oo....."
    "o#ooooooo#oo...."
    "o#oooo#####ooooo"
    "o#o##o#ooo######"
    "o##oo#o#oo#oooo#"
    "o#ooo#oo#o#o..o#"
    "ooo.o#oo#o#o..o#"
    "....oo#oo##oooo#"
    ".....o###o######"
  }
}

resource 'CURS' 203 "Finger" {
  hotspot 6 0
  rows {
    "....o###o......."
    "....o#o#o......."
    "....o#o#o......."
    "....o#o#o......."
    "....o#o#oooooo.."
    "....o#o######oo."
    "....o#o#o#o#o#o."
    ".oooo#o#o#o#o#o."
    ".o####o#o#o#o#o."
    ".o#oooooooooo#o."
    ".o#oo.......o#o."
    ".oo#o.......o#o."
    "..o#oo.....oo#o."
    "..oo#o.....o#oo."
    "...o#ooooooo#o.."
    "...oo#######oo.."
  }
}

resource 'CURS' 204 "Move" {
  hotspot 7 7
  rows {
    "......ooo......."
    ".....oo#oo......"
    "....oo###oo....."
    "....o#o#o#o....."
    "..ooooo#oooooo.."
    ".oo#o.o#o..o#oo."
    "oo#oooo#ooooo#oo"
    "o##############o"
    "oo#oooo#ooooo#oo"
    ".oo#o.o#o..o#oo."
    "..ooo.o#o..ooo.."
    "....ooo#ooo....."
    "....o#o#o#o....."
    "....oo###oo....."
    ".....oo#oo......"
    "......ooo......."
  }
}

resource 'CURS' 205 "Locked" {
  hotspot 7 9
  rows {
    "................"
    ".....oooooo....."
    ".....o####oo...."
    "....oo#ooo#o...."
    "....o#oo.o#o...."
    "....o#o..o#o...."
    "..ooo#oooo#ooo.."
    "..o##########o.."
    "..o#oooooooo#o.."
    "..o#o.oooo.o#o.."
    "..o#o.o##o.o#o.."
    "..o#o.o##o.o#o.."
    "..o#o.oooo.o#o.."
    "..o#oooooooo#o.."
    "..o##########o.."
    "..oooooooooooo.."
  }
}

resource 'CURS' 206 "Resize" {
  hotspot 7 7
  rows {
    "................"
    ".oooooooo......."
    ".o######o......."
    ".o##ooooo......."
    ".o#o#oo........."
    ".o#oo#oo........"
    ".o#ooo#oo......."
    ".o#o.oo#oo..ooo."
    ".ooo..oo#oo.o#o."
    ".......oo#ooo#o."
    "........oo#oo#o."
    ".........oo#o#o."
    ".......ooooo##o."
    ".......o######o."
    ".......oooooooo."
    "................"
  }
}

resource 'CURS' 207 "Text" {
  hotspot 7 7
  rows {
    "....ooooooo....."
    "....o##o##o....."
    "....ooo#ooo....."
    "......o#o......."
    "......o#o......."
    "......o#o......."
    ".....oo#oo......"
    ".....o###o......"
    ".....oo#oo......"
    "......o#o......."
    "......o#o......."
    "......o#o......."
    "......o#o......."
    "....ooo#ooo....."
    "....o##o##o....."
    "....ooooooo....."
  }
}

resource 'CURS' 208 "Text box" {
  hotspot 5 7
  rows {
    "..ooooooo......."
    "..o##o##o......."
    "..ooo#ooo......."
    "....o#o........."
    "....o#o........."
    "....o#o........."
    "...oo#oo........"
    "...o###o........"
    "...oo#oo........"
    "....o#o..ooooooo"
    "....o#o..o######"
    "....o#o..o#oooo#"
    "....o#o..o#o..o#"
    "..ooo#oooo#o..o#"
    "..o##o##oo#oooo#"
    "..oooooooo######"
  }
}

resource 'CURS' 212 "Zoom in" {
  hotspot 6 6
  rows {
    "...ooooooo......"
    ".ooo#####ooo...."
    ".o###ooo###o...."
    "oo#ooooooo#oo..."
    "o##o.o#o.o##o..."
    "o#oooo#oooo#o..."
    "o#oo#####oo#o..."
    "o#oooo#oooo#o..."
    "o##o.o#o.o##o..."
    "oo#ooooooo#oo..."
    ".o###ooo####oo.."
    ".ooo#####oo##oo."
    "...ooooooooo##oo"
    "...........oo##o"
    "............oo##"
    ".............ooo"
  }
}

resource 'CURS' 213 "Zoom out" {
  hotspot 6 6
  rows {
    "...ooooooo......"
    ".ooo#####ooo...."
    ".o###ooo###o...."
    "oo#ooo.ooo#oo..."
    "o##o.....o##o..."
    "o#ooooooooo#o..."
    "o#oo#####oo#o..."
    "o#ooooooooo#o..."
    "o##o.....o##o..."
    "oo#ooo.ooo#oo..."
    ".o###ooo####oo.."
    ".ooo#####oo##oo."
    "...ooooooooo##oo"
    "...........oo##o"
    "............oo##"
    ".............ooo"
  }
}

resource 'CURS' 215 "Draw" {
  hotspot 7 7
  rows {
    "......o#o......."
    "......o#o......."
    "......o#o......."
    "......o#o......."
    "......o#o......."
    "......o#o......."
    "oooooooooooooooo"
    "######o.o######o"
    "oooooooooooooooo"
    "......o#o......."
    "......o#o......."
    "......o#o......."
    "......o#o......."
    "......o#o......."
    "......o#o......."
    "......ooo......."
  }
}

resource 'CURS' 220 "Link" {
  hotspot 7 7
  rows {
    "................"
    "................"
    "................"
    "................"
    "oooooooooooooooo"
    "o##############o"
    "o#ooooo##ooooo#o"
    "o#oo########oo#o"
    "o#oo########oo#o"
    "o#ooooo##ooooo#o"
    "o##############o"
    "oooooooooooooooo"
    "................"
    "................"
    "................"
    "................"
  }
}

resource 'CURS' 221 "Link here" {
  hotspot 7 7
  rows {
    "................"
    "................"
    "................"
    "................"
    "oooooooooooooooo"
    "o##############o"
    "o########ooooo#o"
    "o###########oo#o"
    "o###########oo#o"
    "o########ooooo#o"
    "o##############o"
    "oooooooooooooooo"
    "................"
    "................"
    "................"
    "................"
  }
}

resource 'CURS' 222 "Unlink" {
  hotspot 7 7
  rows {
    "................"
    "......ooo......."
    "......o#oo......"
    "......oo#o......"
    "oooooooo#ooooooo"
    "######oooo######"
    "#oooo#o..o#oooo#"
    "#o..o#o..o#o..o#"
    "#o..o#o..o#o..o#"
    "#oooo#o..o#oooo#"
    "######oooo######"
    "ooooooo#oooooooo"
    "......oo#o......"
    ".......o#o......"
    ".......ooo......"
    "................"
  }
}

resource 'CURS' 223 "Counter" {
  hotspot 5 5
  rows {
    "....o#o........."
    "....o#o........."
    "....o#o........."
    "....o#o........."
    "oooooooooooo...."
    "####o.o####o...."
    "oooooooooooo...."
    "....o#o........."
    "....o#o...ooooo."
    "....o#o...o#o#o."
    "....o#o.ooo#o#oo"
    "....ooo.o#######"
    "........ooo#o#oo"
    "........o#######"
    "........ooo#o#oo"
    "..........o#o#o."
  }
}

resource 'CURS' 224 "Barcode" {
  hotspot 5 5
  rows {
    "....o#o........."
    "....o#o........."
    "....o#o........."
    "....o#o........."
    "oooooooooooo...."
    "####o.o####o...."
    "oooooooooooo...."
    "....o#o........."
    "....o#o.oooooooo"
    "....o#o.o##o#o##"
    "....o#o.o##o#o##"
    "....ooo.o##o#o##"
    "........o##o#o##"
    "........o##o#o##"
    "........o##o#o##"
    "........o##o#o##"
  }
}

resource 'CURS' 225 "Equal" {
  hotspot 7 7
  rows {
    "................"
    "................"
    "................"
    ".oooooooooooooo."
    ".o############o."
    ".o############o."
    ".oooooooooooooo."
    "................"
    "................"
    ".oooooooooooooo."
    ".o############o."
    ".o############o."
    ".oooooooooooooo."
    "................"
    "................"
    "................"
  }
}

resource 'CURS' 226 "Not equal" {
  hotspot 7 7
  rows {
    "..........ooo..."
    ".........oo#o..."
    ".........o#oo..."
    ".ooooooooo#oooo."
    ".o############o."
    ".o############o."
    ".ooooooo#oooooo."
    "......oo#o......"
    "......o#oo......"
    ".oooooo#ooooooo."
    ".o############o."
    ".o############o."
    ".oooo#ooooooooo."
    "...oo#o........."
    "...o#oo........."
    "...ooo.........."
  }
}

resource 'CURS' 227 "Rotate" {
  hotspot 7 8
  rows {
    "................"
    "....ooooooooooo."
    "..ooo####o####o."
    ".oo###oooooo##o."
    ".o##ooo..oo#o#o."
    "oo#oo....o#oo#o."
    "o##o.....ooo##o."
    "o#oo.......oo#o."
    "o#o.........o#o."
    "o#oo.......oo#o."
    "o##o.......o##o."
    "oo#oo.....oo#oo."
    ".o##ooo.ooo##o.."
    ".oo###ooo###oo.."
    "..ooo#####ooo..."
    "....ooooooo....."
  }
}

resource 'CURS' 228 "Picture" {
  hotspot 5 5
  rows {
    "....o#o........."
    "....o#o........."
    "....o#o........."
    "....o#o........."
    "oooooooooooo...."
    "####o.o####o...."
    "oooooooooooo...."
    "....o#o........."
    "....o#o.oooooooo"
    "....o#o.o#######"
    "....o#o.o#ooooo#"
    "....ooo.o#oo#oo#"
    "........o#o#o#o#"
    "........o#o#o#o#"
    "........o##ooo##"
    "........o#######"
  }
}

resource 'CURS' 229 "Address block" {
  hotspot 5 5
  rows {
    "....o#o........."
    "....o#o........."
    "....o#o........."
    "....o#o........."
    "oooooooooooo...."
    "####o.o####o...."
    "oooooooooooo...."
    "....o#o........."
    "....o#o........."
    "....o#o.oooooooo"
    "....o#o.o#######"
    "....ooo.oooooooo"
    "........o#######"
    "........oooooooo"
    "........o#######"
    "........oooooooo"
  }
}

resource 'CURS' 230 "Hand" {
  hotspot 7 7
  rows {
    "................"
    "...oooooooooo..."
    "...o########o..."
    "...o#o#o#o#oo..."
    "...o#o#o#o#o...."
    "..oo#o#o#o#ooo.."
    ".oo##o#o#o#o#o.."
    ".o#o#o#o#o#o#o.."
    ".oo##o#o#o#o#o.."
    "..oo#ooooooo#o.."
    "...o#o.....o#o.."
    "...o#oo....o#o.."
    "...oo#o...oo#o.."
    "....o#ooooo#oo.."
    "....oo######o..."
    ".....oooooooo..."
  }
}

resource 'CURS' 231 "Merge field" {
  hotspot 5 5
  rows {
    "....o#o........."
    "....o#o........."
    "....o#o........."
    "....o#o........."
    "oooooooooooo...."
    "####o.o####o...."
    "oooooooooooo...."
    "....o#o........."
    "....o#o..ooooooo"
    "....o#o..o##o##o"
    "....o#o..o#ooo#o"
    "....ooo..o#o.o#o"
    ".........o#o.o#o"
    ".........o#o.o#o"
    ".........o#ooo#o"
    ".........o##o##o"
  }
}

resource 'CURS' 232 "Music track" {
  hotspot 5 5
  rows {
    "....o#o........."
    "....o#o........."
    "....o#o........."
    "....o#o........."
    "oooooooooooo...."
    "####o.o####o...."
    "oooooooooooo...."
    "....o#o.....oooo"
    "....o#o.....o##o"
    "....o#o.....o#o#"
    "....o#o.....o#oo"
    "....ooo.....o#o."
    ".........oooo#o."
    ".........o####o."
    ".........o####o."
    ".........o###oo."
  }
}

resource 'CURS' 277 "Vertical guide" {
  hotspot 7 7
  rows {
    "......o##o......"
    "......o##o......"
    "......o##o......"
    "......o##o......"
    "..ooo.o##o.ooo.."
    ".oo#o.o##o.o#oo."
    "oo#oooo##oooo#oo"
    "o#####o##o#####o"
    "oo#oooo##oooo#oo"
    ".oo#o.o##o.o#oo."
    "..ooo.o##o.ooo.."
    "......o##o......"
    "......o##o......"
    "......o##o......"
    "......o##o......"
    "......o##o......"
  }
}

resource 'CURS' 278 "Horizontal guide" {
  hotspot 7 7
  rows {
    "......ooo......."
    ".....oo#oo......"
    "....oo###oo....."
    "....o#o#o#o....."
    "....ooo#ooo....."
    "......o#o......."
    "oooooooooooooooo"
    "################"
    "################"
    "oooooooooooooooo"
    "......o#o......."
    "....ooo#ooo....."
    "....o#o#o#o....."
    "....oo###oo....."
    ".....oo#oo......"
    "......ooo......."
  }
}

resource 'CURS' 4 "Watch" {
  hotspot 7 8
  rows {
    "....o#####o....."
    "....o#####o....."
    "....oo#oooo....."
    "..ooo#####ooo..."
    "..o###ooo###o..."
    ".oo#ooo#ooo#oo.."
    ".o##ooo#ooo##o.."
    ".o#oooo#oooo#o.."
    ".o#oooo###oo#o.."
    ".o#ooooooooo#o.."
    ".o##ooooooo##o.."
    ".oo#ooooooo#oo.."
    "..o###ooo###o..."
    "..ooo#####ooo..."
    "....ooooooo....."
    "....o#####o....."
  }
}

resource 'CURS' 29000 "Busy 1" {
  hotspot 7 7
  rows {
    "....ooooooo....."
    "..ooo#####ooo..."
    ".oo###o#o###oo.."
    ".o##oo###oo##o.."
    "oo#ooo###ooo#oo."
    "o##ooo###ooo##o."
    "o#ooooo#ooooo#o."
    "o#ooooo#ooooo#o."
    "o#ooooo#ooooo#o."
    "o##oooo#oooo##o."
    "oo#oooo#oooo#oo."
    ".o##ooo#ooo##o.."
    ".oo###o#o###oo.."
    "..ooo#####ooo..."
    "....ooooooo....."
    "................"
  }
}

resource 'CURS' 29001 "Busy 2" {
  hotspot 7 7
  rows {
    "....ooooooo....."
    "..ooo#####ooo..."
    ".oo###ooo###oo.."
    ".o##ooooo#o##o.."
    "oo#ooooo#o#o#oo."
    "o##ooooo##o###o."
    "o#ooooo####oo#o."
    "o#ooooo##oooo#o."
    "o#oooo#oooooo#o."
    "o##oo#oooooo##o."
    "oo#o#ooooooo#oo."
    ".o##ooooooo##o.."
    ".oo###ooo###oo.."
    "..ooo#####ooo..."
    "....ooooooo....."
    "................"
  }
}

resource 'CURS' 29002 "Busy 3" {
  hotspot 7 7
  rows {
    "....ooooooo....."
    "..ooo#####ooo..."
    ".oo###ooo###oo.."
    ".o##ooooooo##o.."
    "oo#ooooooooo#oo."
    "o##ooooooooo##o."
    "o#ooooooo###o#o."
    "o#############o."
    "o#ooooooo###o#o."
    "o##ooooooooo##o."
    "oo#ooooooooo#oo."
    ".o##ooooooo##o.."
    ".oo###ooo###oo.."
    "..ooo#####ooo..."
    "....ooooooo....."
    "................"
  }
}

resource 'CURS' 29003 "Busy 4" {
  hotspot 7 7
  rows {
    "....ooooooo....."
    "..ooo#####ooo..."
    ".oo###ooo###oo.."
    ".o##ooooooo##o.."
    "oo#o#ooooooo#oo."
    "o##oo#oooooo##o."
    "o#oooo#oooooo#o."
    "o#ooooo##oooo#o."
    "o#ooooo####oo#o."
    "o##ooooo##o###o."
    "oo#ooooo#o#o#oo."
    ".o##ooooo#o##o.."
    ".oo###ooo###oo.."
    "..ooo#####ooo..."
    "....ooooooo....."
    "................"
  }
}

resource 'CURS' 29004 "Busy 5" {
  hotspot 7 7
  rows {
    "....ooooooo....."
    "..ooo#####ooo..."
    ".oo###o#o###oo.."
    ".o##ooo#ooo##o.."
    "oo#oooo#oooo#oo."
    "o##oooo#oooo##o."
    "o#ooooo#ooooo#o."
    "o#ooooo#ooooo#o."
    "o#ooooo#ooooo#o."
    "o##ooo###ooo##o."
    "oo#ooo###ooo#oo."
    ".o##oo###oo##o.."
    ".oo###o#o###oo.."
    "..ooo#####ooo..."
    "....ooooooo....."
    "................"
  }
}

resource 'CURS' 29005 "Busy 6" {
  hotspot 7 7
  rows {
    "....ooooooo....."
    "..ooo#####ooo..."
    ".oo###ooo###oo.."
    ".o##ooooooo##o.."
    "oo#ooooooo#o#oo."
    "o##oooooo#oo##o."
    "o#oooooo#oooo#o."
    "o#oooo##ooooo#o."
    "o#oo####ooooo#o."
    "o###o##ooooo##o."
    "oo#o#o#ooooo#oo."
    ".o##o#ooooo##o.."
    ".oo###ooo###oo.."
    "..ooo#####ooo..."
    "....ooooooo....."
    "................"
  }
}

resource 'CURS' 29006 "Busy 7" {
  hotspot 7 7
  rows {
    "....ooooooo....."
    "..ooo#####ooo..."
    ".oo###ooo###oo.."
    ".o##ooooooo##o.."
    "oo#ooooooooo#oo."
    "o##ooooooooo##o."
    "o#o###ooooooo#o."
    "o#############o."
    "o#o###ooooooo#o."
    "o##ooooooooo##o."
    "oo#ooooooooo#oo."
    ".o##ooooooo##o.."
    ".oo###ooo###oo.."
    "..ooo#####ooo..."
    "....ooooooo....."
    "................"
  }
}

resource 'CURS' 29007 "Busy 8" {
  hotspot 7 7
  rows {
    "....ooooooo....."
    "..ooo#####ooo..."
    ".oo###ooo###oo.."
    ".o##o#ooooo##o.."
    "oo#o#o#ooooo#oo."
    "o###o##ooooo##o."
    "o#oo####ooooo#o."
    "o#oooo##ooooo#o."
    "o#oooooo#oooo#o."
    "o##oooooo#oo##o."
    "oo#ooooooo#o#oo."
    ".o##ooooooo##o.."
    ".oo###ooo###oo.."
    "..ooo#####ooo..."
    "....ooooooo....."
    "................"
  }
}
resource 'acur' 29000 "Busy" {
  29000 29001 29002 29003 29004 29005 29006 29007
}
