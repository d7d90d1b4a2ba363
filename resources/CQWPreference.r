# A database settings window kept for CQWPreference, which listens to listener list 3010 and
# ignores every message; no command opens it. OK sends 900, Cancel 901.

resource 'Layo' 3010 "Database Settings" {
  CQWPreference {
    title "Database Settings"  frame 340 200 340 130  layer modal  default 1  cancel 2
    C3DCaption { frame 20 20 300 18  font 0  size 12  text "The database settings are in Data Entry Options." }
    C3DStdCDEFButton { id 1  frame 236 86 84 28  message 900  title "OK" }
    C3DStdCDEFButton { id 2  frame 144 86 84 28  message 901  title "Cancel" }
  }
}

resource 'RidL' 3010 { 1 2 }
