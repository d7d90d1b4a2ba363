# The sample-record editor, run by CLabelPreview, which the main window shows in place of the
# database view: an editor per field of the data-entry order (pane id = the field's editor id),
# the sample picture 110 and note 111, and 2997 (sends 2997), which copies the open database's
# record into the editors.

resource 'Layo' 129 "Sample record" {
  CLabelPreview {
    id 129  frame 0 0 620 566  bind 1 1 1 1
    C3DCaption { frame 16 19 100 18  font 0  size 12  text "Date:" }
    CQWDateText { id 2802  frame 120 16 180 22  font 0  size 12  text ""  maxChars 255  keyFilter integer }
    C3DCaption { frame 316 19 100 18  font 0  size 12  text "Salutation:" }
    CQWEditText { id 2803  frame 420 16 180 22  font 0  size 12  text ""  maxChars 255 }
    C3DCaption { frame 16 49 100 18  font 0  size 12  text "First Name:" }
    CQWEditText { id 2804  frame 120 46 180 22  font 0  size 12  text ""  maxChars 255 }
    C3DCaption { frame 316 49 100 18  font 0  size 12  text "Last Name:" }
    CQWEditText { id 2805  frame 420 46 180 22  font 0  size 12  text ""  maxChars 255 }
    C3DCaption { frame 16 79 100 18  font 0  size 12  text "Title:" }
    CQWEditText { id 2806  frame 120 76 180 22  font 0  size 12  text ""  maxChars 255 }
    C3DCaption { frame 316 79 100 18  font 0  size 12  text "Company:" }
    CQWEditText { id 2807  frame 420 76 180 22  font 0  size 12  text ""  maxChars 255 }
    C3DCaption { frame 16 109 100 18  font 0  size 12  text "Street:" }
    CQWEditText { id 2808  frame 120 106 180 22  font 0  size 12  text ""  maxChars 255 }
    C3DCaption { frame 316 109 100 18  font 0  size 12  text "City:" }
    CQWEditText { id 2810  frame 420 106 180 22  font 0  size 12  text ""  maxChars 255 }
    C3DCaption { frame 16 139 100 18  font 0  size 12  text "State:" }
    CQWStateText { id 2811  frame 120 136 180 22  font 0  size 12  text ""  maxChars 255 }
    C3DCaption { frame 316 139 100 18  font 0  size 12  text "ZIP Code:" }
    CQWZipText { id 2812  frame 420 136 180 22  font 0  size 12  text ""  maxChars 255  keyFilter integer }
    C3DCaption { frame 16 169 100 18  font 0  size 12  text "Country:" }
    CQWEditText { id 2814  frame 120 166 180 22  font 0  size 12  text ""  maxChars 255 }
    C3DCaption { frame 316 169 100 18  font 0  size 12  text "Home Phone:" }
    CQWNumText { id 2813  frame 420 166 180 22  font 0  size 12  text ""  maxChars 255  keyFilter integer }
    C3DCaption { frame 16 199 100 18  font 0  size 12  text "Work Phone:" }
    CQWNumText { id 2818  frame 120 196 180 22  font 0  size 12  text ""  maxChars 255  keyFilter integer }
    C3DCaption { frame 316 199 100 18  font 0  size 12  text "Mobile Phone:" }
    CQWNumText { id 2820  frame 420 196 180 22  font 0  size 12  text ""  maxChars 255  keyFilter integer }
    C3DCaption { frame 16 229 100 18  font 0  size 12  text "Fax:" }
    CQWNumText { id 2817  frame 120 226 180 22  font 0  size 12  text ""  maxChars 255  keyFilter integer }
    C3DCaption { frame 316 229 100 18  font 0  size 12  text "Web:" }
    CQWEditText { id 2819  frame 420 226 180 22  font 0  size 12  text ""  maxChars 255 }
    C3DCaption { frame 16 259 100 18  font 0  size 12  text "E-Mail:" }
    CQWEditText { id 2816  frame 120 256 180 22  font 0  size 12  text ""  maxChars 255 }
    C3DCaption { id 2950  frame 316 259 100 18  font 0  size 12  text "User Field 1" }
    CQWEditText { id 2821  frame 420 256 180 22  font 0  size 12  text ""  maxChars 255 }
    C3DCaption { id 2951  frame 16 289 100 18  font 0  size 12  text "User Field 2" }
    CQWEditText { id 2822  frame 120 286 180 22  font 0  size 12  text ""  maxChars 255 }
    C3DCaption { id 2952  frame 316 289 100 18  font 0  size 12  text "User Field 3" }
    CQWEditText { id 2823  frame 420 286 180 22  font 0  size 12  text ""  maxChars 255 }
    C3DCaption { id 2953  frame 16 319 100 18  font 0  size 12  text "User Field 4" }
    CQWEditText { id 2824  frame 120 316 180 22  font 0  size 12  text ""  maxChars 255 }
    C3DCaption { id 2954  frame 316 319 100 18  font 0  size 12  text "User Field 5" }
    CQWEditText { id 2825  frame 420 316 180 22  font 0  size 12  text ""  maxChars 255 }
    C3DCaption { id 2955  frame 16 349 100 18  font 0  size 12  text "User Field 6" }
    CQWEditText { id 2826  frame 120 346 180 22  font 0  size 12  text ""  maxChars 255 }
    CPicture { id 110  frame 16 382 136 136 }
    CMemoTextView { id 111  frame 164 382 290 136  font 0  size 12  text "" }
    C3DStdCDEFButton { id 2997  frame 470 382 130 28  message 2997  title "From Database" }
  }
}
