# Run by CTesseWnd (document/CTesseWnd.h): the document pane that the label document makes in
# the main window's view 'Vie1', filled to it, with the page view 'TSVw' (CTesseView) filling
# the pane. The rulers, the corner box and the bottom bar come later. Sends no commands.

resource 'Layo' 7000 "Document pane" {
  CTesseWnd {
    id 'Mwnd'  frame 0 0 600 400  bind 1 1 1 1
    CTesseView { id 'TSVw'  frame 0 0 600 400  bind 1 1 1 1  unit 32 32 }
  }
}
