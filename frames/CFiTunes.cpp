#include "frames/CFiTunes.h"

#include <algorithm>

#include "document/DocumentDialogs.h"
#include "foundation/FileUtils.h"
#include "foundation/UText.h"
#include "frames/FieldBlock.h"
#include "frames/FrameKinds.h"
#include "frames/MeasuringPort.h"

namespace {

SInt16 TrackTextWidth(const std::string& text) {
  return text.empty() ? SInt16(0) : SInt16(TextWidth(text.data(), 0, short(text.size())));
}

FieldBlockRules TrackRules(const TiTunes& flags) {
  return FieldBlockRules{flags.flag[TiTunes::kCloseUpGaps] != 0,
                         flags.flag[TiTunes::kCloseUpLines] != 0, flags.flag + TiTunes::kShowSong,
                         flags.flag + TiTunes::kNewLineSong};
}

}  // namespace

CFiTunes::CFiTunes() {
  itsFrameInfo.font = 21;
  itsFrameInfo.size = 12;
  itsFrameInfo.face = 0;
  itsFrameInfo.geometry.penWidth = 0;
  itsPlace.handleCount = 4;
  itsPlace.resizable = 0;
  CFiTunes::ScaleFRI(1);
}

SInt16 CFiTunes::GetFrameType() { return kFrameiTunes; }

std::vector<std::string> CFiTunes::FieldTexts() {
  std::vector<std::string> texts;
  const MergeContext merge = GetMergeContext();
  for (short id = kMusicFieldSong; id < kMusicFieldSong + kMusicFieldCount; ++id) {
    Str255 value;
    if (itsPrinting || itsPlace.showBaseValues)
      merge.GetTrackField(id, value);
    else
      iBaseFieldID2Name(id, value, 0, 1);
    texts.push_back(FieldBlockText(value));
  }
  return texts;
}

// Measured at the frame's own size: measured at the zoom and scaled back, the stored size would
// follow the zoom.
void CFiTunes::CalcFrameRect(Rect& rect) {
  UText::Save();
  const FrameInfo& a = itsFrameInfo;
  SetTextAttr(a.font, a.size, a.face, srcOr, nullptr, itsPrinting);
  FontInfo m;
  GetFontInfo(&m);
  const SInt16 lineHeight = SInt16(m.leading + m.ascent + m.descent);
  const Point start{SInt16(lineHeight + m.descent), m.descent};
  Point size =
      MeasureFieldBlock(TrackRules(itsTrackFlags), FieldTexts(), TrackTextWidth, lineHeight, start);
  UText::Restore();
  if (a.face & italic) size.h = SInt16(size.h + a.size / 2);
  const SInt16 pen = a.geometry.penWidth;
  rect = Rect{0, 0, size.v, size.h};
  InsetRect(&rect, SInt16(-pen), SInt16(-pen));
}

void CFiTunes::ScaleFRI(UInt8 withClip) {
  Rect rect;
  InAPort([&] { CalcFrameRect(rect); });
  itsFrameInfo.geometry.size =
      Point{SInt16(rect.bottom - rect.top + 1), SInt16(rect.right - rect.left + 1)};
  CFText::ScaleFRI(withClip);
}

// Laid out at the frame's own size, as it is measured, and each field drawn in the zoom's font
// where that layout puts it on screen, so that the block fits the frame at every zoom.
short CFiTunes::DrawText() {
  UText::Save();
  const FrameInfo& a = itsFrameInfo;
  SetTextAttr(a.font, a.size, a.face, srcOr, nullptr, itsPrinting);
  FontInfo m;
  GetFontInfo(&m);
  const SInt16 pen = a.geometry.penWidth;
  std::vector<std::pair<std::string, Point>> placed;
  LayOutFieldBlock(TrackRules(itsTrackFlags), FieldTexts(), TrackTextWidth,
                   SInt16(m.leading + m.ascent + m.descent), SInt16(pen + m.descent),
                   SInt16(pen + m.leading + m.ascent),
                   [&](const std::string& text, Point at) { placed.emplace_back(text, at); });
  // At least 1: at the smallest zooms the size rounds to 0, which the port takes for 12 points.
  SetTextAttr(a.font, std::max<SInt16>(1, ScaleNum(a.size)), a.face, srcOr, nullptr, itsPrinting);
  _SetForeColor(a.textColor, a.textShade);
  PenState penState;
  GetPenState(&penState);
  PenSize(0, 0);
  const Point origin = itsScreenRI.origin;
  for (const auto& [text, at] : placed) {
    MoveTo(SInt16(origin.h + ScaleNum(at.h)), SInt16(origin.v + ScaleNum(at.v)));
    if (!text.empty()) ::DrawText(text.data(), 0, short(text.size()));
  }
  SetPenState(&penState);
  UText::Restore();
  return 0;
}

void CFiTunes::SetITunesInfo(TiTunes* info) {
  Invalid(1, 0);
  itsTrackFlags = *info;
  ScaleFRI(1);
}

SInt32 CFiTunes::FrameDialog(void*) {
  MusicDialogHost* host = itsDocument ? itsDocument->GetMusicDialogHost() : nullptr;
  return host ? DocumentDialogs::DialogQuickiTunes(host, nullptr) : 0;
}

void CFiTunes::Invalid(UInt8 mark, UInt8 keepClip) {
  if (mark && !itsChanged) itsUndoTrackFlags = itsTrackFlags;
  CFText::Invalid(mark, keepClip);
}

void CFiTunes::Undo() {
  std::swap(itsTrackFlags, itsUndoTrackFlags);
  CFText::Undo();
}

short CFiTunes::CopyFrame(CFUndef* other) {
  if (auto* to = dynamic_cast<CFiTunes*>(other)) to->itsTrackFlags = itsTrackFlags;
  return CFText::CopyFrame(other);
}

SInt32 CFiTunes::GetSize() { return CFText::GetSize() + SInt32(kTailSize); }

short CFiTunes::Write(SInt16 refNum, SInt32 position) {
  const short err = CFText::Write(refNum, position);
  if (err != noErr) return err;
  return WriteSome(refNum, itsTrackFlags.flag, SInt32(kTailSize));
}

short CFiTunes::Read(SInt16 refNum, SInt32 position) {
  uint8_t tail[kTailSize];
  const short err = ReadRecordWithTail(refNum, position, tail);
  if (err == noErr) std::copy_n(tail, kTailSize, itsTrackFlags.flag);
  return err;
}
