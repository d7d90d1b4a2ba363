# Run by CQWBaseWnd (addressbook/CQWBaseWnd.h): the database view that the database document
# builds inside the main window's view 'Vie1'. The data-entry panes lie in view 101, left of
# the record list 2860 (CQWBrowser), whose scroller 3861 drags the splitter between them. The
# field editors' ids are the fields' edit-control ids: Date 2802, Salutation 2803, FirstName
# 2804, LastName 2805, Title 2806, Company 2807, Street 2808, City 2810, State 2811, ZipCode
# 2812, PhoneHome 2813, Country 2814, EMail 2816, PhoneFax 2817, PhoneWork 2818, WWW 2819,
# PhoneMobile 2820, the user fields 2821 to 2826 under their captions 2850 to 2855. The
# document sets each editor's maximum, listens to the editors and the list, and fills the
# counters 4851 (record in work), 4852 (records in the file) and 4853 (records shown); the
# check boxes 2830 to 2843 are the categories; 2870 opens the WWW field, 2871 mails EMail.
# Below them the record's picture (110, CPicture; a double click imports one) and its note
# (111, CMemoTextView), then the record buttons, each sending the command of its id: New Record
# 13816, Duplicate 13804, Clear 13805 and Delete 13803.

resource 'Layo' 7002 "Database" {
  CQWBaseWnd {
    id 7002  frame 0 0 720 520  bind 1 1 1 1
    View {
      id 101  frame 0 0 470 520  bind 1 1 0 1
      CQWEditText { id 2803  frame 12 12 104 20  font 0  size 12  text ""  maxChars 255 }
      CQWEditText { id 2804  frame 124 12 120 20  font 0  size 12  text ""  maxChars 255 }
      CQWEditText { id 2805  frame 252 12 110 20  font 0  size 12  text ""  maxChars 255 }
      CQWDateText {
        id 2802  frame 370 12 88 20  font 0  size 12  text ""  maxChars 255  keyFilter integer
      }
      CQWEditText { id 2806  frame 12 40 232 20  font 0  size 12  text ""  maxChars 255 }
      CQWEditText { id 2807  frame 252 40 206 20  font 0  size 12  text ""  maxChars 255 }
      CQWEditText { id 2808  frame 12 68 446 20  font 0  size 12  text ""  maxChars 255 }
      CQWEditText { id 2810  frame 12 96 190 20  font 0  size 12  text ""  maxChars 255 }
      CQWStateText { id 2811  frame 210 96 56 20  font 0  size 12  text ""  maxChars 255 }
      CQWZipText {
        id 2812  frame 274 96 96 20  font 0  size 12  text ""  maxChars 255  keyFilter integer
      }
      CQWEditText { id 2814  frame 378 96 80 20  font 0  size 12  text ""  maxChars 255 }
      CQWNumText {
        id 2813  frame 12 124 144 20  font 0  size 12  text ""  maxChars 255  keyFilter integer
      }
      CQWNumText {
        id 2818  frame 164 124 144 20  font 0  size 12  text ""  maxChars 255  keyFilter integer
      }
      CQWNumText {
        id 2820  frame 316 124 142 20  font 0  size 12  text ""  maxChars 255  keyFilter integer
      }
      CQWNumText {
        id 2817  frame 12 152 144 20  font 0  size 12  text ""  maxChars 255  keyFilter integer
      }
      CQWEditText { id 2816  frame 164 152 250 20  font 0  size 12  text ""  maxChars 255 }
      C3DStdCDEFButton { id 2871  frame 420 150 38 24  message 2871  title "Mail" }
      CQWEditText { id 2819  frame 12 180 402 20  font 0  size 12  text ""  maxChars 255 }
      C3DStdCDEFButton { id 2870  frame 420 178 38 24  message 2870  title "Go" }
      C3DCaption { id 2850  frame 12 214 80 18  font 0  size 11  text "" }
      CQWEditText { id 2821  frame 96 212 130 20  font 0  size 12  text ""  maxChars 255 }
      C3DCaption { id 2851  frame 240 214 80 18  font 0  size 11  text "" }
      CQWEditText { id 2822  frame 324 212 134 20  font 0  size 12  text ""  maxChars 255 }
      C3DCaption { id 2852  frame 12 242 80 18  font 0  size 11  text "" }
      CQWEditText { id 2823  frame 96 240 130 20  font 0  size 12  text ""  maxChars 255 }
      C3DCaption { id 2853  frame 240 242 80 18  font 0  size 11  text "" }
      CQWEditText { id 2824  frame 324 240 134 20  font 0  size 12  text ""  maxChars 255 }
      C3DCaption { id 2854  frame 12 270 80 18  font 0  size 11  text "" }
      CQWEditText { id 2825  frame 96 268 130 20  font 0  size 12  text ""  maxChars 255 }
      C3DCaption { id 2855  frame 240 270 80 18  font 0  size 11  text "" }
      CQWEditText { id 2826  frame 324 268 134 20  font 0  size 12  text ""  maxChars 255 }
      C3DStdCDEFCheckBox { id 2830  frame 12 300 86 20  message 2830  maximum 1  title "1" }
      C3DStdCDEFCheckBox { id 2831  frame 102 300 86 20  message 2831  maximum 1  title "2" }
      C3DStdCDEFCheckBox { id 2832  frame 192 300 86 20  message 2832  maximum 1  title "3" }
      C3DStdCDEFCheckBox { id 2833  frame 282 300 86 20  message 2833  maximum 1  title "4" }
      C3DStdCDEFCheckBox { id 2834  frame 372 300 86 20  message 2834  maximum 1  title "5" }
      C3DStdCDEFCheckBox { id 2835  frame 12 320 86 20  message 2835  maximum 1  title "6" }
      C3DStdCDEFCheckBox { id 2836  frame 102 320 86 20  message 2836  maximum 1  title "7" }
      C3DStdCDEFCheckBox { id 2837  frame 192 320 86 20  message 2837  maximum 1  title "8" }
      C3DStdCDEFCheckBox { id 2838  frame 282 320 86 20  message 2838  maximum 1  title "9" }
      C3DStdCDEFCheckBox { id 2839  frame 372 320 86 20  message 2839  maximum 1  title "10" }
      C3DStdCDEFCheckBox { id 2840  frame 12 340 86 20  message 2840  maximum 1  title "11" }
      C3DStdCDEFCheckBox { id 2841  frame 102 340 86 20  message 2841  maximum 1  title "12" }
      C3DStdCDEFCheckBox { id 2842  frame 192 340 86 20  message 2842  maximum 1  title "13" }
      C3DStdCDEFCheckBox { id 2843  frame 282 340 86 20  message 2843  maximum 1  title "14" }
      CPicture { id 110  frame 12 364 136 98 }
      CMemoTextView { id 111  frame 160 364 298 98  font 0  size 12  text "" }
      C3DStdCDEFButton { id 13816  frame 12 468 100 24  message 13816  title "New Record" }
      C3DStdCDEFButton { id 13804  frame 118 468 90 24  message 13804  title "Duplicate" }
      C3DStdCDEFButton { id 13805  frame 214 468 70 24  message 13805  title "Clear" }
      C3DStdCDEFButton { id 13803  frame 368 468 90 24  message 13803  title "Delete…" }
      C3DCaption { frame 12 500 50 16  font 0  size 11  text "Record" }
      CQWShowCR { id 4851  frame 62 498 60 16 }
      C3DCaption { frame 140 500 50 16  font 0  size 11  text "In file" }
      CQWShowAR { id 4852  frame 190 498 60 16 }
      C3DCaption { frame 268 500 50 16  font 0  size 11  text "Shown" }
      CQWShowFR { id 4853  frame 318 498 60 16 }
    }
    CScroller {
      id 3861  frame 470 0 250 520  bind 1 1 1 1  hLeftIndent -1  hRightIndent 0  vTopIndent 0
      vBottomIndent 0  scrollingView 2860
      CQWBrowser { id 2860  frame 10 0 224 520  bind 1 1 1 1  rowHeight 16 }
    }
  }
}

# The mark of an imported file column in the import table (CImportBox): a small arrow.
resource 'SICN' 514 {
  rows {
    "................"
    "................"
    "................"
    "......#........."
    "......##........"
    "......###......."
    ".##########....."
    ".###########...."
    ".###########...."
    ".##########....."
    "......###......."
    "......##........"
    "......#........."
    "................"
    "................"
    "................"
  }
}

# The controls of the database view that report to the database document: the category boxes,
# the web and mail buttons, the record buttons.
resource 'RidL' 333 {
  2830 2831 2832 2833 2834 2835 2836 2837 2838 2839 2840 2841 2842 2843 2870 2871
  13816 13804 13805 13803
}

# The record operations as the Undo item names them ("Undo " or "Redo " first); item 1 alone
# when there is nothing to undo.
resource 'STR#' 952 "Record undo" {
  "Can't Undo"                      # 1
  "Delete"                          # 2
  "Clear"                           # 3
  "Duplicate"                       # 4
  "New Record"                      # 5
}
