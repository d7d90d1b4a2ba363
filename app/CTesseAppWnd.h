// The program's one main window (layout 128): the source browser and track browser, the sheet
// preview, the tool strip and the main view 'Vie1' in which the label document makes its panes.
// Three modes: label view, source view and print view, chosen with the mode control 'BtPc'. The
// user drags the divider right of the left column and the one above the sheet preview. The
// window keeps its rectangle and start view in the preferences file across runs.
#pragma once
#include <optional>

#include "app/CSourceActions.h"
#include "app/SourceListWindow.h"
#include "foundation/TLabel.h"
#include "framework/Broadcaster.h"
#include "framework/Periodical.h"
#include "framework/Window.h"

#include <string>

class CDataBrowser;
class CiTunesBrowser;
class CTesseApp;
class CTesseDoc;
class CToolPalette5;
class SampleRecordEditor;
struct FSSpec;

class CTesseAppWnd : public Window, public Listener, public Periodical, public SourceListWindow {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CTesseAppWnd;
  static constexpr ResIDT kLayoutID = 128;
  // The values of the mode control and its message.
  enum : SInt32 { kSourceValue = 1, kLabelValue = 2, kPrintValue = 3 };
  static constexpr MessageT msg_ModeChanged = 11;
  // The source browser's message: an item chosen (parameter: its id, set to 0 when the choice
  // is not kept).
  static constexpr MessageT msg_BrowserItem = FourCC("Vi20");
  // The source button that lists the databases in source view (and makes a new format in label
  // view); its message is its id.
  static constexpr PaneIDT kDatabasesButton = FourCC("Btn1");
  // Pixels one wheel step scrolls.
  static constexpr SInt32 kWheelStep = 15;
  // The narrowest left column and the lowest source browser a divider drag may leave.
  static constexpr SInt16 kMinLeftWidth = 140;
  static constexpr SInt16 kMinBrowserHeight = 80;
  static constexpr SInt16 kDividerStrip = 20;
  // Pixels between the default rectangle's bottom and the screen's.
  static constexpr SInt16 kBottomGap = 40;

  explicit CTesseAppWnd(LayoutStream& stream);
  ~CTesseAppWnd() override;

  // The content rectangle a new window gets on this desktop, given what its frame adds around
  // the content (`frame`: top, left, bottom and right; the title bar and menu bar on top): the
  // frame from the desktop's top across its width, the content ending kBottomGap above the
  // desktop's bottom.
  static Rect DefaultBounds(const Rect& desktop, const Rect& frame);
  // The stored rectangle when it is sound: not empty or inverted and not wholly off the
  // desktop; else the default.
  static Rect ChooseBounds(const Rect* stored, const Rect& desktop, const Rect& frame);

  // The source buttons' and the Delete key's actions, on `app`'s documents; until they are
  // made those do nothing.
  void MakeSourceActions(CTesseApp& app);
  // The start mode: the start view stored in the preferences, else the label view.
  void InitWindow();
  void SetMode(SInt32 value);
  void StartSourceView();
  void StartLabelView();
  void StartPrintView();
  void ShowInMainView(Pane* pane);
  // The sheet preview (6482) shows this format on the shared print specification.
  void ShowFormatPreview(const TLabel& label);
  // The label document's format below the catalogue and selected in it: a document opened
  // after the switch to the label view chose the format of the one it replaced.
  void ShowDocumentFormat();
  void vertRadioGroup(PaneIDT id);
  void toolsRadioGroup(MessageT message);
  // The message of the tool strip's button for a tool number.
  static MessageT ToolMessage(SInt16 tool);
  // The command palette (layout 1006) made over the top bar, left of the mode control.
  void PlaceCommandPalette();
  // A new untitled label document on catalogue row n, in label view; false when n is no format
  // row or the open label document stays.
  bool SetLabelViewDoc(SInt32 n);
  // The saved label n of "My Labels" opened, in label view.
  void SetMyLabelDoc(SInt32 n);
  // The database of item n opened in source view with the databases shown; the address
  // book's item makes a new database and imports into it. 1 when the browser is to forget the
  // choice, else 0.
  SInt32 SetDBViewDoc(SInt32 n);
  // The browser's last item unselected.
  void RemoveDataBrowserSelection() override;
  // The source buttons' enabling and the information fields; after a mode change (message
  // 11) the sheet preview shown in label view only.
  void UpdateControlsStatus(MessageT message);
  // The tool strip 'Vie4' shown only while a label document is current outside the print
  // view, the main view beside it narrowed for it; changed only when its visibility must.
  void UpdateToolStrip();
  // In source view on the databases, the count field on the database's live records: the
  // record buttons, menu items, imports and bulk deletions all change it, so it follows every
  // turn.
  void UpdateRecordCount();
  // The databases listed again, the one of that name (Mac Roman) selected.
  void UpdateDataBrowserDatabases(const std::string& name) override;
  // The catalogue's "Custom" category read again from its file and, in label view, the
  // formats listed again with the label document's format selected.
  void CustomFormatsChanged();
  // After command status went stale: the tool buttons on the label document's tool, the left
  // column hidden in print view only, the palette bar's palettes updated. (The tool strip
  // follows every turn: opening a database does not make command status stale.)
  void UpdateToolsStatus();
  // The label document of `app`, when it is current and its print view hidden: the one whose
  // tools the strip and the tool buttons show; else null.
  static CTesseDoc* EditedLabel(CTesseApp& app);
  // The mouse wheel over a port point: `delta` steps, positive away from the user, scroll the
  // browser, the track browser, the label view, the print view's sheet or the scroller under
  // the point; with Shift they scroll sideways.
  void ScrollWeelProcess(const EventRecord& event, Point portPt, SInt32 delta);
  // The deepest pane under a port point; null for none.
  Pane* FindPaneHitBy(Point portPt);
  CDataBrowser* GetBrowser() const { return browser_; }
  // The track browser along the bottom; null in a layout without one.
  CiTunesBrowser* GetTrackBrowser();
  bool HasBrowserFocus() const { return browserFocus_; }

  SInt32 GetMode() const override { return mode_; }
  SInt32 GetSourceKind() const { return sourceKind_; }
  View* GetMainView() const { return mainView_; }
  // The record source print view starts with: the database's records or the chosen playlist's
  // tracks when the source view shows them and there are some, else no data.
  SInt32 PrintViewSource();
  // The product title, with " : " and the label document's name while there is one.
  void UpdateTitle();
  // The browser given the description of a kind (`InitDataBrowser`).
  void RebuildBrowser(UInt8 mode, UInt8 kind) override;
  // The grouping button's value: how the label formats are listed, or the saved labels.
  SInt32 GroupingValue() override;
  Commander* GetCommander() override { return this; }
  void ChooseBrowserItem(SInt32 id) override;
  void ListDatabases() override;

  void Click(MouseDownEvent& event) override;
  void ResizeFrameBy(SInt16 dh, SInt16 dv, Boolean refresh) override;
  void EventMouseUp(const EventRecord& event) override;
  void AttemptClose() override;
  // The arrow keys while the source browser has the focus.
  Boolean HandleKeyPress(const EventRecord& keyEvent) override;
  // Passes the command on; the title follows a document that the command renamed (Save As).
  Boolean ObeyCommand(CommandT command, void* param) override;
  void ListenToMessage(MessageT message, void* param) override;
  void SpendTime(const EventRecord& event) override;

 protected:
  void FinishCreateSelf() override;
  void ClickSelf(const MouseDownEvent& event) override;
  void AdjustMouseSelf(Point portPt, const EventRecord& event) override;
  // Closes an About box still open first.
  void ShowSelf() override;

 private:
  // The strip right of the visible left column where the vertical divider drag starts.
  bool InDividerStrip(Point portPt) const;
  bool InBrowserDivider(Point portPt) const;
  void DragVerticalDivider(SInt16 h);
  void DragBrowserDivider(SInt16 v);
  void ShowLeftColumn(bool shown);
  // The browser's divider and the sheet preview below it, the browser lengthened over them
  // while they are hidden.
  void ShowSheetPreview(bool shown);
  void ShowHide();
  void ToolButton(MessageT message);
  // Sets a control's value without its message coming back to the window.
  void SetQuietly(PaneIDT id, SInt32 value);
  void StoreStartView() const;
  // With no start view stored the format "J40065" is selected in the catalogue, as if the
  // user had picked it.
  void SelectStartFormat();
  // A stored start view: the source view on its databases or return address as it was left,
  // or the label view (on no document) that older runs stored.
  void StartInView(SInt32 view, SInt32 value);
  // The browser's side of a mode change, a source button and a new grouping: what it lists,
  // the source buttons and which of the grouping button and the new-database button shows.
  void ModeChanged();
  void SourceButton(MessageT message);
  void GroupingChanged();
  // A control of the print view's bar: its step, scale or record-source command to the label
  // document, with the control's value (the 1:1 box's turned into a scale).
  void PrintViewControl(CommandT command, void* param);
  void ShowControl(PaneIDT id, bool shown);
  // The label document's format selected in the catalogue.
  void SelectDocumentFormat();
  void BrowserItemChosen(SInt32* id);
  // The browser's selection moved by an arrow key: chosen as if clicked.
  void StepBrowser(SInt32 step);
  // The playlists listed: the track browser's playlist selected, else the first one, loaded.
  void ChoosePlaylistSource();
  // The track browser shows while the playlists are the source and one is loaded.
  void ShowTrackBrowser();
  // Source view on the databases: the database document shown, its name selected.
  void ShowDatabaseDocument();
  void SetInfoField(PaneIDT id, const std::string& text);
  void FillFileDates(const FSSpec* spec);
  // The sample-record editor (layout 129) in the main view, hidden until the return address
  // source shows it; leaving it stores what was typed as the sample record.
  void BuildSampleEditor();
  void LeaveSampleEditor();

  SInt32 mode_ = kLabelView;
  View* mainView_ = nullptr;
  Pane* samplePane_ = nullptr;
  SampleRecordEditor* sampleEditor_ = nullptr;
  CDataBrowser* browser_ = nullptr;
  bool browserFocus_ = false;
  View* leftColumn_ = nullptr;
  View* rightPart_ = nullptr;
  bool verticalDrag_ = false;
  bool browserDrag_ = false;
  SInt16 lastH_ = 0;
  SInt16 lastV_ = 0;
  SInt32 sourceKind_ = 1;
  CToolPalette5* commandPalette_ = nullptr;  // owned by the window
  std::optional<CSourceActions> sources_;
};
