# Run by CPrintProgress (document/CPrintProgress.h): the window a long print run shows. Item 2
# reads "Printing label 12 of 300"; Cancel (and Escape) sends msg_Cancel (901), which stops the
# run after the label being drawn.

resource 'Layo' 5120 "Printing" {
  C3DDialogBox {
    title "Printing"  frame 362 240 320 112  layer modal  cancel 1
    C3DCaption { id 2  frame 20 20 280 18  font 0  size 12  text "" }
    C3DStdCDEFButton { id 1  frame 216 64 84 28  message 901  title "Cancel" }
  }
}
