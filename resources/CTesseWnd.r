# Run by CTesseWnd (document/CTesseWnd.h): the document pane that the label document makes in
# the main window's view 'Vie1', filled to it. The page view 'TSVw' (CTesseView) has the
# horizontal ruler 'MhVw' (CHorizRule) above it, the vertical ruler 'MvVw' (CVertRule) to its
# left and the corner box 'MmPn' (CMidleRule) where they meet. The bottom bar holds the zoom
# popup 'bt2 ' (CWBPopup, menu 217) with its caption 'bt3 ', the page arrows 'bt10' and 'bt11'
# (CWNPopup) and the page caption 'bt4 ' (CWPPopup) between them. The arrows send command 5007
# (go to page) to the document.

resource 'Layo' 7000 "Document pane" {
  CTesseWnd {
    id 'Mwnd'  frame 0 0 600 400  bind 1 1 1 1
    CMidleRule { id 'MmPn'  frame 0 0 16 16 }
    CHorizRule { id 'MhVw'  frame 16 0 584 16  bind 1 1 1 0 }
    CVertRule { id 'MvVw'  frame 0 16 16 368  bind 1 1 0 1 }
    CTesseView { id 'TSVw'  frame 16 16 584 368  bind 1 1 1 1  unit 32 32 }
    CWBPopup {
      id 'bt2 '  frame 0 384 20 16  bind 1 0 0 1  value 1  minimum 1  maximum 8
      graphics 'PICT'  normal 0  pushed 0  toggle 0  broadcastOnPress 0  firstIcon 0
      secondIcon 0  offset 0
    }
    C3DCaption { id 'bt3 '  frame 22 384 44 16  bind 1 0 0 1  font 0  size 10  text "100%" }
    CWNPopup {
      id 'bt10'  frame 70 384 16 16  bind 1 0 0 1  graphics 'PICT'  normal 0  pushed 0
      toggle 0  broadcastOnPress 0  firstIcon 0  secondIcon 0  offset 0
    }
    CWPPopup { id 'bt4 '  frame 88 384 84 16  bind 1 0 0 1 }
    CWNPopup {
      id 'bt11'  frame 174 384 16 16  bind 1 0 0 1  graphics 'PICT'  normal 0  pushed 0
      toggle 0  broadcastOnPress 0  firstIcon 0  secondIcon 0  offset 0
    }
  }
}

# The zoom menu: items 1 to 6 are the zoom modes 0 to 5.
resource 'MENU' 217 "Zoom" {
  title "Zoom"
  item "Fit" { command 21701 }
  item "25%" { command 21702 }
  item "50%" { command 21703 }
  item "75%" { command 21704 }
  item "100%" { command 21705 }
  item "200%" { command 21706 }
  separator
  item "Other…" { command 21708 }
}
