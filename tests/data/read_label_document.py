#!/usr/bin/env python3
"""Reads a label document file independently of the program and prints what it holds, one
"name value" line each:

  read_label_document.py FILE

magic, creator, type, version, complete, length and size (the stored and the real length),
the section offsets and sizes, the counts, then fields of the fixed blocks: the defaults'
scroll step, the state's page size and label name, the format's name and width, the print
settings' overlap and tiling, the first colour's name, and the page section's byte count.
"""
import struct
import sys

data = open(sys.argv[1], "rb").read()
(magic, creator, ftype, version, length, complete, colors, pages, page_length, frame_array,
 frame_size, text_array, text_size, page_count, frame_count, text_count,
 last) = struct.unpack(">4s4s4siiBxi8xii8xiiii4xiiii", data[:86])
assert struct.calcsize(">4s4s4siiBxi8xii8xiiii4xiiii") == 86


def pstring(at, slot):
    n = min(data[at], slot - 1)
    return data[at + 1:at + 1 + n].decode("mac_roman")


out = [
    ("magic", magic.decode()), ("creator", creator.decode()), ("type", ftype.decode()),
    ("version", version), ("complete", complete), ("length", length), ("size", len(data)),
    ("colors", colors), ("pages", pages), ("pageLength", page_length),
    ("frameArray", frame_array), ("frameSize", frame_size), ("textArray", text_array),
    ("textSize", text_size), ("counts", "%d %d %d" % (page_count, frame_count, text_count)),
    # The document defaults at 86: the scroll step first.
    ("scrollStep", struct.unpack(">h", data[86:88])[0]),
    # The state at 146: page width and height, then at 146 + 52 the label's name (64 bytes).
    ("pageSize", "%d %d" % struct.unpack(">hh", data[146:150])),
    ("stateName", pstring(146 + 52, 64)),
    # The format at 294: a 64-byte name, then six doubles.
    ("formatName", pstring(294, 64)), ("formatWidth", struct.unpack(">d", data[358:366])[0]),
    # The print settings at 418: overlap at 14, tiling at 22.
    ("overlap", struct.unpack(">d", data[432:440])[0]), ("tiling", data[440]),
    # The colours at 452: 6 bytes of RGB, then the name's 32-byte slot.
    ("firstColor", pstring(452 + 6, 32)),
    ("pageBytes", struct.unpack(">i", data[pages:pages + 4])[0]),
]
for name, value in out:
    print(name, value)
