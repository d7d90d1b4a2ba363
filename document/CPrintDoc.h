// The document's print job: the print dialog, the label range, the number of sheets and
// copies, the tiling of a label larger than the paper and the page origins. Each sheet is drawn
// by the document (CTesseDoc::PrintLabels), one printer page per sheet or per tile, and goes out
// as soon as it is drawn.
#pragma once
#include <memory>

#include "database/MergeContext.h"
#include "document/CPrintProgress.h"
#include "frames/EPSPrintRun.h"
#include "platform/MacTypes.h"
#include "platform/Printing.h"

class CTesseDoc;

// Where each label position takes its record from (edb_targ).
enum : SInt32 { kSourceDatabase = 1, kSourceNone = 2, kSourceMusic = 3 };
// The last label asked for when all labels are.
constexpr SInt32 kAllLabels = 32761;

// The dialog's range and copies of one run.
struct PrDataDlog {
  SInt32 first = 1;
  SInt32 last = kAllPages;
  SInt32 copies = 1;
};

// What the sheet count of a run starts from.
struct SheetCountInput {
  SInt32 source = kSourceNone;
  SInt32 cells = 0;   // columns x rows
  SInt32 masked = 0;  // positions not printed
  SInt32 from = 0;    // the label range asked for, 0 for none
  SInt32 to = 0;
  SInt32 records = 0;  // of the database (source 1) or the track list (source 3)
  bool trackListLoaded = false;
  PrDataDlog dialog;
  SInt32 pages = 1;  // document pages
};

// Sheets first to total (whole job, document pages in turn) print records from to `to`;
// nothing prints when `printable` is false.
struct SheetCount {
  bool printable = false;
  SInt32 sheets = 0;
  SInt32 extra = 0;
  SInt32 first = 1;
  SInt32 total = 0;
  SInt32 from = 0;
  SInt32 to = 0;
};

// The sheet arithmetic of a run. A sheet without a printable position (every position masked,
// or no positions) is not printable.
SheetCount CountSheets(const SheetCountInput& in);

// Where a run's or the print view's labels take their merge values from: the preview sample
// for source none, else the active database's work record, which the loop moves to each
// label's record; the music library's current track.
MergeContext SourceMergeContext(SInt32 source);

class CPrintDoc {
 public:
  explicit CPrintDoc(CTesseDoc* document) : itsDocument(document) {}
  CPrintDoc(const CPrintDoc&) = delete;
  CPrintDoc& operator=(const CPrintDoc&) = delete;

  // The whole run on the open session: 0 when the dialog was confirmed and the run ended, 1
  // when nothing was asked to print or a print error stopped the run (said in an alert).
  UInt8 PrintGo(PrintSession* session);
  // Sheets first to last, once per copy; the records run from `from` to `to`.
  void PrintPageRange(SInt32 first, SInt32 last, SInt32 from, SInt32 to);
  // One sheet as one printer page or, tiled, as several; false after a print error.
  bool Paginate(SInt32 sheet, SInt32 from, SInt32 to, SInt16 mode);

  void SetPrintParameters();
  bool IsTiled() const;
  // Whether every position to print lies on the paper (after SetPrintParameters).
  bool SheetOnPaper() const;
  static SInt32 GetPrintCopies() { return 1; }

  // Set by the print view: the record source and the label range (0, 0 for all).
  void SetRecordSource(SInt32 source) { itsSource = source; }
  SInt32 GetRecordSource() const { return itsSource; }
  void SetLabelRange(SInt32 from, SInt32 to) {
    itsFrom = from;
    itsTo = to;
  }
  // The EPS files' run while a run prints; null otherwise.
  EPSPrintRun* GetPrintRun() const { return itsRun.get(); }
  // What the last run put out.
  SInt32 GetSheetsPrinted() const { return itsSheets; }
  SInt32 GetPagesPrinted() const { return itsPages; }
  // Counts a label drawn and shows it in the progress window; false once the run is cancelled.
  bool CountLabel();
  SInt32 GetLabelsPrinted() const { return itsLabels; }

 private:
  // The note alert that says why nothing prints.
  static void NothingToPrint(SInt16 index);
  OSErr RunError() const;
  // How many labels the run will draw, for its progress window.
  SInt32 ExpectedLabels(const SheetCount& count, SInt32 perSheet, SInt32 pages) const;
  // The stop alert naming the error that ended a run and the document.
  void ReportPrintError(OSErr err);

  CTesseDoc* itsDocument;
  PrintSession* itsSession = nullptr;
  std::unique_ptr<EPSPrintRun> itsRun;
  std::unique_ptr<CPrintProgress> itsProgress;  // while a long run prints
  SInt32 itsExpected = 0;
  Rect itsPaper{};
  Rect itsPage{};
  Rect itsLabelClip{};
  SInt16 itsLabelWidth = 0, itsLabelHeight = 0;
  SInt16 itsTileWidth = 0, itsTileHeight = 0;
  SInt16 itsTileColumns = 0, itsTileRows = 0;
  SInt16 itsOffsetH = 0, itsOffsetV = 0;
  SInt16 itsOverlap = 0;
  SInt32 itsCopies = 1;
  SInt32 itsSource = kSourceNone;
  SInt32 itsFrom = 0, itsTo = 0;
  SInt32 itsSheets = 0, itsPages = 0, itsLabels = 0;
  OSErr itsRunError = noErr;  // what stopped the last run
};
