#include "support/TextTestHost.h"

#include <cmath>
#include <cstring>

#include "foundation/RectUtils.h"
#include "platform/MacRoman.h"
#include "platform/Memory.h"
#include "platform/QuickDraw.h"
#include "support/StandardColors.h"
#include "text/LayoutPolygon.h"

namespace {

// A closed outline of four segments, clockwise on the page.
void AppendRect(POLY& poly, const Rect& r) {
  const Point corners[4] = {
      {r.top, r.left}, {r.top, r.right}, {r.bottom, r.right}, {r.bottom, r.left}};
  for (int i = 0; i < 4; ++i) {
    poly.points[poly.count++] = corners[i];
    poly.points[poly.count++] = corners[(i + 1) % 4];
  }
}

// A story on an entry array of its own, as a text block's data.
void BindListToEntries(CLTxtMng& story, Handle entries, UInt16 number) {
  story.InitList(entries, kTMemSize);
  TMem block;
  block.number = number;
  block.data = entries;
  story.SetInitListTM(block);
}

std::vector<std::string> StoryTexts(CLTxtMng& story) {
  std::vector<std::string> texts;
  for (SInt32 i = 0; i < story.GetCount(); ++i) {
    if (story.LoadParag(i)) {
      texts.emplace_back();
      continue;
    }
    const auto* block = reinterpret_cast<const char*>(story.GetParagBlock());
    texts.emplace_back(block + story.GetCharOffset(), story.GetCharCount());
  }
  return texts;
}

}  // namespace

void TestTextDoc::GetScale(SInt16* n, SInt16* d) {
  *n = numerator;
  *d = denominator;
}

void TestTextDoc::SetColor(SInt16 index, SInt16 shade) {
  RGBColor color = index >= 0 && index < 16 ? kStandardColors[index] : kStandardColors[15];
  RGB2ShadeRGB(&color, shade);
  RGBForeColor(&color);
}

bool TestTextDoc::AppendWrapOutline(SInt16 slot, POLY& poly, SInt16 limit) {
  if (slot < 0 || size_t(slot) >= obstacles.size()) return false;
  if (poly.count + 8 <= limit) AppendRect(poly, obstacles[size_t(slot)]);
  return true;
}

bool TestTextDoc::GetActualPOLY(POLY& poly, SInt16 limit) {
  if (!roundLabel || poly.count + 16 > limit) return false;
  // The circle and one 5 points inside, each as an octagon, the inner one turning the other way
  // so that the ring between them is what text avoids.
  for (int inset : {0, 5}) {
    const double cv = (label.top + label.bottom) / 2.0, ch = (label.left + label.right) / 2.0;
    const double radius = (label.right - label.left) / 2.0 - inset;
    Point corners[8];
    for (int k = 0; k < 8; ++k) {
      const double a = (inset ? -k : k) * 3.14159265358979 / 4;
      corners[k] = Point{SInt16(cv - radius * std::sin(a)), SInt16(ch + radius * std::cos(a))};
    }
    for (int k = 0; k < 8; ++k) {
      poly.points[poly.count++] = corners[k];
      poly.points[poly.count++] = corners[(k + 1) % 8];
    }
  }
  return true;
}

CTextFrameHost* TestTextDoc::GetFrameTextParam(CTextFrameHost&, const TLayPos& pos) {
  for (CTextFrameHost* f : chain) {
    TLayPos start, end;
    f->GetTextParam(start, end);
    const bool afterStart = pos.parag > start.parag ||
                            (pos.parag == start.parag && pos.pos > start.pos) ||
                            (start.parag == 0 && start.pos == 0);
    const bool beforeEnd = pos.parag < end.parag || (pos.parag == end.parag && pos.pos <= end.pos);
    if (afterStart && beforeEnd) return f;
  }
  return nullptr;
}

void TestTextFrame::GetTextParam(TLayPos& outStart, TLayPos& outEnd) {
  outStart = start;
  outEnd = end;
}

SInt32 TestTextDoc::GetIndexPageFromRect(const Rect&, UInt8& outPlace) {
  outPlace = place;
  return pageIndex;
}

bool TestTrackSource::GetTrackInfo(short fieldID, unsigned char* out) {
  const bool field = fieldID >= 200 && fieldID <= 203;
  StdToP(field ? values[size_t(fieldID - 200)] : "", out);
  return true;
}

TextTestHost::TextTestHost(const Rect& frameRect)
    : frame(frameRect), story_(&swap_), clip_(&clipSwap_), undo_(&undoSwap_) {
  doc.merge = MergeContext(nullptr, &tracks, false);
  swap_.CreateTFile(reinterpret_cast<const unsigned char*>("\x05story"));
  clipSwap_.CreateTFile(
      reinterpret_cast<const unsigned char*>("\x04"
                                             "clip"));
  undoSwap_.CreateTFile(
      reinterpret_cast<const unsigned char*>("\x04"
                                             "undo"));
  clipEntries_ = NewHandle(0);
  BindListToEntries(clip_, clipEntries_, 1);
  undoEntries_ = NewHandle(0);
  BindListToEntries(undo_, undoEntries_, 1);
  doc.clipboard = &clip_;
  doc.reflow = [this] { Layout(); };
  tool.frame = &frame;
  story_.SetDocument(&doc);
  story_.SetFrameInWork(&frame);
  story_.SetToolHost(&tool);
  NewStory();
}

void TextTestHost::Layout(TestTextFrame& target) {
  LayoutContext& context = story_.GetLayoutContext();
  MakeLayOutPoly(target, doc, context);
  Rect area;
  GetBoundAndLayoutPOLY(&target, area, context);
  story_.SetTextRect(area);
  const SInt32 kept = story_.GetCurrParag();
  TLayPos end;
  story_.SuperTmain(target.start, end, &target);
  target.end = end;
  // Layout walks the paragraphs; the one in work (and so the caret) stays.
  if (kept >= 0 && kept < story_.GetCount()) story_.LoadParag(kept);
}

TextTestHost::~TextTestHost() {
  DropStory();
  for (CLTxtMng* other : {&clip_, &undo_}) {
    other->DeleteAllData();
    other->DisposeList();
  }
  DisposeHandle(clipEntries_);
  DisposeHandle(undoEntries_);
}

void TextTestHost::DropStory() {
  story_.DeleteAllData();
  story_.DisposeList();
  if (entries_) DisposeHandle(entries_);
  entries_ = nullptr;
}

void TextTestHost::Bind(Handle entries) {
  entries_ = entries;
  BindListToEntries(story_, entries_, ++blockNumber_);
}

void TextTestHost::NewStory() {
  DropStory();
  Bind(NewHandle(0));
  story_.AddData(0);
}

short TextTestHost::ReadStory(const std::vector<uint8_t>& file, SInt32 offset, SInt32 count) {
  DropStory();
  Bind(NewHandle(0));
  swap_.ClearSwap(3);
  const SInt32 size = SInt32(file.size());
  if (size > 0 && swap_.SaveData(0, size, file.data()) != 0) return CStoreMng::kSwapWriteFailed;
  if (offset < 0 || count <= 0 || int64_t(offset) + int64_t(count) * kTMemSize > size)
    return CLTxtMng::kDamagedParagraph;
  Handle entries = NewHandle(count * kTMemSize);
  std::memcpy(*entries, file.data() + offset, size_t(count) * kTMemSize);
  const short checked = CLTxtMng::CheckStoredEntries(entries, swap_.GetSizeSwap());
  if (checked != 0) {
    DisposeHandle(entries);
    return checked;
  }
  DropStory();
  Bind(entries);
  return story_.CheckParagraphs();
}

std::string TextTestHost::ParagText(SInt32 index) {
  if (story_.LoadParag(index)) return "";
  const uint8_t* block = story_.GetParagBlock();
  return std::string(reinterpret_cast<const char*>(block) + story_.GetCharOffset(),
                     story_.GetCharCount());
}

std::vector<std::string> TextTestHost::Texts() {
  // The paragraph in work stays: the caret is read from it.
  const SInt32 kept = story_.GetCurrParag();
  std::vector<std::string> texts;
  for (SInt32 i = 0; i < story_.GetCount(); ++i) texts.push_back(ParagText(i));
  if (kept >= 0 && kept < story_.GetCount()) story_.LoadParag(kept);
  return texts;
}

bool TestTextTool::GetToolValues(TSheetStruct& out) {
  if (hasValues) out = values;
  return hasValues;
}

void TestTextTool::SetCharValue(UInt16 bit, SInt16 value) {
  if (bit == kRunKerning) values.chars.kerning = value;
  if (bit == kRunTracking) values.chars.tracking = value;
}

void TestTextTool::SetSheet(const TSheetStruct& sheet, SInt16 item) {
  shown = sheet;
  fieldItem = item;
  ++statusCount;
}

std::vector<std::string> TextTestHost::ClipboardTexts() { return StoryTexts(clip_); }

TLayPos TextTestHost::Caret() { return TLayPos{story_.GetCurrParag(), story_.GetCurrCharPos()}; }

void TextTestHost::SetCaret(const TLayPos& pos) {
  story_.UnSelect();
  doc.selAll = false;
  story_.SetSelection(TLayPos{}, TLayPos{});
  story_.PlaceCaret(pos);
}

void TextTestHost::Select(const TLayPos& start, const TLayPos& end) {
  story_.UnSelect();
  doc.selAll = false;
  story_.PlaceCaret(end);
  story_.SetSelection(start, end);
  story_.SetSelectRgn(nullptr);
}

void TextTestHost::TakeUndo() {
  // Copying walks the story's paragraphs: the caret is read first.
  undoCaret_ = Caret();
  undo_.DeleteAllData();
  hasUndo_ = undo_.CopyData(story_, 0, story_.GetCount() - 1, 0) == 0;
  undoSelected_ = story_.GetSelection(undoStart_, undoEnd_);
  story_.LoadParag(undoCaret_.parag);
}

bool TextTestHost::Undo() {
  if (!hasUndo_) return false;
  story_.UnSelect();
  story_.DeleteAllData();
  story_.CopyData(undo_, 0, undo_.GetCount() - 1, 0);
  hasUndo_ = false;
  Layout();
  if (undoSelected_) {
    Select(undoStart_, undoEnd_);
    story_.PlaceCaret(undoCaret_);
  } else {
    SetCaret(undoCaret_);
  }
  return true;
}
