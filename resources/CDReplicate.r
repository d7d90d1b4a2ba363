# Run by CDReplicate (inspectors/CDReplicate.h) for the label document's Replicate command
# (13105): how many copies of the selection and the step in points between them. OK sends
# msg_OK (900), Cancel msg_Cancel (901).

resource 'Layo' 2016 "Replicate" {
  CDReplicate {
    title "Replicate"  frame 362 200 300 188  layer modal  default 1  cancel 2
    C3DCaption { id 3  frame 20 20 150 20  font 0  size 12  text "Copies:" }
    CIntFieldN {
      id 4  frame 180 16 90 26  font 0  size 12  text "1"  maxChars 3  minimum 1  maximum 100
    }
    C3DCaption { id 5  frame 20 56 150 20  font 0  size 12  text "Horizontal offset:" }
    CIntFieldN {
      id 6  frame 180 52 90 26  font 0  size 12  text "10"  maxChars 5  signed 1  minimum -1000
      maximum 1000
    }
    C3DCaption { id 7  frame 20 92 150 20  font 0  size 12  text "Vertical offset:" }
    CIntFieldN {
      id 8  frame 180 88 90 26  font 0  size 12  text "10"  maxChars 5  signed 1  minimum -1000
      maximum 1000
    }
    C3DStdCDEFButton { id 2  frame 104 140 84 28  message 901  title "Cancel" }
    C3DStdCDEFButton { id 1  frame 196 140 84 28  message 900  title "OK" }
  }
}
