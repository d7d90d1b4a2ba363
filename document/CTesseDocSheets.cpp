// The label document's sheets: the print command, and each sheet drawn with its labels filled
// from the print job's record source.
#include <cmath>

#include "database/ActiveBase.h"
#include "database/MusicTrackSource.h"
#include "document/CDPrintPreview.h"
#include "document/CPrintDoc.h"
#include "document/CTesseDoc.h"
#include "document/DocumentHost.h"
#include "document/SheetPaper.h"
#include "frames/EPSPrintRun.h"
#include "platform/MacRoman.h"

void CTesseDoc::HandlePageSetup() {
  // The dialog shows the paper this document prints on.
  FollowSheetPaper();
  if (!RunPageSetupDialog(GetPrintSpec())) return;
  itsChosenPaper = GetPrintSpec().format;
  // The label grid now meets another printable area.
  MakeDeadZone();
  InvalidPage();
}

void CTesseDoc::FollowSheetPaper() {
  PageFormat& format = GetPrintSpec().format;
  const PageFormat paper = itsChosenPaper ? *itsChosenPaper : SheetPaper(itsLabel, format);
  if (SamePageFormat(paper, format)) return;
  format = paper;
  MakeDeadZone();
  if (itsHost) itsHost->ShowFormatPreview(itsLabel);
}

UInt8 CTesseDoc::DoPrint() {
  FollowSheetPaper();
  PrintSession session(GetPrintSpec().format);
  Str255 name;
  GetDescriptor(name);
  session.SetJobName(PToStd(name));
  if (itsPreview) {
    // The print view's record source; the main window's label range only while it shows this
    // document's print view, else the whole source.
    itsPrintDoc->SetRecordSource(itsPreview->getPreviewDBTarget());
    Point range{0, 0};
    if (IsPrintViewShown()) itsPreview->getFromToLaels(&range);
    itsPrintDoc->SetLabelRange(range.h, range.v);
  }
  const SInt16 page = GetCurrPage(0);
  UInt8 result = 1;
  if (UnloadPage(0) == 0) {
    result = itsPrintDoc->PrintGo(&session);
    UnloadPage(0);
    LoadPage(page, 1, 1);
    itsCurrPage->SetRedrawAllFrame(1);
    itsCurrPage->SetInvalidFrame();
    itsCurrPage->UpdateInvalidFrameUnchanged(0);
    itsCurrPage->SetScaleAllFrame();
    InvalidPage();
  }
  if (session.IsOpen()) session.EndDocument();
  return result;
}

EPSPrintRun* CTesseDoc::GetPrintRun() { return itsPrintDoc ? itsPrintDoc->GetPrintRun() : nullptr; }

MergeContext CTesseDoc::GetMergeContext() {
  if (itsPrintMerge) return *itsPrintMerge;
  return MergeContext::OfActiveBase(GetMusicTrackSource(), itsPrinting != 0);
}

std::filesystem::path CTesseDoc::GetFolder() const {
  return itsHasFile ? FSSpecToPath(itsFileSpec).parent_path() : std::filesystem::path();
}

std::filesystem::path CTesseDoc::GetMyLabelsFolder() {
  FSSpec folder;
  return MyLabelsFolder(&folder) ? FSSpecToPath(folder) : std::filesystem::path();
}

SInt32 CTesseDoc::countNonPrintedLabels(SInt32 n) const {
  SInt32 count = 0;
  for (SInt32 i = 0; i < n && size_t(i) < itsMaskSize; ++i) count += itsMask[size_t(i)] != 0;
  return count;
}

SInt32 CTesseDoc::countNonPrintedLabels() const {
  return countNonPrintedLabels(SInt32(itsMaskSize));
}

SInt32 CTesseDoc::countPrintedLabels() const {
  return SInt32(itsMaskSize) - countNonPrintedLabels();
}

SInt32 CTesseDoc::countFirstPrintedLabels() const {
  for (size_t i = 0; i < itsMaskSize; ++i)
    if (itsMask[i] == 0) return SInt32(i + 1);
  return 0;
}

void CTesseDoc::OffsetLabelRect(Rect* rect, SInt16 column, SInt16 row) const {
  *rect = Rect{0, 0, itsState.pageHeight, itsState.pageWidth};
  const SInt16 h =
      SInt16(std::trunc(column * (itsLabel.horizontalGap + itsLabel.width) + itsLabel.leftMargin));
  const SInt16 v =
      SInt16(std::trunc(row * (itsLabel.verticalGap + itsLabel.height) + itsLabel.topMargin));
  OffsetRect(rect, h, v);
}

bool CTesseDoc::NextPrintRecord(SInt32 record, SInt32 to) {
  const SInt32 source = itsPrintDoc->GetRecordSource();
  if (record > to) return false;
  if (source == kSourceNone) return true;
  DocumentHost* host = itsHost;
  if (source == kSourceDatabase) {
    if (!UActiveBase::GoToRecord(record - 1)) return false;
    if (host) host->GoToTrack(record);
    return true;
  }
  if (source == kSourceMusic) {
    if (!host || !host->GoToTrack(record)) return false;
    UActiveBase::GoToRecord(record - 1);
    return true;
  }
  return false;
}

void CTesseDoc::SetLabelClip(const Rect& label) {
  // A rectangle needs no outline scan-converted.
  if (itsState.shape != kLabelRoundRect && itsState.shape != kLabelOval) return ClipRect(&label);
  RgnHandle shape = LabelShapeRgn(label);
  SetClip(shape);
  DisposeRgn(shape);
}

void CTesseDoc::PrintLabels(SInt32 sheet, SInt16 mode, SInt16 offset, SInt32 from, SInt32 to,
                            const MergeContext& merge) {
  const SInt32 pages = GetCountPage();
  if (pages <= 0 || sheet < 1) return;
  // Sheet s prints page (s - 1) mod pages with the records (s - 1) div pages sheets on.
  const SInt32 cycle = (sheet - 1) / pages;
  const SInt16 page = SInt16(itsState.firstPageNumber + (sheet - 1) % pages);
  SInt32 record = cycle == 0 ? from : from + countPrintedLabels() * cycle - offset;
  if (itsPrintDoc->GetRecordSource() != kSourceNone && record > to) return;
  PrepareForPrint(mode, page, merge);
  bool stop = false;
  for (SInt16 row = 0; row < itsState.rows && !stop; ++row) {
    for (SInt16 column = 0; column < itsState.columns; ++column) {
      const size_t position = size_t(row) * size_t(itsState.columns) + size_t(column);
      if (position < itsMaskSize && itsMask[position] != 0) continue;
      Rect label;
      OffsetLabelRect(&label, column, row);
      if (!NextPrintRecord(record, to)) {
        stop = true;
        break;
      }
      ++record;
      const Point at{label.top, label.left};
      itsCurrPage->OffsetFrames(at, 1);
      if (!itsCurrPage->AlignAllFrame()) itsCurrPage->FrameSupertTMain();
      SetLabelClip(label);
      itsCurrPage->DrawFrames(1);
      // A frame's move replaces the move it remembers: a move by none takes it back.
      itsCurrPage->OffsetFrames(Point{0, 0}, 0);
      if (!itsPrintDoc->CountLabel()) {
        stop = true;
        break;
      }
    }
  }
  RestoreFromPrint(page);
}
