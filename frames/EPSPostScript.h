// EPS files and PostScript pass-through, shared by the picture frame and the print job:
// a preview picture for an EPS file and its bounding box; PostScript text (clip path,
// translate, rotate, scale) built into a growing string; and sending text, memory and whole
// EPS files to the printer as picture comments 190 (PostScript begin), 191 (end) and 192
// (the text itself).
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/Files.h"
#include "platform/Pictures.h"

enum : short { picPostScriptBegin = 190, picPostScriptEnd = 191, picPostScriptHandle = 192 };

// Appends a closed clip path through the points, horizontal before vertical in each pair.
void SetClipStr(const Point* points, short count, std::string& text);
// Sends the same clip path at once, in comments of a little over 200 characters, each ending
// after a line piece, the last with the path end.
void SendClipPstStr(const Point* points, short count);
void SetScaleStr(double sx, double sy, short decimals, std::string& text);
void SetTranslateStr(short tx, short ty, std::string& text);
void SetRotateStr(short degrees, std::string& text);
// The texts sent before and after an included EPS file.
const char* SetPstStrBegin();
const char* SetPstStrEnd();

// One kind-192 comment; nothing is sent for empty text (0). memFullErr when no block is had.
OSErr SendPstStr(const std::string& text);
OSErr SendPstPtr(const char* bytes, long length);
// The text, then a comment holding one carriage return.
void DoPostScriptString(const std::string& text);
// Makes the pending drawing state reach the printer before PostScript follows.
void MyFlushGrafPortState();
void MyFlushPostScriptState();

// The PostScript of an EPS file: the whole data fork, or the PostScript section of a DOS
// binary EPS (first bytes C5 D0 D3 C6). ioErr for a file beyond kMaxEPSBytes or a damaged
// binary header.
constexpr SInt32 kMaxEPSBytes = SInt32(256) << 20;
constexpr size_t kEPSPieceBytes = 4096;
OSErr ReadEPSFile(const FSSpec& file, std::vector<uint8_t>& postScript);
// Sends PostScript in pieces of 4096 bytes.
OSErr SendEPSToPrint(std::span<const uint8_t> postScript);
OSErr SendEPSToPrint(const FSSpec& file);

// The four numbers after "%%BoundingBox:" (lower-left x, y, upper-right x, y) as a rectangle:
// left, top, right, bottom. A number is the run of digits, '-' and '.' read up to its '.'
// (at most 15 characters of it); missing numbers are 0.
// `scan` skips any other characters before each number; `GetBBox` skips exactly one after it.
void scan(std::span<const uint8_t> window, Rect& box);
void GetBBox(std::span<const uint8_t> line, Rect& box);
// The box of the first "%%BoundingBox:" anywhere in the PostScript (the zero box when none).
void EPSBoundOf(std::span<const uint8_t> postScript, Rect& box);
// The box of an 'EPSF' file, searched through the whole file (the zero box when none): 1 when
// the file is no 'EPSF' or cannot be read, else noErr.
short EPSFReadBound(const FSSpec& file, Rect& box);
// The box from the first "%%BoundingBox" line; the file-system result.
OSErr GetBoundingBox(const FSSpec& file, Rect& box);
// The preview of an EPS file: the first 'PICT' of its resource fork, else its name framed in
// its bounding box. Null when no picture could be recorded.
PicHandle EPSImport(const FSSpec& file);

// True when the print port takes PostScript: the session draws into a cairo PostScript page.
bool IncludePostScriptInSpoolFile(GrafPtr port);
