# The print view (CPPView, the shell's print-view pane) that the label document makes in the main
# window's view 'Vie1' beside its document pane, hidden until the print view shows. It holds the
# print preview (CDPrintPreview, document/CDPrintPreview.h) as pane 2, filling it. The preview's
# controls are the main window's: the record-source popup 300, the label range 301 and 302, the
# previous and next buttons 303 and 304 (commands 50410 and 50411) and the one-label check box
# 306 (command 50412).

resource 'Layo' 7004 "Print view" {
  CPPView {
    id 'PPVw'  frame 3 3 755 562  bind 1 1 1 1
    CDPrintPreview { id 2  frame 0 0 755 562  bind 1 1 1 1 }
  }
}
