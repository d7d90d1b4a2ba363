#include "document/CPrintDoc.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "database/ActiveBase.h"
#include "database/MusicTrackSource.h"
#include "document/CTesseDoc.h"
#include "document/DocumentHost.h"
#include "foundation/Alerts.h"
#include "platform/Cursors.h"
#include "platform/Resources.h"
#include "platform/Sound.h"

namespace {

// Strings of the note alerts that say why a run prints nothing.
constexpr SInt16 kPrintingStrings = 4010;
constexpr SInt16 kNoPrintablePosition = 7;
constexpr SInt16 kUnknownPaper = 8;
constexpr SInt16 kPrintCancelled = 11;
constexpr SInt16 kSheetOffPaper = 12;
// A run of more labels than a sheet holds shows its progress and can be cancelled.
constexpr SInt32 kProgressFromLabels = 31;
constexpr short kErrorAlert = 2062;
constexpr short kFileErrorList = 2061;
constexpr short kMemoryLowAlert = 204;

// Whether the extra sheet is needed that the masked positions push the last labels onto.
SInt32 ExtraSheet(SInt32 masked, SInt32 count, SInt32 cells) {
  if (masked <= 0) return 0;
  return masked + count % cells > cells || count % cells == 0 ? 1 : 0;
}

}  // namespace

SheetCount CountSheets(const SheetCountInput& in) {
  SheetCount out;
  const bool hasSource = in.source != kSourceNone;
  SInt32 from = in.from, to = in.to;
  if (from > to) from = to = 0;
  if (from == 0) from = 1;
  if (to == 0 || to > kAllLabels) to = kAllLabels;
  const bool all = from == 1 && to == kAllLabels;
  if (to < from) std::swap(from, to);
  if (hasSource)
    to = std::min(to, in.records);
  else if (all && to > in.cells)
    to = in.cells;
  if (all) {
    from = 1;
    if (in.source == kSourceDatabase)
      to = in.records;
    else if (in.source == kSourceMusic && in.trackListLoaded)
      to = in.records;
    else if (!hasSource)
      to = in.cells;
  }
  const SInt32 perSheet = in.cells - in.masked;
  if (in.cells <= 0 || perSheet <= 0) return out;
  const SInt32 count = to - from + 1;
  if (count <= perSheet) {
    out.sheets = 1;
  } else {
    out.sheets = count / perSheet;
    if (hasSource) {
      if (count % perSheet > 0) ++out.sheets;
      out.extra = ExtraSheet(in.masked, count, in.cells);
    } else if (!all) {
      if (count % in.cells > 0) ++out.sheets;
      out.extra = ExtraSheet(in.masked, count, in.cells);
    }
  }
  out.total = (out.sheets + out.extra) * CPrintDoc::GetPrintCopies() * in.pages;
  if (in.dialog.first <= in.dialog.last && in.dialog.last != kAllPages) {
    out.first = in.dialog.first;
    out.total = std::min(out.total, in.dialog.last);
  }
  if (!hasSource) {
    if (all) out.total = out.first * in.pages;
    from = 1;
    to = count;
  }
  out.printable = true;
  out.from = from;
  out.to = to;
  return out;
}

MergeContext SourceMergeContext(SInt32 source) {
  MusicTrackSource* music = GetMusicTrackSource();
  return source == kSourceNone ? MergeContext(nullptr, music, true)
                               : MergeContext::OfActiveBase(music, true);
}

void CPrintDoc::NothingToPrint(SInt16 index) {
  Str255 text;
  GetIndString(text, kPrintingStrings, index);
  Alrt(text);
}

UInt8 CPrintDoc::PrintGo(PrintSession* session) {
  const TDocState& state = itsDocument->GetState();
  SheetCountInput in;
  in.source = itsSource;
  in.cells = SInt32(state.columns) * SInt32(state.rows);
  in.from = itsFrom;
  in.to = itsTo;
  // A sheet the paper would cut is said before the dialog; a label larger than the paper is
  // printed in tiles instead.
  SetPrintParameters();
  if (itsTileWidth > 0 && itsTileHeight > 0 && !IsTiled() && !SheetOnPaper()) {
    NothingToPrint(kSheetOffPaper);
    return 1;
  }
  const PrintJobChoice choice = RunPrintJobDialog(itsDocument->GetPrintSpec());
  if (!choice.confirmed) return 1;
  in.dialog = PrDataDlog{choice.firstPage, choice.lastPage, choice.copies};
  if (itsSource == kSourceDatabase) {
    if (UActiveBase::SortBulkMail() != 0) return 1;
    in.records = UActiveBase::GetNumRecords();
  } else if (itsSource == kSourceMusic) {
    DocumentHost* host = itsDocument->GetHost();
    in.records = host ? host->GetTrackCount() : 0;
    in.trackListLoaded = in.records > 0;
  }
  SetPrintParameters();
  in.masked = itsDocument->countNonPrintedLabels();
  in.pages = itsDocument->GetCountPage();
  const SheetCount count = CountSheets(in);
  if (!count.printable) {
    NothingToPrint(kNoPrintablePosition);
    return 1;
  }
  if (itsTileWidth <= 0 || itsTileHeight <= 0) {
    NothingToPrint(kUnknownPaper);
    return 1;
  }
  itsSession = session;
  if (session) {
    session->SetDestinationFile(choice.file);
    session->SetPDF(choice.file.extension() == ".pdf");
  }
  itsCopies = std::max<SInt32>(choice.copies, 1);
  itsExpected = ExpectedLabels(count, in.cells - in.masked, in.pages);
  PrintPageRange(count.first, count.total, count.from, count.to);
  itsSession = nullptr;
  if (itsRunError == noErr) return 0;
  if (itsRunError == userCanceledErr)
    NothingToPrint(kPrintCancelled);
  else
    ReportPrintError(itsRunError);
  return 1;
}

SInt32 CPrintDoc::ExpectedLabels(const SheetCount& count, SInt32 perSheet, SInt32 pages) const {
  SInt64 labels = SInt64(count.total - count.first + 1) * perSheet;
  if (itsSource != kSourceNone)
    labels = std::min<SInt64>(labels, SInt64(count.to - count.from + 1) * pages);
  return SInt32(std::clamp<SInt64>(labels * itsCopies, 0, INT32_MAX));
}

bool CPrintDoc::CountLabel() {
  ++itsLabels;
  return !itsProgress || itsProgress->ShowLabel(itsLabels);
}

void CPrintDoc::ReportPrintError(OSErr err) {
  if (err == memFullErr) {
    DoAlrt(kMemoryLowAlert);
    return;
  }
  Str255 name;
  itsDocument->GetDescriptor(name);
  DoAlrtMessage1(kErrorAlert, kFileErrorList, GetSTRIndexIO(err), name, nullptr, nullptr);
}

void CPrintDoc::SetPrintParameters() {
  itsPaper = itsDocument->GetPrintSpec().format.paper;
  itsPage = itsDocument->GetPrintSpec().format.page;
  const TDocState& state = itsDocument->GetState();
  itsLabelWidth = state.pageWidth;
  itsLabelHeight = state.pageHeight;
  itsLabelClip = Rect{0, 0, itsLabelHeight, itsLabelWidth};
  itsTileWidth = SInt16(itsPaper.right + std::abs(itsPaper.left));
  itsTileHeight = SInt16(itsPaper.bottom + std::abs(itsPaper.top));
  if (itsTileWidth <= 0 || itsTileHeight <= 0) return;
  itsTileColumns = SInt16(itsLabelWidth / itsTileWidth + 1);
  itsTileRows = SInt16(itsLabelHeight / itsTileHeight + 1);
}

bool CPrintDoc::SheetOnPaper() const {
  const TDocState& state = itsDocument->GetState();
  const UInt8* mask = itsDocument->GetNotPrintedMask();
  const size_t masked = itsDocument->GetNotPrintedMaskSize();
  for (SInt32 row = 0; row < state.rows; ++row)
    for (SInt32 column = 0; column < state.columns; ++column) {
      const size_t at = size_t(row) * size_t(state.columns) + size_t(column);
      if (mask && at < masked && mask[at]) continue;
      Rect label;
      itsDocument->OffsetLabelRect(&label, SInt16(column), SInt16(row));
      if (label.left < 0 || label.top < 0 || label.right > itsTileWidth ||
          label.bottom > itsTileHeight)
        return false;
    }
  return true;
}

bool CPrintDoc::IsTiled() const {
  return itsTileWidth < itsLabelWidth || itsTileHeight < itsLabelHeight;
}

OSErr CPrintDoc::RunError() const {
  if (itsProgress && itsProgress->IsCancelled()) return userCanceledErr;
  if (itsSession && itsSession->Error() != noErr) return itsSession->Error();
  return itsRun ? itsRun->GetSendError() : OSErr(noErr);
}

void CPrintDoc::PrintPageRange(SInt32 first, SInt32 last, SInt32 from, SInt32 to) {
  itsSheets = itsPages = itsLabels = 0;
  itsRunError = noErr;
  if (!itsSession) {
    SysBeep(7);
    return;
  }
  itsOverlap = SInt16(itsDocument->GetPrintSettings().overlap);
  const SInt16 mode = IncludePostScriptInSpoolFile(*itsSession) == noErr ? kPrintPostScript : 1;
  itsRun =
      std::make_unique<EPSPrintRun>(itsDocument->GetFolder(), itsDocument->GetMyLabelsFolder());
  GrafPtr saved;
  GetPort(&saved);
  if (itsExpected >= kProgressFromLabels)
    itsProgress = std::make_unique<CPrintProgress>(itsExpected);
  if (itsSession->BeginDocument() == noErr) {
    for (SInt32 copy = 0; copy < itsCopies && RunError() == noErr; ++copy) {
      itsDocument->GetFrames()->ResetFrameForCopyPrint(0);
      for (SInt32 sheet = first; sheet <= last; ++sheet) {
        if (!Paginate(sheet, from, to, mode)) break;
        ++itsSheets;
      }
    }
  }
  SetPort(saved);
  itsDocument->GetFrames()->ResetFrameForCopyPrint(0);
  itsRunError = RunError();
  // A cancelled run leaves no file behind that looks complete.
  if (itsRunError == userCanceledErr) itsSession->Abandon();
  itsProgress.reset();
  itsRun.reset();
}

bool CPrintDoc::Paginate(SInt32 sheet, SInt32 from, SInt32 to, SInt16 mode) {
  const bool tiled = itsDocument->GetPrintSettings().tiling != 0 && IsTiled();
  const SInt16 rows = tiled ? itsTileRows : 1, columns = tiled ? itsTileColumns : 1;
  for (SInt16 row = 0; row < rows; ++row) {
    for (SInt16 column = 0; column < columns; ++column) {
      // The print port's origin as the printer's page sees it, then as our paper does.
      SInt32 h = -itsPaper.left - itsOffsetH, v = -itsPaper.top - itsOffsetV;
      if (tiled) {
        const SInt32 overlapH = column > 0 ? itsOverlap : 0, overlapV = row > 0 ? itsOverlap : 0;
        h = (column > 0 ? itsPaper.left * (column + 1) * 2 - 1 : 0) + itsTileWidth * column -
            overlapH;
        v = (row > 0 ? itsPaper.top * (row + 1) * 2 - 1 : 0) + itsTileHeight * row - overlapV;
      }
      if (!itsSession->BeginPage()) return false;
      SetOrigin(SInt16(h + itsPaper.left), SInt16(v + itsPaper.top));
      ClipRect(&itsLabelClip);
      itsDocument->PrintLabels(sheet, mode, 0, from, to, SourceMergeContext(itsSource));
      SetOrigin(0, 0);
      itsSession->EndPage();
      ++itsPages;
      if (RunError() != noErr) return false;
    }
  }
  return true;
}
