// The picture walker: every count, length and size is checked before it is used.
#include "platform/PictReader.h"

#include <cstdio>
#include <memory>

#include "platform/Fonts.h"
#include "platform/Memory.h"
#include "platform/PictFormat.h"
#include "platform/PixMapPrivate.h"

namespace {

using namespace pict;

// Turns the bytes of a stored picture into calls on a PictHandler. WalkPicture makes a Walker for
// one pass: it reads the frame and version, then loops over the opcodes until the end opcode or a
// failure. Op sends an opcode to the branch that takes its data from the shared reader r_ and
// calls the handler at once, so calls may have been delivered before damage makes the result
// false. What later opcodes lean on (pen, text location, last shapes) stays in the Walker's
// fields. Pixel maps come in stages: header and colour table, then rectangles and mask, then rows.
constexpr long long kMostPixels = 1ll << 26;  // a pixel map larger than this is refused

// Lets the early returns on damaged data leave a region behind without cleanup of their own.
struct RgnDeleter {
  void operator()(OpaqueRgnHandle* rgn) const { DisposeRgn(rgn); }
};
using OwnedRgn = std::unique_ptr<OpaqueRgnHandle, RgnDeleter>;

// unique_ptr<PixMap*> holds a PixMap**, which is the handle itself, so DisposePixMap gets the
// handle and not the map behind it.
struct PixMapDeleter {
  void operator()(PixMapHandle pm) const { DisposePixMap(pm); }
};
using OwnedPixMap = std::unique_ptr<PixMap*, PixMapDeleter>;

// One Walker serves one pass, because the read position, the error and the remembered shapes are
// not reset. It borrows the bytes and the handler, and both must outlive it.
class Walker {
 public:
  Walker(const uint8_t* bytes, size_t size, PictHandler* handler)
      : bytes_(bytes), size_(size), r_(bytes, size), h_(handler) {}

  bool Run(std::string* message) {
    bool ok = Walk();
    if (!ok && message) *message = error_;
    return ok;
  }

 private:
  bool Fail(const std::string& what) {
    // The first failure wins, so a general message from an outer step cannot hide the more exact
    // one given deeper down.
    if (error_.empty()) error_ = what;
    return false;
  }
  // Walk sets opStart_ before it reads the opcode, so the message points at the opcode and not at
  // the place where reading stopped.
  bool FailAt(const char* what, uint16_t op) {
    char text[96];
    std::snprintf(text, sizeof text, "%s (opcode 0x%04X at byte %zu)", what, op, opStart_);
    return Fail(text);
  }

  bool Walk() {
    // Twelve bytes hold the size field (2), the frame (8) and the version 1 opcode with its number
    // (2), so bytes_[10] and bytes_[11] exist below.
    if (size_ < 12) return Fail("the picture is too short");
    r_.U16();  // the size field: only the low 16 bits of the real size
    Rect frame = ReadRect();
    if (frame.left >= frame.right || frame.top >= frame.bottom)
      return Fail("the picture's frame is empty");
    // The version is only peeked at. r_ stays at byte 10, so the loop meets the version opcode
    // again and Op skips its number: 11 01 in version 1, 00 11 02 FF in version 2.
    if (bytes_[10] == 0x11 && bytes_[11] == 0x01) {
      v2_ = false;
    } else if (size_ >= 14 && be::GetU16(bytes_ + 10) == kVersion &&
               be::GetU16(bytes_ + 12) == 0x02FF) {
      v2_ = true;
    } else {
      return Fail("the picture has no version opcode");
    }
    // 72 << 16 is 72 dots per inch as a Fixed. A version 2 header opcode with usable resolutions
    // makes LongOp call Frame a second time, so a handler must cope with both calls.
    h_->Frame(frame, v2_ ? 2 : 1, 72 << 16, 72 << 16);
    for (;;) {
      // Version 2 opcodes start at even offsets from the picture's first byte, so the pad byte
      // after odd data is passed here. Version 1 opcodes are single bytes without padding.
      if (v2_ && (r_.pos() & 1)) r_.Skip(1);
      opStart_ = r_.pos();
      uint16_t op = v2_ ? r_.U16() : r_.U8();
      if (!r_.ok()) return Fail("the picture ends without its end opcode");
      if (op == kOpEndPic) return true;
      if (!Op(op)) return false;
      // Many branches of Op pass their fields to the handler without testing the reader. An
      // overrun in them is noticed here, before another opcode is read.
      if (!r_.ok()) return FailAt("the data runs past the end of the picture", op);
    }
  }

  Point ReadPoint() {
    Point p;
    // The vertical coordinate is stored first, as it is in rectangles (top, left, bottom, right).
    // Swapping the two reads would swap the axes.
    p.v = r_.S16();
    p.h = r_.S16();
    return p;
  }
  Rect ReadRect() {
    Rect r;
    r.top = r_.S16(), r.left = r_.S16(), r.bottom = r_.S16(), r.right = r_.S16();
    return r;
  }
  Pattern ReadPattern() {
    Pattern p;
    r_.Bytes(p.pat, 8);
    return p;
  }
  RGBColor ReadRGB() {
    RGBColor c;
    c.red = r_.U16(), c.green = r_.U16(), c.blue = r_.U16();
    return c;
  }
  bool SkipCounted16() { return r_.Skip(r_.U16()); }
  bool SkipCounted32() { return r_.Skip(r_.U32()); }

  bool ReadRgn(RgnHandle rgn, uint16_t op) {
    if (r_.remaining() < 2) return FailAt("a region runs past the end", op);
    // The size is read without moving r_, because ReadRegion wants the region from its size field
    // on. r_ passes the region only after it has been accepted.
    size_t size = be::GetU16(bytes_ + r_.pos());
    if (size > r_.remaining()) return FailAt("a region runs past the end", op);
    if (!ReadRegion(bytes_ + r_.pos(), size, rgn)) return FailAt("a region is damaged", op);
    r_.Skip(size);
    return true;
  }

  bool Op(uint16_t op) {
    if (op >= 0x0100) return LongOp(op);
    // Opcodes 0x30 to 0x8F carry the shape and verb in their bits, so ShapeOp decodes them by
    // arithmetic instead of one case for each.
    if (op >= 0x0030 && op < 0x0090) return ShapeOp(op);
    switch (op) {
      case kNop:
      case 0x17:
      case 0x18:
      case 0x19:
      case kHiliteMode:
      case kDefHilite: return true;
      case kClip: {
        OwnedRgn rgn(NewRgn());
        if (!ReadRgn(rgn.get(), op)) return false;
        h_->Clip(rgn.get());
        return true;
      }
      case kBkPat: h_->BackPat(ReadPattern()); return true;
      case kPnPat: h_->PenPat(ReadPattern()); return true;
      case kFillPat: h_->FillPat(ReadPattern()); return true;
      case kTxFont: h_->TextFont(r_.S16()); return true;
      case kTxFace: h_->TextFace(r_.U8()); return true;
      case kTxMode: h_->TextMode(r_.S16()); return true;
      case kSpExtra: return r_.Skip(4);
      case kPnSize: h_->PenSize(ReadPoint()); return true;
      case kPnMode: h_->PenMode(r_.S16()); return true;
      case kOvSize: ovSize_ = ReadPoint(); return true;
      case kOrigin: {
        short dh = r_.S16(), dv = r_.S16();
        h_->Origin(dh, dv);
        return true;
      }
      case kTxSize: h_->TextSize(r_.S16()); return true;
      // A number that is none of the classic colours becomes black for the foreground and white
      // for the background.
      case kFgColor: h_->ForeColor(ClassicColor(r_.S32(), {0, 0, 0})); return true;
      case kBkColor: h_->BackColor(ClassicColor(r_.S32(), {0xFFFF, 0xFFFF, 0xFFFF})); return true;
      case kTxRatio: return r_.Skip(8);
      case kVersion: return r_.Skip(v2_ ? 2 : 1);
      case kBkPixPat:
      case kPnPixPat:
      case kFillPixPat: return PixPatOp(op);
      // The fraction holds for all later text until this opcode comes again.
      case kPnLocHFrac: fraction_ = r_.U16(); return true;
      case kChExtra: return r_.Skip(2);
      case kRGBFgCol: h_->ForeColor(ReadRGB()); return true;
      case kRGBBkCol: h_->BackColor(ReadRGB()); return true;
      case kHiliteColor:
      case kOpColor: return r_.Skip(6);
      case kLine: {
        Point from = ReadPoint(), to = ReadPoint();
        return LineOp(from, to);
      }
      case kLineFrom: return LineOp(pen_, ReadPoint());
      case kShortLine: {
        Point from = ReadPoint();
        // The horizontal step comes first, unlike in a point, and both steps are signed bytes.
        // From v 10, h 20 with dh -3 and dv 5 the line ends at v 15, h 17.
        int dh = r_.S8(), dv = r_.S8();
        return LineOp(from, Point{int16_t(from.v + dv), int16_t(from.h + dh)});
      }
      case kShortLineFrom: {
        int dh = r_.S8(), dv = r_.S8();
        return LineOp(pen_, Point{int16_t(pen_.v + dv), int16_t(pen_.h + dh)});
      }
      case kLongText: textLoc_ = ReadPoint(); return TextOp(op);
      // Text steps are unsigned, 0 to 255, and count from where the previous text started, not
      // from where it ended, since TextOp leaves textLoc_ alone.
      case kDHText: textLoc_.h = int16_t(textLoc_.h + r_.U8()); return TextOp(op);
      case kDVText: textLoc_.v = int16_t(textLoc_.v + r_.U8()); return TextOp(op);
      case kDHDVText: {
        int dh = r_.U8(), dv = r_.U8();
        textLoc_.h = int16_t(textLoc_.h + dh), textLoc_.v = int16_t(textLoc_.v + dv);
        return TextOp(op);
      }
      case kFontName: return FontNameOp(op);
      case kBitsRect:
      case kBitsRgn:
      case kPackBitsRect:
      case kPackBitsRgn:
      case kDirectBitsRect:
      case kDirectBitsRgn: return BitsOp(op);
      case kShortComment: h_->Comment(r_.S16(), nullptr, 0); return true;
      case kLongComment: {
        short kind = r_.S16();
        uint16_t n = r_.U16();
        // The handler gets a pointer straight into the picture's bytes, so the length must be
        // tested before the call. The pointer lives only as long as the caller's buffer.
        if (n > r_.remaining()) return FailAt("a comment runs past the end", op);
        h_->Comment(kind, bytes_ + r_.pos(), n);
        return r_.Skip(n);
      }
      default: break;
    }
    if (!v2_) return FailAt("an opcode that version 1 pictures do not have", op);
    // These opcodes reach no handler; only their length matters, so that the next opcode is found.
    // This group starts with a 16-bit count, 0xB0 to 0xCF have no data, and 0xD0 to 0xFE start
    // with a 32-bit count.
    if ((op >= 0x24 && op <= 0x27) || op == 0x2D || op == 0x2E || op == 0x2F ||
        (op >= 0x92 && op <= 0x97) || (op >= 0x9C && op <= 0x9F) || (op >= 0xA2 && op <= 0xAF))
      return SkipCounted16();
    if (op >= 0xB0 && op <= 0xCF) return true;
    if (op >= 0xD0 && op <= 0xFE) return SkipCounted32();
    return FailAt("an unknown opcode", op);
  }

  bool LongOp(uint16_t op) {
    if (!v2_) return FailAt("an unknown opcode", op);
    if (op == kHeaderOp) {
      // The header's data is 24 bytes: version and a spare word, two resolutions of 4 bytes, and
      // 12 bytes skipped. Without version -2 and positive resolutions, the 72 given by Walk
      // stands.
      short version = r_.S16();
      r_.S16();
      Fixed hRes = r_.S32(), vRes = r_.S32();
      r_.Skip(12);
      if (version == -2 && hRes > 0 && vRes > 0) h_->Frame(FrameOf(), 2, hRes, vRes);
      return true;
    }
    // Below 0x8000 the high byte is the data length in words, so 0x0200 carries 4 bytes. 0x8000 to
    // 0x80FF carry none, and higher opcodes start with a 32-bit count.
    if (op < 0x8000) return r_.Skip(size_t(op >> 8) * 2);
    if (op <= 0x80FF) return true;
    return SkipCounted32();
  }

  // Walk keeps the frame in a local variable, so it is read again from bytes 2 to 9, which Walk's
  // length test guarantees.
  Rect FrameOf() const {
    return Rect{be::GetS16(bytes_ + 2), be::GetS16(bytes_ + 4), be::GetS16(bytes_ + 6),
                be::GetS16(bytes_ + 8)};
  }

  static RGBColor ClassicColor(int32_t color, RGBColor fallback) {
    switch (color) {
      case blackColor: return {0, 0, 0};
      case whiteColor: return {0xFFFF, 0xFFFF, 0xFFFF};
      case redColor: return {0xDD6B, 0x08C2, 0x06A2};
      case greenColor: return {0x0000, 0x8000, 0x11B0};
      case blueColor: return {0x0000, 0x0000, 0xD400};
      case cyanColor: return {0x0241, 0xAB54, 0xEAFF};
      case magentaColor: return {0xF2D7, 0x0856, 0x8494};
      case yellowColor: return {0xFC00, 0xF37D, 0x052F};
      default: return fallback;
    }
  }

  bool LineOp(Point from, Point to) {
    h_->Line(from, to);
    // kLineFrom and kShortLineFrom start here, so the pen has to follow each line whether or not
    // the handler uses it.
    pen_ = to;
    return true;
  }

  bool TextOp(uint16_t op) {
    uint8_t count = r_.U8();
    if (!r_.ok() || count > r_.remaining()) return FailAt("text runs past the end", op);
    h_->Text(textLoc_, fraction_, bytes_ + r_.pos(), count);
    return r_.Skip(count);
  }

  bool FontNameOp(uint16_t op) {
    uint16_t n = r_.U16();
    // n covers the id (2 bytes), the length byte and the letters, so a six-letter name has n = 9.
    // The later test against n - 3 keeps the letters inside n, and Skip(n) also passes bytes left
    // over after them.
    if (n < 3 || n > r_.remaining()) return FailAt("a font name runs past its opcode", op);
    const uint8_t* p = bytes_ + r_.pos();
    short id = be::GetS16(p);
    if (p[2] > n - 3) return FailAt("a font name runs past its opcode", op);
    Str255 name;
    name[0] = p[2];
    std::copy(p + 3, p + 3 + p[2], name + 1);
    short found = 0;
    GetFNum(name, &found);
    // Font numbers can differ between systems, so the number found under the name is preferred.
    // The stored id serves when the lookup leaves 0.
    h_->TextFont(found ? found : id);
    return r_.Skip(n);
  }

  bool ShapeOp(uint16_t op) {
    // For example 0x59 gives kind (0x59 - 0x30) >> 4 = 2, an oval. Bit 3 is set, so it repeats the
    // last rectangle, and verb 1 is paint.
    int kind = (op - 0x30) >> 4;  // rect, rrect, oval, arc, poly, rgn
    bool same = (op & 0x08) != 0;
    int verbCode = op & 0x07;
    if (kind == 4) return PolyOp(op, same, verbCode);
    if (kind == 5) return RgnOp(op, same, verbCode);
    // Rectangles, round rectangles, ovals and arcs share lastRect_, so a repeating oval can reuse
    // the rectangle of an earlier arc. Arc angles are not remembered and are read even when the
    // rectangle is repeated.
    if (!same) lastRect_ = ReadRect();
    short start = 0, arc = 0;
    if (kind == 3) start = r_.S16(), arc = r_.S16();
    if (!r_.ok() || verbCode > 4)
      return true;  // reserved verbs carry the same data and draw nothing
    auto verb = PicVerb(verbCode);
    switch (kind) {
      case 0: h_->RectOp(verb, lastRect_); break;
      case 1: h_->RoundRectOp(verb, lastRect_, ovSize_); break;
      case 2: h_->OvalOp(verb, lastRect_); break;
      default: h_->ArcOp(verb, lastRect_, start, arc); break;
    }
    return true;
  }

  bool PolyOp(uint16_t op, bool same, int verbCode) {
    if (!same) {
      uint16_t n = r_.U16();
      // n includes its own 2 bytes and 8 for the bounding box, so five points give 30. The size
      // field is already consumed, hence n - 2 against what remains. The box is read only to get
      // past it.
      if (n < 10 || (n - 10) % 4 != 0 || n - 2u > r_.remaining())
        return FailAt("a polygon is damaged", op);
      ReadRect();
      lastPoly_.clear();
      for (int i = 0, count = (n - 10) / 4; i < count; ++i) lastPoly_.push_back(ReadPoint());
    }
    if (verbCode <= 4) h_->PolyOp(PicVerb(verbCode), lastPoly_);
    return true;
  }

  bool RgnOp(uint16_t op, bool same, int verbCode) {
    // The repeating form reads nothing and uses what lastRgn_ still holds, which is an empty
    // region when none came before.
    if (!same && !ReadRgn(lastRgn_.get(), op)) return false;
    if (verbCode <= 4) h_->RgnOp(PicVerb(verbCode), lastRgn_.get());
    return true;
  }

  // Colour tables inside pixel maps and patterns: entry values are the indexes, unless the
  // device flag says the entries stand in order.
  bool ReadColorTable(PixMapHandle pm, short depth, int* stored, uint16_t op) {
    r_.U32();
    uint16_t flags = r_.U16();
    int16_t ctSize = r_.S16();
    // ctSize is the number of entries less one, so -1 is an empty table. An entry takes 8 bytes: 2
    // for its value and 6 for the colour.
    if (!r_.ok() || ctSize < -1 || ctSize > 255 || size_t(ctSize + 1) * 8 > r_.remaining())
      return FailAt("a colour table is damaged", op);
    // The new table has an entry for each value the depth allows, at most 256 since only indexed
    // maps come here. Colours the picture leaves out stay black from NewHandleClear.
    int entries = 1 << depth;
    auto table = reinterpret_cast<CTabHandle>(NewHandleClear(kColorTableHeaderBytes + 8 * entries));
    if (!table) return FailAt("no memory for a colour table", op);
    (**table).ctSeed = GetCTSeed();
    (**table).ctSize = int16_t(entries - 1);
    for (int i = 0; i < entries; ++i) (**table).ctTable[i].value = int16_t(i);
    for (int i = 0; i <= ctSize; ++i) {
      int value = r_.S16();
      RGBColor c = ReadRGB();
      int index = (flags & 0x8000) ? i : value;
      // A value the depth cannot hold, such as 5 at 2 bits, is dropped instead of being written
      // past the table. When a value comes twice, the later colour stays.
      if (index >= 0 && index < entries) (**table).ctTable[index].rgb = c;
    }
    SetPixMapCTable(pm, table);
    *stored = ctSize + 1;
    return true;
  }

  struct BitsHeader {
    bool isPixMap = false;
    int rowBytes = 0;
    Rect bounds;
    short packType = 0;
    short pixelSize = 1;
    short cmpCount = 1;
    int tableEntries = 0;  // colours the stored table gives (indexed pixel maps)
  };

  bool ReadBitsHeader(BitsHeader* b, bool direct, uint16_t op) {
    uint16_t rb = r_.U16();
    b->isPixMap = (rb & 0x8000) != 0;
    // The top bit marks a pixel map, so 0x8010 means a pixel map with rows of 16 bytes. A plain
    // bitmap has no fields after its bounds and keeps the defaults of BitsHeader, 1 bit and one
    // component.
    b->rowBytes = b->isPixMap ? (rb & 0x3FFF) : (rb & 0x7FFF);
    b->bounds = ReadRect();
    if (b->isPixMap) {
      r_.S16();  // version
      b->packType = r_.S16();
      r_.S32();    // pack size
      r_.Skip(8);  // resolutions
      r_.S16();    // pixel type
      b->pixelSize = r_.S16();
      b->cmpCount = r_.S16();
      r_.S16();     // component size
      r_.Skip(12);  // plane bytes, table, reserved
    }
    if (!r_.ok()) return FailAt("a pixel map runs past the end", op);
    // Direct opcodes must bring a pixel map of 16 or 32 bits, the others at most 8. ReadColorTable
    // relies on this to keep 1 << depth small.
    if (direct != (b->pixelSize >= 16) || (direct && !b->isPixMap))
      return FailAt("a pixel map has the wrong depth", op);
    int d = b->pixelSize;
    if (d != 1 && d != 2 && d != 4 && d != 8 && d != 16 && d != 32)
      return FailAt("a pixel map has a bad depth", op);
    // A side can reach 65535, and the product of two such sides overflows a 32-bit int, hence long
    // long.
    long long w = b->bounds.right - b->bounds.left, h = b->bounds.bottom - b->bounds.top;
    if (w <= 0 || h <= 0 || w * h > kMostPixels) return FailAt("a pixel map has bad bounds", op);
    // Ten pixels at 1 bit need (10 + 7) / 8 = 2 bytes. Longer rows are accepted, as they may end
    // in padding.
    if (b->rowBytes < (w * d + 7) / 8) return FailAt("a pixel map's rows are too short", op);
    if (d == 32 && b->packType == 4 && (b->cmpCount < 3 || b->cmpCount > 4))
      return FailAt("a pixel map has a bad component count", op);
    return true;
  }

  // One row of packed data as `n` bytes; raw when the rows are short or packing is off.
  bool ReadRow(const BitsHeader& b, bool raw, size_t n, uint8_t* row, bool words, uint16_t op) {
    if (raw) {
      if (!r_.Bytes(row, n)) return FailAt("pixel rows run past the end", op);
      return true;
    }
    // The width of the count follows the header's row bytes, not n. A packed 32-bit row of 63
    // pixels has row bytes 252 and so a 16-bit count, though its three planes hold just 189 bytes.
    size_t count = b.rowBytes > 250 ? r_.U16() : r_.U8();
    if (!r_.ok() || count > r_.remaining()) return FailAt("pixel rows run past the end", op);
    const uint8_t* p = bytes_ + r_.pos();
    bool ok = words ? UnpackWordRow(p, count, row, n) : UnpackRow(p, count, row, n);
    if (!ok) return FailAt("a packed pixel row is damaged", op);
    return r_.Skip(count);
  }

  // The largest pixel value in `n` bytes of rows at a depth.
  static int LargestValue(const uint8_t* p, size_t n, int depth) {
    // At depth 2 the byte 0xB1 splits into 2, 3, 0 and 1, so the result is 3. Padding bits at the
    // end of a row count as pixels too.
    int largest = 0;
    for (size_t i = 0; i < n; ++i)
      for (int shift = 8 - depth; shift >= 0; shift -= depth)
        largest = std::max(largest, (p[i] >> shift) & ((1 << depth) - 1));
    return largest;
  }

  // Rows shorter than 8 bytes are stored unpacked, yet some writers pack them anyway. They are
  // taken as packed only when every row unpacks exactly and only the packed reading keeps to
  // the colours of the table.
  bool ShortRowsArePacked(const BitsHeader& b) const {
    int h = b.bounds.bottom - b.bounds.top;
    // Only a stored table gives a limit to test pixel values against. Plain bitmaps and 16-bit
    // maps have none and count as unpacked.
    if (b.pixelSize > 8 || b.tableEntries == 0) return false;
    size_t rawBytes = size_t(b.rowBytes) * h;
    // The unpacked reading wins whenever it fits. With a full table, such as 4 colours at 2 bits,
    // any value fits, so the packed reading is tried only when too few bytes remain.
    if (rawBytes <= r_.remaining() &&
        LargestValue(bytes_ + r_.pos(), rawBytes, b.pixelSize) < b.tableEntries)
      return false;
    // The trial uses its own offset and leaves r_ at the first row, where ReadPixels starts
    // whichever way this decides.
    size_t at = r_.pos();
    std::vector<uint8_t> row(size_t(b.rowBytes));
    for (int y = 0; y < h; ++y) {
      if (at >= size_) return false;
      size_t count = bytes_[at++];
      if (count > size_ - at || !UnpackRow(bytes_ + at, count, row.data(), row.size()))
        return false;
      if (LargestValue(row.data(), row.size(), b.pixelSize) >= b.tableEntries) return false;
      at += count;
    }
    return true;
  }

  bool ReadPixels(const BitsHeader& b, PixMapHandle pm, uint16_t op) {
    int w = b.bounds.right - b.bounds.left, h = b.bounds.bottom - b.bounds.top;
    uint8_t* base = reinterpret_cast<uint8_t*>(GetPixBaseAddr(pm));
    long ourRowBytes = GetPixRowBytes(pm);
    bool shortRows = b.rowBytes < 8;
    if (b.pixelSize <= 16) {
      bool raw = b.packType == 1 || (shortRows && !ShortRowsArePacked(b));
      std::vector<uint8_t> row(size_t(b.rowBytes));
      for (int y = 0; y < h; ++y) {
        if (!ReadRow(b, raw, row.size(), row.data(), b.pixelSize == 16, op)) return false;
        // At these depths ReadPixMap asked for a block with the stored row bytes, so rows go over
        // whole, padding included.
        std::copy(row.begin(), row.begin() + ourRowBytes, base + size_t(y) * ourRowBytes);
      }
      return true;
    }
    // 32 bits: raw x-R-G-B pixels, raw R-G-B triples, or packed component planes.
    short packType = shortRows ? 1 : (b.packType == 0 ? 4 : b.packType);
    size_t n = packType == 1   ? size_t(b.rowBytes)
               : packType == 2 ? size_t(3 * w)
                               : size_t(b.cmpCount) * w;
    if (packType != 1 && packType != 2 && packType != 4)
      return FailAt("a pixel map has an unknown packing", op);
    if (packType == 1 && size_t(b.rowBytes) < size_t(4) * w)
      return FailAt("a pixel map's rows are too short", op);
    std::vector<uint8_t> row(n);
    for (int y = 0; y < h; ++y) {
      if (!ReadRow(b, packType != 4, n, row.data(), false, op)) return false;
      uint8_t* out = base + size_t(y) * ourRowBytes;
      for (int x = 0; x < w; ++x) {
        uint8_t rgb[3];
        for (int c = 0; c < 3; ++c) {
          if (packType == 1)
            rgb[c] = row[4 * x + 1 + c];
          else if (packType == 2)
            rgb[c] = row[3 * x + c];
          else
            rgb[c] = row[size_t(b.cmpCount - 3 + c) * w + x];
        }
        // Whatever the packing was, the block gets 4 bytes for a pixel: an unused zero, then red,
        // green and blue.
        out[4 * x] = 0, out[4 * x + 1] = rgb[0], out[4 * x + 2] = rgb[1], out[4 * x + 3] = rgb[2];
      }
    }
    return true;
  }

  // Reads a pixel map's header, table and pixels into a new block.
  bool ReadPixMap(uint16_t op, bool direct, bool withPixels, OwnedPixMap* out) {
    BitsHeader b;
    if (!ReadBitsHeader(&b, direct, op)) return false;
    int w = b.bounds.right - b.bounds.left, h = b.bounds.bottom - b.bounds.top;
    // ReadPixels rebuilds 32-bit pixels at 4 bytes each, so the stored row bytes are kept for the
    // lower depths only.
    int ourRowBytes = b.pixelSize == 32 ? 4 * w : b.rowBytes;
    OwnedPixMap pm(NewPixMapBlock(b.bounds, b.pixelSize, ourRowBytes, h));
    if (!pm) return FailAt("no memory for a pixel map", op);
    if (!direct && b.isPixMap && !ReadColorTable(pm.get(), b.pixelSize, &b.tableEntries, op))
      return false;
    if (!direct && !b.isPixMap) SetPixMapCTable(pm.get(), GetCTable(1));
    // This copy must come after ReadColorTable has set tableEntries, which ShortRowsArePacked
    // needs when BitsOp reads the rows later.
    pending_ = b;
    *out = std::move(pm);
    // In a pattern the rows follow the table directly. In a bits opcode the rectangles, mode and
    // mask lie between, so BitsOp passes false and calls ReadPixels itself.
    return !withPixels || ReadPixels(b, out->get(), op);
  }

  bool BitsOp(uint16_t op) {
    bool direct = op == kDirectBitsRect || op == kDirectBitsRgn;
    if (direct) r_.U32();  // base address
    OwnedPixMap pm;
    if (!ReadPixMap(op, direct, false, &pm)) return false;
    Rect srcRect = ReadRect(), dstRect = ReadRect();
    short mode = r_.S16();
    OwnedRgn mask;
    if (op == kBitsRgn || op == kPackBitsRgn || op == kDirectBitsRgn) {
      mask.reset(NewRgn());
      if (!ReadRgn(mask.get(), op)) return false;
    }
    if (!r_.ok()) return FailAt("a pixel map runs past the end", op);
    if (op == kBitsRect || op == kBitsRgn) pending_.packType = 1;  // never packed
    if (!ReadPixels(pending_, pm.get(), op)) return false;
    h_->Bits(pm.get(), srcRect, dstRect, mode, mask.get());
    return true;
  }

  bool PixPatOp(uint16_t op) {
    uint16_t type = r_.U16();
    Pattern pat = ReadPattern();
    if (type == 1) {
      // The coloured pattern is read to find its end and then dropped. The handler gets the 8-byte
      // pattern that stands before it.
      OwnedPixMap pm;
      if (!ReadPixMap(op, false, true, &pm)) return false;
    } else if (type == 2) {
      r_.Skip(6);
    } else if (type != 0) {
      return FailAt("a pattern has an unknown type", op);
    }
    if (op == kBkPixPat)
      h_->BackPat(pat);
    else if (op == kPnPixPat)
      h_->PenPat(pat);
    else
      h_->FillPat(pat);
    return true;
  }

  const uint8_t* bytes_;
  size_t size_;
  be::Reader r_;
  PictHandler* h_;
  bool v2_ = true;
  size_t opStart_ = 0;
  std::string error_;
  // The end of the last line. Text and shapes do not move it.
  Point pen_;
  Point textLoc_;
  uint16_t fraction_ = 0;
  Point ovSize_;
  Rect lastRect_;
  std::vector<Point> lastPoly_;
  // Overwritten by each new region opcode, and the handler is given this same handle, so it must
  // copy a region it wants to keep.
  OwnedRgn lastRgn_{NewRgn()};
  // The header from the last ReadPixMap, held so that BitsOp can set its packType before the rows
  // are read.
  BitsHeader pending_;
};

}  // namespace

bool WalkPicture(const uint8_t* bytes, size_t size, PictHandler* handler, std::string* message) {
  if (!bytes) {
    if (message) *message = "there is no picture";
    return false;
  }
  return Walker(bytes, size, handler).Run(message);
}
