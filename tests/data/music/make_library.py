"""Writes a music library property list with plistlib, the edge cases of the reader included.

usage: make_library.py OUT.xml
"""
import plistlib
import sys


def track(tid, name, artist, album, ms):
    t = {"Track ID": tid, "Name": name, "Artist": artist}
    if album is not None:
        t["Album"] = album
    t["Total Time"] = ms
    return t


TRACKS = [
    track(101, "Blue in Green", "Miles Davis", "Kind of Blue", 337000),
    track(102, "So What", "Miles Davis", "Kind of Blue", 545000),
    # a song named like the top-level key, an artist and an album named like keys, given
    # before the track's own "Name" key
    {"Track ID": 103, "Artist": "Name", "Album": "Artist", "Name": "Playlists",
     "Total Time": 3725000},
    # no album; Mac Roman accents
    track(104, "Caf\u00e9 M\u00fcller", "Zo\u00eb", None, 59999),
    # tabs inside texts
    track(105, "Tab\tName", "X", "Side\tA", 3600000),
    # names outside Mac Roman, and longer than 255 characters
    track(106, "\u6771\u4eac", "Ryuichi", "\u2603", 0),
    track(107, "L" * 300, "Long", "Long", 36000000),
    track(108, "Nine", "Ninth Artist", "Ninth Album", 185000),
]

PLAYLISTS = [
    # the id before the name, so the name is not the dictionary's second child
    {"Playlist ID": 1, "Name": "Jazz",
     "Playlist Items": [{"Track ID": i} for i in (101, 102, 999, 104, 103)]},
    {"Name": "jazz", "Playlist Items": [{"Track ID": 105}]},
    {"Name": "Jazz", "Playlist Items": [{"Track ID": 106}]},
    {"Name": "Empty"},
    {"Name": "Mixed", "Playlist Items": [{"Track ID": i} for i in (105, 106, 107, 103, 101)]},
    {"Name": "\u6771\u4eac", "Playlist Items": [{"Track ID": 101}]},
    {"Playlist ID": 9, "Playlist Items": [{"Track ID": 101}]},
    {"Name": "Playlist Items", "Playlist Items": [{"Track ID": 102}]},
    {"Name": "Caf\u00e9", "Playlist Items": []},
    {"Name": "Snow", "Playlist Items": [{"Track ID": 106}]},
    {"Name": "Twelve",
     "Playlist Items": [{"Track ID": i}
                        for i in (101, 102, 104, 101, 102, 104, 101, 102, 108, 105, 101, 102)]},
]

library = {
    "Major Version": 1,
    "Minor Version": 1,
    "Application Version": "12.0",
    "Tracks": {str(t["Track ID"]): t for t in TRACKS},
    "Playlists": PLAYLISTS,
}

with open(sys.argv[1], "wb") as f:
    plistlib.dump(library, f, sort_keys=False)
