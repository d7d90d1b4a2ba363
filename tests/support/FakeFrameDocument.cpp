#include "support/FakeFrameDocument.h"

#include <algorithm>
#include <cstdio>

#include "database/MusicFields.h"
#include "database/MusicTrackSource.h"
#include "foundation/RectUtils.h"
#include "frames/CFUndef.h"
#include "platform/MacRoman.h"
#include "platform/Memory.h"
#include "platform/Sound.h"
#include "support/StandardColors.h"
#include "text/AddStruct.h"
#include "text/CLTxtMng.h"
#include "text/LayoutPolygon.h"

namespace testsupport {

FakeFrameDocument::FakeFrameDocument() : invalidated(NewRgn()) {
  swap.CreateTFile(
      reinterpret_cast<const unsigned char*>("\x06"
                                             "frames"));
}

FakeFrameDocument::~FakeFrameDocument() { DisposeRgn(invalidated); }

void FakeFrameDocument::GetScale(SInt16* n, SInt16* d) {
  *n = numerator;
  *d = denominator;
}

void FakeFrameDocument::SetScale(SInt16 n, SInt16 d) {
  scalesSet.emplace_back(n, d);
  numerator = n;
  denominator = d;
}

void FakeFrameDocument::GetRGBColor(SInt16 index, RGBColor* color) {
  *color = index >= 0 && index < 16 ? kStandardColors[index] : RGBColor{0xFFFF, 0xFFFF, 0xFFFF};
}

void FakeFrameDocument::SetColor(SInt16 index, SInt16 shade, UInt8) {
  RGBColor color;
  GetRGBColor(index, &color);
  RGB2ShadeRGB(&color, shade);
  RGBForeColor(&color);
}

void FakeFrameDocument::SetBackColor(SInt16 index, SInt16 shade) {
  RGBColor color;
  GetRGBColor(index, &color);
  RGB2ShadeRGB(&color, shade);
  RGBBackColor(&color);
}

short FakeFrameDocument::MakeFrameClipRgn(CFUndef* frame, RgnHandle& region, UInt8) {
  region = nullptr;
  if (!frame) return 0;
  region = NewRgn();
  frame->GetRgn1(region);
  return 1;
}

void FakeFrameDocument::GetGroupFrameRect(SInt32 group, Rect* rect) {
  *rect = Rect();
  bool first = true;
  for (CFUndef* frame : page) {
    if (frame->GetGroup(-1) != group) continue;
    Rect bounds;
    frame->GetRect(&bounds, 0, 0);
    if (first) {
      *rect = bounds;
    } else {
      UnionRect(rect, &bounds, rect);
    }
    first = false;
  }
}

void FakeFrameDocument::ResetAlignAllFrame(UInt16 first, UInt16 second) {
  for (CFUndef* frame : page) {
    UInt16 f1, f2;
    SInt16 m1, m2;
    frame->GetAlignAttr(f1, f2, m1, m2);
    if (f1 == first || f2 == second) frame->SetAlignAttr(0, 0, 0, 0);
  }
}

void FakeFrameDocument::UpdateInvalidFrame(UInt8, UInt8, UInt8) { ++updates; }

void FakeFrameDocument::InvalViewRgn(RgnHandle region) {
  UnionRgn(invalidated, region, invalidated);
}

SInt32 FakeFrameDocument::SaveHandle(Handle block, SInt32& length) {
  return swap.SaveHandle(block, length);
}

short FakeFrameDocument::LoadHandle(Handle& block, SInt32 length, SInt32 offset) {
  return swap.LoadHandle(block, length, offset);
}

void FakeFrameDocument::SetFreeBlock(SInt32 offset, SInt32 length) {
  swap.SetFreeBlock(offset, length);
}

// ---- The text store -------------------------------------------------------------------------

SInt32 FakeStoryHost::GetIndexPageFromRect(const Rect&, UInt8& place) {
  place = 0;
  return 0;
}

void FakeStoryHost::GetScale(SInt16* numerator, SInt16* denominator) {
  document_.GetScale(numerator, denominator);
}

void FakeStoryHost::SetColor(SInt16 index, SInt16 shade) { document_.SetColor(index, shade, 0); }

MergeContext FakeStoryHost::GetMergeContext() { return document_.merge; }

short FakeFrameDocument::LoadStory(SInt16 text, UInt8 pinMask) {
  return text > 0 ? texts.LoadData(UInt16(text), pinMask) : short(1);
}

void FakeFrameDocument::ForgetTextFrame(CTextFrameHost& frame) {
  CLTxtMng& story = texts.GetLTxtMng();
  if (story.GetFrameInWork() == &frame) story.SetFrameInWork(nullptr);
}

void FakeFrameDocument::SetTextRect(const Rect& area) { texts.GetLTxtMng().SetTextRect(area); }

void FakeFrameDocument::DrawLayOut(CTextFrameHost& frame, UInt8 erase) {
  auto* owner = dynamic_cast<CFUndef*>(&frame);
  TextEntry& entry = textEntries[owner ? owner->GetFrameNumber() : 0];
  CLTxtMng& story = texts.GetLTxtMng();
  // Without a text tool the engine keeps its frame in work across a layout.
  story.SetFrameInWork(&frame);
  if (entry.reflow) {
    LayoutContext& context = story.GetLayoutContext();
    ::MakeLayOutPoly(frame, storyHost, context);
    Rect area;
    GetBoundAndLayoutPOLY(&frame, area, context);
    story.SetTextRect(area);
    TLayPos start, end;
    frame.GetTextParam(start, end);
    story.SuperTmain(start, end, &frame);
    frame.SetTextParam(end);
    entry.reflow = false;
  }
  story.DrawLayOut(&frame, erase);
}

void FakeFrameDocument::MakeLayOutPoly(CTextFrameHost& frame) {
  ::MakeLayOutPoly(frame, storyHost, texts.GetLTxtMng().GetLayoutContext());
}

void FakeFrameDocument::GetLayOutPoly(CTextFrameHost& frame) {
  ::GetLayOutPoly(frame, texts.GetLTxtMng().GetLayoutContext());
}

UInt16 FakeFrameDocument::DublicateText(UInt16 text, SInt32 first) {
  return texts.DublicateText(text, first, -1);
}

short FakeFrameDocument::CopyStoryClipboard(SInt16 refNum, UInt16 text) {
  return texts.CopyClipboard(refNum, text);
}

short FakeFrameDocument::PasteStoryClipboard(SInt16 refNum, UInt16& text) {
  return texts.PasteClipboard(refNum, text);
}

bool FakeFrameDocument::TestLinkTextOtherFrame(UInt16 frame) {
  const TextEntry& entry = textEntries[frame];
  return entry.previous != 0 || entry.next != 0;
}

void FakeFrameDocument::GetTextParam(UInt16 frame, TLayPos& start, TLayPos& end) {
  const TextEntry entry = textEntries[frame];
  start = entry.previous ? textEntries[entry.previous].end : TLayPos();
  end = entry.end;
}

UInt16 FakeFrameDocument::NewStory(const std::vector<std::string>& paragraphs, SInt16 font,
                                   SInt16 size) {
  return NewStoryIn(texts, paragraphs, font, size);
}

UInt16 NewStoryIn(CGTxtMng& texts, const std::vector<std::string>& paragraphs, SInt16 font,
                  SInt16 size) {
  const UInt16 text = texts.AddData(1);
  if (text == 0) return 0;
  CLTxtMng& story = texts.GetLTxtMng();
  std::string joined;
  for (const std::string& paragraph : paragraphs) joined += paragraph + '\r';
  Handle chars = nullptr;
  if (!joined.empty() && PtrToHand(joined.data(), &chars, Size(joined.size())) == noErr) {
    story.ImportText(chars, 1);
    DisposeHandle(chars);
    story.DeleteDataIndex(story.GetCount() - 1, 1);  // the new story's empty paragraph
  }
  const SInt16 mask = SInt16((font ? kRunFont : 0) | (size ? kRunSize : 0));
  std::vector<SInt16> values;
  if (font) values.push_back(font);
  if (size) values.push_back(size);
  for (SInt32 i = 0; mask != 0 && i < story.GetCount(); ++i) {
    if (story.LoadParag(i)) continue;
    story.AddNew(0, story.GetCharCount(), mask, values.data(), 0);
  }
  texts.UnloadData(text);
  return text;
}

void FakeFrameDocument::AttachStory(CFUndef& frame, UInt16 text) {
  if (frame.GetFrameNumber() == 0)
    frame.SetFrameNumber(textEntries.empty() ? 1 : UInt16(textEntries.rbegin()->first + 1));
  frame.SetTextNumber(text);
  SetTextNumber(frame.GetFrameNumber(), text);
  SetTextInvalid(frame.GetFrameNumber());
}

std::vector<std::string> FakeFrameDocument::StoryTexts(UInt16 text) {
  return StoryTextsIn(texts, text);
}

std::vector<std::string> StoryLinesIn(
    CGTxtMng& texts, UInt16 text,
    const std::function<std::string(CLTxtMng&, const char*, UInt16)>& line) {
  std::vector<std::string> out;
  if (texts.LoadData(text, 0) != 0) return out;
  CLTxtMng& story = texts.GetLTxtMng();
  for (SInt32 i = 0; i < story.GetCount(); ++i) {
    if (story.LoadParag(i)) continue;
    const char* chars =
        reinterpret_cast<const char*>(story.GetParagBlock()) + story.GetCharOffset();
    out.push_back(
        line(story, chars, story.GetCharCount() > 0 ? UInt16(story.GetCharCount() - 1) : 0));
  }
  return out;
}

std::vector<std::string> StoryTextsIn(CGTxtMng& texts, UInt16 text) {
  return StoryLinesIn(texts, text, [](CLTxtMng&, const char* chars, UInt16 count) {
    return std::string(chars, count);
  });
}

UInt16 FakeFrameDocument::SetNewText(CFUndef& frame, UInt8 pin) {
  const UInt16 text = texts.AddData(pin);
  if (text == 0) return 0;
  texts.UnloadData(text);
  AttachStory(frame, text);
  return text;
}

short FakeFrameDocument::ImportText(UInt16 text, Handle chars) {
  const short loaded = texts.LoadData(text, 0);
  if (loaded != 0) return loaded;
  const short result = texts.GetLTxtMng().ImportText(chars, 1);
  texts.UnloadData(text);
  return result;
}

void FakeFrameDocument::MakeITunesListFrame(CFUndef& frame, const UInt8* columns, UInt8 resize) {
  listRebuilds.emplace_back(frame.GetFrameNumber(), resize);
  MusicTrackSource* source = GetMusicTrackSource();
  if (!source || source->GetTrackCount() == 0) return SysBeep(1);
  std::vector<std::string> paragraphs;
  for (SInt32 track = 1; source->GoToRecord(track); ++track) {
    std::string line;
    const auto column = [&line](const std::string& text) {
      line += (line.empty() ? "" : "\t") + text;
    };
    char number[16];
    std::snprintf(number, sizeof number, "%02d.", int(track));
    if (columns[0]) column(number);
    for (short c = 0; c < kMusicFieldCount; ++c) {
      Str255 text;
      source->GetTrackInfo(SInt16(kMusicFieldSong + c), text);
      if (columns[1 + c]) column(PToStd(text));
    }
    paragraphs.push_back(line);
  }
  source->GoToRecord(1);  // the browser's list is read without moving its current track
  if (frame.GetPlace().textNumber > 0) texts.DeleteData(UInt16(frame.GetPlace().textNumber));
  FrameInfo info;
  frame.GetFrameInfo(info);
  AttachStory(frame, NewStory(paragraphs, info.font, info.size));
  if (!resize) return;
  size_t longest = 0;
  for (const std::string& p : paragraphs) longest = std::max(longest, p.size());
  frame.SetFrameXYWH(2, SInt16(40 + longest * size_t(info.size)));
  frame.SetFrameXYWH(3, SInt16(10 + paragraphs.size() * size_t(info.size + 3)));
}

}  // namespace testsupport
