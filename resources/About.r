# The About box, shown by CAboutBox (app/CAboutBox.h) at start-up and for the About command: the
# window DLOG 2050 takes the size of picture 2050; the version line is drawn from 'vers' 1 at
# h 270 and 25 below the picture's top, the web link centred 34 above its bottom.

resource 'DLOG' 2050 "About" {
  frame 0 0 480 300  title "About Moravella Labels"
}

resource 'PICT' 2050 "About" {
  frame 0 0 300 480
  color 0x1F1F 0x3A3A 0x5C5C
  paintRect 0 0 300 480
  color 0x2C2C 0x5252 0x8080
  paintRect 0 0 300 250
  color 0xF2F2 0xEFEF 0xE6E6
  paintRect 60 40 200 210
  color 0xFFFF 0xFFFF 0xFFFF
  paintRect 72 52 112 198
  paintRect 124 52 164 198
  color 0xE8E8 0xB4B4 0x3C3C
  paintOval 84 64 100 80
  paintOval 136 64 152 80
  color 0x9999 0x9999 0x9999
  pen 1 1
  frameRect 60 40 200 210
  color 0xE8E8 0xB4B4 0x3C3C
  paintRect 60 270 63 450
}

resource 'vers' 1 {
  version 1 0 0  short "1.0.0"  long "Moravella Labels 1.0.0"
}
