# Layouts and menus for the dialog, field and theme control tests.

resource 'Layo' 300 "Tabbed dialog" {
  object '3Ddt' {
    window { title "Options" frame 100 100 360 260 layer modal }
    dialog { default 1 cancel 2 }
    object '3DTB' {
      pane { id 13 frame 10 10 340 200 }
      control { value 1 min 1 max 3 title "One|Two|Three" }
    }
    object 'pane' { pane { id 5 frame 20 40 40 20 } }
    object 'pane' { pane { id 100 frame 20 70 40 20 } }
    object 'pane' { pane { id 150 frame 70 70 40 20 } }
    object 'pane' { pane { id 200 frame 20 100 40 20 hidden } }
    object 'pane' { pane { id 250 frame 70 100 40 20 hidden } }
    object 'pane' { pane { id 300 frame 20 130 40 20 hidden } }
    object 'pane' { pane { id 399 frame 70 130 40 20 hidden } }
    object 'pane' { pane { id 3000 frame 120 130 40 20 hidden } }
    object '3Dpb' { pane { id 2 frame 180 222 80 28 } control { message 901 title "Cancel" } }
    object '3Dpb' { pane { id 1 frame 270 222 80 28 } control { message 900 title "OK" } }
  }
}

resource 'Layo' 301 "Dialog with a field" {
  object 'DLGB' {
    window { title "Find" frame 100 100 300 120 layer modal }
    dialog { default 1 cancel 2 }
    object '3DED' {
      pane { id 4 frame 20 20 200 28 }
      traits { font 0 size 12 }
      data { text "word" s16 63 }
    }
    object '3Dpb' { pane { id 2 frame 120 80 80 28 } control { message 901 title "Cancel" } }
    object '3Dpb' { pane { id 1 frame 210 80 80 28 } control { message 900 title "OK" } }
  }
}

resource 'Layo' 302 "Dialog without a cancel button" {
  object 'DLGB' {
    window { title "Note" frame 100 100 200 80 layer modal }
    dialog { default 1 }
    object '3Dpb' { pane { id 1 frame 110 40 80 28 } control { message 900 title "OK" } }
  }
}

resource 'Layo' 303 "Fields and controls" {
  object '3Dwn' {
    window { title "Fields" frame 60 60 480 360 }
    object 'CEdI' {
      pane { id 10 frame 20 20 120 28 }
      traits { font 0 size 12 }
      data { text "" s16 10 u8 1 s32 1 s32 100 }
    }
    object 'CEDI' {
      pane { id 11 frame 20 60 120 28 }
      traits { font 0 size 12 }
      data { text "" s16 10 }
    }
    object 'CEDF' {
      pane { id 12 frame 20 100 120 28 }
      traits { font 0 size 12 }
      data { text "" s16 12 }
    }
    object 'PSTE' {
      pane { id 13 frame 20 140 120 28 }
      traits { font 0 size 12 }
      data { text "" s16 40 }
    }
    object 'CEdF' {
      pane { id 14 frame 20 180 120 28 }
      traits { font 0 size 12 }
      data { text "" s16 12 u8 1 s32 0 s32 0 s16 2 }
    }
    object '3Dcb' { pane { id 20 frame 200 20 160 20 user 1 } control { title "Three states" } }
    object '3Dcb' { pane { id 21 frame 200 50 160 20 user 2 } control { title "Mixed by program" } }
    object '3Dcb' { pane { id 22 frame 200 80 160 20 } control { title "Plain" } }
    object '3Dpm' { pane { id 23 frame 200 110 160 24 } control { min 140 } }
    object '3Dpa' { pane { id 24 frame 200 150 60 40 } data { u8 0 } }
    object '3Dpa' { pane { id 25 frame 280 150 60 40 } data { u8 2 } }
    object '3DTB' { pane { id 26 frame 200 200 260 120 } control { value 1 min 1 max 4 title "A|B|C|D" } }
    object '3Drb' { pane { id 27 frame 20 220 160 20 } control { title "Radio" } }
  }
}

resource 'MENU' 140 { title "Empty" }
