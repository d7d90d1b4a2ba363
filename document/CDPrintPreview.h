// The print view of a label document ('CDPP'): the sheet as it will print, one record of the
// record source per open label position, fitted to the view, at its real size (100 %, a point
// a pixel as in the label view) or at any scale; or one label enlarged (scale 1000). It owns the
// record source that printing follows, and its clicks edit the document's not-printed mask. Every
// drawing puts the document's page into print state at the preview's zoom and back.
//
// It reads and sets the main window's print-view controls through the document's host: 300 the
// record-source popup, 301 and 302 the first and last label fields, 303 and 304 the previous and
// next buttons, 306 the real-size ("1:1") check box. A command table reaches it through
// HandleTool5Command and FindCommandStatus.
#pragma once
#include "document/PrintPreviewPane.h"
#include "framework/CommandNumbers.h"
#include "framework/Commander.h"
#include "framework/Periodical.h"
#include "framework/View.h"

class CTesseDoc;
class DocumentHost;

// The preview palette's commands: previous, next, scale (parameter: the scale), record source
// (parameter: 1, 2 or 3).
enum : CommandT {
  kPreviewPrevious = kCmdPreviewPrevious,
  kPreviewNext = kCmdPreviewNext,
  kPreviewScale = kCmdPreviewScale,
  kPreviewSource = kCmdPreviewSource,
};

// The main window's print-view controls.
enum : PaneIDT {
  kPreviewSourcePopup = 300,
  kPreviewFirstField = 301,
  kPreviewLastField = 302,
  kPreviewPreviousButton = 303,
  kPreviewNextButton = 304,
  kPreviewScaleControl = 306,
};

// Scales are percentages; the one-label view is 1000, the real size 100; the sheet starts
// fitted to the view (kPreviewFit), which sets the percentage from the view at each layout.
constexpr SInt16 kPreviewMinScale = 10;
constexpr SInt16 kPreviewOneLabel = 1000;
constexpr SInt16 kPreviewRealSize = 100;
constexpr SInt16 kPreviewFit = 0;
// The direction of a step forward; any other value steps back.
constexpr SInt32 kPreviewForward = -5003;

class CDPrintPreview : public View, public Periodical, public PrintPreviewPane {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CDPrintPreview;
  explicit CDPrintPreview(LayoutStream& stream);
  explicit CDPrintPreview(const PaneInfo& pane);

  void SetDocument(CTesseDoc* document) override { itsDocument = document; }
  CTesseDoc* GetDocument() const { return itsDocument; }

  // Shows and enables the view, takes the document's pages again and refreshes.
  void ShowPreview();
  // Only when shown: hides the view, sets the page's counters back, makes track 1 current and
  // gives the page back to the page view.
  void HidePreview();
  // The first page, the page count, the sheet and the view; the first record and label 1.
  void SetData();
  // The one-label view's zoom, or the sheet at the scale.
  void SetScale();
  // The sheet and printable area centred in the view at the scale, and the image size.
  void CalcScaleAndRect();
  SInt16 FitScale(const Rect& paper) const;

  // The record source (1 database, 2 none, 3 music list), shown in the record-source popup.
  void setPreviewDBTarget(SInt32 source) override;
  SInt32 getPreviewDBTarget() const override { return itsSource; }
  // The first and last label fields show the whole source: 1 to its record count, or without a
  // source 1 to the sheet's open positions.
  void ShowWholeRange();
  // h: the first label field's number, v: the last label field's (0 without the fields).
  void getFromToLaels(Point* range) const override;

  // The preview palette's commands; false for another command.
  bool HandleTool5Command(CommandT command, void* param) override;
  // Whether the preview palette's command is enabled now.
  bool FindCommandStatus(CommandT command) const override;
  // Whether the record-source popup offers the source: the database with records, the music
  // list with tracks; none always.
  bool IsSourceOffered(SInt32 source) const;
  // Arrows push the previous and next buttons, + and − switch the one-label view; true when
  // the key was one of them.
  bool HandleKeyPress(const EventRecord& event) override;

  // A step in the sheet view or the one-label view; true when a step was made.
  bool SetNextPrevPage(SInt32 direction);
  bool SetNextPrevLabel(SInt32 direction);
  // Where the page's counters start (the sheet view, or the one-label view), and the track made
  // current: one more than the records before the shown sheet or label.
  SInt32 CounterStart(bool sheet) const;
  void SetCounter(bool sheet);
  // The rectangle of a label position in the view (its pixels at the zoom).
  void OffsetLabelRect(Rect* rect, SInt16 column, SInt16 row) const;
  // Edits the mask for a click at a local point with the modifiers (shiftKey, cmdKey): true
  // when a position was hit.
  bool GetLabelCell(Point local, UInt16 modifiers);
  // A click as the sheet view takes it: the mask edited and the first record moved by the
  // change of masked positions.
  void ClickLabel(Point local, UInt16 modifiers);

  SInt16 GetScaleValue() const { return itsScale; }
  SInt32 GetFirstRecord() const { return itsFirstRecord; }
  SInt16 GetCurrentLabel() const { return itsCurrentLabel; }
  SInt16 GetCurrentPage() const { return itsCurrentPage; }
  const Rect& GetViewRect() const { return itsViewRect; }
  const Rect& GetSheetRect() const { return itsSheetRect; }
  const Rect& GetPrintableRect() const { return itsPrintableRect; }
  void GetZoom(SInt16& numerator, SInt16& denominator) const {
    numerator = itsZoomNumerator;
    denominator = itsZoomDenominator;
  }
  // The number of records the source holds: the database's, the track list's, else 0.
  SInt32 RecordCount() const;

  void ResizeFrameBy(SInt16 dh, SInt16 dv, Boolean refresh) override;
  void EventMouseUp(const EventRecord& event) override;
  void SpendTime(const EventRecord& event) override;

 protected:
  void DrawSelf() override;
  void ClickSelf(const MouseDownEvent& event) override;
  void AdjustMouseSelf(Point portPt, const EventRecord& event) override;
  void ShowSelf() override;

 private:
  DocumentHost* Host() const;
  Pane* MainWindowControl(PaneIDT id) const;
  bool HasSource() const { return itsSource != 2; }
  SInt32 Cells() const;
  // Masked positions among the first n (all of them for n < 0); 0 without a mask.
  SInt32 Masked(SInt32 n = -1) const;
  bool IsMasked(SInt32 position) const;
  bool IsOneLabel() const { return itsScale >= kPreviewOneLabel; }
  SInt16 Scaled(double points) const;
  // The view rectangle: the local frame inset by 3.
  void CalcViewRect();
  void SetScaleForLabel();
  void DrawSample();
  void DrawPage();
  void DrawDeadZone();
  void DrawPageLabels();
  void DrawCurrentLabel();
  // The label the one-label view shows, centred in the view rectangle.
  Rect CurrentLabelRect() const;
  // The label positions drawn again, and nothing else: what a step changes.
  void RefreshLabels();
  void DrawFillFrameBorder(const Rect& rect, SInt32 position);
  // Draws the page's frames moved to the label whose top-left is `at` (view pixels).
  void DrawFramesAt(Point at);
  // Makes record `record` of the source current; false when the source has no such record.
  bool StepSource(SInt32 record);
  bool IsImageLargerThanFrame() const;

  CTesseDoc* itsDocument = nullptr;
  SInt32 itsSource = 2;
  Rect itsViewRect{};
  Rect itsSheetRect{};
  Rect itsPrintableRect{};
  Rect itsLabelRect{};
  SInt32 itsFirstRecord = 1;
  SInt16 itsCurrentLabel = 1;
  SInt16 itsCurrentPage = 1;
  SInt16 itsFirstPage = 1;
  SInt16 itsPageCount = 1;
  SInt16 itsZoomNumerator = kPreviewRealSize;
  SInt16 itsZoomDenominator = 100;
  SInt16 itsScale = kPreviewFit;
  Point itsLastMouse{};
};
