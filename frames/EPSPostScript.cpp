#include "frames/EPSPostScript.h"

#include <algorithm>
#include <cstring>

#include "foundation/Numbers.h"
#include "platform/AppleDouble.h"
#include "platform/BigEndian.h"
#include "platform/Memory.h"
#include "platform/QuickDraw.h"
#include "platform/ResourceFork.h"

namespace {

constexpr char kPathStart[] = " newpath ";
constexpr char kSeparator[] = " ";
constexpr char kMove[] = " moveto ";
constexpr char kLine[] = " lineto ";
constexpr char kPathEnd[] = "closepath clip ";
constexpr char kBoundingBox[] = "%%BoundingBox:";
constexpr size_t kBoundingBoxLength = 14;
constexpr size_t kScanWindow = 100;
constexpr size_t kMaxNumberRun = 15;
constexpr size_t kClipPieceLength = 200;
constexpr uint8_t kDosBinaryMagic[] = {0xC5, 0xD0, 0xD3, 0xC6};

void AppendPair(std::string& text, short h, short v, const char* piece) {
  text += std::to_string(h);
  text += kSeparator;
  text += std::to_string(v);
  text += piece;
}

bool IsNumberChar(uint8_t c) { return (c >= '0' && c <= '9') || c == '-' || c == '.'; }

// The run of number characters from `at`, converted up to its '.', its first 15 characters at
// most; `at` moves past the run.
short ReadNumber(std::span<const uint8_t> text, size_t& at) {
  const size_t start = at;
  while (at < text.size() && IsNumberChar(text[at])) ++at;
  Str255 digits;
  size_t n = 0;
  for (size_t i = start; i < at && i - start < kMaxNumberRun && text[i] != '.'; ++i)
    digits[++n] = text[i];
  digits[0] = uint8_t(n);
  SInt32 value = 0;
  ZorStringToNum(digits, &value);
  return short(std::clamp<SInt32>(value, -32768, 32767));
}

// The box is kept within half the plane each way, so that its width, height and centre are
// 16-bit numbers too.
void FillBox(const short numbers[4], Rect& box) {
  auto onPlane = [](short v) { return std::clamp<short>(v, -16384, 16383); };
  box.left = onPlane(numbers[0]);
  box.top = onPlane(numbers[1]);
  box.right = onPlane(numbers[2]);
  box.bottom = onPlane(numbers[3]);
}

OSErr ReadDataFork(const FSSpec& file, std::vector<uint8_t>& bytes) {
  SInt16 refNum;
  OSErr err = FSpOpenDF(&file, fsRdPerm, &refNum);
  if (err != noErr) return err;
  SInt32 length = 0;
  err = GetEOF(refNum, &length);
  if (err == noErr && (length < 0 || length > kMaxEPSBytes)) err = ioErr;
  if (err == noErr) {
    bytes.resize(size_t(length));
    SInt32 count = length;
    if (length > 0) err = FSRead(refNum, &count, bytes.data());
    if (err == noErr && count != length) err = eofErr;
  }
  const OSErr closed = FSClose(refNum);
  return err != noErr ? err : closed;
}

// The PostScript section of a DOS binary EPS (offset and length little-endian at 4 and 8).
OSErr TakePostScriptSection(std::vector<uint8_t>& bytes) {
  if (bytes.size() < 12 ||
      !std::equal(std::begin(kDosBinaryMagic), std::end(kDosBinaryMagic), bytes.begin()))
    return noErr;
  auto little = [&](size_t at) {
    return uint32_t(bytes[at]) | uint32_t(bytes[at + 1]) << 8 | uint32_t(bytes[at + 2]) << 16 |
           uint32_t(bytes[at + 3]) << 24;
  };
  const uint64_t offset = little(4), length = little(8);
  if (offset < 12 || offset + length > bytes.size()) return ioErr;
  bytes = std::vector<uint8_t>(bytes.begin() + long(offset), bytes.begin() + long(offset + length));
  return noErr;
}

// The first 'PICT' of the file's resource fork (its AppleDouble companion), checked whole.
PicHandle PreviewPicture(const FSSpec& file) {
  AppleDouble companion;
  if (ReadAppleDouble(FSSpecToPath(file), &companion) != noErr) return nullptr;
  std::vector<ResourceRecord> resources;
  if (DecodeResourceFork(companion.resourceFork, &resources) != noErr) return nullptr;
  for (const ResourceRecord& r : resources) {
    if (r.type != FourCC("PICT")) continue;
    PicHandle picture = nullptr;
    return NewPictureFromBytes(r.data.data(), r.data.size(), &picture) == noErr ? picture : nullptr;
  }
  return nullptr;
}

// The file's name framed in the box, as large as fits; an empty box gives a picture of one
// point with nothing in it.
PicHandle NamePicture(const FSSpec& file, const Rect& b) {
  RgnHandle savedClip = NewRgn();
  GetClip(savedClip);
  const bool empty = b.right <= b.left || b.bottom <= b.top;
  const Rect frame = empty ? Rect{0, 0, 1, 1} : b;
  PicHandle picture = OpenPicture(&frame);
  if (picture && empty) {
    ClosePicture();
  } else if (picture) {
    ClipRect(&b);
    PenSize(3, 3);
    FrameRect(&b);
    TextMode(srcCopy);
    TextFont(0);
    TextFace(0);
    const short width = short(b.right - b.left), height = short(b.bottom - b.top);
    short size = short(std::max(1, height / 4));
    for (TextSize(size); size > 1 && StringWidth(file.name) >= width; TextSize(--size)) {}
    const short nameWidth = StringWidth(file.name);
    MoveTo(short(b.left + (width - nameWidth) * 0.5), short(b.top + (size + height) * 0.5));
    DrawString(file.name);
    ClosePicture();
  }
  SetClip(savedClip);
  DisposeRgn(savedClip);
  return picture;
}

}  // namespace

// ---- PostScript text ------------------------------------------------------------------------

void SetClipStr(const Point* points, short count, std::string& text) {
  if (count <= 0) return;
  text += kPathStart;
  AppendPair(text, points[0].h, points[0].v, kMove);
  for (short i = 1; i < count; ++i) AppendPair(text, points[i].h, points[i].v, kLine);
  text += kPathEnd;
}

void SendClipPstStr(const Point* points, short count) {
  if (count <= 0) return;
  std::string text = kPathStart;
  AppendPair(text, points[0].h, points[0].v, kMove);
  for (short i = 1; i < count; ++i) {
    AppendPair(text, points[i].h, points[i].v, kLine);
    if (text.size() > kClipPieceLength) {
      SendPstStr(text);
      text.clear();
    }
  }
  text += kPathEnd;
  SendPstStr(text);
}

void SetScaleStr(double sx, double sy, short decimals, std::string& text) {
  Str255 number;
  text += kSeparator;
  DoubleToString(sx, number, decimals);
  text.append(reinterpret_cast<const char*>(number + 1), number[0]);
  text += kSeparator;
  DoubleToString(sy, number, decimals);
  text.append(reinterpret_cast<const char*>(number + 1), number[0]);
  text += " scale ";
}

void SetTranslateStr(short tx, short ty, std::string& text) {
  text += kSeparator;
  AppendPair(text, tx, ty, " translate ");
}

void SetRotateStr(short degrees, std::string& text) {
  text += kSeparator;
  text += std::to_string(degrees);
  text += " rotate ";
}

const char* SetPstStrBegin() {
  return " /b4_Inc_state save def  /dict_count countdictstack def  /op_count count 1 sub def  "
         "userdict begin  /showpage {} def  0 setgray 0 setlinecap  1 setlinewidth 0 "
         "setlinejoin  10 setmiterlimit [] 0 setdash newpath  /languagelevel where  {pop "
         "languagelevel  1 ne   {false setstrokeadjust false setoverprint   } if  } if ";
}

const char* SetPstStrEnd() {
  return " count op_count sub {pop} repeat  countdictstack dict_count sub {end} repeat  "
         "b4_Inc_state restore ";
}

// ---- Sending --------------------------------------------------------------------------------

OSErr SendPstPtr(const char* bytes, long length) {
  // A comment's size is 16 bits: longer text goes in several comments.
  for (long sent = 0; sent < length;) {
    const long piece = std::min<long>(length - sent, 32767);
    Handle block = nullptr;
    if (PtrToHand(bytes + sent, &block, Size(piece)) != noErr) return memFullErr;
    PicComment(picPostScriptHandle, short(piece), block);
    DisposeHandle(block);
    sent += piece;
  }
  return noErr;
}

OSErr SendPstStr(const std::string& text) { return SendPstPtr(text.data(), long(text.size())); }

void DoPostScriptString(const std::string& text) {
  SendPstStr(text);
  SendPstStr("\r");
}

void MyFlushGrafPortState() {
  PenState pen;
  GetPenState(&pen);
  PenSize(0, 0);
  MoveTo(-3200, -3200);
  LineTo(0, 0);
  pen.pnLoc = Point();
  SetPenState(&pen);
}

void MyFlushPostScriptState() {
  PicComment(picPostScriptBegin, 0, nullptr);
  PicComment(picPostScriptEnd, 0, nullptr);
}

OSErr ReadEPSFile(const FSSpec& file, std::vector<uint8_t>& postScript) {
  const OSErr err = ReadDataFork(file, postScript);
  return err != noErr ? err : TakePostScriptSection(postScript);
}

OSErr SendEPSToPrint(std::span<const uint8_t> postScript) {
  for (size_t at = 0; at < postScript.size(); at += kEPSPieceBytes) {
    const size_t piece = std::min(kEPSPieceBytes, postScript.size() - at);
    const OSErr err =
        SendPstPtr(reinterpret_cast<const char*>(postScript.data() + at), long(piece));
    if (err != noErr) return err;
  }
  return noErr;
}

OSErr SendEPSToPrint(const FSSpec& file) {
  std::vector<uint8_t> postScript;
  const OSErr err = ReadEPSFile(file, postScript);
  return err != noErr ? err : SendEPSToPrint(postScript);
}

// ---- Bounding boxes -------------------------------------------------------------------------

void scan(std::span<const uint8_t> window, Rect& box) {
  window = window.first(std::min(window.size(), kScanWindow));
  short numbers[4] = {0, 0, 0, 0};
  size_t at = 0;
  for (short& number : numbers) {
    while (at < window.size() && !IsNumberChar(window[at])) ++at;
    if (at >= window.size()) break;
    number = ReadNumber(window, at);
    ++at;
  }
  FillBox(numbers, box);
}

void GetBBox(std::span<const uint8_t> line, Rect& box) {
  short numbers[4] = {0, 0, 0, 0};
  size_t at = kBoundingBoxLength;
  while (at < line.size() && !IsNumberChar(line[at])) ++at;
  for (short& number : numbers) {
    if (at >= line.size()) break;
    number = ReadNumber(line, at);
    ++at;
  }
  FillBox(numbers, box);
}

void EPSBoundOf(std::span<const uint8_t> postScript, Rect& box) {
  box = Rect();
  const auto found = std::search(postScript.begin(), postScript.end(), kBoundingBox,
                                 kBoundingBox + kBoundingBoxLength);
  if (found != postScript.end()) scan(postScript.subspan(size_t(found - postScript.begin())), box);
}

short EPSFReadBound(const FSSpec& file, Rect& box) {
  box = Rect();
  FInfo info;
  if (FSpGetFInfo(&file, &info) != noErr || info.fdType != FourCC("EPSF")) return 1;
  std::vector<uint8_t> bytes;
  if (ReadEPSFile(file, bytes) != noErr) return 1;
  EPSBoundOf(bytes, box);
  return noErr;
}

OSErr GetBoundingBox(const FSSpec& file, Rect& box) {
  box = Rect();
  std::vector<uint8_t> bytes;
  const OSErr err = ReadEPSFile(file, bytes);
  if (err != noErr) return err;
  const auto found =
      std::search(bytes.begin(), bytes.end(), kBoundingBox, kBoundingBox + kBoundingBoxLength - 1);
  if (found == bytes.end()) return noErr;
  // The line runs to its end of line, at most 255 characters.
  const auto limit = found + std::min<long>(255, bytes.end() - found);
  const auto end = std::find_if(found, limit, [](uint8_t c) { return c == '\r' || c == '\n'; });
  GetBBox(std::span<const uint8_t>(&*found, size_t(end - found)), box);
  return noErr;
}

PicHandle EPSImport(const FSSpec& file) {
  Rect b{};
  GetBoundingBox(file, b);
  if (PicHandle preview = PreviewPicture(file)) return preview;
  return NamePicture(file, b);
}

bool IncludePostScriptInSpoolFile(GrafPtr port) { return port && IsPostScriptPort(port); }
