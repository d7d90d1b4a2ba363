# The picture path editor beside a plain field editor, for the picture path editor's tests.

resource 'Layo' 710 "Picture path" {
  Window {
    title "Picture"  frame 40 40 400 120
    CQWPictureText { id 2815  frame 12 12 300 20  font 0  size 12  text ""  maxChars 255 }
    CQWEditText { id 2805  frame 12 44 110 20  font 0  size 12  text ""  maxChars 255 }
  }
}
