// The label document as the text engine's document and as its text frames' story keeper: the
// stories live in the text-block list, the chain and re-flow records in the frame directory,
// the wrap obstacles on the current page.
#include "document/CTesseDoc.h"

#include "database/MusicTrackSource.h"
#include "document/CClipboard.h"
#include "document/CTesseView.h"
#include "foundation/UText.h"
#include "frames/CFText.h"
#include "frames/CFUndef.h"
#include "frames/CFiTunesList.h"
#include "frames/FrameKinds.h"
#include "frames/MeasuringPort.h"
#include "platform/Memory.h"
#include "platform/Sound.h"
#include "text/CLTxtMng.h"
#include "text/LayoutPolygon.h"
#include "tools/CTextCaret.h"

namespace {

UInt16 FrameNumberOf(CTextFrameHost& frame) {
  auto* owner = dynamic_cast<CFUndef*>(&frame);
  return owner ? owner->GetFrameNumber() : 0;
}

// The flow setting is the high four bits of the frame's unit byte.
bool LetsTextContinue(CFUndef& frame) {
  FrameInfo info;
  frame.GetFrameInfo(info);
  return (info.units >> 4) != 0;
}

// The page a frame lies on (-1 when on none) and the origin it is moved by: a frame of the
// page shown lies where that page is; any other keeps page coordinates and its directory page.
SInt32 PageOfFrame(CCurrPage& page, CFrames& frames, CFUndef& frame, Point& origin) {
  origin = Point{0, 0};
  if (page.GetIndexFrame(&frame) < 0) {
    TFrameAtr entry;
    const bool onPage =
        frames.GetFrameAtr(frame.GetFrameNumber(), entry) >= 0 && entry.place == kPlaceOnPage;
    return onPage ? entry.pageId : -1;
  }
  Rect bounds;
  frame.GetRect(&bounds, 0, 0);
  UInt8 place = kPlaceOnPage;
  const SInt32 pageId = page.GetIndexPageFromRect(bounds, place);
  for (SInt16 slot = 0; slot < 2; ++slot)
    if (pageId != -1 && page.GetSlotPageId(slot) == pageId) origin = page.GetPageOrigin(slot);
  return pageId;
}

}  // namespace

// --- Text frames' stories ---

short CTesseDoc::LoadStory(SInt16 text, UInt8 pinMask) {
  return text > 0 ? itsTexts->LoadData(UInt16(text), pinMask) : short(1);
}

void CTesseDoc::ForgetTextFrame(CTextFrameHost& frame) {
  // The text store goes before the frames when the document does.
  if (!itsTexts) return;
  CLTxtMng& story = itsTexts->GetLTxtMng();
  if (story.GetFrameInWork() == &frame) story.SetFrameInWork(nullptr);
}

void CTesseDoc::SetTextRect(const Rect& area) { itsTexts->GetLTxtMng().SetTextRect(area); }

void CTesseDoc::DrawLayOut(CTextFrameHost& frame, UInt8 erase) {
  itsTexts->GetLTxtMng().DrawLayOut(&frame, erase);
}

void CTesseDoc::MakeLayOutPoly(CTextFrameHost& frame) {
  ::MakeLayOutPoly(frame, *this, itsTexts->GetLTxtMng().GetLayoutContext());
}

void CTesseDoc::GetLayOutPoly(CTextFrameHost& frame) {
  ::GetLayOutPoly(frame, itsTexts->GetLTxtMng().GetLayoutContext());
}

UInt16 CTesseDoc::DublicateText(UInt16 text, SInt32 first) {
  return itsTexts->DublicateText(text, first, -1);
}

short CTesseDoc::CopyStoryClipboard(SInt16 refNum, UInt16 text) {
  return itsTexts->CopyClipboard(refNum, text);
}

short CTesseDoc::PasteStoryClipboard(SInt16 refNum, UInt16& text) {
  return itsTexts->PasteClipboard(refNum, text);
}

void CTesseDoc::SetTextNumber(UInt16 frame, UInt16 text) { itsFrames->SetTextNumber(frame, text); }

void CTesseDoc::SetTextInvalid(UInt16 frame) { itsFrames->SetTextInvalid(frame); }

bool CTesseDoc::TestLinkTextOtherFrame(UInt16 frame) {
  return itsFrames->TestLinkTextOtherFrame(frame);
}

bool CTesseDoc::HasNextLinkFrame(UInt16 frame) {
  return itsFrames->GetNextLinkTextFrame(1, frame, 0) != 0;
}

void CTesseDoc::GetTextParam(UInt16 frame, TLayPos& start, TLayPos& end) {
  start = end = TLayPos();
  itsFrames->GetTextParam(frame, start, end);
}

void CTesseDoc::SetTextParam(UInt16 frame, const TLayPos& end) {
  itsFrames->SetTextParam(frame, end);
}

UInt8 CTesseDoc::GetSelectTextFrame(UInt16 frame) {
  TFrameAtr entry;
  return itsFrames->GetFrameAtr(frame, entry) >= 0 && (entry.mem.flags & kFASelected) ? 1 : 0;
}

// --- Stories made again from a record or the playlist ---

UInt16 CTesseDoc::SetNewText(CFUndef& frame, UInt8 pin) { return itsFrames->SetNewText(&frame, pin); }

void CTesseDoc::DeleteStory(UInt16 text) { itsTexts->DeleteData(text); }

short CTesseDoc::ImportText(UInt16 text, Handle chars) {
  return text > 0 ? itsTexts->ImportText(chars, text, 1) : short(1);
}

short CTesseDoc::FrameSuperTMain(UInt16 frame, UInt8 check) {
  return itsFrames->FrameSuperTMain(frame, check);
}

void CTesseDoc::MakeITunesListFrame(CFUndef& frame, const UInt8* columns, UInt8 resize) {
  MusicTrackSource* source = GetMusicTrackSource();
  if (!source || source->GetTrackCount() == 0) return SysBeep(1);
  // A closed dialog leaves no port current, and without one the columns would measure nothing.
  InAPort([&] { RebuildTrackList(*source, frame, columns, resize); });
  InvalidPage();
}

void CTesseDoc::RebuildTrackList(MusicTrackSource& source, CFUndef& frame, const UInt8* columns,
                                 UInt8 resize) {
  FrameInfo info;
  frame.GetFrameInfo(info);
  // The columns are measured in the frame's text.
  UText::Save();
  UText::TextAttr(info.font, info.size, info.face, false);
  SInt16 widths[5] = {};
  Handle text = source.iTunes2TextHandle(widths, columns);
  auto* host = dynamic_cast<CTextFrameHost*>(&frame);
  const SInt16 story = frame.GetPlace().textNumber;
  if (text && host && story > 0 && itsTexts->ReplaceText(text, UInt16(story)) == 0) {
    if (resize) {
      frame.SetFrameXYWH(2, 400);
      frame.SetFrameXYWH(3, 400);
    }
    CLTxtMng& lines = itsTexts->GetLTxtMng();
    lines.SetFrameInWork(host);
    const SInt16 style[5] = {info.font, info.size, info.face, info.borderColor, info.borderShade};
    auto* list = dynamic_cast<CFiTunesList*>(&frame);
    const SInt16 width = lines.AdjustITunesList(widths, style, list ? list->GetAlignment() : 1);
    if (resize) {
      frame.SetFrameXYWH(2, width);
      frame.SetFrameXYWH(3, itsState.pageHeight);
    }
    const UInt16 number = frame.GetFrameNumber();
    itsFrames->SetTextInvalid(number);
    itsFrames->FrameSuperTMain(number, 1);
    SInt16 height = 0;
    if (resize && lines.GetITunesTextHeight(height, *host)) frame.SetFrameXYWH(3, height);
  }
  if (text) DisposeHandle(text);
  UText::Restore();
}

// --- The text engine's document ---

CLTxtMng* CTesseDoc::GetClipboardStory() { return GetClipboard(); }

bool CTesseDoc::GetSelAll() { return itsTexts->GetSelAll() != 0; }

void CTesseDoc::SetSelAll(bool on) { itsTexts->SetSelAll(on ? 1 : 0); }

// --- The text tool's caret and highlight ---

void CTesseDoc::HideTextCaret() {
  if (itsCaret) itsCaret->MarkHidden();
}

void CTesseDoc::SetSelectRgn() { itsTexts->GetLTxtMng().SetSelectRgn(nullptr); }

void CTesseDoc::SetSelectToolBar() { itsTexts->GetLTxtMng().SetSelectToolBar(); }

bool CTesseDoc::AreKeysWaiting() {
  EventRecord waiting;
  return EventAvail(keyDownMask, &waiting);
}

SInt32 CTesseDoc::GetIndexPageFromRect(const Rect& r, UInt8& place) {
  return itsCurrPage->GetIndexPageFromRect(r, place);
}

SInt16 CTesseDoc::GetPageNumber(SInt32 pageIndex) { return itsCurrPage->GetPageNumber(pageIndex); }

TTextPrefs CTesseDoc::GetTextPrefs() {
  TTextPrefs prefs;
  prefs.smallCaps = itsPref.smallCapsPercent;
  prefs.superscript = itsPref.superscriptPercent;
  prefs.subscript = itsPref.subscriptPercent;
  prefs.lastLineUnjustified = itsPref.justifyLastLine;
  prefs.wordBreak = itsPref.lineBreaking;
  prefs.hyphenation = itsPref.hyphenation;
  prefs.tabInterval = itsPref.tabWidth;
  return prefs;
}

void CTesseDoc::SetColor(SInt16 index, SInt16 shade) { itsColors->SetColor(index, shade, 0); }

SInt16 CTesseDoc::CollectWrapObstacles(CTextFrameHost& frame) {
  itsCurrPage->Frame2TextLayout(dynamic_cast<CFUndef*>(&frame));
  return itsCurrPage->GetCountFrameTextLayout();
}

bool CTesseDoc::AppendWrapOutline(SInt16 slot, POLY& poly, SInt16 limit) {
  CFUndef* obstacle = itsCurrPage->GetTextLayoutFrame(slot);
  if (!obstacle) return false;
  obstacle->GetPOLY(poly, limit);
  return true;
}

CTextFrameHost* CTesseDoc::GetFrameTextParam(CTextFrameHost& frame, const TLayPos& pos) {
  const UInt16 number = FrameNumberOf(frame);
  if (number == 0) return nullptr;
  const UInt16 found = itsFrames->GetFrameTextParam(number, pos);
  return dynamic_cast<CTextFrameHost*>(itsFrames->LoadTextFarmeWithLoadPage(found));
}

void CTesseDoc::ScrollToShow(Point point) {
  if (itsView) itsView->CursorAutoScrollImage(point);
}

void CTesseDoc::ReflowChain(CTextFrameHost& frame) {
  auto* owner = dynamic_cast<CFUndef*>(&frame);
  if (!owner) return;
  const UInt16 number = owner->GetFrameNumber();
  itsFrames->FrameSuperTMain(number, 1);
  owner->InvalidText(0);
  // The following frames of the chain are marked and the page redrawn with them.
  itsFrames->TextToolFrameSuperTMain(number);
}

CTextFrameHost* CTesseDoc::MakeContinuationFrame(CTextFrameHost& frame) {
  auto* from = dynamic_cast<CFText*>(&frame);
  if (!from || !LetsTextContinue(*from)) return nullptr;
  Point origin;
  const SInt32 pageId = PageOfFrame(*itsCurrPage, *itsFrames, *from, origin);
  const SInt32 nextId = pageId < 0 ? -1 : NextPageIdAdding(pageId);
  if (nextId < 0) return nullptr;
  auto* made = dynamic_cast<CFText*>(itsFrames->NewFrame(kFrameText, 1));
  if (!made) return nullptr;
  FrameInfo info;
  from->GetFrameInfo(info);
  made->SetFrameInfo(info);
  // The new page is not shown: the frame keeps page coordinates until it is loaded there.
  made->OffsetFrame(origin, 0, 0);
  made->ScaleFRI(1);
  itsFrames->SetFramePageParam(made, nextId, kPlaceOnPage);
  const UInt16 number = made->GetFrameNumber();
  itsFrames->CorrectLinkTextInsertFrame1(from->GetFrameNumber(), number);
  // Laying the frame out binds the story to it; the story's caller keeps its own frame.
  CLTxtMng& story = itsTexts->GetLTxtMng();
  CTextFrameHost* inWork = story.GetFrameInWork();
  itsFrames->FrameSuperTMain(number, 1);
  story.SetFrameInWork(inWork);
  return made;
}

void CTesseDoc::FlowOnFromFrame(CFUndef& frame, UInt16 story) {
  auto* host = dynamic_cast<CTextFrameHost*>(&frame);
  if (!host || itsTexts->LoadData(story, 0) != 0) return;
  CLTxtMng& lines = itsTexts->GetLTxtMng();
  lines.SetFrameInWork(host);
  lines.MakeNewLinkFrameWithNextPage(0);
}

SInt32 CTesseDoc::NextPageIdAdding(SInt32 pageId) {
  SInt16 number = kNoPageNumber;
  if (itsPages->FindIndex(pageId, number) < 0 || number == 32767) return -1;
  const SInt16 next = SInt16(number + 1);
  SInt32 nextId = -1;
  if (itsPages->FindIndex(next, nextId) >= 0) return nextId;
  AddPage(number, 1, -2, 0);
  return itsPages->FindIndex(next, nextId) >= 0 ? nextId : -1;
}
