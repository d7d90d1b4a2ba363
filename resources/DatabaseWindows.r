# The address database engine's progress window (texts drawn into items 2, 4, 6 and 8) and
# busy window (titled at run time).

resource 'Layo' 555 "Database progress" {
  object '3Ddg' {
    window { title "Progress" frame 320 200 360 132 layer modal }
    dialog { }
    object '3Dca' { pane { id 1 frame 16 16 96 18 } traits { font 0 size 12 } data { text "Database:" } }
    object 'BsTx' { pane { id 2 frame 116 16 228 14 } }
    object '3Dca' { pane { id 3 frame 16 42 96 18 } traits { font 0 size 12 } data { text "Working on:" } }
    object 'BsTx' { pane { id 4 frame 116 42 228 14 } }
    object '3Dca' { pane { id 5 frame 16 68 96 18 } traits { font 0 size 12 } data { text "Records:" } }
    object 'BsTx' { pane { id 6 frame 116 68 228 14 } }
    object '3Dca' { pane { id 7 frame 16 94 96 18 } traits { font 0 size 12 } data { text "Done:" } }
    object 'BsTx' { pane { id 8 frame 116 94 228 14 } }
  }
}

resource 'Layo' 556 "Database busy" {
  object '3Ddg' {
    window { title "" frame 340 240 300 64 layer modal }
    dialog { }
    object '3Dca' { pane { id 1 frame 16 22 268 18 } traits { font 0 size 12 } data { text "Please wait…" } }
  }
}
