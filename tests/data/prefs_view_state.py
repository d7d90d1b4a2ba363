#!/usr/bin/env python3
"""Reads a view-state record from a preferences file's AppleDouble companion.

Usage: prefs_view_state.py COMPANION TYPE NAME

Follows RFC 1740 to entry 2 (the resource fork), then the classic resource-fork layout (header,
resource map, type list, reference list) to the resource of TYPE whose record name (offset 34)
is NAME, and prints its fields: the resource id and name, and the view state.
"""
import struct
import sys


def resource_fork(companion):
    magic, version = struct.unpack_from(">II", companion, 0)
    assert magic == 0x00051607 and version == 0x00020000, "not AppleDouble"
    (count,) = struct.unpack_from(">H", companion, 24)
    for i in range(count):
        entry, offset, length = struct.unpack_from(">III", companion, 26 + 12 * i)
        if entry == 2:
            return companion[offset:offset + length]
    raise SystemExit("no resource fork")


def resources(fork, wanted):
    data_at, map_at, _, _ = struct.unpack_from(">IIII", fork, 0)
    types_at, names_at = struct.unpack_from(">HH", fork, map_at + 24)
    types = map_at + types_at
    (type_count,) = struct.unpack_from(">H", fork, types)
    for t in range(type_count + 1):
        code, count, refs = struct.unpack_from(">4sHH", fork, types + 2 + 8 * t)
        if code != wanted:
            continue
        for r in range(count + 1):
            rid, name_off, attr_data = struct.unpack_from(">hhI", fork, types + refs + 12 * r)
            data = data_at + (attr_data & 0xFFFFFF)
            (length,) = struct.unpack_from(">I", fork, data)
            name = b""
            if name_off != -1:
                at = map_at + names_at + name_off
                name = fork[at + 1:at + 1 + fork[at]]
            yield rid, name, fork[data + 4:data + 4 + length]


def main():
    companion = open(sys.argv[1], "rb").read()
    wanted = sys.argv[2].encode("mac_roman")
    name = sys.argv[3].encode("mac_roman")
    for rid, rname, data in resources(resource_fork(companion), wanted):
        if len(data) != 140 or data[35:35 + data[34]] != name:
            continue
        page, num, den = struct.unpack_from(">hhh", data, 0)
        (view,) = struct.unpack_from(">h", data, 12)
        scroll_v, scroll_h, zero_v, zero_h = struct.unpack_from(">hhhh", data, 26)
        rulers, mode = struct.unpack_from(">hh", data, 98)
        print(f"id {rid} resource {rname.decode('mac_roman')} page {page} zoom {num}/{den} "
              f"mode {mode} view {view} scroll {scroll_v} {scroll_h} zero {zero_v} {zero_h} "
              f"title {data[35:35 + data[34]].decode('mac_roman')} rulers {rulers}")
        return
    raise SystemExit("no record named " + sys.argv[3])


main()
