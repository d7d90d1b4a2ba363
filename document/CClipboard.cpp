/*
 * Keeps the program's clipboard in step with the system's and pastes from either. itsContent tells
 * what the program copied itself, itsScrapFlags what was taken in from the system clipboard, and
 * PasteData looks at the flags first. The picture and text blocks are memory copies backed by the
 * swap file: LoadItsHandle pins or reloads one, and PurgeableBlock gives it up again after use.
 * Resume just marks an import as due; the pasting methods, CopyText and DrawSelf run it before
 * they touch the content, while CopyFrame cancels it through EmptyClipboard.
 */
#include "document/CClipboard.h"

#include <algorithm>
#include <string>

#include "document/CCurrPage.h"
#include "document/CFrames.h"
#include "document/CGTxtMng.h"
#include "document/CTFileMng.h"
#include "document/CTesseDoc.h"
#include "foundation/Alerts.h"
#include "foundation/RectUtils.h"
#include "foundation/UText.h"
#include "foundation/UZorGWorld.h"
#include "frames/CFPict.h"
#include "frames/CFUndef.h"
#include "frames/FrameKinds.h"
#include "platform/Pictures.h"
#include "platform/Scrap.h"
#include "platform/WindowSystem.h"

namespace {

CClipboard* gClipboard = nullptr;

constexpr SInt16 kClipLineHeight = 12;
constexpr SInt16 kClipMinColumns = 2;
constexpr SInt16 kClipFirstBaseline = 20;
constexpr SInt16 kClipPictureInset = 8;
constexpr short kClipFont = 3;
constexpr short kClipSize = 9;

// A purged block keeps its handle but loses its bytes, which LoadItsHandle recognises by the null
// pointer behind the handle.
void PurgeableBlock(Handle block) {
  if (block) HPurge(block);
}

}  // namespace

CClipboard* GetClipboard() { return gClipboard; }
void SetClipboard(CClipboard* clipboard) { gClipboard = clipboard; }

CClipboard::CClipboard(CTFileMng* swap) : CLTxtMng(swap), itsSwap(swap) {}

CClipboard::~CClipboard() {
  DisposeHandle(itsPict);
  DisposeHandle(itsText);
  if (gClipboard == this) gClipboard = nullptr;
}

// --- Own content ---

void CClipboard::SetPos() {
  if (itsSwap) itsSwap->ClearSwap(3);
}

void CClipboard::EmptyClipboard(bool system) {
  itsImportDue = false;  // nothing of the system clipboard would stay
  ++itsChanges;
  if (itsContent == kTextContent || (itsScrapFlags & kScrapText)) DeleteAllData();
  itsFrames.clear();
  itsContent = kNoContent;
  itsScrapFlags = 0;
  DisposeHandle(itsPict);
  DisposeHandle(itsText);
  itsPict = itsText = nullptr;
  itsPictLength = itsTextLength = 0;
  // An offset of -1 makes LoadItsHandle fail rather than read a stale place. The swap file itself
  // is not cut here; CopyFrame and ImportSelf call SetPos for that.
  itsPictOffset = itsTextOffset = -1;
  if (system) ClearCurrentScrap();
}

bool CClipboard::IsClipbord(short kind) {
  ImportIfDue();
  if (kind == 1) return itsContent == kTextContent || (itsScrapFlags & kScrapText);
  // Taken-in text counts for frames too, because PasteText with the arrow tool puts it into a new
  // frame.
  if (kind == 0) return itsContent == kFrameContent || itsScrapFlags != 0;
  return itsContent != kNoContent || itsScrapFlags != 0;
}

PicHandle CClipboard::CopyPicture() {
  ImportIfDue();
  if (LoadItsHandle(kScrapPicture) != 0) return nullptr;
  Handle copy = itsPict;
  const bool made = HandToHand(&copy) == noErr;
  PurgeableBlock(itsPict);
  return made ? reinterpret_cast<PicHandle>(copy) : nullptr;
}

// Pins a block still in memory, or replaces a purged one with what the swap file holds at its
// offset. Success leaves the block pinned, so it has to be given up with PurgeableBlock after use.
// The block is a reference, so a reloaded handle lands in the member itself.
short CClipboard::LoadItsHandle(SInt32 kind) {
  Handle& block = kind == kScrapPicture ? itsPict : itsText;
  const SInt32 length = kind == kScrapPicture ? itsPictLength : itsTextLength;
  const SInt32 offset = kind == kScrapPicture ? itsPictOffset : itsTextOffset;
  if (block && *block) {
    HNoPurge(block);
    return 0;
  }
  DisposeHandle(block);
  block = nullptr;
  if (!itsSwap || offset < 0) return 1;
  return itsSwap->LoadHandle(block, length, offset) == 0 ? 0 : 1;
}

// --- Copying ---

void CClipboard::MakeBound(CFUndef* const* frames, short n) {
  // Rectangles {10,10,50,50} and {40,60,80,90} give {10,10,80,90}. The first frame replaces the
  // old bound, so n must be at least 1, which CopyFrame checks.
  for (short i = 0; i < n; ++i) {
    Rect r;
    frames[i]->GetRect(&r, 0, 0);
    if (i == 0) {
      itsBound = r;
    } else {
      MakeMaxRect(&itsBound, &r, &itsBound);
    }
  }
}

// Draws the frames into an offscreen world of the bound's size and turns that into the picture.
// The calls that prepare and restore the page scale, and those that begin and end the drawing,
// must stay paired around the loop.
void CClipboard::MakePict(CFUndef* const* frames, short n, CTesseDoc* document) {
  PicHandle picture = nullptr;
  if (GWorldPtr world = UZorGWorld::ZorNewGWorld(itsBound, 32, 0, nullptr, nullptr)) {
    CCurrPage* page = document->GetCurrPage();
    UZorGWorld::BeginDrawing();
    page->PrepareForScale(1, 1, 1);
    for (short i = 0; i < n; ++i) frames[i]->Draw(0);
    page->RestoreForScale(1);
    UZorGWorld::EndDrawing();
    picture = UZorGWorld::Convert2Pict();
    UZorGWorld::DeleteGWorld(world);
  }
  // Empties the swap file so that the picture goes in first; CopyFrame appends the frame records
  // behind it.
  SetPos();
  if (!picture) return;
  itsPict = reinterpret_cast<Handle>(picture);
  itsPictOffset = itsSwap->SaveHandle(itsPict, itsPictLength);
  PurgeableBlock(itsPict);
}

short CClipboard::CopyFrame(CFUndef* const* frames, short n, CTesseDoc* document) {
  if (n <= 0 || !itsSwap || !itsSwap->IsActive()) return 1;
  SetAutoWatchCursor();
  EmptyClipboard(true);
  MakeBound(frames, n);
  SetPos();
  MakePict(frames, n, document);
  // The records follow the picture, each relative to the union's corner.
  SInt32 mark = itsSwap->GetSizeSwap();
  for (short i = 0; i < n; ++i) {
    itsSwap->SetPos(mark);
    Point corner{itsBound.top, itsBound.left};
    frames[i]->CopyClipboard(itsSwap->GetRefNum(), corner);
    itsFrames.push_back(
        FrameEntry{frames[i]->GetFrameNumber(), mark, UInt8(frames[i]->GetFrameType())});
    // The next record starts where this one ended: with a picture ending at 5000 and a first
    // record of 300 bytes, the marks are 5000 and 5300. PasteFrame seeks to these offsets.
    mark = itsSwap->GetPos();
  }
  if (itsContent == kNoContent) itsContent = kFrameContent;
  SetArrowCursor();
  return 0;
}

short CClipboard::CopyText(CTesseDoc* document) {
  // Runs a due import now; later it would empty the clipboard and lose the text copied here.
  ImportIfDue();
  SetAutoWatchCursor();
  SetDocument(document);
  CLTxtMng& story = document->GetTextBlocks()->GetLTxtMng();
  story.SetDocument(document);
  // When no block is made, the earlier content stays. Plain text goes to the system clipboard at
  // once, where PasteText looks for it; frames wait for ExportSelf.
  if (story.MakeSaveBlock()) {
    ++itsChanges;
    itsContent = kTextContent;
    Handle plain = nullptr;
    if (Text2Handle(plain) == 0 && plain) {
      ClearCurrentScrap();
      PutScrapFlavor(kScrapFlavorTypeText, *plain, SInt32(GetHandleSize(plain)));
      DisposeHandle(plain);
    }
  }
  ScrapConverted();
  SetArrowCursor();
  return 0;
}

// --- The system clipboard ---

void CClipboard::ScrapConverted() { itsFlavorCount = GetScrapFlavorCount(); }

void CClipboard::ExportSelf() {
  // Without own content the system clipboard is left alone, so that another program's data is not
  // cleared.
  if (itsContent == kNoContent) return;
  ClearCurrentScrap();
  if (itsContent == kTextContent) {
    Handle plain = nullptr;
    if (Text2Handle(plain) == 0 && plain) {
      PutScrapFlavor(kScrapFlavorTypeText, *plain, SInt32(GetHandleSize(plain)));
      DisposeHandle(plain);
    }
  } else if (LoadItsHandle(kScrapPicture) == 0) {
    PutScrapFlavor(kScrapFlavorTypePicture, *itsPict, SInt32(GetHandleSize(itsPict)));
    PurgeableBlock(itsPict);
  }
  itsExported = true;
  // Read after the last change made here, so that Resume can tell this export from a later copy by
  // another program.
  itsExportedChange = GetScrapChangeCount();
}

OSStatus CClipboard::GetDataFromScrap(OSType type) {
  SInt32 size = 0;
  OSStatus err = GetScrapFlavorSize(type, &size);
  if (err != noErr) return err;
  Handle& block = type == kScrapFlavorTypePicture ? itsPict : itsText;
  DisposeHandle(block);
  block = NewHandle(size);
  if (!block) return memFullErr;
  err = GetScrapFlavorData(type, &size, *block);
  // Another program's picture is read like a PICT file before anything draws it.
  const bool damaged = type == kScrapFlavorTypePicture && err == noErr &&
                       CheckPicture(reinterpret_cast<PicHandle>(block)) != noErr;
  if (err != noErr || size != GetHandleSize(block) || damaged) {
    // An unreadable flavour: nothing of it is kept and the system clipboard is cleared.
    DisposeHandle(block);
    block = nullptr;
    ClearCurrentScrap();
    ScrapConverted();
    return err != noErr ? err : OSStatus(ioErr);
  }
  return noErr;
}

void CClipboard::ImportText2LOCAL() {
  DeleteAllData();
  if (itsSwap) itsSwap->ClearSwap(2);
  if (LoadItsHandle(kScrapText) != 0) return;
  CLTxtMng::ImportText(itsText, 1);
}

void CClipboard::ImportIfDue() {
  if (itsImportDue) ImportSelf();
}

void CClipboard::ImportSelf() {
  // Cleared even when nothing is found, so that later uses do not ask the system again before the
  // next resume.
  itsImportDue = false;
  SInt32 size = 0;
  // The bits match kScrapPicture and kScrapText, so both flavours give 3. With neither, the own
  // content stays.
  const SInt32 found = (GetScrapFlavorSize(kScrapFlavorTypePicture, &size) == noErr ? 1 : 0) |
                       (GetScrapFlavorSize(kScrapFlavorTypeText, &size) == noErr ? 2 : 0);
  if (found) {
    EmptyClipboard(false);
    SetPos();
    SInt32 flags = 0;
    if ((found & kScrapPicture) && GetDataFromScrap(kScrapFlavorTypePicture) == noErr && itsSwap) {
      itsPictOffset = itsSwap->SaveHandle(itsPict, itsPictLength);
      flags |= kScrapPicture;
    }
    if ((found & kScrapText) && GetDataFromScrap(kScrapFlavorTypeText) == noErr && itsSwap) {
      itsTextOffset = itsSwap->SaveHandle(itsText, itsTextLength);
      flags |= kScrapText;
    }
    if (flags & kScrapText) ImportText2LOCAL();
    // Holds just the flavours that were read and saved, so a failed one is not offered for
    // pasting.
    itsScrapFlags = flags;
    PurgeableBlock(itsPict);
    PurgeableBlock(itsText);
  }
  ScrapConverted();
}

void CClipboard::Suspend() {
  // What another program copied since the last resume is newer than the own content: taken
  // in first, so that the export does not write over it.
  if (itsContent != kNoContent) ImportIfDue();
  ExportSelf();
  ScrapConverted();
}

void CClipboard::Resume() {
  // The program's own export coming back would flatten copied frames into one picture.
  if (itsExported && GetScrapChangeCount() == itsExportedChange) return;
  itsExported = false;
  itsImportDue = true;
}

// --- Showing ---

void CClipboard::DrawSelf() {
  ImportIfDue();
  SInt16 y = kClipFirstBaseline;
  Handle text = nullptr;
  if (itsContent == kTextContent) {
    Text2Handle(text);
  } else if ((itsScrapFlags & kScrapText) && LoadItsHandle(kScrapText) == 0) {
    text = itsText;
    // Duplicated because the code below disposes of text whichever way it was obtained, and
    // itsText must outlive the drawing.
    HandToHand(&text);
    PurgeableBlock(itsText);
  }
  if (text) {
    UText::Save();
    UText::TextAttr(kClipFont, kClipSize, 0, false);
    TextMode(srcOr);
    const char* chars = *text;
    const SInt32 length = SInt32(GetHandleSize(text));
    // For "ab", a return and "c", the lines are drawn at y 20 and 32 and y ends at 44, so a
    // picture starts at 52. Letting start equal length gives the empty line after a closing break
    // its height too.
    for (SInt32 start = 0; start <= length; y = SInt16(y + kClipLineHeight)) {
      SInt32 end = start;
      while (end < length && chars[end] != '\r' && chars[end] != '\n') ++end;
      MoveTo(0, y);
      DrawText(chars + start, 0, SInt16(std::min<SInt32>(end - start, 32767)));
      start = end + 1;
    }
    UText::Restore();
    DisposeHandle(text);
  }
  if (!(itsScrapFlags & kScrapPicture) && itsContent != kFrameContent) return;
  if (LoadItsHandle(kScrapPicture) != 0) return;
  auto picture = reinterpret_cast<PicHandle>(itsPict);
  Rect frame;
  QDGetPictureBounds(picture, &frame);
  OffsetRect(&frame, SInt16(kClipPictureInset - frame.left),
             SInt16(y + kClipPictureInset - frame.top));
  DrawPicture(picture, &frame);
  PurgeableBlock(itsPict);
}

// --- Pasting ---

Rect CClipboard::VisibleArea(CTesseDoc* document) {
  Rect frame;
  document->GetViewFrame(&frame);
  const SPoint32 scroll = document->GetScrollPosition();
  // A scroll of 200 down and 100 across, with a view 400 high and 600 wide, gives
  // {200,100,600,700} before UnscaleRect turns it into page points.
  Rect visible{SInt16(scroll.v), SInt16(scroll.h), SInt16(scroll.v + frame.bottom - frame.top),
               SInt16(scroll.h + frame.right - frame.left)};
  document->UnscaleRect(&visible);
  return visible;
}

Point CClipboard::PastePoint(CTesseDoc* document) {
  const Rect visible = VisibleArea(document);
  Point mouse;
  if (document->GlobalToWorkPoint(CurrentWindowSystem().MouseLocation(), mouse) &&
      PtInRect(mouse, &visible))
    return mouse;
  return Point{visible.top, visible.left};
}

CFUndef* CClipboard::NewFrameAtTop(CTesseDoc* document, SInt16 kind, Rect r) {
  DocumentTool* arrow = document->GetTool(kArrowTool);
  arrow->Unselect(1);
  arrow->ClearSelection();
  CFUndef* frame = document->AddFrame(kind);
  if (!frame) return nullptr;
  const Rect visible = VisibleArea(document);
  // With a visible area of {50,10,450,610}, a rectangle {0,0,24,900} moves to {50,10,74,910} and
  // is then cut to {50,10,74,610}.
  OffsetRect(&r, SInt16(visible.left - r.left), SInt16(visible.top - r.top));
  SectRect(&r, &visible, &r);
  frame->SetRect(&r);
  frame->ScaleFRI(1);
  arrow->SetSelected1Frame(frame, 0);
  return frame;
}

short CClipboard::PasteFrame(CTesseDoc* document) {
  ImportIfDue();
  DocumentTool* arrow = document->GetCurrentTool();
  if (document->GetCurrentToolNumber() != kArrowTool || !arrow || !itsSwap || !itsSwap->IsActive())
    return 1;
  arrow->Unselect(1);
  arrow->ClearSelection();
  const Point at = PastePoint(document);
  for (const FrameEntry& entry : itsFrames) {
    CFUndef* frame = document->AddFrame(entry.kind);
    if (!frame) continue;
    itsSwap->SetPos(entry.offset);
    // Each frame starts from the same point; the records are relative to the bound's corner, so
    // the frames keep their arrangement.
    Point origin = at;
    if (frame->PasteClipboard(itsSwap->GetRefNum(), origin) != noErr) {
      document->DeleteFrame(frame);
      continue;
    }
    arrow->SetSelected1Frame(frame, 0);
  }
  arrow->MakeNewGroupFrame();
  arrow->DrawSelected(1);
  document->InvalidPage();
  return 0;
}

short CClipboard::PastePict(CTesseDoc* document) {
  ImportIfDue();
  // Loaded before the tool is checked, so the failing exits below have to make the block purgeable
  // again.
  if (LoadItsHandle(kScrapPicture) != 0) return 1;
  DocumentTool* arrow = document->GetCurrentTool();
  if (document->GetCurrentToolNumber() != kArrowTool || !arrow) {
    PurgeableBlock(itsPict);
    return 1;
  }
  CFUndef* target = nullptr;
  if (arrow->GetSelectedCount() == 1) {
    CFUndef* only = arrow->GetSelectedFrame(0);
    if (FrameKindHas(only->GetFrameType(), kTraitTakesPicture)) target = only;
  }
  if (!target) {
    Rect own;
    QDGetPictureBounds(reinterpret_cast<PicHandle>(itsPict), &own);
    target = NewFrameAtTop(document, kFramePict, own);
  }
  auto* picture = dynamic_cast<CFPict*>(target);
  if (!picture) {
    PurgeableBlock(itsPict);
    return 1;
  }
  // The frame takes the picture; the clipboard keeps its copy in the swap file.
  PicHandle given = reinterpret_cast<PicHandle>(itsPict);
  // The clipboard must not dispose of or purge a block the frame now holds; the next LoadItsHandle
  // reads a new one through itsPictOffset.
  itsPict = nullptr;
  picture->SetPictHandle(given, 1);
  picture->Invalid(1, 0);
  document->UpdateInvalidFrame(1, 1, 0);
  document->InvalidPage();
  return 0;
}

short CClipboard::PasteText(CTesseDoc* document) {
  ImportIfDue();
  const SInt16 tool = document->GetCurrentToolNumber();
  SInt32 size = 0;
  const bool systemText = GetScrapFlavorSize(kScrapFlavorTypeText, &size) == noErr;
  short result = 1;
  if (tool == kArrowTool && systemText) {
    // A negative offset means that no import saved this text, as can be the case after CopyText,
    // so it is read straight into itsText.
    if (itsTextOffset < 0) GetDataFromScrap(kScrapFlavorTypeText);
    if (LoadItsHandle(kScrapText) != 0 && !itsText) return 1;
    const char* chars = *itsText;
    const SInt32 length = SInt32(GetHandleSize(itsText));
    SInt32 breaks = 0, longest = 0, line = 0;
    for (SInt32 i = 0; i < length; ++i) {
      if (chars[i] == '\r' || chars[i] == '\n') {
        ++breaks;
        line = 0;
      } else {
        longest = std::max(longest, ++line);
      }
    }
    // "ab", a break and "cde" give one break and a longest line of 3: 4 columns as wide as W and a
    // height of 36, with one column and one line to spare. Empty text gives 2 columns and a height
    // of 24.
    const SInt32 columns = std::max<SInt32>(longest + 1, kClipMinColumns);
    const Rect r{0, 0, SInt16(std::min<SInt32>((breaks + 2) * kClipLineHeight, 32767)),
                 SInt16(std::min<SInt32>(columns * CharWidth('W'), 32767))};
    if (CFUndef* frame = NewFrameAtTop(document, kFrameText, r)) {
      const UInt16 story = document->GetFrames()->SetNewText(frame, 1);
      document->GetTextBlocks()->ReplaceText(itsText, story);
      document->GetFrames()->FrameSuperTMain(frame->GetFrameNumber(), 1);
      result = 0;
    }
  } else if (tool == kTextTool && systemText) {
    ImportSelf();
    if (LoadItsHandle(kScrapText) == 0) {
      document->GetCurrentTool()->PasteText(itsText, itsContent == kTextContent);
      result = 0;
    }
  }
  if (result == 0) document->UpdateInvalidFrame(1, 1, 0);
  PurgeableBlock(itsText);
  return result;
}

void CClipboard::PasteData(CTesseDoc* document) {
  ImportIfDue();
  // While system data is held, the own content is not looked at. Both flavours are pasted when
  // present, text first.
  if (itsScrapFlags != 0) {
    if (itsScrapFlags & kScrapText) PasteText(document);
    if (itsScrapFlags & kScrapPicture) PastePict(document);
    return;
  }
  if (itsContent == kFrameContent) PasteFrame(document);
  if (itsContent == kTextContent) PasteText(document);
}
