// Recording pictures: the opcodes of every drawing call, each preceded by the state it draws
// with where that differs from what the picture already says.
#include <cmath>

#include "platform/Fonts.h"
#include "platform/PictFormat.h"
#include "platform/PictRecord.h"
#include "platform/Pictures.h"
#include "platform/PixMapPrivate.h"
#include "platform/PortImpl.h"

using namespace pict;

// Turns the drawing calls made on a port into picture opcodes. OpenCPicture hangs a recorder on
// the port and writes the header. A recording call then makes a short-lived Emitter, which
// compares the port's state with what the recorder last wrote, emits what differs and then the
// drawing opcode. The bytes gather in a vector until ClosePicture ends them, fills in the size and
// copies them into the handle the caller has held since opening. State must precede the opcode
// that uses it, and the remembered state must change together with the bytes, or later calls would
// omit opcodes they need.
struct PictureRecorder {
  PicHandle picture = nullptr;
  std::vector<uint8_t> bytes;
  Point originAtOpen;  // coordinates are recorded as local ones of the port at OpenPicture

  // What the picture has said so far (a new picture starts from the port defaults).
  Point pnSize{1, 1};
  short pnMode = patCopy;
  Pattern pnPat{{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}};
  Pattern bkPat{};
  Pattern fillPat{{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}};
  RGBColor fore{0, 0, 0};
  RGBColor back{0xFFFF, 0xFFFF, 0xFFFF};
  short txFont = 0;
  // Makes the first text name its font even when that is font 0, which equals the starting value
  // and would otherwise go unwritten.
  bool fontNamed = false;
  short txSize = 0;
  Style txFace = 0;
  short txMode = srcOr;
  uint16_t fraction = 0;
  Point ovSize;
  RgnHandle clip = nullptr;  // null: the wide-open clip
};

namespace {

bool AllBlack(const Pattern& p) {
  for (uint8_t b : p.pat)
    if (b != 0xFF) return false;
  return true;
}

// The constructor dereferences port->openPicture, so callers test Recorder or PenRecorder first.
// An Emitter refers to the recorder's own bytes and must not outlive it.
class Emitter {
 public:
  explicit Emitter(GrafPtr port) : port_(port), rec_(*port->openPicture), w_(rec_.bytes) {
    // How far the port's origin has moved since opening; it is added to the coordinates written.
    // With origin h 10 at opening and 30 now, delta_.h is 20 and a local h of 5 is written as 25.
    delta_ = Point{int16_t(port->origin.v - rec_.originAtOpen.v),
                   int16_t(port->origin.h - rec_.originAtOpen.h)};
  }

  void Op(uint16_t op) {
    // Opcodes must start at even offsets, where the reader looks for them. Data of odd length,
    // such as text of 4 letters with its count byte, gets its pad byte only when the next opcode
    // comes.
    if (rec_.bytes.size() & 1) w_.U8(0);
    w_.U16(op);
  }
  void Pt(Point p) { w_.S16(int16_t(p.v + delta_.v)), w_.S16(int16_t(p.h + delta_.h)); }
  void R(const Rect& r) {
    w_.S16(int16_t(r.top + delta_.v)), w_.S16(int16_t(r.left + delta_.h));
    w_.S16(int16_t(r.bottom + delta_.v)), w_.S16(int16_t(r.right + delta_.h));
  }
  void Pat(const Pattern& p) { w_.Bytes(p.pat, 8); }
  void RGB(const RGBColor& c) { w_.U16(c.red), w_.U16(c.green), w_.U16(c.blue); }
  void Rgn(RgnHandle rgn) {
    // The shift is made on a copy because the region belongs to the caller or the port and must
    // keep its place.
    RgnHandle moved = NewRgn();
    CopyRgn(rgn, moved);
    OffsetRgn(moved, delta_.h, delta_.v);
    WriteRegion(w_, moved);
    DisposeRgn(moved);
  }
  be::Writer& w() { return w_; }

  // The clip and colours every call draws with.
  void Common() {
    SyncClip();
    // The assignment inside the write keeps the remembered colour and the bytes in step. The pen,
    // pattern and text states below follow the same scheme.
    if (!(rec_.fore == port_->fore)) Op(kRGBFgCol), RGB(rec_.fore = port_->fore);
    if (!(rec_.back == port_->back)) Op(kRGBBkCol), RGB(rec_.back = port_->back);
  }
  void Pen() {
    if (!(rec_.pnSize == port_->pen.pnSize))
      Op(kPnSize), w_.S16(port_->pen.pnSize.v), w_.S16(port_->pen.pnSize.h);
    rec_.pnSize = port_->pen.pnSize;
    if (rec_.pnMode != port_->pen.pnMode) Op(kPnMode), w_.S16(rec_.pnMode = port_->pen.pnMode);
    if (!(rec_.pnPat == port_->pen.pnPat)) Op(kPnPat), Pat(rec_.pnPat = port_->pen.pnPat);
  }
  void Back() {
    if (!(rec_.bkPat == port_->backPat)) Op(kBkPat), Pat(rec_.bkPat = port_->backPat);
  }
  void Fill(const Pattern& pat) {
    if (!(rec_.fillPat == pat)) Op(kFillPat), Pat(rec_.fillPat = pat);
  }
  void ForVerb(PicVerb verb, const Pattern* fillPat) {
    Common();
    if (verb == PicVerb::frame || verb == PicVerb::paint) Pen();
    // Invert needs nothing beyond the common state. A fill with an all-0xFF pattern leaves the
    // background pattern out; other fills write it before their own pattern.
    if (verb == PicVerb::erase || (verb == PicVerb::fill && fillPat && !AllBlack(*fillPat))) Back();
    if (verb == PicVerb::fill && fillPat) Fill(*fillPat);
  }
  void Text(uint16_t fraction) {
    Common();
    if (rec_.txFont != port_->txFont || !rec_.fontNamed) {
      Str255 name;
      GetFontName(port_->txFont, name);
      // The length counts the id (2), the length byte (1) and the letters, so a six-letter name
      // gives 9, the same count FontNameOp in the reader expects.
      Op(kFontName), w_.U16(uint16_t(3 + name[0])), w_.S16(port_->txFont),
          w_.Bytes(name, size_t(name[0]) + 1);
      Op(kTxFont), w_.S16(rec_.txFont = port_->txFont);
      rec_.fontNamed = true;
    }
    if (rec_.txSize != port_->txSize) Op(kTxSize), w_.S16(rec_.txSize = port_->txSize);
    if (rec_.txFace != port_->txFace) Op(kTxFace), w_.U8(rec_.txFace = port_->txFace);
    if (rec_.txMode != port_->txMode) Op(kTxMode), w_.S16(rec_.txMode = port_->txMode);
    if (rec_.fraction != fraction) Op(kPnLocHFrac), w_.U16(rec_.fraction = fraction);
  }
  void OvalSize(short ow, short oh) {
    // A Point lists v before h, so the oval's height goes first, both here and in the opcode.
    Point size{oh, ow};
    if (!(rec_.ovSize == size)) Op(kOvSize), w_.S16(oh), w_.S16(ow);
    rec_.ovSize = size;
  }

 private:
  void SyncClip() {
    // The clip is compared in the picture's coordinates, so a moved origin can require a new clip
    // opcode even when the port's clip has not been touched.
    RgnHandle now = NewRgn();
    CopyRgn(port_->clip, now);
    OffsetRgn(now, delta_.h, delta_.v);
    RgnHandle wide = NewRgn();
    SetRectRgn(wide, -32767, -32767, 32767, 32767);
    RgnHandle was = rec_.clip ? rec_.clip : wide;
    if (!EqualRgn(now, was)) {
      Op(kClip);
      WriteRegion(w_, now);
      DisposeRgn(rec_.clip);
      // The recorder now owns the region. Clearing the local keeps the DisposeRgn below from
      // freeing it.
      rec_.clip = now;
      now = nullptr;
    }
    DisposeRgn(now);
    DisposeRgn(wide);
  }

  GrafPtr port_;
  PictureRecorder& rec_;
  be::Writer w_;
  Point delta_;
};

void WriteColorTable(be::Writer& w, PixMapHandle pm, short depth) {
  CTabHandle own = GetPixMapCTable(pm);
  CTabHandle table = own ? own : GetCTable(depth);
  // The table may be longer than the depth can use, so at 2 bits no more than 4 entries are
  // written. The count goes out less one.
  int n = std::min(CTabEntryCount(table), 1 << depth);
  w.U32(table ? uint32_t((**table).ctSeed) : 0);
  w.U16(0);
  w.S16(int16_t(n - 1));
  for (int i = 0; i < n; ++i) {
    // Flags are written as 0, which makes the reader take this value as the entry's index, so it
    // has to be i.
    w.S16(int16_t(i));
    w.U16((**table).ctTable[i].rgb.red), w.U16((**table).ctTable[i].rgb.green),
        w.U16((**table).ctTable[i].rgb.blue);
  }
  if (!own) DisposeCTable(table);
}

// ReadRow chooses the count's width by the same limit of 250, so the two must change together. A
// row of 250 bytes packed as two literal stretches takes 252, which still fits one byte.
void WriteRowCount(be::Writer& w, int rowBytes, size_t n) {
  if (rowBytes > 250)
    w.U16(uint16_t(n));
  else
    w.U8(uint8_t(n));
}

// The pixels of srcRect: indexed ones as they are, 16 and 32 bits as R, G, B planes.
void WritePixMapOp(Emitter& e, PixMapHandle src, const Rect& srcRect, const Rect& dstRect,
                   short mode, RgnHandle mask) {
  PixelCodec codec(src);
  Rect bounds;
  GetPixBounds(src, &bounds);
  bool direct = codec.depth() >= 16;
  // 16-bit sources are widened to 32 here, so the direct rows have a single layout.
  short depth = direct ? 32 : codec.depth();
  int w = srcRect.right - srcRect.left, h = srcRect.bottom - srcRect.top;
  // At 1 bit, 17 pixels give (17 + 15) / 16 * 2 = 4 bytes, and 16 pixels give 2.
  int rowBytes = direct ? 4 * w : (w * depth + 15) / 16 * 2;  // rows of pictures are whole words
  short packType = direct ? (rowBytes < 8 ? 1 : 4) : 0;
  e.Op(direct ? (mask ? kDirectBitsRgn : kDirectBitsRect) : (mask ? kPackBitsRgn : kPackBitsRect));
  be::Writer& out = e.w();
  if (direct) out.U32(0xFF);
  out.U16(uint16_t(rowBytes | 0x8000));
  out.S16(0), out.S16(0), out.S16(int16_t(h)), out.S16(int16_t(w));  // the copied part's own bounds
  out.S16(0), out.S16(packType), out.S32(0), out.S32(72 << 16), out.S32(72 << 16);
  out.S16(direct ? kRGBDirectPixelType : kIndexedPixelType), out.S16(depth);
  out.S16(direct ? 3 : 1), out.S16(direct ? 8 : depth);
  out.U32(0), out.U32(0), out.U32(0);
  if (!direct) WriteColorTable(out, src, depth);
  Rect own{0, 0, int16_t(h), int16_t(w)};
  out.S16(own.top), out.S16(own.left), out.S16(own.bottom), out.S16(own.right);
  // Only dstRect is shifted by the origin, since it lies in the port. The source rectangle is
  // written from 0, 0 because just the copied part is stored. Rectangles, mode, mask and rows must
  // keep the order in which BitsOp reads them.
  e.R(dstRect);
  out.S16(mode);
  if (mask) e.Rgn(mask);

  auto value = [&](int x, int y) -> uint32_t {  // pixels outside the source read as white
    // srcRect is in the pixel map's coordinates, whose bounds need not start at 0. With
    // bounds.left 5 and srcRect.left 8, the first column written is column 3 of the source.
    int sx = srcRect.left + x - bounds.left, sy = srcRect.top + y - bounds.top;
    bool inside = codec.ok() && sx >= 0 && sy >= 0 && sx < codec.width() && sy < codec.height();
    if (direct) return inside ? codec.Get(sx, sy) & 0xFFFFFF : 0xFFFFFF;
    return inside ? codec.GetValue(sx, sy) : 0;
  };
  std::vector<uint8_t> row, packed;
  for (int y = 0; y < h; ++y) {
    if (direct) {
      // Unpacked rows keep 4 bytes for a pixel with the first left at 0, packed ones hold three
      // planes of w bytes. Equal bytes lie closer together in planes, which suits PackBits.
      row.assign(packType == 1 ? size_t(rowBytes) : size_t(3) * w, 0);
      for (int x = 0; x < w; ++x) {
        uint32_t p = value(x, y);
        for (int c = 0; c < 3; ++c) {
          // For 0x336699 this gives 0x33, 0x66 and 0x99 as c goes from 0 to 2.
          uint8_t byte = uint8_t(p >> (16 - 8 * c));
          if (packType == 1)
            row[size_t(4 * x + 1 + c)] = byte;
          else
            row[size_t(c) * w + x] = byte;
        }
      }
    } else {
      row.assign(size_t(rowBytes), 0);
      for (int x = 0; x < w; ++x) {
        // At depth 2, pixel 5 starts at bit 10, which is byte 1 with a shift of 8 - 2 - 2 = 4. The
        // leftmost pixel takes the highest bits, and the zeroed row lets the values be combined
        // with OR.
        int bit = x * depth;
        row[size_t(bit >> 3)] |= uint8_t(value(x, y) << (8 - depth - (bit & 7)));
      }
    }
    // Rows this short carry no count, which matches the reader's unpacked path.
    if (rowBytes < 8 || packType == 1) {
      out.Bytes(row.data(), row.size());
      continue;
    }
    packed.clear();
    PackRow(row.data(), row.size(), &packed);
    WriteRowCount(out, rowBytes, packed.size());
    out.Bytes(packed.data(), packed.size());
  }
}

PictureRecorder* Recorder(GrafPtr port) { return port ? port->openPicture : nullptr; }

// Pen drawing is recorded only where it would show: not while the pen is hidden beyond the
// picture's own hiding, nor while a polygon or region is being gathered.
PictureRecorder* PenRecorder(GrafPtr port) {
  PictureRecorder* rec = Recorder(port);
  return rec && port->penHidden <= 1 && !port->openPoly && !port->openRgn ? rec : nullptr;
}

// A rectangle or an oval: the verb's pen or fill state, then the verb's opcode of the family
// starting at `frameOp` with the shape's rectangle.
void RecordRectShape(GrafPtr port, PicVerb verb, uint16_t frameOp, const Rect& r,
                     const Pattern* fillPat) {
  if (!PenRecorder(port)) return;
  Emitter e(port);
  // The state goes out before the shape's opcode, because a reader draws as soon as it meets the
  // shape.
  e.ForVerb(verb, fillPat);
  e.Op(uint16_t(frameOp + int(verb))), e.R(r);
}

}  // namespace

// ---- Opening and closing -------------------------------------------------------------------

PicHandle OpenCPicture(const OpenCPicParams* params) {
  GrafPtr port = CurrentPort();
  // A port records one picture at a time, so a second opening gets null and leaves the first
  // undisturbed.
  if (!port || port->openPicture || !params) return nullptr;
  // The caller gets this empty handle at once; it has no content until ClosePicture.
  auto picture = reinterpret_cast<PicHandle>(NewHandle(0));
  if (!picture) return nullptr;
  auto* rec = new PictureRecorder;
  rec->picture = picture;
  rec->originAtOpen = port->origin;
  be::Writer w(rec->bytes);
  const Rect& f = params->srcRect;
  // A placeholder for the size, which ClosePicture fills in when the length is known.
  w.U16(0);
  w.S16(f.top), w.S16(f.left), w.S16(f.bottom), w.S16(f.right);
  w.U16(kVersion), w.U16(0x02FF);
  // Version -2 is what makes LongOp accept the two resolutions. With the frame and the closing
  // zero the data comes to 24 bytes, the length the reader steps over.
  w.U16(kHeaderOp), w.S16(-2), w.S16(0), w.S32(params->hRes), w.S32(params->vRes);
  w.S16(f.top), w.S16(f.left), w.S16(f.bottom), w.S16(f.right);
  w.S32(0);
  port->openPicture = rec;
  ++port->penHidden;  // a port records instead of drawing
  return picture;
}

PicHandle OpenPicture(const Rect* picFrame) {
  if (!picFrame) return nullptr;
  OpenCPicParams params;
  params.srcRect = *picFrame;
  return OpenCPicture(&params);
}

void ClosePicture() {
  GrafPtr port = CurrentPort();
  PictureRecorder* rec = Recorder(port);
  if (!rec) return;
  port->openPicture = nullptr;
  --port->penHidden;
  // The end opcode is written without an Emitter, so its even offset has to be secured here.
  if (rec->bytes.size() & 1) rec->bytes.push_back(0);
  be::Writer w(rec->bytes);
  w.U16(kOpEndPic);
  // The field holds just the low 16 bits: a picture of 70000 bytes stores 4464. The full length is
  // that of the handle.
  be::PutU16(rec->bytes.data(), uint16_t(rec->bytes.size()));
  Handle h = reinterpret_cast<Handle>(rec->picture);
  SetHandleSize(h, Size(rec->bytes.size()));
  // Resizing may move the block, so *h is read only afterwards. If memory ran out, nothing is
  // copied.
  if (MemError() == noErr) std::copy(rec->bytes.begin(), rec->bytes.end(), *h);
  DisposeRgn(rec->clip);
  delete rec;
}

void DropPortPicture(GrafPtr port) {
  if (PictureRecorder* rec = Recorder(port)) {
    DisposeRgn(rec->clip);
    delete rec;
    port->openPicture = nullptr;
  }
}

bool PortRecordsPicture(GrafPtr port) { return Recorder(port) != nullptr; }

void KillPicture(PicHandle picture) { DisposeHandle(reinterpret_cast<Handle>(picture)); }

// ---- Drawing calls -------------------------------------------------------------------------

void PicComment(short kind, short dataSize, Handle data) {
  GrafPtr port = CurrentPort();
  if (!port) return;
  // The smaller of dataSize and the handle's real size counts, so a dataSize too large cannot read
  // past the block. Null data or a size of 0 or less gives 0.
  size_t n =
      data && dataSize > 0 ? std::min<size_t>(size_t(dataSize), size_t(GetHandleSize(data))) : 0;
  // With no picture open the comment is obeyed at once; otherwise it is only written down. A
  // hidden pen makes no difference to it.
  if (!Recorder(port)) {
    ObeyPicComment(port, kind, n ? reinterpret_cast<const uint8_t*>(*data) : nullptr, n);
    return;
  }
  Emitter e(port);
  if (n == 0) {
    e.Op(kShortComment), e.w().S16(kind);
    return;
  }
  e.Op(kLongComment), e.w().S16(kind), e.w().U16(uint16_t(n));
  e.w().Bytes(*data, n);
}

void PictRecordLine(GrafPtr port, Point from, Point to) {
  if (!PenRecorder(port)) return;
  Emitter e(port);
  e.Common();
  e.Pen();
  e.Op(kLine), e.Pt(from), e.Pt(to);
}

void PictRecordRect(GrafPtr port, PicVerb verb, const Rect& r, const Pattern* fillPat) {
  RecordRectShape(port, verb, kFrameRect, r, fillPat);
}

void PictRecordRoundRect(GrafPtr port, PicVerb verb, const Rect& r, short ow, short oh,
                         const Pattern* fillPat) {
  if (!PenRecorder(port)) return;
  Emitter e(port);
  e.ForVerb(verb, fillPat);
  // The round rectangle opcode carries only its rectangle, so the corner size has to be set
  // beforehand.
  e.OvalSize(ow, oh);
  e.Op(uint16_t(kFrameRRect + int(verb))), e.R(r);
}

void PictRecordOval(GrafPtr port, PicVerb verb, const Rect& r, const Pattern* fillPat) {
  RecordRectShape(port, verb, kFrameOval, r, fillPat);
}

void PictRecordArc(GrafPtr port, PicVerb verb, const Rect& r, short start, short arc,
                   const Pattern* fillPat) {
  if (!PenRecorder(port)) return;
  Emitter e(port);
  e.ForVerb(verb, fillPat);
  // The angles follow the rectangle in the order ShapeOp reads them, start first.
  e.Op(uint16_t(kFrameArc + int(verb))), e.R(r), e.w().S16(start), e.w().S16(arc);
}

void PictRecordPoly(GrafPtr port, PicVerb verb, PolyHandle poly, const Pattern* fillPat) {
  int n = PolyPointCount(poly);
  if (!PenRecorder(port) || n == 0) return;
  Emitter e(port);
  e.ForVerb(verb, fillPat);
  e.Op(uint16_t(kFramePoly + int(verb)));
  // The size includes itself (2) and the bounding box (8), so five points give 30.
  e.w().U16(uint16_t(10 + 4 * n));
  e.R((**poly).polyBBox);
  for (int i = 0; i < n; ++i) e.Pt((**poly).polyPoints[i]);
}

void PictRecordRgn(GrafPtr port, PicVerb verb, RgnHandle rgn, const Pattern* fillPat) {
  if (!PenRecorder(port) || !rgn) return;
  Emitter e(port);
  e.ForVerb(verb, fillPat);
  e.Op(uint16_t(kFrameRgn + int(verb)));
  e.Rgn(rgn);
}

void PictRecordText(GrafPtr port, const uint8_t* text, int count) {
  if (!PenRecorder(port) || count <= 0) return;
  // The pen's place is split into whole pixels and a 16-bit fraction: 12.25 gives 12 and 0.25 *
  // 65536 = 16384.
  double x = port->pen.pnLoc.h + port->penFraction;
  double whole = std::floor(x);
  Emitter e(port);
  e.Text(uint16_t(std::lround((x - whole) * 65536) & 0xFFFF));
  // A text of 600 bytes is written as 255, 255 and 90. Each piece starts at the first one's place
  // plus the width of the text before it, so it does not depend on the reader's measuring.
  for (int done = 0; done < count;
       done += 255) {  // the count is one byte: long text goes in pieces
    int n = std::min(255, count - done);
    Point loc{port->pen.pnLoc.v, int16_t(whole + (done ? TextWidth(text, 0, short(done)) : 0))};
    e.Op(kLongText), e.Pt(loc), e.w().U8(uint8_t(n));
    e.w().Bytes(text + done, size_t(n));
  }
}

void PictRecordBits(GrafPtr port, PixMapHandle src, const Rect& srcRect, const Rect& dstRect,
                    short mode, RgnHandle maskRgn) {
  // This asks for an open picture only, so unlike pen drawing, bits are recorded even while the
  // pen is hidden or a polygon is being gathered. An empty source rectangle records nothing.
  if (!Recorder(port) || srcRect.left >= srcRect.right || srcRect.top >= srcRect.bottom) return;
  Emitter e(port);
  // Copying bits uses the clip and the two colours but no pen or pattern, so those stay unwritten.
  e.Common();
  WritePixMapOp(e, src, srcRect, dstRect, mode, maskRgn);
}
