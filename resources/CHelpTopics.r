# The help window, run by CHelpTopics (app/CHelpTopics.h) on the help file "Help/Help.rsrc".
# Each button sends its own id: 1 the first topic, 3 the previous, 2 the next (the default, so
# Return shows the next topic), 12 the contents (the second topic), 10 back and 11 forward
# through the topics visited. Pane 8 shows the topic's title, pane 7 its text with hot links.

resource 'Layo' 1220 "Help Topics" {
  CHelpTopics {
    title "Help Topics"  frame 160 120 560 460  layer regular  closebox  default 2
    C3DStdCDEFButton { id 10  frame 12 12 64 24  message 10  title "Back" }
    C3DStdCDEFButton { id 11  frame 80 12 72 24  message 11  title "Forward" }
    C3DStdCDEFButton { id 12  frame 168 12 84 24  message 12  title "Contents" }
    C3DStdCDEFButton { id 1  frame 268 12 64 24  message 1  title "First" }
    C3DStdCDEFButton { id 3  frame 336 12 100 24  message 3  title "Previous" }
    C3DStdCDEFButton { id 2  frame 440 12 108 24  message 2  title "Next" }
    Pane { id 5  frame 12 44 536 2 }
    C3DCaption { id 8  frame 12 54 536 22  font 0  size 12  text "" }
    CTextEdit { id 7  frame 12 82 536 366  font 21  size 12  text "" }
  }
}

resource 'RidL' 1222 { 1 2 3 10 11 12 }
