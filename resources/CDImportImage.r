# Run by CDImportImage (addressbook/CDImportImage.h): the record picture pane's image import
# dialog. Import (3) chooses a picture file, the zoom slider (4, 0 to 100) scales the picture
# between its natural size and its larger side fitting the 128 by 128 crop square drawn in the
# middle of the preview (5); the picture is panned by dragging it. OK (1) sends msg_OK (900)
# and crops, Cancel (2) msg_Cancel (901). The dialog listens to the panes of list 8201.

resource 'Layo' 8201 "Import image" {
  CDImportImage {
    title "Import Image"  frame 312 170 400 244  layer modal  default 3  cancel 2
    C3DFrame { id 5  frame 16 16 212 212  byte 0 }
    C3DStdCDEFButton { id 3  frame 244 16 140 28  message 3  title "Import..." }
    C3DCaption { frame 244 58 140 18  font 0  size 12  text "Zoom" }
    Slider { id 4  frame 244 78 140 20  message 4  maximum 100 }
    C3DStdCDEFButton { id 2  frame 244 160 140 28  message 901  title "Cancel" }
    C3DStdCDEFButton { id 1  frame 244 200 140 28  message 900  title "OK" }
  }
}

resource 'RidL' 8201 { 1 3 4 }
