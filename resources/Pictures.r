# Pictures the program draws by number.

# The empty-picture placeholder of the memo picture frame: a pale landscape in a 128-point
# wide field. The frame writes the field's bracketed name over it, centred on baseline 70.
resource 'PICT' 2200 "Empty picture" {
  frame 0 0 96 128
  color 0xF4F4 0xF4F4 0xF4F4
  paintRect 0 0 96 128
  color 0xE0E0 0xE0E0 0xE0E0
  paintOval 12 90 32 110
  color 0xD8D8 0xD8D8 0xD8D8
  paintPoly 96 0  44 36  72 62  38 96  96 128
  color 0x9999 0x9999 0x9999
  pen 1 1
  frameRect 0 0 96 128
}
