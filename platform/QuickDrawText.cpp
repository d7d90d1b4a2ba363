// Text in the port's font, size, face and mode, through cairo's FreeType fonts.
#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <list>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>

#include "platform/Fonts.h"
#include "platform/InkPlane.h"
#include "platform/MacRoman.h"
#include "platform/PictRecord.h"
#include "platform/PortImpl.h"

namespace {

constexpr short kDefaultSize = 12;
constexpr short kLargestCachedGlyph = 256;  // pixels

// Zero and negative sizes stand for the default. Cache keys use the result, so sizes 0 and 12
// share one entry.
short EffectiveSize(short size) { return size > 0 ? size : kDefaultSize; }

using FontKey = std::tuple<short, short, int, bool>;

// One face for each family and style, kept while the program runs: cairo resolves a face's
// pattern through fontconfig's rules and match (half a millisecond) once, at the first size
// asked for, and makes every later size of it from that. Antialiasing is a scaled font's option.
class FaceCache {
 public:
  ~FaceCache() {
    for (auto& [key, face] : faces_) cairo_font_face_destroy(face);
  }
  cairo_font_face_t* Get(short font, int styleBits) {
    const std::string family = FontFamilyUtf8(font);
    // The map makes a null entry for a new key and the reference fills it in place. The cache
    // keeps ownership, so callers must not destroy the face. Font numbers with the same family
    // name share one.
    cairo_font_face_t*& face = faces_[FaceKey(family, styleBits)];
    if (!face) face = Resolve(family, styleBits);
    return face;
  }

 private:
  using FaceKey = std::pair<std::string, int>;
  static cairo_font_face_t* Resolve(const std::string& family, int styleBits) {
    FcPattern* pat = FcPatternCreate();
    FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pat, FC_WEIGHT, (styleBits & bold) ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pat, FC_SLANT, (styleBits & italic) ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    cairo_font_face_t* face = cairo_ft_font_face_create_for_pattern(pat);
    // The face does not depend on the caller's pattern after creation, so the pattern can go at
    // once.
    FcPatternDestroy(pat);
    return face;
  }
  std::map<FaceKey, cairo_font_face_t*> faces_;
};

cairo_font_face_t* FontFace(short font, int styleBits) {
  static FaceCache faces;
  return faces.Get(font, styleBits);
}

// The caller receives a reference it must release; FontCache does so on eviction and at its end.
cairo_scaled_font_t* MakeScaledFont(const FontKey& key) {
  auto [font, size, styleBits, antialias] = key;
  cairo_font_face_t* fontFace = FontFace(font, styleBits);

  cairo_matrix_t fontMatrix, ctm;
  cairo_matrix_init_scale(&fontMatrix, size, size);
  // With an identity matrix and the size in the font matrix, the metrics come out in pixels.
  cairo_matrix_init_identity(&ctm);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);  // fractional widths
  cairo_font_options_set_antialias(options,
                                   antialias ? CAIRO_ANTIALIAS_GRAY : CAIRO_ANTIALIAS_NONE);
  cairo_scaled_font_t* scaled = cairo_scaled_font_create(fontFace, &fontMatrix, &ctm, options);
  cairo_font_options_destroy(options);
  return scaled;
}

// The fonts in use, the most recently used first. A picture may ask for thousands of sizes,
// so only the last kFontCacheSize stay; a font handed out lives until the next text call
// (a cairo context that holds it keeps its own reference).
class FontCache {
 public:
  ~FontCache() {
    for (auto& [key, font] : fonts_) cairo_scaled_font_destroy(font);
  }
  cairo_scaled_font_t* Get(const FontKey& key) {
    auto it =
        std::find_if(fonts_.begin(), fonts_.end(), [&](const auto& f) { return f.first == key; });
    if (it != fonts_.end()) {
      // Splicing moves the list node without copying it or touching the font, and keeps the fonts
      // least recently asked for at the back.
      fonts_.splice(fonts_.begin(), fonts_, it);
      return fonts_.front().second;
    }
    // The oldest font goes before the new one is added, so the list never exceeds kFontCacheSize.
    // The returned pointer is borrowed, and a later Get may destroy it.
    if (fonts_.size() >= kFontCacheSize) {
      cairo_scaled_font_destroy(fonts_.back().second);
      fonts_.pop_back();
    }
    fonts_.emplace_front(key, MakeScaledFont(key));
    return fonts_.front().second;
  }
  size_t size() const { return fonts_.size(); }

 private:
  std::list<std::pair<FontKey, cairo_scaled_font_t*>> fonts_;
};

FontCache& Fonts() {
  static FontCache cache;
  return cache;
}

cairo_scaled_font_t* ScaledFont(short font, short size, Style face, bool antialias) {
  // Only bold and italic select another face. Underline, outline, shadow and spacing are applied
  // during layout and drawing, so plain and underlined text share one scaled font.
  return Fonts().Get(FontKey(font, EffectiveSize(size), face & (bold | italic), antialias));
}

cairo_scaled_font_t* PortFont(GrafPtr port) {
  return ScaledFont(port->txFont, port->txSize, port->txFace, port->antialias);
}

// Condensed and extended faces take one pixel off or add one to every character.
double ExtraPerChar(Style face) { return (face & extend) ? 1.0 : (face & condense) ? -1.0 : 0.0; }

// Glyphs of Mac Roman text laid out from (x, y), and the distance to the next character.
struct Run {
  // The glyph positions include the starting point, while the advance is measured from it.
  std::vector<cairo_glyph_t> glyphs;
  double advance = 0;
};

Run Layout(GrafPtr port, const uint8_t* text, int count, double x, double y) {
  Run run;
  if (count <= 0) return run;
  cairo_scaled_font_t* font = PortFont(port);
  std::string utf8 =
      MacRomanToUtf8(std::string_view(reinterpret_cast<const char*>(text), size_t(count)));
  cairo_glyph_t* glyphs = nullptr;
  int n = 0;
  // On failure or without glyphs the run stays empty with a zero advance, so the pen does not
  // move. cairo_glyph_free accepts null, so the array can be released either way.
  if (cairo_scaled_font_text_to_glyphs(font, x, y, utf8.data(), int(utf8.size()), &glyphs, &n,
                                       nullptr, nullptr, nullptr) != CAIRO_STATUS_SUCCESS ||
      n == 0) {
    cairo_glyph_free(glyphs);
    return run;
  }
  double extra = ExtraPerChar(port->txFace);
  run.glyphs.assign(glyphs, glyphs + n);
  cairo_glyph_free(glyphs);
  // Each glyph shifts by the extra of all those before it; the last one's own extra is added to
  // the advance.
  for (int i = 0; i < n; ++i) run.glyphs[i].x += i * extra;
  cairo_glyph_t last = run.glyphs.back();
  last.x = 0;
  last.y = 0;
  cairo_text_extents_t ext;
  cairo_scaled_font_glyph_extents(font, &last, 1, &ext);
  // For three characters 6 wide in an extended face from x = 10, the glyphs stand at 10, 17 and
  // 24, and the advance is 24 + 6 + 1 - 10 = 21.
  run.advance = run.glyphs.back().x + ext.x_advance + extra - x;
  return run;
}

// The widths of texts measured in each font, most asked again and again as frames are laid out
// (an address block measures each line at every scale): cairo's shaping costs far more than a
// look-up.
class WidthCache {
 public:
  double Get(GrafPtr port, const uint8_t* text, int count) {
    if (count <= 0) return 0;
    key_.assign(reinterpret_cast<const char*>(text), size_t(count));
    // These are the port fields that Layout's widths depend on; a new dependency there must be
    // added here, or stale widths come back. The whole face is included because condense and
    // extend change the spacing.
    const short head[] = {port->txFont, EffectiveSize(port->txSize), short(port->txFace),
                          short(port->antialias)};
    // The fields have a fixed length and come last, so keys of equal length split at the same
    // place and no text can pass for another's fields.
    key_.append(reinterpret_cast<const char*>(head), sizeof head);
    if (auto found = widths_.find(key_); found != widths_.end()) return found->second;
    // A full cache is emptied at once instead of tracking age; the widths are simply measured
    // again.
    if (widths_.size() >= kMaxWidths) widths_.clear();
    const double width = Layout(port, text, count, 0, 0).advance;
    widths_.emplace(key_, width);
    return width;
  }

 private:
  static constexpr size_t kMaxWidths = 8192;
  std::unordered_map<std::string, double> widths_;
  std::string key_;
};

double MeasureText(GrafPtr port, const uint8_t* text, int count) {
  // A cache for each thread lets the map and the reused key buffer work without a lock.
  thread_local WidthCache widths;
  return widths.Get(port, text, count);
}

// Plain glyphs in one colour on a world without antialiasing may go to its ink plane.
bool ShowRunInPlane(GrafPtr port, const Run& run, cairo_scaled_font_t* font, short mode) {
  // False means that nothing was drawn and ShowRun must carry on by the ordinary way. Styles that
  // need strokes or an underline, turned or PostScript ports and large glyphs are turned away
  // here, and InkPlaneGlyphs may still refuse the rest.
  if (mode != srcOr || port->antialias || port->turned || port->postScript ||
      (port->txFace & (outline | shadow | underline)) ||
      EffectiveSize(port->txSize) > kLargestCachedGlyph)
    return false;
  return InkPlaneGlyphs(port, font, run.glyphs.data(), int(run.glyphs.size()),
                        ImagePixelOf(port->fore));
}

void ShowRun(GrafPtr port, const Run& run, double x, double y) {
  cairo_scaled_font_t* font = PortFont(port);
  // Transparent text is drawn like srcOr and must be picked out first, since the mask keeps just
  // the two low bits that choose among the source modes.
  short mode = port->txMode == transparent ? short(srcOr) : short(port->txMode & 3);
  if (ShowRunInPlane(port, run, font, mode)) return;
  cairo_t* cr = PortCairo(port);
  if (mode == srcXor && port->isImage) {
    std::vector<cairo_glyph_t> glyphs = run.glyphs;
    Pattern black;
    // The winding rule keeps neighbouring glyphs that overlap from cancelling each other inside
    // the path.
    XorPath(
        port,
        [&](cairo_t* m) {
          cairo_set_scaled_font(m, font);
          cairo_glyph_path(m, glyphs.data(), int(glyphs.size()));
        },
        CAIRO_FILL_RULE_WINDING, Ink{*GetQDGlobalsBlack(&black), patXor, false});
    return;
  }
  cairo_font_extents_t fe;
  cairo_scaled_font_extents(font, &fe);
  cairo_save(cr);
  cairo_new_path(cr);
  if (mode == srcCopy) {
    const RGBColor& b = port->back;
    cairo_set_source_rgb(cr, b.red / 65535.0, b.green / 65535.0, b.blue / 65535.0);
    // Copy mode first paints the background behind the text, rounding outwards from the baseline:
    // an ascent of 11.2 and a descent of 2.6 give 12 pixels above and 3 below.
    cairo_rectangle(cr, x, y - std::ceil(fe.ascent), run.advance,
                    std::ceil(fe.ascent) + std::ceil(fe.descent));
    cairo_fill(cr);
  }
  // srcBic writes in the background colour, which removes the text's pixels; the other modes use
  // the foreground. Components scale from 0 to 65535 down to 0 to 1.
  const RGBColor& c = mode == srcBic ? port->back : port->fore;
  cairo_set_source_rgb(cr, c.red / 65535.0, c.green / 65535.0, c.blue / 65535.0);
  cairo_set_scaled_font(cr, font);
  if (port->isImage && !(port->txFace & (outline | shadow)) &&
      EffectiveSize(port->txSize) > kLargestCachedGlyph) {
    // Glyphs this large are filled as outlines: rendered into the glyph cache whole, a
    // picture of many large sizes would take minutes even where they are clipped away.
    cairo_glyph_path(cr, run.glyphs.data(), int(run.glyphs.size()));
    cairo_fill(cr);
  } else if (port->txFace & (outline | shadow)) {
    cairo_set_line_width(cr, 1);
    // The shadow is a second outline one pixel right and down. Restoring drops the shift but not
    // the path, so a single stroke draws both copies.
    if (port->txFace & shadow) {
      cairo_save(cr);
      cairo_translate(cr, 1, 1);
      cairo_glyph_path(cr, run.glyphs.data(), int(run.glyphs.size()));
      cairo_restore(cr);
    }
    cairo_glyph_path(cr, run.glyphs.data(), int(run.glyphs.size()));
    cairo_stroke(cr);
  } else {
    cairo_show_glyphs(cr, run.glyphs.data(), int(run.glyphs.size()));
  }
  if (port->txFace & underline) {
    // The line grows with the text but never falls below one pixel: size 9 gives 1 and size 36
    // gives 3.
    double thickness = std::max(1.0, std::round(EffectiveSize(port->txSize) / 12.0));
    cairo_rectangle(cr, x, y + 1, run.advance, thickness);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

void DrawBytes(const uint8_t* text, int count) {
  GrafPtr port = CurrentPort();
  if (!port || count <= 0) return;
  PictRecordText(port, text, count);
  // Text starts at the exact end of the run before it, not at the rounded pen pixel, so words
  // drawn in pieces do not drift apart.
  double x = port->pen.pnLoc.h + port->penFraction, y = port->pen.pnLoc.v;
  Run run = Layout(port, text, count, x, y);
  // A hidden pen shows nothing, yet the text is still laid out and moves the pen.
  if (!PenIsHidden(port) && !run.glyphs.empty()) ShowRun(port, run, x, y);
  double end = x + run.advance;
  port->pen.pnLoc.h = short(std::lround(end));
  // The remainder may be negative: an end at 57.4 gives pixel 57 and 0.4, and one at 57.6 gives
  // pixel 58 and -0.4.
  port->penFraction = end - port->pen.pnLoc.h;
}

// Text measures of a large size pass 16 bits: they stop at its ends.
short SaturatedShort(double v) { return short(std::clamp(v, -32768.0, 32767.0)); }

short RoundWidth(double w) { return SaturatedShort(std::round(w)); }

}  // namespace

size_t CachedFontCount() { return Fonts().size(); }

void TextFont(short font) {
  if (GrafPtr port = CurrentPort()) port->txFont = font;
}
void TextSize(short size) {
  // The size is stored as given, so GetPortTextSize returns 0 if that was set; EffectiveSize
  // replaces it on use. The setters build no font; the next text call looks one up.
  if (GrafPtr port = CurrentPort()) port->txSize = size;
}
void TextFace(StyleParameter face) {
  if (GrafPtr port = CurrentPort()) port->txFace = Style(face);
}
void TextMode(short mode) {
  if (GrafPtr port = CurrentPort()) port->txMode = mode;
}

short GetPortTextFont(CGrafPtr port) { return port->txFont; }
short GetPortTextSize(CGrafPtr port) { return port->txSize; }
Style GetPortTextFace(CGrafPtr port) { return port->txFace; }
short GetPortTextMode(CGrafPtr port) { return port->txMode; }

// In a Pascal string the first byte is the length and the text follows; a length of 0 draws
// nothing.
void DrawString(ConstStr255Param s) { DrawBytes(s + 1, s[0]); }

void DrawChar(short ch) {
  // Just the low byte of ch is the character.
  uint8_t c = uint8_t(ch);
  DrawBytes(&c, 1);
}

void DrawText(const void* textBuf, short firstByte, short byteCount) {
  DrawBytes(static_cast<const uint8_t*>(textBuf) + firstByte, byteCount);
}

void DrawTurnedChar(unsigned char ch, double degrees, ConstStr255Param family, short size,
                    const RGBColor& color) {
  GrafPtr port = CurrentPort();
  // This drawing bypasses the picture recorder, so it does nothing while a picture is open. It
  // leaves the pen where it was.
  if (!port || PenIsHidden(port) || port->openPicture) return;
  short number = 0;
  GetFNum(family, &number);
  // Family, size and colour come from the arguments and the style is plain; the port's own text
  // settings stay untouched, apart from its antialiasing.
  cairo_scaled_font_t* font = ScaledFont(number, size, normal, port->antialias);
  const char byte = char(ch);
  const std::string utf8 = MacRomanToUtf8(std::string_view(&byte, 1));
  cairo_glyph_t* glyphs = nullptr;
  int n = 0;
  if (cairo_scaled_font_text_to_glyphs(font, 0, 0, utf8.data(), int(utf8.size()), &glyphs, &n,
                                       nullptr, nullptr, nullptr) == CAIRO_STATUS_SUCCESS &&
      n > 0) {
    cairo_t* cr = PortCairo(port);
    cairo_save(cr);
    cairo_new_path(cr);
    // Moving to the pen before rotating makes the character turn about its own origin. At 90
    // degrees its baseline runs straight up.
    cairo_translate(cr, port->pen.pnLoc.h, port->pen.pnLoc.v);
    // Counter-clockwise on a screen whose vertical axis grows downwards.
    cairo_rotate(cr, -degrees * M_PI / 180.0);
    cairo_set_source_rgb(cr, color.red / 65535.0, color.green / 65535.0, color.blue / 65535.0);
    cairo_set_scaled_font(cr, font);
    cairo_show_glyphs(cr, glyphs, n);
    cairo_restore(cr);
  }
  cairo_glyph_free(glyphs);
}

short StringWidth(ConstStr255Param s) {
  GrafPtr port = CurrentPort();
  // The sum is rounded once, at the end, so it can differ from adding CharWidth results: three
  // characters 6.4 wide measure 19 together but 6 each.
  return port ? RoundWidth(MeasureText(port, s + 1, s[0])) : 0;
}

short CharWidth(short ch) {
  GrafPtr port = CurrentPort();
  uint8_t c = uint8_t(ch);
  return port ? RoundWidth(MeasureText(port, &c, 1)) : 0;
}

short TextWidth(const void* textBuf, short firstByte, short byteCount) {
  GrafPtr port = CurrentPort();
  if (!port || byteCount <= 0) return 0;
  return RoundWidth(MeasureText(port, static_cast<const uint8_t*>(textBuf) + firstByte, byteCount));
}

void GetFontInfo(FontInfo* info) {
  *info = FontInfo{};
  GrafPtr port = CurrentPort();
  if (!port) return;
  cairo_font_extents_t fe;
  cairo_scaled_font_extents(PortFont(port), &fe);
  // Ascent, descent and widest advance round up, so the whole-pixel values do not fall short of
  // the font's own.
  info->ascent = SaturatedShort(std::ceil(fe.ascent));
  info->descent = SaturatedShort(std::ceil(fe.descent));
  info->widMax = SaturatedShort(std::ceil(fe.max_x_advance));
  // The leading is what the line height leaves beyond ascent and descent, held at zero when they
  // already exceed it: height 16, ascent 11 and descent 3 give 2.
  info->leading = SaturatedShort(std::max(0.0, std::round(fe.height - fe.ascent - fe.descent)));
}

void GetCharAdvances(short font, short size, StyleParameter face, double advances[256]) {
  // No port is needed: the arguments choose the font, and antialiasing is fixed on.
  cairo_scaled_font_t* scaled = ScaledFont(font, size, Style(face), true);
  const double extra = ExtraPerChar(Style(face));
  for (int c = 0; c < 256; ++c) {
    const char byte = char(c);
    const std::string utf8 = MacRomanToUtf8(std::string_view(&byte, 1));
    cairo_glyph_t* glyphs = nullptr;
    int n = 0;
    double advance = 0;
    if (cairo_scaled_font_text_to_glyphs(scaled, 0, 0, utf8.data(), int(utf8.size()), &glyphs, &n,
                                         nullptr, nullptr, nullptr) == CAIRO_STATUS_SUCCESS) {
      cairo_text_extents_t ext;
      // The extents cover all the glyphs a character yields, and each of them gets the extra
      // spacing below. A character without glyphs has an advance of 0.
      cairo_scaled_font_glyph_extents(scaled, glyphs, n, &ext);
      advance = ext.x_advance;
    }
    cairo_glyph_free(glyphs);
    advances[c] = advance + n * extra;
  }
}
