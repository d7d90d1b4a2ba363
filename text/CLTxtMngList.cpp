// Playlist stories: the text of a playlist frame formatted into tab-separated columns in the
// frame's style, and the height that text needs.
#include <algorithm>

#include "text/CLTxtMng.h"
#include "text/TextHost.h"

SInt16 CLTxtMng::AdjustITunesList(const SInt16* widths, const SInt16* style, SInt16 alignment) {
  TTabSheet tabs;
  tabs.tabsSet = 1;
  SInt32 running = 0;
  size_t stop = 0;
  for (int c = 0; c < 4; ++c) {
    if (widths[c] <= 0) continue;
    running = std::min<SInt32>(running + widths[c] + 10, 32767);
    tabs.stops[stop++] = TTabStop{SInt16(running), 0, ' '};
  }
  constexpr SInt16 kStyleMask = kRunFont | kRunSize | kRunFace | kRunColor | kRunShade;
  constexpr SInt16 kAlignmentBit = 0x02;
  for (SInt32 p = 0; p < itsCount; ++p) {
    if (SetCurrParagInd(p) != 0) break;
    InsertTAB();
    if (GetTabOffset()) WriteTTabSheet(Block() + GetTabOffset(), tabs);
    AddNew(0, GetCharCount(), kStyleMask, style, 1);
    InsertTLPI();
    if (GetOverrideOffset()) {
      uint8_t* override = Block() + GetOverrideOffset();
      const SInt16 mask = paragblock::OverrideWord(override, 0);
      paragblock::SetOverrideWord(override, 0, SInt16(mask | kAlignmentBit));
      paragblock::SetOverrideWord(override, 10, alignment);
    }
  }
  return SInt16(std::clamp<SInt32>(widths[4] + running + 25, 0, 32767));
}

bool CLTxtMng::GetITunesTextHeight(SInt16& height, CTextFrameHost& frame) {
  const LineRecords& lines = frame.GetTextData().lines;
  if (frame.IsPrinting() || frame.GetAngle() != 0 || lines.GetCount() < 1) return false;
  if (frame.HasNextLinkFrame()) return false;
  const TTextLayout& first = lines.Items().front();
  const TTextLayout& last = lines.Items().back();
  if (last.paragraph != itsCount - 1 || SetCurrParagInd(last.paragraph) != 0) return false;
  if (SInt32(last.first) + last.count < SInt32(GetCharCount()) - 1) return false;
  // Laid out again, a line stays only with a point to spare below its descent: the frame keeps
  // that point and its inset below the text, so that its last track is not dropped.
  const Rect box = frame.GetRect(), area = frame.GetFillTextArea();
  const SInt32 holding = last.leftV + last.descent + 1 + (box.bottom - area.bottom) - box.top;
  const SInt32 measured = last.leftV + last.descent + 15 - first.leftV;
  height = SInt16(std::clamp<SInt32>(std::max(measured, holding), 0, 32767));
  return true;
}
