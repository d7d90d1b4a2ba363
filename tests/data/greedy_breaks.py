#!/usr/bin/env python3
"""Greedy line breaks of plain ASCII paragraphs with advance widths read from a TrueType file.

usage: greedy_breaks.py FONT.ttf SIZE TEXTFILE WIDTH...
Prints one "WIDTH PARAGRAPH FIRST COUNT" line per line, for each width: a character's width is its hmtx advance at
SIZE points rounded to a tenth of a point; a line takes characters while the pen stays left of
WIDTH, then goes back to just after its last space; a continuation line skips its leading spaces;
the carriage return that ends a paragraph measures 0.
"""
import struct
import sys


def tables(data):
    count = struct.unpack_from(">H", data, 4)[0]
    out = {}
    for i in range(count):
        tag, _, offset, length = struct.unpack_from(">4sIII", data, 12 + 16 * i)
        out[tag.decode("latin-1")] = (offset, length)
    return out


def cmap_format4(data, offset):
    """The glyph of a code in the Unicode BMP subtable (platform 3, encoding 1)."""
    _, count = struct.unpack_from(">HH", data, offset)
    for i in range(count):
        platform, encoding, sub = struct.unpack_from(">HHI", data, offset + 4 + 8 * i)
        if (platform, encoding) != (3, 1):
            continue
        at = offset + sub
        fmt, _, _, segx2 = struct.unpack_from(">HHHH", data, at)
        assert fmt == 4
        segs = segx2 // 2
        ends = struct.unpack_from(">%dH" % segs, data, at + 14)
        starts = struct.unpack_from(">%dH" % segs, data, at + 16 + segx2)
        deltas = struct.unpack_from(">%dh" % segs, data, at + 16 + 2 * segx2)
        range_at = at + 16 + 3 * segx2
        ranges = struct.unpack_from(">%dH" % segs, data, range_at)

        def glyph(code):
            for s in range(segs):
                if starts[s] <= code <= ends[s]:
                    if ranges[s] == 0:
                        return (code + deltas[s]) & 0xFFFF
                    where = range_at + 2 * s + ranges[s] + 2 * (code - starts[s])
                    g = struct.unpack_from(">H", data, where)[0]
                    return (g + deltas[s]) & 0xFFFF if g else 0
            return 0

        return glyph
    raise SystemExit("no Unicode BMP cmap")


def widths(path, size):
    data = open(path, "rb").read()
    t = tables(data)
    units = struct.unpack_from(">H", data, t["head"][0] + 18)[0]
    metrics = struct.unpack_from(">H", data, t["hhea"][0] + 34)[0]
    raw = [struct.unpack_from(">H", data, t["hmtx"][0] + 4 * i)[0] for i in range(metrics)]
    glyph = cmap_format4(data, t["cmap"][0])

    def width(ch):
        if ch == "\r":
            return 0.0
        g = glyph(ord(ch))
        advance = raw[min(g, metrics - 1)]
        return round(advance * size / units * 10) / 10

    return width


def breaks(width, text, right):
    for p, line in enumerate(open(text, encoding="ascii").read().split("\n")[:-1]):
        chars = line + "\r"
        u = 0
        while u < len(chars):
            if u > 0:
                while u + 1 < len(chars) and chars[u] == " ":
                    u += 1
            pen, last_space, m = 0.0, -1, u
            while m < len(chars):
                w = width(chars[m])
                if pen + w >= right:
                    break
                pen += w
                if chars[m] == " ":
                    last_space = m
                m += 1
            if m < len(chars) and last_space >= 0:
                m = last_space + 1
            yield p, u, m - u
            u = m


def main():
    font, size, text = sys.argv[1], float(sys.argv[2]), sys.argv[3]
    width = widths(font, size)
    for right in sys.argv[4:]:
        for p, first, count in breaks(width, text, float(right)):
            print(right, p, first, count)


main()
