#!/usr/bin/env python3
"""Reads a stored picture frame record (kind 7) with struct alone, from the byte layout:

  picture_record.py RECORD

The base record is the attribute block (62 bytes), the placement block (48; the group bytes'
count at 26 and the layout polygon's at 34), the polygon, the group ids, the path text's length
L, its 274-byte settings block and L characters; then the picture block (120 bytes) and the
rotation block (54). Prints NAME=VALUE lines, the offsets from the start of the record.
"""
import struct
import sys


def main():
    data = open(sys.argv[1], "rb").read()
    (groups,) = struct.unpack_from(">i", data, 62 + 26)
    (polygon,) = struct.unpack_from(">i", data, 62 + 34)
    text_at = 62 + 48 + polygon + groups
    (text_length,) = struct.unpack_from(">i", data, text_at)
    pict_at = text_at + 4 + 274 + text_length
    (kind, size, top, left, bottom, right, pan_v, pan_h, fit, scale_h, scale_v, angle, embed,
     file_type, v_ref, par_id, name_length) = struct.unpack_from(">BxihhhhhhBxffhBx4shiB", data,
                                                                  pict_at)
    name = data[pict_at + 43:pict_at + 43 + name_length]
    (has_file, g_top, g_left, g_bottom, g_right, print_flag, show, spare) = struct.unpack_from(
        ">BxhhhhBBBx", data, pict_at + 106)
    rot_at = pict_at + 120
    (cached, cache_offset, rotated_cached, rotated_angle, rotated_size, rotated_offset, spare2,
     redo) = struct.unpack_from(">BxiBxhiihBx", data, rot_at + 32)
    fields = {
        "kind": kind, "size": size, "rect": f"{top},{left},{bottom},{right}",
        "pan": f"{pan_v},{pan_h}", "fit": fit, "scale": f"{scale_h:g},{scale_v:g}",
        "angle": angle, "embed": embed, "type": file_type.decode("latin-1"),
        "name": name.decode("latin-1"), "hasfile": has_file,
        "given": f"{g_top},{g_left},{g_bottom},{g_right}", "print": print_flag, "show": show,
        "cached": cached, "cacheoffset": cache_offset, "rotatedcached": rotated_cached,
        "rotatedangle": rotated_angle, "rotatedsize": rotated_size,
        "rotatedoffset": rotated_offset, "redo": redo, "blocksend": rot_at + 54,
        "length": len(data),
    }
    for name, value in fields.items():
        print(f"{name}={value}")


if __name__ == "__main__":
    main()
