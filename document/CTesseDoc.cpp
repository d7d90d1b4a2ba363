/*
 * Builds, sets up and tears down an open label document, and passes its frames' requests on to the
 * parts that do the work. The constructor makes the tools, swap file, pages, colors, frames, texts
 * and printing parts, then places the document behind the main window for commands. DocSetup turns
 * a label format into page state and a position mask, and either starts the first page or reloads
 * the current one. Scale, clipping and alignment calls go to the current page, color calls to the
 * colors, and block calls to the one swap file that frames and texts share.
 */
#include "document/CTesseDoc.h"

#include <cmath>
#include <cstring>

#include "document/CAutoSave.h"
#include "document/CPref.h"
#include "document/CPrintDoc.h"
#include "document/CTesseWnd.h"
#include "document/DocumentHost.h"
#include "document/DocumentPalettes.h"
#include "document/DocumentPrinter.h"
#include "document/PrefsFile.h"
#include "platform/Resources.h"
#include "text/CLTxtMng.h"
#include "tools/CTextCaret.h"
#include "tools/CTextTool.h"

namespace {

// Read only while a document is constructed, so a factory set later gives no tools to a document
// that already exists.
DocumentToolFactory gToolFactory = nullptr;
DocumentPalettes* gPalettes = nullptr;

// Drops the fraction toward zero and clamps before the cast, which would be undefined out of
// range: 841.89 gives 841, -3.7 gives -3, 40000 gives 32767.
SInt16 TruncatedPoints(double value) {
  return SInt16(std::clamp(std::trunc(value), -32768.0, 32767.0));
}

}  // namespace

void SetDocumentToolFactory(DocumentToolFactory factory) { gToolFactory = factory; }
DocumentToolFactory GetDocumentToolFactory() { return gToolFactory; }
void SetDocumentPalettes(DocumentPalettes* palettes) { gPalettes = palettes; }
DocumentPalettes* GetDocumentPalettes() { return gPalettes; }

CTesseDoc::CTesseDoc(DocumentHost* host)
    : Commander(host ? host->GetApplicationCommander() : nullptr), itsHost(host) {
  InitPref(itsPref);
  // Tools in the order they are made; the slots stay empty without a factory.
  constexpr SInt16 kToolOrder[kToolCount] = {0, 1, 2,  4,  5,  6,  7,  8,  12, 13,
                                             3, 9, 10, 11, 14, 15, 16, 17, 18, 19};
  // A tool's number, not its turn, picks the slot: tool 3 is made eleventh but still lands in slot
  // 3.
  if (gToolFactory)
    for (SInt16 tool : kToolOrder) itsTools[size_t(tool)] = gToolFactory(this, tool);
  // The swap file comes before the frames and texts, which are handed its pointer.
  itsSwap = std::make_unique<CTFileMng>();
  itsCurrPage = std::make_unique<CCurrPage>(this);
  itsPages = std::make_unique<CDPages>(this);
  itsPastBoard = std::make_unique<CFramePastBoard>();
  itsColors = std::make_unique<CColor>(kDocumentIconBase);
  itsFrames = std::make_unique<CFrames>(this, itsSwap.get());
  itsTexts = std::make_unique<CGTxtMng>(this, itsSwap.get());
  itsCaret = std::make_unique<CTextCaret>(this);
  // The cast gives null when the slot is empty or holds another kind of tool, and the texts then
  // get no tool host.
  if (auto* textTool = dynamic_cast<CTextTool*>(GetTool(kTextTool)))
    itsTexts->GetLTxtMng().SetToolHost(&textTool->GetEngineHost());
  itsAutoSave = std::make_unique<CAutoSave>(this);
  itsPrintDoc = std::make_unique<CPrintDoc>(this);
  itsPrinter = std::make_unique<DocumentPrinter>(this);
  MakePanes();
  if (itsHost) {
    itsHost->SetCurrentDocument(this);
    itsHost->SetLabelDocument(this);
    // Commands the main window does not handle come to the document.
    if (Commander* window = itsHost->GetMainWindowCommander()) window->SetSuperCommander(this);
  }
}

CTesseDoc::~CTesseDoc() {
  // Preferences are written from the document itself, so this comes while all its parts still
  // exist.
  CPref::WritePref(this);
  itsAutoSave.reset();
  itsPrintDoc.reset();
  // The undo goes while the tool that holds it, and the frames and texts, are still there.
  if (itsUndoOwner) itsUndoOwner->ClearUndo();
  itsUndoOwner = nullptr;
  itsCaret.reset();
  // Frames go before the lists and the swap file they use.
  itsTexts.reset();
  itsFrames.reset();
  itsColors.reset();
  itsPastBoard.reset();
  itsPages.reset();
  itsCurrPage.reset();
  itsSwap.reset();
  if (itsFileRef) FSClose(itsFileRef);
  SetPostScriptPrinter(nullptr);
  for (auto& tool : itsTools) tool.reset();
  delete itsPrintView;  // with the preview inside it
  delete itsPane;       // with the page view inside it
  if (itsHost) {
    itsHost->SetCurrentDocument(nullptr);
    itsHost->SetLabelDocument(nullptr);
    // The window outlives its link to this document, so its commands are sent back to the
    // application rather than to a dead object.
    if (Commander* window = itsHost->GetMainWindowCommander())
      window->SetSuperCommander(itsHost->GetApplicationCommander());
    SetSuperCommander(nullptr);
  }
}

// One tool at a time owns the undo. Another tool, or null, makes the previous owner clear its own;
// the same tool calling again keeps it.
bool CTesseDoc::Notify(DocumentTool* tool) {
  if (itsUndoOwner && itsUndoOwner != tool) itsUndoOwner->ClearUndo();
  itsUndoOwner = tool;
  return true;
}

DocumentTool* CTesseDoc::GetTool(SInt16 number) const {
  return number >= 0 && number < kToolCount ? itsTools[size_t(number)].get() : nullptr;
}

void CTesseDoc::SetCurrentToolNumber(SInt16 number) {
  if (number >= 0 && number < kToolCount) itsCurrTool = number;
}

void CTesseDoc::ForEachTool(void (DocumentTool::*call)()) {
  for (auto& tool : itsTools)
    if (tool) (tool.get()->*call)();
}

// --- Label format, state and defaults ---

void CTesseDoc::InitPref(TPref& p) {
  // Stored preferences replace the whole record; the defaults below serve only when reading them
  // fails.
  TPref stored;
  if (GetDocPrefs(&stored) == noErr) {
    p = stored;
    return;
  }
  p.scrollStep = 32;
  p.autosaveMinutes = 0;
  p.smallCapsPercent = 85;
  p.superscriptPercent = 70;
  p.subscriptPercent = 70;
  p.rulerUnit = 1;
  p.rulerSecond = 1;
  p.dialogValue = 0;
  p.dialogColor = RGBColor{0, 0, 0xDDDD};
  p.guideColor = RGBColor{0x203A, 0xFFFF, 0xFFFF};
  p.justifyLastLine = 1;
  p.lineBreaking = 1;
  p.hyphenation = 0;
  p.embedPictures = 1;
  p.smartQuotes = 1;
  p.guidesBehind = 1;
  p.reserved39 = 0;
  p.pasteboardWidthPercent = 100;
  p.pasteboardHeightPercent = 100;
  p.tabWidth = 20;
  p.zoomPerPage = 0;
  p.dialogByte47 = 0;
  p.dialogByte48 = 1;
  p.storePreview = 0;
  p.dialogByte50 = 1;
  p.reserved51 = 0;
}

bool CTesseDoc::DocSetup(const TLabel* label, bool relay) {
  // A negative count counts as no positions.
  const size_t positions =
      size_t(std::max<SInt16>(label->columns, 0)) * size_t(std::max<SInt16>(label->rows, 0));
  // A format with too many positions is refused before anything changes, so the document keeps its
  // present one. 3 columns by 8 rows make 24 positions.
  if (positions > size_t(kMaxLabelPositions)) return false;
  TDocState& s = itsState;
  s.pageWidth = TruncatedPoints(label->width);
  s.pageHeight = TruncatedPoints(label->height);
  s.leftMargin = TruncatedPoints(label->leftMargin);
  s.topMargin = TruncatedPoints(label->topMargin);
  s.verticalGap = TruncatedPoints(label->verticalGap);
  s.horizontalGap = TruncatedPoints(label->horizontalGap);
  s.firstPageNumber = 1;
  s.initialPageCount = 1;
  s.facingPages = s.reserved16 = s.reserved18 = s.reserved19 = 0;
  s.reserved20 = s.reserved22 = 0;
  s.reserved24 = s.reserved25 = 0;
  s.rulerUnit = itsPref.rulerUnit;
  s.columns = label->columns;
  s.rows = label->rows;
  s.shape = label->shape;
  s.cornerRadius = label->cornerRadius;

  itsMaskSize = positions;
  // The new mask starts as all zeros, so marks made for the former format do not carry over.
  itsMask = std::make_unique<UInt8[]>(itsMaskSize);
  // Copies the length byte and at most 63 characters. A name of 80 copies 64 bytes, and the next
  // line cuts its length byte to 63.
  std::memcpy(s.name, label->name, size_t(std::min<UInt8>(label->name[0], 63)) + 1);
  s.name[0] = std::min<UInt8>(s.name[0], 63);
  NamePane(s.name);
  itsLabel = *label;

  if (!relay) {
    SetPref2Doc(false);
    InitOnePage();
    Show();
    MakeDeadZone();
  } else {
    // The page number is taken before unloading, and the page leaves before the bounds and
    // numbering change, so that LoadPage brings it back under the new format.
    const SInt16 page = GetCurrPage(0);
    UnloadPage();
    InitPanoramaBounds(false);
    ChangePanoramaBounds();
    itsPages->RenumPage();
    LoadPage(page, 1, 1);
    CenterPage(false);
    InvalidPage();
    FollowSheetPaper();
    MakeDeadZone();
    SetModified(true);
  }
  if (itsHost) itsHost->ShowFormatPreview(itsLabel);
  return true;
}

void CTesseDoc::SetPref2Doc(bool reload) {
  SetScrollStep(itsPref.scrollStep);
  itsAutoSave->SetSaveTime(itsPref.autosaveMinutes);
  itsState.rulerUnit = itsPref.rulerUnit;
  const SInt16 page = GetCurrPage(0);
  if (reload) UnloadPage();
  InitPanoramaBounds(false);
  // For a new document DocSetup stops here, since InitOnePage has yet to make the first page.
  if (!reload) return;
  ChangePanoramaBounds();
  LoadPage(page, 1, 1);
}

// --- Frames' document ---

void CTesseDoc::GetScale(SInt16* numerator, SInt16* denominator) {
  SInt16 mode;
  itsCurrPage->GetScale(*numerator, *denominator, mode);
}

void CTesseDoc::SetScale(SInt16 numerator, SInt16 denominator) {
  // The zoom mode is passed back as it was, so only the ratio changes.
  const CCurrPage::ScaleState& s = itsCurrPage->GetScaleState();
  itsCurrPage->SetScale(numerator, denominator, s.mode, 0);
}

void CTesseDoc::GetCurrentZoom(SInt16& mode, SInt16& numerator, SInt16& denominator) {
  itsCurrPage->GetScale(numerator, denominator, mode);
}

void CTesseDoc::SetColor(SInt16 index, SInt16 shade, UInt8 remember) {
  itsColors->SetColor(index, shade, remember);
}

void CTesseDoc::SetBackColor(SInt16 index, SInt16 shade) { itsColors->SetBackColor(index, shade); }

void CTesseDoc::GetRGBColor(SInt16 index, RGBColor* color) { itsColors->GetRGBColor(index, color); }

short CTesseDoc::MakeFrameClipRgn(CFUndef* frame, RgnHandle& region, UInt8 grow) {
  return itsCurrPage->MakeFrameClipRgn(frame, region, grow);
}

void CTesseDoc::GetGroupFrameRect(SInt32 group, Rect* rect) {
  itsCurrPage->GetGroupFrameRect(group, *rect);
}

void CTesseDoc::ResetAlignAllFrame(UInt16 first, UInt16 second) {
  itsCurrPage->ResetAlignAllFrame(first, second);
}

void CTesseDoc::UpdateInvalidFrame(UInt8 first, UInt8 second, UInt8 compare) {
  itsCurrPage->UpdateInvalidFrame(first, second, compare);
}

// Returns the block's offset in the swap file, or -1 on failure; a null block also sets the length
// to 0.
SInt32 CTesseDoc::SaveHandle(Handle block, SInt32& length) {
  return itsSwap->SaveHandle(block, length);
}

// The handle variable is overwritten without disposing what it held, and is null after a failure.
short CTesseDoc::LoadHandle(Handle& block, SInt32 length, SInt32 offset) {
  return itsSwap->LoadHandle(block, length, offset);
}

void CTesseDoc::SetFreeBlock(SInt32 offset, SInt32 length) {
  // A freed range may go to the next save of a frame or a text, so the caller must no longer read
  // from it.
  itsSwap->SetFreeBlock(offset, length);
}

CFUndef* CTesseDoc::GetTextToolFrame() {
  DocumentTool* tool = GetCurrentTool();
  // Null unless the text tool is the current one, even if that tool still has a frame.
  return itsCurrTool == kTextTool && tool ? tool->GetFrame() : nullptr;
}
