#!/usr/bin/env python3
"""The custom formats file as Python's struct sees it: 124-byte big-endian records
(">64s6d6h": the name as a Pascal string in 64 bytes, width, height, top and left margins,
vertical and horizontal gaps in points, then columns, rows, units, a carried word, the corner
radius and the shape).

  label_formats.py write PATH NAME,W,H,TOP,LEFT,VGAP,HGAP,COLS,ROWS,UNITS,RADIUS,SHAPE ...
  label_formats.py dump PATH      one line a record, the same fields"""
import struct
import sys

RECORD = struct.Struct(">64s6d6h")


def pack(fields):
    name, *numbers = fields.split(",")
    raw = name.encode("mac_roman")
    doubles = [float(n) for n in numbers[:6]]
    cols, rows, units, radius, shape = (int(n) for n in numbers[6:])
    return RECORD.pack(bytes([len(raw)]) + raw, *doubles, cols, rows, units, 0, radius, shape)


def main():
    action, path, *records = sys.argv[1:]
    if action == "write":
        with open(path, "wb") as f:
            f.write(b"".join(pack(r) for r in records))
        return
    data = open(path, "rb").read()
    for i in range(0, len(data), RECORD.size):
        name, *doubles, cols, rows, units, _, radius, shape = RECORD.unpack(
            data[i:i + RECORD.size])
        fields = [name[1:1 + name[0]].decode("mac_roman")] + ["%g" % d for d in doubles]
        print(",".join(fields + [str(n) for n in (cols, rows, units, radius, shape)]))


if __name__ == "__main__":
    main()
