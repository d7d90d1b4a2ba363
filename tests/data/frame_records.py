#!/usr/bin/env python3
"""Builds stored frame records from the field list of the frame base's record, independently
of the program, with random values from a seed.

  frame_records.py OUT_DIR SEED COUNT

writes OUT_DIR/record_N.bin and OUT_DIR/record_N.dump for N from 0: the record's bytes
(big-endian, 2-byte packing) and what `frame_record dump 0` must print for it: one NAME=VALUE
line per field, NAME the block ("attr", "place", "path") and the field's offset in it.
Pads, reserved bytes and the path block's text handle are zeros and are not dumped.
"""
import random
import struct
import sys


def f32(x):
    return struct.unpack(">f", struct.pack(">f", x))[0]


def hexs(data):
    return data.hex().upper()


def build(rnd):
    s16 = lambda: rnd.randint(-32768, 32767)
    u16 = lambda: rnd.randint(0, 65535)
    s32 = lambda: rnd.randint(-(2**31), 2**31 - 1)
    u8 = lambda: rnd.randint(0, 255)

    groups = [rnd.choice([s32(), rnd.randint(1, 500)]) for _ in range(rnd.choice([0, 0, 1, 2, 3]))]
    polygon_points = [(s16(), s16()) for _ in range(rnd.choice([0, 0, 1, 3]))]
    polygon = b""
    if polygon_points or rnd.random() < 0.2:
        polygon = struct.pack(">h", len(polygon_points)) + b"".join(
            struct.pack(">hh", v, h) for v, h in polygon_points)
    path_text = bytes(rnd.randint(32, 255) for _ in range(rnd.choice([0, 0, 1, 10, 37])))
    font_name = bytes(rnd.randint(32, 126) for _ in range(rnd.randint(0, 40)))

    dump = []
    # Attribute block: the geometry (origin, size, angle, length, pen, style, sides, pad), then
    # twelve bytes, six signed words, two frame numbers, two modes and a double.
    origin, size = (s16(), s16()), (s16(), s16())
    angle, length = f32(rnd.uniform(-720, 720)), f32(rnd.uniform(-1e5, 1e5))
    pen, style, sides, pad = s16(), s16(), u8(), u8()
    attr = struct.pack(">hhhhffhhBB", *origin, *size, angle, length, pen, style, sides, pad)
    dump += [f"attr.0={origin[0]},{origin[1]}", f"attr.4={size[0]},{size[1]}",
             f"attr.8={angle:.9g}", f"attr.12={length:.9g}", f"attr.16={pen}",
             f"attr.18={style}", f"attr.20={sides}"]
    for offset in range(22, 34):
        value = u8()
        attr += struct.pack(">B", value)
        dump.append(f"attr.{offset}={value}")
    for offset in range(34, 46, 2):
        value = s16()
        attr += struct.pack(">h", value)
        dump.append(f"attr.{offset}={value}")
    for offset, make, code in ((46, u16, "H"), (48, u16, "H"), (50, s16, "h"), (52, s16, "h")):
        value = make()
        attr += struct.pack(">" + code, value)
        dump.append(f"attr.{offset}={value}")
    extra = rnd.uniform(-1e9, 1e9)
    attr += struct.pack(">d", extra)
    dump.append(f"attr.54={extra:.17g}")
    assert len(attr) == 62

    # Placement block.
    number, page, placement, order, order2 = u16(), s32(), u8(), s16(), s16()
    flags = [u8() for _ in range(7)]
    wrap_distance, text_margin, text_number = s16(), s16(), s16()
    offset_v, offset_h = s16(), s16()
    show, barcoded = u8(), u8()
    place = struct.pack(">HiBBhh7BBhhhihhiBB8x", number, page, placement, 0, order, order2,
                        *flags, 0, wrap_distance, text_margin, text_number, 4 * len(groups),
                        offset_v, offset_h, len(polygon), show, barcoded)
    assert len(place) == 48
    dump += [f"place.0={number}", f"place.2={page}", f"place.6={placement}",
             f"place.8={order}", f"place.10={order2}"]
    dump += [f"place.{12 + i}={value}" for i, value in enumerate(flags)]
    dump += [f"place.20={wrap_distance}", f"place.22={text_margin}",
             f"place.24={text_number}", f"place.26={4 * len(groups)}",
             f"place.30={offset_v},{offset_h}", f"place.34={len(polygon)}",
             f"place.38={show}", f"place.39={barcoded}"]

    # Path text settings: font, face, size, font name in a 256-byte slot, colour, shade, handle.
    font, face, psize = s16(), s16(), s16()
    red, green, blue, shade = u16(), u16(), u16(), s16()
    path = struct.pack(">hhh", font, face, psize)
    path += struct.pack(">B", len(font_name)) + font_name + bytes(255 - len(font_name))
    path += struct.pack(">HHHhI", red, green, blue, shade, 0)
    assert len(path) == 274
    dump += [f"path.0={font}", f"path.2={face}", f"path.4={psize}",
             f"path.6={hexs(font_name)}", f"path.262={red},{green},{blue}",
             f"path.268={shade}"]
    dump.append("groups=" + ",".join(str(g) for g in groups))
    dump.append("pathtext=" + hexs(path_text))

    record = (attr + place + polygon + b"".join(struct.pack(">i", g) for g in groups)
              + struct.pack(">i", len(path_text)) + path + path_text)
    return record, "\n".join(dump) + "\n"


def main():
    out_dir, seed, count = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
    rnd = random.Random(seed)
    for n in range(count):
        record, dump = build(rnd)
        with open(f"{out_dir}/record_{n}.bin", "wb") as f:
            f.write(record)
        with open(f"{out_dir}/record_{n}.dump", "w") as f:
            f.write(dump)


if __name__ == "__main__":
    main()
