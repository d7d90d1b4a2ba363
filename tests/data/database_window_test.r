# The database window's panes for the record list, counter, view and table tests: the view
# 7000 with the splitter's left pane 101, the record list 2860 in its scroller 3861 (ten rows
# of 16 shown), the three counters, the import table 50 (two columns of 100) and the field
# list 60 (ten rows shown).

resource 'Layo' 700 "Database panes" {
  Window {
    title "Addresses"  frame 40 40 660 440
    CQWBaseWnd {
      id 7000  frame 0 0 660 440
      Pane { id 101  frame 0 0 180 400 }
      CScroller {
        id 3861  frame 190 10 176 160  hLeftIndent -1  hRightIndent 0  vTopIndent 0  vBottomIndent 0
        scrollingView 2860
        CQWBrowser { id 2860  frame 0 0 160 160  rowHeight 16 }
      }
      CQWShowCR { id 4851  frame 380 10 60 16 }
      CQWShowAR { id 4852  frame 450 10 60 16 }
      CQWShowFR { id 4853  frame 520 10 60 16 }
      CScroller {
        id 51  frame 190 200 256 160  hLeftIndent -1  hRightIndent 0  vTopIndent 0  vBottomIndent 0
        scrollingView 50
        CImportBox { id 50  frame 0 0 240 160  rowHeight 16  colWidth 100  columns 2 }
      }
      CFieldBox { id 60  frame 470 200 150 160  rowHeight 16 }
    }
  }
}
