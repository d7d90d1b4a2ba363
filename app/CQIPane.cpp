/*
 * Previews a music-track layout by drawing the field names where the flags place them. DrawSelf
 * paints the panel, then sets font, colours and clip, and DrawPreview measures the text and draws
 * the pieces that LayoutTrackPreview computes. The layout does no drawing itself, as widths come
 * from the function passed in.
 */
#include "app/CQIPane.h"

#include "foundation/ColorPenState.h"
#include "foundation/UText.h"
#include "platform/MacRoman.h"
#include "platform/QuickDraw.h"
#include "platform/Regions.h"

namespace {

constexpr RGBColor kWhite = {0xFFFF, 0xFFFF, 0xFFFF};
constexpr RGBColor kBlue = {0, 0, 0xFFFF};  // QuickDraw's blueColor (409)

std::string FieldName(short fieldID) {
  Str255 name;
  iBaseFieldID2Name(fieldID, name, 0, 0);
  return PToStd(name) + " ";
}

}  // namespace

std::vector<TrackPreviewPiece> LayoutTrackPreview(
    const TiTunes& flags, const Rect& area, SInt16 lineHeight,
    const std::function<SInt16(const std::string&)>& width) {
  std::vector<TrackPreviewPiece> pieces;
  SInt16 h = area.left, v = SInt16(area.top + lineHeight);
  bool placed = false;
  auto newLine = [&] {
    v = SInt16(v + lineHeight);
    h = area.left;
  };
  for (short i = 0; i < kMusicFieldCount; ++i) {
    std::string text = FieldName(short(kMusicFieldSong + i));
    bool startsLine = flags.flag[TiTunes::kNewLineSong + i] != 0;
    if (flags.flag[TiTunes::kShowSong + i]) {
      if (startsLine) {
        // The first name placed stays on the top line even when its flag starts a new line.
        if (placed) v = SInt16(v + lineHeight);
        h = area.left;
      }
      pieces.push_back({text, h, v});
      h = SInt16(h + width(text));
      placed = true;
      continue;
    }
    // A hidden field keeps its line break and its width unless the matching close-up flag is set.
    // With a line height of 16, a first name at v 26 and a hidden second field 40 wide that starts
    // a line, v becomes 42, and a third name that starts no line lands 40 right of the left edge.
    if (!flags.flag[TiTunes::kCloseUpLines] && startsLine && i > 0) {
      newLine();
      placed = true;
    }
    if (!flags.flag[TiTunes::kCloseUpGaps]) h = SInt16(h + width(text));
  }
  return pieces;
}

CQIPane::CQIPane(LayoutStream& stream) : CThreeDPanel(stream) {}

void CQIPane::DrawSelf() {
  CThreeDPanel::DrawSelf();
  DrawiTunesAddress();
}

void CQIPane::DrawiTunesAddress() {
  Rect frame;
  if (!CalcLocalFrameRect(frame)) return;
  TColorPenState colors;
  GetColorAndPenState(&colors);
  short font, size, face, mode;
  GetTextAttr(&font, &size, &face, &mode, nullptr);
  RgnHandle clip = NewRgn();
  GetClip(clip);

  TextFont(3);
  TextSize(12);
  TextFace(0);
  PenNormal();
  RGBForeColor(&kBlue);
  RGBBackColor(&kWhite);
  InsetRect(&frame, 3, 3);
  ClipRect(&frame);
  // Erasing fills with the background colour, so white must be set before this.
  EraseRect(&frame);
  DrawPreview();

  SetClip(clip);
  DisposeRgn(clip);
  SetTextAttr(font, size, face, mode, nullptr, false);
  SetColorAndPenState(&colors, true);
}

void CQIPane::DrawPreview() {
  Rect area;
  if (!CalcLocalFrameRect(area)) return;
  InsetRect(&area, 10, 10);
  FontInfo info;
  // Measures the font that DrawiTunesAddress has just set, as does StringWidth below, so the text
  // settings must come first.
  GetFontInfo(&info);
  auto width = [](const std::string& text) {
    Str255 p;
    StdToP(text, p);
    return StringWidth(p);
  };
  for (const TrackPreviewPiece& piece : LayoutTrackPreview(
           itsFlags, area, SInt16(info.ascent + info.descent + info.leading), width)) {
    Str255 p;
    StdToP(piece.text, p);
    MoveTo(piece.h, piece.v);
    DrawString(p);
  }
}
