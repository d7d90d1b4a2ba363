// The open label document: its label format, defaults and state, its colours, swap file, frame
// directory, text blocks, pages and pasteboard, the page being edited, the tools, and its view
// of the page (zoom, working area, scrolling, drawing). At most one exists at a time. It is
// built in two steps: construct, then NameNewDoc (a failure leaves it unusable and the caller
// discards it). Its panes live in the main window that its host gives it; without a host it has
// none and its view calls do nothing.
#pragma once
#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "document/CColor.h"
#include "document/CCurrPage.h"
#include "document/CFrames.h"
#include "document/CGTxtMng.h"
#include "document/CPages.h"
#include "document/CTFileMng.h"
#include "document/DocumentMusicHost.h"
#include "document/DocumentTool.h"
#include "document/PageListDocument.h"
#include "document/TDocState.h"
#include "document/TPref.h"
#include "document/TPrintSettings.h"
#include "foundation/TLabel.h"
#include "frames/FrameDocument.h"
#include "frames/POLY.h"
#include "framework/Commander.h"
#include "framework/LayoutStream.h"
#include "platform/Printing.h"
#include "text/CSheet.h"
#include "text/TextHost.h"
#include "tools/StatusTools.h"

class CAutoSave;
class CDPrintPreview;
class CPrintDoc;
class CHorizRule;
class CMidleRule;
class CTesseView;
class CTextCaret;
class DocumentPrinter;
class CTesseWnd;
class CVertRule;
class CWBPopup;
class CWNPopup;
class CWPPopup;
class DocumentHost;
class MusicTrackSource;
class View;
struct TBezTextInfo;
struct TDocHeader;

// Zoom modes.
enum : SInt16 {
  kZoomFit = 0,
  kZoom25 = 1,
  kZoom50 = 2,
  kZoom75 = 3,
  kZoom100 = 4,
  kZoom200 = 5,
  kZoomOther = 7,
};

// The document layout (layout 7000) and the names of new documents (string list 300).
constexpr SInt16 kDocumentLayoutID = 7000;
// The print view (layout 7004), its preview pane 2 inside it.
constexpr SInt16 kPrintViewLayoutID = 7004;
constexpr PaneIDT kPrintPreviewID = 2;
constexpr SInt16 kUntitledStrings = 300;
// The print mode of a page drawn onto PostScript.
constexpr SInt16 kPrintPostScript = 3;

class CTesseDoc : public Commander,
                  public PageListDocument,
                  public FrameDocument,
                  public CTextDocHost {
 public:
  explicit CTesseDoc(DocumentHost* host);
  ~CTesseDoc() override;
  CTesseDoc(const CTesseDoc&) = delete;
  CTesseDoc& operator=(const CTesseDoc&) = delete;

  // --- Lifecycle ---

  // The untitled name and the swap file; false when the swap file cannot be made.
  bool NameNewDoc();
  // The document's name: its file's when it has one of its own, else the pane's title (empty
  // without a pane).
  void GetDescriptor(Str255 name) const;
  // Makes the tool the undo owner; the previous owner clears its undo step.
  bool Notify(DocumentTool* tool);
  void Show();
  void Hide();
  DocumentHost* GetHost() const { return itsHost; }

  // --- The file ---

  // Opens a label document file into this new document, shown unless hidden; false (after
  // its alert) when it cannot be, and the caller discards the document.
  bool OpenFile(const FSSpec& spec, bool hidden);
  // 0; 1 when the file could not be copied into the swap file; 2 after an alert: another
  // version, not a label document, no room, or a damaged file. Nothing is used of a file
  // that fails.
  short ReadDocFile(SInt16 refNum);
  // The sum of the file system's results; 0 when the file was written whole.
  SInt32 WriteDocFile(SInt16 refNum, OSType fileType);
  // The first page's picture as 'PICT' 1234 of the file's resource fork, when the defaults
  // ask for one; 1 when it could not be stored.
  short SavePict();
  // Writes the document over its own file, which stays as it was until the new one is whole.
  void DoSave();
  // Save: over its own file when it has one, else Save As.
  void Save();
  // The Save As dialog; true when the document was saved (and is no longer modified).
  bool AskSaveAs(FSSpec* spec, bool record);
  // Saves to the file as a label document, or as PostScript for kLabelTemplateType.
  void DoAESave(const FSSpec& spec, OSType type);
  // The current page as PostScript into the file, at 72 dots per inch.
  OSErr DoSavePostscript(const FSSpec& spec);
  // The story of the text tool's text frame into a text file the user names, proposed as the
  // document's name ending in ".txt" beside its file (in "My Labels" while it has none);
  // nothing without a text frame.
  void ExportDocument();
  // "Sheet.lbl" and "Sheet" both give "Sheet.txt".
  static std::string TextFileName(const std::string& documentName);
  // A text file the user chooses into the story of the text tool's text frame at its caret,
  // flowing on into new linked frames on the following pages; 1 when there is no such frame,
  // else the dialog's result.
  short ImportText();
  // Writes the document to a file apart from its own (replacing it whole); the document keeps
  // its file, name and changes. False when the copy was not written whole.
  bool WriteCopy(const FSSpec& spec);
  // After OpenFile on such a copy: the document is again the one the copy was made from, with
  // changes, saved over `own` (none: Save asks for a name) and named `name`. The copy is let go.
  void BecomeChangedCopyOf(const FSSpec* own, ConstStr255Param name);
  bool HasFile() const { return itsHasFile; }
  bool IsSpecified() const { return itsSpecified; }
  const FSSpec& GetFileSpec() const { return itsFileSpec; }
  TPrintSettings& GetPrintSettings() { return itsPrintSettings; }
  CAutoSave& GetAutoSave() { return *itsAutoSave; }

  // --- Print state: a page loaded at 1:1 and drawn as for a printer ---

  // With `merge`, the page's frames and stories take their merge values from it until
  // RestoreFromPrint; without, from the screen's context.
  void PrepareForPrint(SInt16 mode, SInt16 page, std::optional<MergeContext> merge = {});
  void PrintPage(SInt16 page);
  void RestoreFromPrint(SInt16 page);
  bool IsPrinting() const { return itsPrinting != 0; }

  // --- Sheet printing (CTesseDocSheets.cpp) ---

  // The application's one print specification.
  PrintSpec& GetPrintSpec() { return GetSharedPrintSpec(); }
  // The page-setup dialog on the print specification; a new paper gives a new dead zone. The
  // paper confirmed there stays this document's.
  void HandlePageSetup();
  // The print specification takes this document's paper: the one chosen in its Page Setup,
  // else its sheet's (SheetPaper.h); a new paper gives a new dead zone and format preview.
  void FollowSheetPaper();
  void HandlePrint() { DoPrint(); }
  // One print run: 0 when the dialog was confirmed, else 1.
  UInt8 DoPrint();
  CPrintDoc& GetPrintDoc() { return *itsPrintDoc; }
  EPSPrintRun* GetPrintRun() override;
  // What the frames and stories draw and measure merge fields with: the print run's or the
  // print view's context while they print, else the screen's (the active database's current
  // record or the sample, the music library's current track).
  MergeContext GetMergeContext() override;
  // Draws sheet `sheet` (from 1 over the whole job, the pages in turn) into the current port,
  // each printed position filled from the next record of the print job's source, which
  // `merge` reads.
  void PrintLabels(SInt32 sheet, SInt16 mode, SInt16 offset, SInt32 from, SInt32 to,
                   const MergeContext& merge);
  // The rectangle of a label position on the sheet, points from the paper's corner.
  void OffsetLabelRect(Rect* rect, SInt16 column, SInt16 row) const;
  // Mask bytes that are 0, that are not, not among the first n; the 1-based position of the
  // first 0 (0 for none). Each is 0 without a mask.
  SInt32 countPrintedLabels() const;
  SInt32 countNonPrintedLabels() const;
  SInt32 countNonPrintedLabels(SInt32 n) const;
  SInt32 countFirstPrintedLabels() const;
  // The shape of the label on a rectangle at the zoom, as a new region.
  RgnHandle LabelShapeRgn(const Rect& r);

  // --- The print view (CTesseDocPreview.cpp) ---

  // Switches to the print view: the arrow tool with nothing selected, the page view and the
  // palettes hidden, the preview shown with the preview palette.
  void PrintPreview();
  // Hides the print view and gives the page back to the page view; nothing when it is hidden.
  void HidePrintPreview();
  // In the print view, shows its palette or hides it, as the preview-palette byte says
  // (View > Print View Palette toggles it, Close Print View Palette clears it).
  void ShowPreviewPalette();
  // Back from the print view to the label view: the page view shown and enabled with the
  // drawing palette, and every frame, drawn with record values there, rescaled and redrawn.
  // Leaving the print view is no change to the document.
  void ShowLabel();
  CDPrintPreview* GetPrintPreview() const { return itsPreview; }
  // The print view is visible; without one, the host's view mode is 3.
  bool IsPrintViewShown() const;
  // The folders an EPS file that moved is looked for in: the document's and "My Labels"
  // (empty when there is none).
  std::filesystem::path GetFolder() const;
  static std::filesystem::path GetMyLabelsFolder();

  // --- Label format, state and defaults ---

  // Applies a format: a new document (`relay` false) gets its first page at 100 %, a changed
  // format re-lays the working area and keeps the page. A grid of more positions than a sheet
  // holds (kMaxLabelPositions) is refused: false, and nothing changes.
  bool DocSetup(const TLabel* label, bool relay);
  void GetTLabel(TLabel* label) const { *label = itsLabel; }
  // The defaults of the preferences file ('DPRF' 128), else the built-in ones (fields from
  // offset 52 on are then left as they were).
  static void InitPref(TPref& pref);
  void SetPref2Doc(bool reload);
  const TPref& GetPref() const { return itsPref; }
  TPref& GetPrefs() { return itsPref; }
  const TDocState& GetState() const { return itsState; }
  TDocState& GetStateBlock() { return itsState; }
  // One byte per label position, columns x rows in row order; null before a format.
  UInt8* GetNotPrintedMask() const { return itsMask.get(); }
  size_t GetNotPrintedMaskSize() const { return itsMaskSize; }
  CColor& GetColors() { return *itsColors; }

  bool IsMarginsShown() const { return itsMarginsShown; }
  void SetMarginsShown(bool on) { itsMarginsShown = on; }
  void SetGuidesShown(bool on) { itsGuidesShown = on; }
  bool IsSnapToGuides() const { return itsSnapToGuides != 0; }
  bool IsRulersShown() const { return itsRulersShown; }

  // --- Tools ---

  SInt16 GetCurrentToolNumber() const { return itsCurrTool; }
  // The text tool's blinking caret.
  CTextCaret* GetTextCaret() const { return itsCaret.get(); }
  DocumentTool* GetCurrentTool() const { return itsTools[size_t(itsCurrTool)].get(); }
  DocumentTool* GetTool(SInt16 number) const;
  void SetCurrentToolNumber(SInt16 number);

  // --- Conversions (page points and view pixels at the zoom, saturated to 16 bits) ---

  SInt16 ScaleHor(SInt16 value);
  SInt16 ScaleVert(SInt16 value) { return ScaleHor(value); }
  SInt16 UnscaleHor(SInt16 value);
  SInt16 UnscaleVert(SInt16 value) { return UnscaleHor(value); }
  using FrameDocument::ScaleNum;
  using FrameDocument::ScalePoint;
  using FrameDocument::ScaleRect;
  using FrameDocument::UnscalePoint;
  using FrameDocument::UnscaleRect;

  // The music dialogs opened from a playlist or music-track frame work on this document.
  MusicDialogHost* GetMusicDialogHost() override { return &itsMusicHost; }

  // --- Geometry and pages ---

  SInt16 GetPageWidth(UInt8) const { return itsState.pageWidth; }
  SInt16 GetCurrPage(UInt8) const;
  SInt16 GetCountPage(UInt8 = 0) const { return SInt16(itsPages->GetCount()); }
  SInt16 PageOnBoard() const;
  // The slot's rectangle (page points); 1 with an alert and an empty rectangle for slot -1.
  short GetBoundPG(Rect* rect, SInt16 slot);
  void GetPanoramaBound(Rect* rect) const;
  // The rulers' zero: the page's corner in the working area plus the rulers' offsets.
  SInt16 GetZeroH() const;
  SInt16 GetZeroV() const;
  void CorrectLimitPage(SInt16 n, SInt16& page, SInt16& second) const;

  void InitPanoramaBounds(bool resetZoom);
  void ChangePanoramaBounds();
  void SetViewScaleMode(SInt16 mode, bool onSelection);
  // Mode 7 with a zoom of the Other dialog.
  void SetOtherZoom(SInt16 numerator, SInt16 denominator);
  void CenterPage(bool onSelection);
  void SetPageLoc();
  void InitOnePage();
  void LoadPage(SInt16 number, UInt8 a, UInt8 b);
  short UnloadPage(SInt16 = 0);
  short AddPage(SInt16 after, SInt16 count, SInt16 tag, UInt16 value);
  void DeletePage(SInt16 first, SInt16 last);
  void InvalidPage();
  void MakeDeadZone();

  // --- Drawing the page (into the focused port, image coordinates) ---

  void DrawPage();
  void DrawPaper(bool clipToPaper, bool erase);
  void DrawGuideMargin(bool clipToPaper);
  void DrawMargin();
  void DrawGuide();
  void DrawFrames();
  // For a round label of 320 to 340 points: its circle and one 5 points inside, as segments.
  bool GetActualPOLY(POLY& poly, SInt16 capacity) override;

  // --- Rulers and bottom bar ---

  UInt8 GetPageViewByte() const { return itsPageViewByte; }
  void SetPageViewByte(UInt8 value) { itsPageViewByte = value; }
  // The rulers' zero offsets from the page's corner, in points (0, 0 without rulers).
  void GetRulerOffsets(SInt16& h, SInt16& v) const;
  void SetRulerOffsets(SInt16 h, SInt16 v);
  // Hides or shows both rulers and the corner box; the page view takes or gives their room.
  void ShowHideRule();
  // Redraws: bit 1 the horizontal ruler, 2 the vertical ruler, 4 the corner box.
  void UpdateRule(UInt8 bits);
  // The rulers' unit and the second ruler setting of the defaults; redraws the rulers.
  void SetUnits(SInt16 unit, SInt16 second);
  // Moves the rulers' marks to a point of the page view (from global coordinates when asked).
  void DrawHair(Point point, SInt16 mode, bool fromGlobal);
  void HideHair();
  // The page caption and both page arrows show the current page and count again.
  void RefreshPageBar();
  // The rulers follow the page view's scroll position along their length.
  void ScrollRulers(bool refresh);
  CHorizRule* GetHorizRule() const { return itsHorizRule; }
  CVertRule* GetVertRule() const { return itsVertRule; }
  CMidleRule* GetMidleRule() const { return itsMidleRule; }
  CWBPopup* GetZoomPopup() const { return itsZoomPopup; }
  CWPPopup* GetPageCaption() const { return itsPageCaption; }
  CWNPopup* GetPageArrow(bool forward) const { return forward ? itsNextArrow : itsPreviousArrow; }

  // --- Commands, menu status, keys and the current tool (CTesseDocCommands.cpp) ---

  // How the document takes a command: on to the application, doing nothing, as an inspector's
  // end, or by one of its handlers. The table lists every command the document takes, in
  // order; a command in no row goes on to the application.
  enum class CommandRoute : UInt8 { kPassOn, kNothing, kDialogEnd, kDocument, kTool, kText };
  struct CommandRow {
    CommandT first;
    CommandT last;
    CommandRoute route;
  };
  static std::span<const CommandRow> CommandTable();
  Boolean ObeyCommand(CommandT command, void* param) override;
  void FindCommandStatus(CommandT command, Boolean& outEnabled, Boolean& outUsesMark,
                         UInt16& outMark, Str255 outName) override;
  Boolean HandleKeyPress(const EventRecord& keyEvent) override;
  // Makes tool n current with a parameter; nothing when it is current or does not exist.
  void SetCurrTool(SInt16 tool, SInt32 parameter);
  // The document pane is shown (without panes: unless the print view is).
  bool IsLabelViewShown() const;
  // Attribute setters: stored in the status copies where they keep a value, and handed to the
  // current tool. A colour, pattern or shade target of 255 comes from the modifier keys.
  void SetFont(ConstStr255Param name);
  void SetSize(SInt16 size);
  // The paragraphs of the text selection take the style sheet of that number.
  void SetSheet(SInt32 number);
  // The style-sheet menu (209) made from the document's sheets: the first, a line, the others.
  void FillSheetMenu() const;
  void SetFontStyle(SInt16 style, UInt8 plain, SInt16 changed);
  void SetSmallCaps();
  void SetSubscript(SInt16 value);
  void SetAligment(SInt16 alignment);
  void SetTracking(SInt16 tracking);
  void SetLeading(SInt16 leading);
  void SetStepLeading(SInt16 step);
  void SetFrameColor(SInt16 color, SInt16 target);
  void SetFramePattern(SInt16 pattern, SInt16 target);
  void SetFrameShade(SInt16 shade, SInt16 target);
  void SetStyle(SInt16 style);
  void SetWidth(SInt16 width);
  void InsertField(SInt16 field);
  void InsertFieldITunes(SInt16 field);
  void Delete();
  bool GetEditMenuStatus(CommandT command);
  void DoEditMenu(CommandT command);
  // The tools report their status: the palettes get it and the document keeps a copy.
  void ChangeStatusTool1(const StatusTool1& status, UInt8 show);
  void ChangeStatusTool2(const StatusTool2& status, UInt8 show);
  void ChangeStatusTool3(SInt32) {}
  const StatusTool1& GetFrameStatus() const { return itsStatus1; }
  const StatusTool2& GetTextStatus() const { return itsStatus2; }
  DocumentTool* GetUndoOwner() const { return itsUndoOwner; }

  // --- Frame editing (CTesseDocEdit.cpp) ---

  // True while the page's frame list has room for one more frame.
  bool IsLimitFrame();
  // A new frame of the kind on the page; null when the page is full or it cannot be made.
  CFUndef* AddFrame(SInt16 kind);
  // The directory's result; 0 for null.
  short DeleteFrame(CFUndef* frame);
  // A frame dropped from a palette at a point of the page view (port coordinates); `item` is
  // a field menu's item and its menu (1 the database fields, else the music fields), or null.
  CFUndef* PlaceFrameInDoc(SInt16 kind, Point where, const SInt16* item);
  void ShuffleForward();
  void ShuffleBackward();
  void BringToFront();
  void SendToBack();
  void Group();
  void UnGroup();
  // Copies the frames, selects the copies and moves them by (v, h) points.
  void Dublicate(SInt16 h, SInt16 v, CFUndef* const* frames, SInt16 count);
  // `copies` duplicates of the selection, the k-th moved by k x (v, h).
  void Replicate(SInt16 h, SInt16 v, SInt16 copies);
  // The frame numbers of the display list and then of the group list.
  std::vector<UInt16> PageFrameNumbers() const;

  // --- Panes ---

  CTesseView* GetPageView() const { return itsView; }
  CTesseWnd* GetDocumentPane() const { return itsPane; }
  // The page view's frame (local), image size and scroll position; a document without panes
  // keeps them for a view of the frame it is given.
  void GetViewFrame(Rect* frame) override;
  void SetDetachedViewFrame(const Rect& frame) { itsDetachedFrame = frame; }
  SDimension32 GetImageSize() const;
  SPoint32 GetScrollPosition() const;

  // --- The page list's, frames' and current page's document ---

  SInt16 GetFirstPageNumber() override { return itsState.firstPageNumber; }
  void GetCurrentZoom(SInt16& mode, SInt16& numerator, SInt16& denominator) override;
  void GetPageSlotRects(Rect rects[2]) override;
  CPages* GetPages() override { return itsPages.get(); }
  CFramePastBoard* GetPastBoard() override { return itsPastBoard.get(); }
  CGTxtMng* GetTextBlocks() override { return itsTexts.get(); }
  CFrames* GetFrames() override { return itsFrames.get(); }
  CCurrPage* GetCurrPage() override { return itsCurrPage.get(); }
  FrameDocument* GetFrameDocument() override { return this; }
  short GoToPage(SInt16 number) override;
  bool IsZoomPerPage() override { return itsPref.zoomPerPage != 0; }
  bool IsModified() override { return itsModified; }
  void SetModified(bool on) override { itsModified = on; }
  // Every edit of a story marks the document at once, so the save question and autosave see it.
  void SetModified() override { itsModified = true; }
  void InvalViewRect(const Rect& r) override;
  CFUndef* GetTextToolFrame() override;
  bool GlobalToWorkPoint(Point global, Point& work) override;
  bool TrackGuideDrag(UInt8 orientation, Point& released) override;

  void GetScale(SInt16* numerator, SInt16* denominator) override;
  void SetScale(SInt16 numerator, SInt16 denominator) override;
  void SetColor(SInt16 index, SInt16 shade, UInt8 remember) override;
  void SetBackColor(SInt16 index, SInt16 shade) override;
  void GetRGBColor(SInt16 index, RGBColor* color) override;
  short MakeFrameClipRgn(CFUndef* frame, RgnHandle& region, UInt8 grow) override;
  void GetGroupFrameRect(SInt32 group, Rect* rect) override;
  void ResetAlignAllFrame(UInt16 first, UInt16 second) override;
  void UpdateInvalidFrame(UInt8 first, UInt8 second, UInt8 compare) override;
  bool IsGuidesShown() override { return itsGuidesShown; }
  bool IsBackgroundPageShown() override { return true; }
  void InvalViewRgn(RgnHandle region) override;
  SInt32 SaveHandle(Handle block, SInt32& length) override;
  short LoadHandle(Handle& block, SInt32 length, SInt32 offset) override;
  void SetFreeBlock(SInt32 offset, SInt32 length) override;
  CTesseDoc* GetTesseDoc() override { return this; }

  // --- Text frames' stories (CTesseDocText.cpp): the text store laid out by the text engine,
  // the directory's chain and re-flow records, and the text tool ---

  short LoadStory(SInt16 text, UInt8 pinMask) override;
  void ForgetTextFrame(CTextFrameHost& frame) override;
  void SetTextRect(const Rect& area) override;
  void DrawLayOut(CTextFrameHost& frame, UInt8 erase) override;
  void MakeLayOutPoly(CTextFrameHost& frame) override;
  void GetLayOutPoly(CTextFrameHost& frame) override;
  UInt16 DublicateText(UInt16 text, SInt32 first) override;
  short CopyStoryClipboard(SInt16 refNum, UInt16 text) override;
  short PasteStoryClipboard(SInt16 refNum, UInt16& text) override;
  void SetTextNumber(UInt16 frame, UInt16 text) override;
  void SetTextInvalid(UInt16 frame) override;
  bool TestLinkTextOtherFrame(UInt16 frame) override;
  bool HasNextLinkFrame(UInt16 frame) override;
  void GetTextParam(UInt16 frame, TLayPos& start, TLayPos& end) override;
  void SetTextParam(UInt16 frame, const TLayPos& end) override;
  UInt8 GetSelectTextFrame(UInt16 frame) override;
  bool IsTextToolCurrent() override { return itsCurrTool == kTextTool; }
  void HideTextCaret() override;
  void SetSelectRgn() override;
  void SetSelectToolBar() override;
  bool AreKeysWaiting() override;
  // Stories that frames make again from a record (the memo text) or the playlist.
  UInt16 SetNewText(CFUndef& frame, UInt8 pin) override;
  void DeleteStory(UInt16 text) override;
  short ImportText(UInt16 text, Handle chars) override;
  short FrameSuperTMain(UInt16 frame, UInt8 check) override;
  // Beeps without a track source or playlist; otherwise the frame's story becomes the
  // playlist text in the frame's style, sized to it with `resize`, and the page is redrawn.
  void MakeITunesListFrame(CFUndef& frame, const UInt8* columns, UInt8 resize) override;

  // --- The text engine's document (CTesseDocText.cpp) ---

  bool GetSelAll() override;
  void SetSelAll(bool on) override;
  // The application's clipboard, whose paragraphs hold copied styled text.
  CLTxtMng* GetClipboardStory() override;
  SInt32 GetIndexPageFromRect(const Rect& r, UInt8& place) override;
  SInt16 GetPageNumber(SInt32 pageIndex) override;
  const CSheet& GetSheets() override { return itsSheets; }
  TTextPrefs GetTextPrefs() override;
  // The preferences' typographic quotes, as the preferences dialog set them.
  SInt16 GetQuotesSetting() override { return itsPref.smartQuotes; }
  void SetColor(SInt16 index, SInt16 shade) override;
  SInt16 CollectWrapObstacles(CTextFrameHost& frame) override;
  bool AppendWrapOutline(SInt16 slot, POLY& poly, SInt16 limit) override;
  CTextFrameHost* GetFrameTextParam(CTextFrameHost& frame, const TLayPos& pos) override;
  // The spelling dialog runs under the document.
  Commander* GetSpellCommander() override { return this; }
  void ScrollToShow(Point point) override;
  // Lays the frame's share of its story out again, then the frames after it, and redraws.
  void ReflowChain(CTextFrameHost& frame) override;
  // Only for a text frame on a page whose flow setting lets its text continue; a page is
  // added after the last one.
  CTextFrameHost* MakeContinuationFrame(CTextFrameHost& frame) override;

  // The largest zoom (as a percentage) whose scaled working area fits view coordinates.
  SInt32 MaxZoomPercent() const;

 private:
  bool ApplyFixedBlocks(const std::vector<uint8_t>& bytes);
  // The playlist frame's story made again from the playlist, in the current port.
  void RebuildTrackList(MusicTrackSource& source, CFUndef& frame, const UInt8* columns,
                        UInt8 resize);
  // Lets the story's overflow from the frame continue into new linked frames.
  void FlowOnFromFrame(CFUndef& frame, UInt16 story);
  // The id of the page after page `pageId`, added when that is the last; -1 when none.
  SInt32 NextPageIdAdding(SInt32 pageId);
  bool ReadSections(SInt16 refNum, const TDocHeader& header);
  // Writes the document to the file by replacement; the new file becomes the document's.
  bool SaveTo(const FSSpec& spec, OSType fileType);
  // "My Labels" in the application folder, made first when `create` and missing.
  static bool MyLabelsFolder(FSSpec* folder, bool create = false);
  // The text number of the text tool's frame; 0 without one.
  UInt16 TextToolStory();
  // The document pane from the document layout in the host's view pane; none without one.
  void MakePanes();
  // The print view from its layout in the host's view pane, hidden, its preview bound to the
  // document; none when the layout cannot be built.
  void MakePrintView(View* main);
  // The print view takes the main view's frame inset by 3.
  void PlacePrintView();
  // The rulers and the bottom bar of the document pane get the document.
  void FindBarPanes();
  // A global point in the page view's image coordinates (at the zoom); false without a view
  // in a window.
  bool GlobalToImagePoint(Point& point);
  // The zoom popup's caption shows the current zoom.
  void ShowZoom();
  void NamePane(ConstStr255Param name);
  // The document pane takes its super view's whole frame.
  void FillSuperView();
  void SetScrollStep(SInt16 step);
  // The page view's image size and scroll position; nothing without a view.
  void ResizeImage(SInt32 width, SInt32 height);
  void ScrollImageTo(SInt32 left, SInt32 top);
  void RefreshView();
  // The zoom a mode asks for, before the 16-bit limit.
  void ZoomOfMode(SInt16 mode, SInt16& numerator, SInt16& denominator);
  // Reduces a zoom whose scaled working area would pass view coordinates.
  void LimitZoom(SInt16& mode, SInt16& numerator, SInt16& denominator) const;
  void ApplyZoom(SInt16 mode, SInt16 numerator, SInt16 denominator, bool onSelection);
  void ForEachTool(void (DocumentTool::*call)());
  // Clips the current port to the label's shape on the rectangle.
  void SetLabelClip(const Rect& label);
  // Makes the next record of the print job's source current; false when the sheet stops.
  bool NextPrintRecord(SInt32 record, SInt32 to);
  // The command tables (CTesseDocCommands.cpp, CTesseDocMenus.cpp).
  bool ObeyMenuItem(SInt16 menu, SInt16 item);
  bool MenuItemStatus(SInt16 menu, SInt16 item, Boolean& enabled, Boolean& usesMark, UInt16& mark);
  // The document's and the tools' commands, a row each (CTesseDocCommands.cpp).
  struct CommandAnswer;
  struct DocumentCommand;
  static const DocumentCommand kDocumentCommands[];
  static const DocumentCommand kToolCommands[];
  bool ObeyDocumentCommand(CommandT command, void* param);
  bool ObeyToolCommand(CommandT command, void* param);
  bool ObeyTextCommand(CommandT command, void* param);
  bool TextCommandStatus(CommandT command, Boolean& enabled, Boolean& usesMark, UInt16& mark);
  // False when the dialog's end refused its record.
  bool ObeyDialogEnd(CommandT command, void* param);
  void PageSetupCommand();
  void PrintCommand();
  void LabelTypeCommand();
  void PrintViewControl(CommandT command, void* param);
  void UndoCommand();
  void UndoStatus(CommandAnswer& answer);
  void EditItemStatus(CommandT command, CommandAnswer& answer);
  // Larger and Smaller: two points up or down.
  void SizeStepCommand(CommandT command);
  void SizeStepStatus(CommandT command, CommandAnswer& answer);
  void StartSettingsDialog(SInt16 tool, CommandT dialog);
  void NewPlaylist();
  void TextOnPathCommand();
  void ToggleStatus(bool on, CommandAnswer& answer) const;
  // The Print submenu's items; kCmdPrintWithoutData takes its status from kCmdStatusRows.
  void PrintItemCommand(CommandT command);
  void PrintItemStatus(Boolean& enabled);
  void ZoomItemStatus(CommandT command, CommandAnswer& answer);
  void ColorItemStatus(CommandAnswer& answer);
  // The arrow tool while it is current in the label view, else null.
  DocumentTool* ArrowInLabel() const;
  // Label view with the text tool current and a text frame; with the arrow tool current and
  // a frame selected; the kind the arrow tool reports.
  bool IsTextEditing() const;
  bool HasSelection() const;
  SInt16 SelectedKind() const;
  bool IsDataKindSelected() const;
  // A text frame chosen with the arrow, which the text commands format whole.
  bool IsWholeTextSelected() const;
  // The text along the path of the selection's first frame, for a selection of a path kind
  // whose frame carries such text; null otherwise.
  const TBezTextInfo* SelectedPathText() const;
  // A colour or pattern target of 255 from the modifier keys.
  SInt16 TargetFromKeys(SInt16 target, bool shade) const;
  // The tool that keeps an insert-field command (the merge-field tool made current first when
  // the command is not the current tool's).
  void ChooseFieldTool(bool music);
  // Redraws what the selection touches after a z-order change; the order `before` becomes the
  // arrow tool's undo record when it changed.
  void EndArrange(DocumentTool& arrow, const std::vector<UInt16>& before);
  // Moves each selected frame with `move`, given its place among the moved ones (the last
  // selected first when `lastFirst`), then redraws what they touch.
  void ArrangeSelection(bool lastFirst, void (CCurrPage::*move)(CFUndef*, SInt16));

  DocumentHost* itsHost;
  DocumentTool* itsUndoOwner = nullptr;
  StatusTool1 itsStatus1;
  StatusTool2 itsStatus2;
  UInt8 itsPreviewPalette = 0;
  UInt8 itsRulersShown = 1;
  UInt8 itsGuidesShown = 1;
  UInt8 itsSnapToGuides = 0;
  UInt8 itsPageViewByte = 0;
  UInt8 itsMarginsShown = 1;
  UInt8 itsPrinting = 0;
  std::optional<MergeContext> itsPrintMerge;  // the labels' while the page prints
  bool itsModified = false;
  TDocState itsState;
  TPref itsPref;
  TLabel itsLabel;
  TPrintSettings itsPrintSettings;
  std::optional<PageFormat> itsChosenPaper;  // confirmed in this document's Page Setup
  FSSpec itsFileSpec;
  std::unique_ptr<DocumentPrinter> itsPrinter;
  std::unique_ptr<CPrintDoc> itsPrintDoc;
  std::unique_ptr<CAutoSave> itsAutoSave;
  SInt16 itsFileRef = 0;  // the open data fork of the document's file
  bool itsHasFile = false;
  bool itsSpecified = false;  // Save may write over the file
  std::unique_ptr<CTFileMng> itsSwap;
  std::unique_ptr<CCurrPage> itsCurrPage;
  std::unique_ptr<CDPages> itsPages;
  std::unique_ptr<CFramePastBoard> itsPastBoard;
  std::unique_ptr<CColor> itsColors;
  std::unique_ptr<CFrames> itsFrames;
  std::unique_ptr<CGTxtMng> itsTexts;
  std::unique_ptr<CTextCaret> itsCaret;
  CSheet itsSheets;
  SInt16 itsCurrTool = kArrowTool;
  std::array<std::unique_ptr<DocumentTool>, kToolCount> itsTools;
  CTesseWnd* itsPane = nullptr;
  View* itsPrintView = nullptr;
  CDPrintPreview* itsPreview = nullptr;
  CTesseView* itsView = nullptr;
  CHorizRule* itsHorizRule = nullptr;
  CVertRule* itsVertRule = nullptr;
  CMidleRule* itsMidleRule = nullptr;
  CWBPopup* itsZoomPopup = nullptr;
  CWPPopup* itsPageCaption = nullptr;
  CWNPopup* itsPreviousArrow = nullptr;
  CWNPopup* itsNextArrow = nullptr;
  std::unique_ptr<UInt8[]> itsMask;
  size_t itsMaskSize = 0;
  Rect itsDetachedFrame{};
  SDimension32 itsDetachedImage{};
  SPoint32 itsDetachedScroll{};
  DocumentMusicHost itsMusicHost{this};
};
