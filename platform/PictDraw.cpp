// Pictures replayed into ports, pictures from bytes and files, and what a picture holds.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <set>

#include "platform/BigEndian.h"
#include "platform/FileIO.h"
#include "platform/PictReader.h"
#include "platform/Pictures.h"
#include "platform/PixMapPrivate.h"
#include "platform/PortImpl.h"

namespace {

// Far-off coordinates stop at the edge of the coordinate plane instead of wrapping into view.
short Saturate(double v) {
  if (!(v >= -32768.0)) return -32768;  // NaN too
  // The bound is tested before the cast because converting a double outside the range of short is
  // undefined; 40000.0 gives 32767. The cast drops a fraction toward zero, so callers floor or
  // round first.
  return v >= 32767.0 ? short(32767) : short(v);
}

// Points into the handle's own block, so the result must not be kept once the handle is resized or
// disposed of.
const uint8_t* BytesOf(PicHandle picture) { return reinterpret_cast<const uint8_t*>(*picture); }
size_t SizeOf(PicHandle picture) {
  return size_t(GetHandleSize(reinterpret_cast<Handle>(picture)));
}

// The port's drawing settings, put back after a picture has used them.
class SavedPortState {
 public:
  // The clip is copied into a region of its own, because the picture's clip calls change the
  // contents of the port's region and a saved handle would change with them.
  explicit SavedPortState(GrafPtr port) : port_(port), clip_(NewRgn()) {
    pen_ = port->pen, backPat_ = port->backPat, fore_ = port->fore, back_ = port->back;
    txFont_ = port->txFont, txSize_ = port->txSize, txFace_ = port->txFace, txMode_ = port->txMode;
    penFraction_ = port->penFraction;
    turnCentre_ = port->turnCentre, turnDegrees_ = port->turnDegrees, turned_ = port->turned;
    turnScale_ = port->turnScale;
    CopyRgn(port->clip, clip_);
  }
  ~SavedPortState() {
    port_->pen = pen_, port_->backPat = backPat_, port_->fore = fore_, port_->back = back_;
    port_->txFont = txFont_, port_->txSize = txSize_, port_->txFace = txFace_,
    port_->txMode = txMode_;
    port_->penFraction = penFraction_;
    // A picture's rotation comments turn only its own drawing, even when it never ends a turn.
    port_->turnCentre = turnCentre_, port_->turnDegrees = turnDegrees_, port_->turned = turned_;
    port_->turnScale = turnScale_;
    // Copies into the region the port already holds, so its handle stays the same. ApplyPortClip
    // has to follow, as the copy alone only changes the region's contents.
    CopyRgn(clip_, port_->clip);
    ApplyPortClip(port_);
    DisposeRgn(clip_);
  }
  RgnHandle clip() const { return clip_; }

 private:
  GrafPtr port_;
  RgnHandle clip_;
  PenState pen_;
  Pattern backPat_;
  RGBColor fore_, back_;
  short txFont_, txSize_, txMode_;
  Style txFace_;
  double penFraction_;
  Point turnCentre_;
  short turnDegrees_;
  double turnScale_;
  bool turned_;
};

// Draws each call through the port's own calls, mapped from the frame to the destination.
class DrawHandler : public PictHandler {
 public:
  // Resets the drawing settings so that a picture looks the same whatever the caller had set. The
  // SavedPortState must be made first, or these defaults would be what it saves. PenNormal and the
  // other calls act on the current port, so port must be the current one.
  DrawHandler(GrafPtr port, const Rect& dst, RgnHandle baseClip)
      : port_(port), dst_(dst), baseClip_(baseClip) {
    PenNormal();
    port_->backPat = Pattern{};
    port_->fore = RGBColor{0, 0, 0};
    port_->back = RGBColor{0xFFFF, 0xFFFF, 0xFFFF};
    port_->txFont = 0, port_->txSize = 0, port_->txFace = 0, port_->txMode = srcOr;
    for (uint8_t& b : fillPat_.pat) b = 0xFF;
  }

  void Frame(const Rect& frame, short, Fixed, Fixed) override {
    frame_ = frame;
    // Destination size over frame size, separately for each axis: a frame 100 wide drawn into 250
    // gives sx_ 2.5. These values have to be in place before anything is mapped.
    sx_ = double(dst_.right - dst_.left) / (frame.right - frame.left);
    sy_ = double(dst_.bottom - dst_.top) / (frame.bottom - frame.top);
  }
  void Clip(RgnHandle rgn) override {
    // Under a PostScript transform the picture's own clip would not move with its drawing;
    // the PostScript clip path placed around it bounds it instead.
    if (HasPostScriptTransform(port_)) return;
    // Intersecting with the caller's clip means a picture can narrow the area it draws in but not
    // widen it.
    RgnHandle mapped = Map(rgn);
    SectRgn(mapped, baseClip_, mapped);
    SetClip(mapped);
    DisposeRgn(mapped);
  }
  void PenSize(Point size) override { ::PenSize(Length(size.h, sx_), Length(size.v, sy_)); }
  void PenMode(short mode) override { ::PenMode(mode); }
  void PenPat(const Pattern& pat) override { ::PenPat(&pat); }
  void BackPat(const Pattern& pat) override { ::BackPat(&pat); }
  void FillPat(const Pattern& pat) override { fillPat_ = pat; }
  // Offsets add up over the picture, wrapping at 16 bits. X and Y subtract the sum before scaling,
  // so a dh of 10 moves later drawing 10 frame units to the left.
  void Origin(short dh, short dv) override {
    shift_.h = int16_t(shift_.h + dh), shift_.v = int16_t(shift_.v + dv);
  }
  void TextFont(short font) override { ::TextFont(font); }
  void TextFace(Style face) override { ::TextFace(face); }
  void TextMode(short mode) override { ::TextMode(mode); }
  // A size of zero or less is taken as 12 before scaling, so that default-sized text grows with
  // the picture too: at a vertical scale of 2 it is drawn at 24.
  void TextSize(short size) override { ::TextSize(Length(size > 0 ? size : 12, sy_)); }
  void ForeColor(const RGBColor& c) override { RGBForeColor(&c); }
  void BackColor(const RGBColor& c) override { RGBBackColor(&c); }
  void Line(Point from, Point to) override {
    Point a = MapPt(from), b = MapPt(to);
    MoveTo(a.h, a.v);
    LineTo(b.h, b.v);
  }
  // Keeps the part of the horizontal position that whole pixels would lose. With both left edges
  // and the shift at 0, loc.h 10, fraction 0x8000 and a scale of 1.5, x is 10.5 * 1.5 = 15.75: the
  // pen goes to 15 and penFraction gets 0.75.
  void Text(Point loc, uint16_t fraction, const uint8_t* text, int count) override {
    double x = dst_.left + (loc.h - shift_.h - frame_.left + fraction / 65536.0) * sx_;
    Point at = MapPt(loc);
    MoveTo(Saturate(std::floor(x)), at.v);
    port_->penFraction = x - std::floor(x);
    DrawText(text, 0, short(count));
  }
  void RectOp(PicVerb verb, const Rect& r) override {
    Rect m = MapRect(r);
    switch (verb) {
      case PicVerb::frame: FrameRect(&m); break;
      case PicVerb::paint: PaintRect(&m); break;
      case PicVerb::erase: EraseRect(&m); break;
      case PicVerb::invert: InvertRect(&m); break;
      case PicVerb::fill: FillRect(&m, &fillPat_); break;
    }
  }
  void RoundRectOp(PicVerb verb, const Rect& r, Point ovalSize) override {
    Rect m = MapRect(r);
    short ow = Length(ovalSize.h, sx_), oh = Length(ovalSize.v, sy_);
    switch (verb) {
      case PicVerb::frame: FrameRoundRect(&m, ow, oh); break;
      case PicVerb::paint: PaintRoundRect(&m, ow, oh); break;
      case PicVerb::erase: EraseRoundRect(&m, ow, oh); break;
      case PicVerb::invert: InvertRoundRect(&m, ow, oh); break;
      case PicVerb::fill: FillRoundRect(&m, ow, oh, &fillPat_); break;
    }
  }
  void OvalOp(PicVerb verb, const Rect& r) override {
    Rect m = MapRect(r);
    switch (verb) {
      case PicVerb::frame: FrameOval(&m); break;
      case PicVerb::paint: PaintOval(&m); break;
      case PicVerb::erase: EraseOval(&m); break;
      case PicVerb::invert: InvertOval(&m); break;
      case PicVerb::fill: FillOval(&m, &fillPat_); break;
    }
  }
  void ArcOp(PicVerb verb, const Rect& r, short start, short arc) override {
    Rect m = MapRect(r);
    switch (verb) {
      case PicVerb::frame: FrameArc(&m, start, arc); break;
      case PicVerb::paint: PaintArc(&m, start, arc); break;
      case PicVerb::erase: EraseArc(&m, start, arc); break;
      case PicVerb::invert: InvertArc(&m, start, arc); break;
      case PicVerb::fill: FillArc(&m, start, arc, &fillPat_); break;
    }
  }
  void PolyOp(PicVerb verb, const std::vector<Point>& points) override {
    if (points.empty()) return;
    // Two bytes of size, eight of bounding box and four for each point, so a triangle takes 22.
    // The allocation is never smaller than the Polygon type, as the block is accessed through a
    // reference to one.
    Size bytes = Size(10 + 4 * points.size());
    auto poly =
        reinterpret_cast<PolyHandle>(NewHandleClear(std::max<Size>(bytes, sizeof(Polygon))));
    if (!poly) return;
    Polygon& pg = **poly;
    pg.polySize = short(bytes);
    Point first = MapPt(points[0]);
    // The box starts at the first mapped point; starting from a zero rectangle would stretch it to
    // the origin.
    pg.polyBBox = Rect{first.v, first.h, first.v, first.h};
    for (size_t i = 0; i < points.size(); ++i) {
      Point p = MapPt(points[i]);
      pg.polyPoints[i] = p;
      pg.polyBBox = Rect{std::min(pg.polyBBox.top, p.v), std::min(pg.polyBBox.left, p.h),
                         std::max(pg.polyBBox.bottom, p.v), std::max(pg.polyBBox.right, p.h)};
    }
    switch (verb) {
      case PicVerb::frame: FramePoly(poly); break;
      case PicVerb::paint: PaintPoly(poly); break;
      case PicVerb::erase: ErasePoly(poly); break;
      case PicVerb::invert: InvertPoly(poly); break;
      case PicVerb::fill: FillPoly(poly, &fillPat_); break;
    }
    DisposeHandle(reinterpret_cast<Handle>(poly));
  }
  // Map makes a new region each time, which has to be disposed of here after drawing.
  void RgnOp(PicVerb verb, RgnHandle rgn) override {
    RgnHandle m = Map(rgn);
    switch (verb) {
      case PicVerb::frame: FrameRgn(m); break;
      case PicVerb::paint: PaintRgn(m); break;
      case PicVerb::erase: EraseRgn(m); break;
      case PicVerb::invert: InvertRgn(m); break;
      case PicVerb::fill: FillRgn(m, &fillPat_); break;
    }
    DisposeRgn(m);
  }
  void Bits(PixMapHandle pm, const Rect& srcRect, const Rect& dstRect, short mode,
            RgnHandle mask) override {
    // The destination and the mask lie in the picture's frame and are mapped; srcRect stays as it
    // is because it is in the pixel map's own coordinates.
    Rect m = MapRect(dstRect);
    RgnHandle mappedMask = mask ? Map(mask) : nullptr;
    CopyBits(pm, port_, &srcRect, &m, mode, mappedMask);
    DisposeRgn(mappedMask);
  }
  // PicComment takes a handle, so the data is copied into a temporary one. An empty comment is
  // passed on with a null handle, while one that cannot be copied is dropped and the drawing goes
  // on.
  void Comment(short kind, const uint8_t* data, int size) override {
    Handle h = nullptr;
    if (size > 0 && PtrToHand(data, &h, size) != noErr) return;
    PicComment(kind, short(size), h);
    DisposeHandle(h);
  }

 private:
  // Anything positive stays at least 1, so thin pens and small text do not vanish in a reduced
  // picture: 1 at a scale of 0.25 rounds to 0 and becomes 1. Zero and negative lengths pass
  // through unscaled.
  static short Length(int n, double scale) {
    if (n <= 0) return short(n);
    return std::max<short>(1, Saturate(std::round(n * scale)));
  }
  // Floors, so negative and positive positions move the same way and shapes that share an edge
  // still share it once scaled. The small addition rescues products that fall just short of a
  // whole number: with a 49-wide frame drawn 1 wide, 49 * (1.0 / 49) comes out just under 1 and
  // would floor to 0, leaving a full-width rectangle empty.
  short X(int x) const {
    return Saturate(dst_.left + std::floor((x - shift_.h - frame_.left) * sx_ + 1e-9));
  }
  short Y(int y) const {
    return Saturate(dst_.top + std::floor((y - shift_.v - frame_.top) * sy_ + 1e-9));
  }
  Point MapPt(Point p) const { return Point{Y(p.v), X(p.h)}; }
  Rect MapRect(const Rect& r) const { return Rect{Y(r.top), X(r.left), Y(r.bottom), X(r.right)}; }
  // Maps the region one rectangle at a time and leaves out those that shrink to nothing. The
  // caller must dispose of the result.
  RgnHandle Map(RgnHandle rgn) const {
    std::vector<cairo_rectangle_int_t> rects;
    for (int i = 0, n = CountRgnRects(rgn); i < n; ++i) {
      Rect m = MapRect(GetRgnRect(rgn, i));
      if (m.left < m.right && m.top < m.bottom)
        rects.push_back({m.left, m.top, m.right - m.left, m.bottom - m.top});
    }
    RgnHandle out = NewRgn();
    SetRgnCairo(out, cairo_region_create_rectangles(rects.data(), int(rects.size())));
    return out;
  }

  GrafPtr port_;
  Rect dst_;
  // Borrowed from the SavedPortState, which must outlive this handler and disposes of the region
  // itself.
  RgnHandle baseClip_;
  Rect frame_{0, 0, 1, 1};
  double sx_ = 1, sy_ = 1;
  Point shift_;
  Pattern fillPat_;
};

// Counts the calls, the colours they put down and the deepest pixel map.
class InfoHandler : public PictHandler {
 public:
  // Writes its counts straight into info during the walk, so info must be cleared beforehand and
  // is partly filled if the walk fails.
  explicit InfoHandler(PictInfo* info) : info_(info) {}

  void Frame(const Rect& frame, short version, Fixed hRes, Fixed vRes) override {
    info_->sourceRect = frame, info_->version = version, info_->hRes = hRes, info_->vRes = vRes;
  }
  void PenPat(const Pattern& pat) override { penMixed_ = Mixed(pat); }
  void FillPat(const Pattern& pat) override { fillMixed_ = Mixed(pat); }
  void ForeColor(const RGBColor& c) override { fore_ = PackARGB(c); }
  void BackColor(const RGBColor& c) override { back_ = PackARGB(c); }
  void Line(Point, Point) override { ++info_->lineCount, Ink(penMixed_); }
  void Text(Point, uint16_t, const uint8_t*, int) override { ++info_->textCount, Add(fore_); }
  void RectOp(PicVerb verb, const Rect&) override { ++info_->rectCount, Verb(verb); }
  void RoundRectOp(PicVerb verb, const Rect&, Point) override { ++info_->rRectCount, Verb(verb); }
  void OvalOp(PicVerb verb, const Rect&) override { ++info_->ovalCount, Verb(verb); }
  void ArcOp(PicVerb verb, const Rect&, short, short) override { ++info_->arcCount, Verb(verb); }
  void PolyOp(PicVerb verb, const std::vector<Point>&) override { ++info_->polyCount, Verb(verb); }
  void RgnOp(PicVerb verb, RgnHandle) override { ++info_->regionCount, Verb(verb); }
  void Bits(PixMapHandle pm, const Rect&, const Rect&, short, RgnHandle) override {
    // A depth of 1 counts as a bit map and anything deeper as a pixel map. Every pixel of the map
    // adds its colour, including those outside the source rectangle, which is ignored here.
    PixelCodec codec(pm);
    ++(codec.depth() == 1 ? info_->bitMapCount : info_->pixMapCount);
    info_->depth = std::max(info_->depth, codec.depth());
    for (int y = 0; y < codec.height(); ++y)
      for (int x = 0; x < codec.width(); ++x) Add(codec.Get(x, y));
  }
  void Comment(short, const uint8_t*, int) override { ++info_->commentCount; }

  const std::vector<uint32_t>& colors() const { return order_; }

 private:
  // Equal bytes are not enough to make a pattern plain: 0xAA repeated eight times has both set and
  // clear bits in each row, so it is mixed and puts down both colours.
  static bool Mixed(const Pattern& p) {
    for (uint8_t b : p.pat)
      if (b != p.pat[0] || (b != 0 && b != 0xFF)) return true;
    return false;
  }
  // The set filters out repeats while the vector keeps the order of first use, which decides the
  // colours that fit when GetPictInfo cuts its table short.
  void Add(uint32_t c) {
    if (seen_.insert(c).second) order_.push_back(c);
  }
  void Ink(bool mixed) {
    Add(fore_);
    if (mixed) Add(back_);
  }
  // Frame and paint use the pen pattern and fill its own one, so the two are tracked apart. Erase
  // puts down the background alone, and invert adds no colour since its result depends on what
  // lies beneath.
  void Verb(PicVerb verb) {
    switch (verb) {
      case PicVerb::frame:
      case PicVerb::paint: Ink(penMixed_); break;
      case PicVerb::fill: Ink(fillMixed_); break;
      case PicVerb::erase: Add(back_); break;
      case PicVerb::invert: break;
    }
  }

  PictInfo* info_;
  // Opaque black on opaque white, for a picture that draws before it sets any colour.
  uint32_t fore_ = 0xFF000000u, back_ = 0xFFFFFFFFu;
  bool penMixed_ = false, fillMixed_ = false;
  std::set<uint32_t> seen_;
  std::vector<uint32_t> order_;
};

}  // namespace

void DrawPicture(PicHandle picture, const Rect* dstRect) {
  GrafPtr port = CurrentPort();
  if (!port || !picture || !*picture || !dstRect || dstRect->left >= dstRect->right ||
      dstRect->top >= dstRect->bottom)
    return;
  // The picture is walked once in full before anything is drawn, so a damaged one leaves the port
  // untouched instead of half painted.
  if (CheckPicture(picture) != noErr) return;
  // Must come before the handler, which resets the port and uses this copy of the clip. Its
  // destructor puts the settings back when the function ends.
  SavedPortState saved(port);
  DrawHandler handler(port, *dstRect, saved.clip());
  WalkPicture(BytesOf(picture), SizeOf(picture), &handler, nullptr);
}

Rect* QDGetPictureBounds(PicHandle picture, Rect* frame) {
  *frame = Rect{};
  // The frame is four 16-bit values behind a two-byte field, hence at least 10 bytes. Anything
  // shorter, or no picture, gives an all-zero rectangle.
  if (picture && *picture && SizeOf(picture) >= 10) {
    const uint8_t* p = BytesOf(picture);
    *frame = Rect{be::GetS16(p + 2), be::GetS16(p + 4), be::GetS16(p + 6), be::GetS16(p + 8)};
  }
  return frame;
}

Size GetPictureSize(PicHandle picture) { return picture && *picture ? Size(SizeOf(picture)) : 0; }

std::vector<uint8_t> PictureBytes(PicHandle picture) {
  if (!picture || !*picture) return {};
  return std::vector<uint8_t>(BytesOf(picture), BytesOf(picture) + SizeOf(picture));
}

// Walks the picture with a plain PictHandler, so that only the walk's own verdict counts. It fills
// in message when there is no picture; otherwise the walk is given it to fill in.
OSErr CheckPicture(PicHandle picture, std::string* message) {
  PictHandler validator;
  if (!picture || !*picture) {
    if (message) *message = "there is no picture";
    return badPictureErr;
  }
  return WalkPicture(BytesOf(picture), SizeOf(picture), &validator, message) ? OSErr(noErr)
                                                                             : OSErr(badPictureErr);
}

OSErr NewPictureFromBytes(const uint8_t* bytes, size_t size, PicHandle* picture,
                          std::string* message) {
  *picture = nullptr;
  PictHandler validator;
  // The bytes are checked before memory is taken, so a handle is only ever made for a picture that
  // can be walked. On every failure the caller's picture stays null.
  if (!WalkPicture(bytes, size, &validator, message)) return badPictureErr;
  Handle h = nullptr;
  // The size is compared first because the cast to Size and the copy rely on it fitting.
  if (size > size_t(INT32_MAX) || PtrToHand(bytes, &h, Size(size)) != noErr) {
    if (message) *message = "no memory for the picture";
    return memFullErr;
  }
  *picture = reinterpret_cast<PicHandle>(h);
  return noErr;
}

OSErr ReadPictFile(const std::string& path, PicHandle* picture, std::string* message) {
  *picture = nullptr;
  std::string name = std::filesystem::path(path).filename().string();
  std::vector<uint8_t> bytes;
  if (OSErr err = fileio::ReadWholeFile(path, &bytes)) {
    if (message) *message = name + ": the file cannot be read";
    return err;
  }
  // A file that ends exactly at the header is refused too, as it has no picture bytes after it.
  // This also keeps the subtraction below from wrapping.
  if (bytes.size() <= kPictFileHeaderBytes) {
    if (message) *message = name + ": the file is too short to hold a picture";
    return badPictureErr;
  }
  // The reason is caught in a string of its own so that the file's name can be put in front of it.
  std::string why;
  OSErr err = NewPictureFromBytes(bytes.data() + kPictFileHeaderBytes,
                                  bytes.size() - kPictFileHeaderBytes, picture, &why);
  if (err != noErr && message) *message = name + ": " + why;
  return err;
}

OSErr WritePictFile(const std::string& path, PicHandle picture) {
  // A picture that fails the check is refused before the file is touched.
  if (CheckPicture(picture) != noErr) return paramErr;
  // Zero-filled at full length, so the header in front of the picture is all zeros; the copy then
  // fills the rest.
  std::vector<uint8_t> bytes(kPictFileHeaderBytes + size_t(SizeOf(picture)), 0);
  std::copy(BytesOf(picture), BytesOf(picture) + SizeOf(picture),
            bytes.begin() + kPictFileHeaderBytes);
  return fileio::WriteWholeFileSafely(path, bytes);
}

OSErr GetPictComments(PicHandle picture, std::vector<PictComment>* comments) {
  struct Collect : PictHandler {
    std::vector<PictComment>* out;
    void Comment(short kind, const uint8_t* data, int size) override {
      out->push_back(PictComment{kind, std::vector<uint8_t>(data, data + size)});
    }
  } collect;
  collect.out = comments;
  // Emptied before the first check, so old entries never survive. Comments collected before a
  // failed walk are not removed, so the result code has to be looked at first.
  comments->clear();
  if (!picture || !*picture) return badPictureErr;
  if (!WalkPicture(BytesOf(picture), SizeOf(picture), &collect, nullptr)) return badPictureErr;
  return noErr;
}

OSErr GetPictInfo(PicHandle picture, PictInfo* info, short verb, short colorsRequested, short,
                  short) {
  *info = PictInfo{};
  if (!picture || !*picture) return badPictureErr;
  InfoHandler handler(info);
  if (!WalkPicture(BytesOf(picture), SizeOf(picture), &handler, nullptr)) return badPictureErr;
  const std::vector<uint32_t>& colors = handler.colors();
  // Counts every distinct colour found, even when the table below holds fewer.
  info->uniqueColors = long(colors.size());
  if (verb & returnColorTable) {
    // The table holds what was asked for or what was found, whichever is less, within 1 to 256.
    // Asking for 16 when 5 were found gives 5 entries, with ctSize 4; a picture without colours
    // still gets one entry, left at the default RGBColor.
    int n = std::clamp<int>(std::min<int>(colorsRequested, int(colors.size())), 1, 256);
    auto table = reinterpret_cast<CTabHandle>(NewHandleClear(kColorTableHeaderBytes + 8 * n));
    if (!table) return memFullErr;
    (**table).ctSeed = GetCTSeed();
    (**table).ctSize = int16_t(n - 1);
    for (int i = 0; i < n; ++i) {
      (**table).ctTable[i].value = int16_t(i);
      (**table).ctTable[i].rgb =
          i < int(colors.size()) ? UnpackARGB(colors[size_t(i)]) : RGBColor{};
    }
    info->theColorTable = table;
  }
  return noErr;
}
