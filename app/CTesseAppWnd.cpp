/*
 * Runs the program's main window: one mode control switches it between source, label and print
 * view, and one message handler takes what its controls, browser and palettes send. A message
 * reaches ListenToMessage, which calls the matching handler and then brings the fields, buttons
 * and title in step. The mode and the source kind are the shared state; they decide what the list
 * holds, what three buttons mean and what the main area shows. Documents are opened and closed
 * through the application, found as the top commander. The two dividers are dragged by repeated
 * calls between mouse down and mouse up.
 */
#include "app/CTesseAppWnd.h"

#include <algorithm>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

#include "addressbook/AppBaseDocument.h"
#include "app/CAboutBox.h"
#include "app/CDataBrowser.h"
#include "app/CStdMenuButton.h"
#include "app/CTesseApp.h"
#include "app/CiTunesBrowser.h"
#include "app/LabelCatalogue.h"
#include "database/ActiveBase.h"
#include "database/BaseFileSet.h"
#include "database/SampleRecordEditor.h"
#include "document/CDPrintPreview.h"
#include "document/CPrintDoc.h"
#include "document/CTesseDoc.h"
#include "document/CTesseView.h"
#include "document/DocumentHost.h"
#include "document/LSPane.h"
#include "document/PrefsFile.h"
#include "foundation/Dates.h"
#include "foundation/TextCompare.h"
#include "framework/Application.h"
#include "framework/CommandNumbers.h"
#include "framework/Control.h"
#include "framework/Layout.h"
#include "framework/Scroller.h"
#include "platform/BigEndian.h"
#include "platform/Cursors.h"
#include "platform/MacRoman.h"
#include "platform/Memory.h"
#include "platform/Printing.h"
#include "platform/Resources.h"
#include "tools/CAddrBookPalette.h"
#include "tools/CSimplePalette.h"
#include "tools/CToolPalette5.h"
#include "tools/CTools.h"

namespace {

// The preferences resource in which StoreStartView leaves the view and source kind for InitWindow
// to read at the next start.
constexpr ResType kStartViewType = FourCC("stup");
constexpr SInt16 kStartViewID = 128;
constexpr SInt16 kResizeCursor = 206;
constexpr PaneIDT kModeControl = FourCC("BtPc");
constexpr PaneIDT kLeftColumn = FourCC("Vie2");
constexpr PaneIDT kRightPart = FourCC("Vie8");
constexpr PaneIDT kBrowser = FourCC("Vi20");
constexpr PaneIDT kBrowserDivider = FourCC("SpP2");
constexpr PaneIDT kBelowDivider = FourCC("Vie5");
constexpr PaneIDT kCentreArea = FourCC("Vie7");
constexpr PaneIDT kLeftDivider = FourCC("SpP1");
constexpr PaneIDT kVerticalDivider = FourCC("SpPn");
constexpr PaneIDT kClipboardPane = FourCC("Vie6");
constexpr PaneIDT kTrackBrowser = FourCC("Vi21");
constexpr PaneIDT kSheetPreview = 6482;
// The tool strip's panes run from this id to kLastTool; toolsRadioGroup walks the whole range and
// passes over ids that have no control.
constexpr PaneIDT kFirstTool = 51;
constexpr PaneIDT kFirstPrintControl = 300;
constexpr PaneIDT kLastPrintControl = 306;
constexpr PaneIDT kPaletteBar = FourCC("Vie3");
constexpr PaneIDT kLastTool = 72;  // 62 and 63 are the fields buttons, no tools
constexpr PaneIDT kGrouping = FourCC("ppm1");
constexpr PaneIDT kButton1 = CTesseAppWnd::kDatabasesButton;
constexpr PaneIDT kButton2 = FourCC("Btn2");
constexpr PaneIDT kButton3 = FourCC("Btn3");
constexpr PaneIDT kNewDatabase = FourCC("Btn0");
const char kProductTitle[] = "Moravella Labels";
// The format SelectStartFormat looks up when no usable start view is stored.
const char kStartFormat[] = "J40065";
// The pane the wheel scrolls like a view.
constexpr PaneIDT kScrolledPane = 3861;
constexpr PaneIDT kRecordsCaption = FourCC("Txt1"), kSourceCaption = FourCC("Tx11");
constexpr PaneIDT kNameField = FourCC("Tx16"), kCountField = FourCC("Tx17"),
                  kCreatedField = FourCC("Tx18"), kModifiedField = FourCC("Tx19");
// The commands a label document takes when the print view or the label view is entered.
// The messages passed on as commands: the sheet preview's double click to the shown document,
// the settings buttons to the current one.
constexpr MessageT kQuitMessage = 4;
// Seconds from 1904 to 1970.
constexpr UInt32 kMacEpochOffset = 2082844800u;

// Month first, four-digit year.
std::string DateText(short day, short month, short year) {
  Str255 text;
  // A date that cannot be put into text gives an empty string, which the info fields then show as
  // blank.
  if (!NumDateToStringDate(text, day, month, year, 0)) return {};
  return PToStd(text);
}

// A catalogue date (seconds since 1904, local time) as text.
std::string FileDateText(UInt32 seconds) {
  // Both sides are widened before the subtraction, so a date before 1970 comes out negative where
  // time_t is signed instead of wrapping round. The value 2082844800 gives 0, the first of January
  // 1970.
  const std::time_t at = std::time_t(seconds) - std::time_t(kMacEpochOffset);
  std::tm parts{};
  // The seconds already count local time, so they are split without a zone shift; localtime_r
  // would apply the zone a second time.
  gmtime_r(&at, &parts);
  // tm_mon counts from 0 and tm_year from 1900, so month 0 and year 70 become 1 and 1970.
  return DateText(short(parts.tm_mday), short(parts.tm_mon + 1), short(parts.tm_year + 1900));
}

// Stands in for a file's date when its catalogue entry cannot be read. The clock gives universal
// time, so here the zone shift is wanted.
std::string TodayText() {
  const std::time_t now = std::time(nullptr);
  std::tm parts{};
  localtime_r(&now, &parts);
  return DateText(short(parts.tm_mday), short(parts.tm_mon + 1), short(parts.tm_year + 1900));
}

bool SameName(const std::string& a, const std::string& b) {
  return CompareText(a.data(), long(a.size()), b.data(), long(b.size()), true, false) == 0;
}

// True only when the rectangles share some area. Touching edges do not count: spans 0 to 100 and
// 100 to 200 compare 100 < 100 and fail.
bool Intersect(const Rect& a, const Rect& b) {
  return std::max(a.left, b.left) < std::min(a.right, b.right) &&
         std::max(a.top, b.top) < std::min(a.bottom, b.bottom);
}

// Adds the listener at every depth of the view tree. The two casts are separate tests, so a pane
// that is both a control and a view is listened to and also searched.
void ListenToEveryControl(Listener* listener, View* view) {
  for (Pane* pane : view->GetSubPanes()) {
    if (auto* control = dynamic_cast<Control*>(pane)) control->AddListener(listener);
    if (auto* sub = dynamic_cast<View*>(pane)) ListenToEveryControl(listener, sub);
  }
}

void SetTitleText(Pane* pane, const char* text) {
  if (!pane) return;
  Str255 title;
  StdToP(text, title);
  pane->SetDescriptor(title);
}

// Scrolls a view's image vertically, kept within the image.
void ScrollPinned(View* view, SInt32 dh, SInt32 dv) {
  const SPoint32 at = view->GetScrollPosition();
  // An image smaller than its frame gives 0 here, not a negative limit, so it stays at the origin
  // and clamp gets a valid range. An image 500 high in a frame of 200 can scroll down to 300; a
  // step of 48 from 290 stops there.
  const SInt32 right = std::max<SInt32>(0, view->GetImageSize().width - view->GetFrameSize().width);
  const SInt32 bottom =
      std::max<SInt32>(0, view->GetImageSize().height - view->GetFrameSize().height);
  const SInt32 left = std::clamp<SInt32>(at.h + dh, 0, right);
  const SInt32 top = std::clamp<SInt32>(at.v + dv, 0, bottom);
  // At the end of the range nothing has moved, and the redraw is spared.
  if (left != at.h || top != at.v) view->ScrollImageTo(left, top, true);
}

// Climbs from the pane through its super views. The view counts as containing itself, and a null
// pane is contained in nothing.
bool Contains(const View* view, const Pane* pane) {
  for (const Pane* p = pane; p; p = p->GetSuperView())
    if (p == view) return true;
  return false;
}

// Shows or hides a pane; null is left alone.
void ShowPane(Pane* pane, bool shown) {
  if (!pane) return;
  if (shown)
    pane->Show();
  else
    pane->Hide();
}

bool CommandEnabled(CTesseDoc& document, CommandT command) {
  // Starts as false, so a command whose status the document does not set counts as disabled.
  Boolean enabled = false, usesMark = false;
  UInt16 mark = 0;
  Str255 name = {0};
  document.FindCommandStatus(command, enabled, usesMark, mark, name);
  return enabled;
}

}  // namespace

CTesseAppWnd::CTesseAppWnd(LayoutStream& stream) : Window(stream) {}

CTesseAppWnd::~CTesseAppWnd() {
  // The repeated calls stop first, so that none comes to a window that is being taken apart.
  StopRepeating();
  // Fields still held by the return address editor are written back before the editor goes.
  if (sampleEditor_ && sampleEditor_->IsFilled()) sampleEditor_->GetData(0);
  SetAppRectPref(GetGlobalBounds());
  StoreStartView();
}

// The frame's top, left and right are margins inside the desktop, while the bottom margin is the
// fixed kBottomGap; frame.bottom is not read. With a desktop from 0 to 1400 and side margins of 4
// and 6 the window runs from 4 to 1394.
Rect CTesseAppWnd::DefaultBounds(const Rect& desktop, const Rect& frame) {
  return Rect{SInt16(desktop.top + frame.top), SInt16(desktop.left + frame.left),
              SInt16(desktop.bottom - kBottomGap), SInt16(desktop.right - frame.right)};
}

// Stored bounds are kept as they are when they are not empty and overlap the desktop, if only in
// part. A window last used on a screen that is gone falls outside and gets the default bounds.
Rect CTesseAppWnd::ChooseBounds(const Rect* stored, const Rect& desktop, const Rect& frame) {
  if (stored && stored->right > stored->left && stored->bottom > stored->top &&
      Intersect(*stored, desktop))
    return *stored;
  return DefaultBounds(desktop, frame);
}

void CTesseAppWnd::FinishCreateSelf() {
  Window::FinishCreateSelf();
  // Runs before BuildSampleEditor, so this walk does not reach the controls of the return address
  // editor.
  ListenToEveryControl(this, this);
  mainView_ = FindPane<View>(FourCC("Vie1"));
  browser_ = FindPane<CDataBrowser>(kBrowser);
  if (browser_) browser_->AddListener(this);
  leftColumn_ = FindPane<View>(kLeftColumn);
  rightPart_ = FindPane<View>(kRightPart);
  BuildSampleEditor();
  if (auto* preview = FindPane<LSPane>(kSheetPreview)) {
    // The preview gets a pointer to the shared print spec, not a copy of its own.
    preview->SetPrintSpec(&GetSharedPrintSpec());
    preview->AddListener(this);
  }
  vertRadioGroup(kButton1);
  StartSourceView();
  // The strip starts with its first tool marked. Set quietly, since a broadcast would arrive as a
  // tool command.
  SetQuietly(kFirstTool, 1);
  // The grouping menu belongs to the label and print views; it starts with value 1, hidden and
  // disabled, until ModeChanged brings it out.
  if (Pane* grouping = FindPaneByID(kGrouping)) {
    SetQuietly(kGrouping, 1);
    grouping->Hide();
    grouping->Disable();
  }
}

// Decides what the program starts with. A stored block holds two big-endian 32-bit numbers, the
// view and the source kind; a block that is missing or shorter than 8 bytes leads to label view
// with the start format selected.
void CTesseAppWnd::InitWindow() {
  Handle stored = GetResourceFromPref(kStartViewType, kStartViewID);
  if (!stored || GetHandleSize(stored) < 8) {
    if (stored) DisposeHandle(stored);
    // Set before the mode, because the mode change updates the fields and those read the source
    // kind.
    sourceKind_ = 1;
    SetMode(kLabelValue);
    // The list takes the keyboard from the start.
    browserFocus_ = browser_ != nullptr;
    SelectStartFormat();
  } else {
    const auto* bytes = reinterpret_cast<const uint8_t*>(*stored);
    // Both numbers are copied out before the handle is disposed, as the bytes pointer is dead
    // afterwards.
    const SInt32 view = be::GetS32(bytes), value = be::GetS32(bytes + 4);
    DisposeHandle(stored);
    StartInView(view, value);
  }
  // The mode control may already show the start view and then tells no one: the panes of the
  // view (the sheet preview in label view only) are set here.
  UpdateControlsStatus(msg_ModeChanged);
}

// Restores a stored start. In source view only kinds 1 and 2 press their button again; another
// kind leaves sourceKind_ as it was. A view number that is neither source nor label changes
// nothing.
void CTesseAppWnd::StartInView(SInt32 view, SInt32 value) {
  if (view == kSourceValue) {
    SetMode(kSourceValue);
    if (value == 1 || value == 2) {
      const PaneIDT button = value == 1 ? kButton1 : kButton2;
      // The quiet setting sends no message, so the button's message is handed to ListenToMessage
      // below to fill the list and the main area.
      SetQuietly(button, 1);
      sourceKind_ = value;
      ListenToMessage(button, nullptr);
    }
  } else if (view == kLabelValue) {
    SetMode(kLabelValue);
    sourceKind_ = value;
  }
}

void CTesseAppWnd::SelectStartFormat() {
  if (!browser_) return;
  SInt32 id = browser_->SelectItemByName(kStartFormat);
  // The found item is passed on by hand, so that the choice is acted on as well as marked. An id
  // of 0 or less means the list has no such format, and no document is opened.
  if (id > 0) ListenToMessage(kBrowser, &id);
}

CiTunesBrowser* CTesseAppWnd::GetTrackBrowser() { return FindPane<CiTunesBrowser>(kTrackBrowser); }

// Until this has run, sources_ is empty: the three buttons in label view and the New Database
// button do nothing, and the delete keys go on to the base window. Without a browser it stays
// empty.
void CTesseAppWnd::MakeSourceActions(CTesseApp& app) {
  if (browser_) sources_.emplace(*this, *browser_, app);
}

// Acts on an item without a message from the browser. The id is a copy, so the 0 that
// BrowserItemChosen writes for a refused choice is not seen by the caller.
void CTesseAppWnd::ChooseBrowserItem(SInt32 id) {
  BrowserItemChosen(&id);
  UpdateControlsStatus(msg_BrowserItem);
  UpdateTitle();
}

// Returns to the list of databases from another source kind. When that kind is already set the
// list is not rebuilt and keeps its selection.
void CTesseAppWnd::ListDatabases() {
  if (sourceKind_ == 1) return;
  SourceButton(kButton1);
  UpdateControlsStatus(kButton1);
  UpdateTitle();
}

// Acts on the item chosen for the current view. The id is passed by pointer because it also
// carries the answer: set to 0 it tells the sender that the choice did not hold, and StepBrowser
// then selects the previous item again.
void CTesseAppWnd::BrowserItemChosen(SInt32* id) {
  if (*id == 0 || !browser_) return;
  if (mode_ == kSourceView) {
    auto* tracks = FindPane<CiTunesBrowser>(kTrackBrowser);
    std::string name;
    if (sourceKind_ == 3 && tracks && browser_->GetItemDescriptor(DataBrowserItemID(*id), &name))
      tracks->SetData(name.c_str());
    else if (sourceKind_ == 1 && SetDBViewDoc(*id) == 1)
      *id = 0;
    ShowTrackBrowser();
    return;
  }
  // A negative id is turned away only here, after source view has had its turn, so SetDBViewDoc
  // can receive one.
  if (*id < 0 || mode_ != kLabelView) return;
  Pane* grouping = FindPaneByID(kGrouping);
  if (grouping && grouping->GetValue() == CStdMenuButton::kMyLabels) {
    // Under this grouping the item numbers are positions in the list of label files, counted from
    // 1. In the other groupings numbers up to GetCount() open nothing: with a count of 12, item 12
    // is passed over and item 13 goes to SetLabelViewDoc.
    SetMyLabelDoc(*id);
  } else if (*id > browser_->GetCount() && !SetLabelViewDoc(*id)) {
    *id = 0;
  }
}

// Replaces the label document with a new one on the chosen format. False covers a failed lookup,
// an open document that stayed and a new one that could not be made; the caller then drops the
// choice.
bool CTesseAppWnd::SetLabelViewDoc(SInt32 n) {
  TLabel label;
  // GetTLabel answers non-zero on failure. The format is read before the open document is closed,
  // so a failed lookup costs the user nothing.
  auto* app = dynamic_cast<CTesseApp*>(GetTopCommander());
  if (mode_ != kLabelView || !browser_ || !app || browser_->GetTLabel(DataBrowserItemID(n), &label))
    return false;
  if (!app->CloseLabelDocument()) return false;
  return app->NewLabelDocument(label);
}

// Opens one of the user's own label files. The list is read anew on each call and n counts from 1,
// so item 3 opens labels[2]; a number past the end opens nothing and leaves the open document
// alone.
void CTesseAppWnd::SetMyLabelDoc(SInt32 n) {
  auto* app = dynamic_cast<CTesseApp*>(GetTopCommander());
  std::vector<FSSpec> labels = GetMyLabels();
  if (mode_ != kLabelView || !app || n < 1 || size_t(n) > labels.size()) return;
  if (app->CloseLabelDocument()) app->OpenDocument(labels[size_t(n - 1)]);
}

// Moves the selection one item up or down for the arrow keys and acts on the new item at once. The
// caller must have checked that there is a browser.
void CTesseAppWnd::StepBrowser(SInt32 step) {
  const DataBrowserItemID previous = browser_->GetLastItem();
  SInt32 id = SInt32(browser_->MoveAnchor(step));
  // At either end of the list the item stays the same, and the document is not closed and opened
  // again for nothing.
  if (DataBrowserItemID(id) != previous) {
    ListenToMessage(msg_BrowserItem, &id);
    if (id == 0) {
      // The handler set the id to 0: the choice was refused, so the list goes back to the item it
      // showed before.
      browser_->SelectItem(previous, DataBrowserSetOption::Assign);
    } else {
      // Acting on the choice may have changed the browser's last item and moved the keyboard
      // target. Both are set again, so that the next arrow key starts from this item and comes to
      // this window.
      browser_->SetLastItem(DataBrowserItemID(id));
      browserFocus_ = true;
      SwitchTarget(this);
    }
  }
  browser_->SetScrollPosition(browser_->GetScrollTop(), 0);
  browser_->Refresh();
}

// Keys go to the browser only while it has the focus and the command key is up; everything else
// goes to the base window. Left and right close and open categories in the list of formats. In
// other lists the left arrow is swallowed and the right arrow is passed on.
Boolean CTesseAppWnd::HandleKeyPress(const EventRecord& keyEvent) {
  const bool key = keyEvent.what == keyDown || keyEvent.what == autoKey;
  if (!browserFocus_ || !browser_ || !key || (keyEvent.modifiers & cmdKey))
    return Window::HandleKeyPress(keyEvent);
  const bool formats = browser_->GetProperty() == CDataBrowser::kLabelFormats;
  const DataBrowserItemID last = browser_->GetLastItem();
  switch (char(keyEvent.message & charCodeMask)) {
    case kUpArrowChar: StepBrowser(-1); return true;
    case kDownArrowChar: StepBrowser(1); return true;
    case kLeftArrowChar:
      if (formats && browser_->IsCategory(last)) browser_->CloseContainer(last);
      return true;
    case kRightArrowChar:
      if (!formats) break;
      if (browser_->IsCategory(last)) browser_->OpenContainer(last);
      return true;
    case kBackspaceChar:
    case kDeleteChar:
      // When nothing was deleted the key is not used up and goes on to the base window.
      if (!sources_ || !sources_->DeleteSelectedSources()) break;
      UpdateControlsStatus(0);
      UpdateTitle();
      return true;
    default: break;
  }
  return Window::HandleKeyPress(keyEvent);
}

// A hit on the window's own background counts as no pane, so callers can tell it from a hit on
// something inside.
Pane* CTesseAppWnd::FindPaneHitBy(Point portPt) {
  Pane* pane = FindDeepPaneAt(portPt.h, portPt.v);
  return pane == this ? nullptr : pane;
}

// Finds what the wheel should scroll by climbing from the deepest pane under the mouse, and stops
// at the first one that can. Plain views on the way are passed over, and reaching the window
// itself scrolls nothing.
void CTesseAppWnd::ScrollWeelProcess(const EventRecord& event, Point portPt, SInt32 delta) {
  // The sign is turned: a delta of 2 gives minus two wheel steps, which moves towards the top of
  // the image.
  const SInt32 step = delta * -kWheelStep;
  // Shift turns the wheel sideways, as desktops do.
  const bool sideways = (event.modifiers & shiftKey) != 0;
  const SInt32 dh = sideways ? step : 0, dv = sideways ? 0 : step;
  // A browser's scroll bar is a pane of its own: the first scrollable pane up from the hit one.
  for (Pane* pane = FindPaneHitBy(portPt); pane; pane = pane->GetSuperView()) {
    if (auto* browser = dynamic_cast<DataBrowser*>(pane)) {
      if (sideways)
        browser->SetScrollPosition(browser->GetScrollTop(), browser->GetScrollLeft() + dh);
      else
        browser->ScrollBy(0, dv);
      browser->Refresh();
      return;
    }
    // A scroller (the record list's, pane 3861, among them) scrolls the view it holds and
    // moves its bars with it.
    if (auto* scroller = dynamic_cast<Scroller*>(pane)) {
      // A scroller that holds no view still ends the search, so that an outer pane does not scroll
      // in its place.
      if (View* scrolling = scroller->GetScrollingView()) {
        ScrollPinned(scrolling, dh, dv);
        scroller->AdjustScrollBars();
      }
      return;
    }
    if (auto* view = dynamic_cast<View*>(pane);
        view && (dynamic_cast<CTesseView*>(view) || dynamic_cast<CDPrintPreview*>(view) ||
                 view->GetPaneID() == kScrolledPane)) {
      ScrollPinned(view, dh, dv);
      return;
    }
    if (pane == this) return;
  }
}

// Only the source view is stored: a stored label view would start on no document, where the
// first start's label view opens one on the start format, and so does every start that finds
// none.
void CTesseAppWnd::StoreStartView() const {
  if (mode_ != kSourceView) {
    // An entry from an earlier run is removed; left there, it would bring the source view back at
    // the next start.
    RemoveResourceFromPref(kStartViewType, kStartViewID);
    return;
  }
  const SInt32 view = kSourceValue;
  // Eight bytes in the layout InitWindow reads: the view first, then the source kind, both
  // big-endian.
  Handle block = NewHandle(8);
  if (!block) return;
  auto* bytes = reinterpret_cast<uint8_t*>(*block);
  be::PutU32(bytes, UInt32(view));
  be::PutU32(bytes + 4, UInt32(sourceKind_));
  Str255 name;
  StdToP("Start view", name);
  SetResourceToPref(block, kStartViewType, kStartViewID, name);
  // The block still belongs to this method after it has been stored, and is disposed here.
  DisposeHandle(block);
}

// Fills the list anew. Mode 1 lists sources, with kind as the source kind; mode 0 lists label
// formats, with kind as the grouping. Item numbers from the old list mean nothing afterwards.
void CTesseAppWnd::RebuildBrowser(UInt8 mode, UInt8 kind) {
  if (browser_) browser_->SetBrowserData(InitDataBrowser(mode, kind));
}

SInt32 CTesseAppWnd::GroupingValue() {
  Pane* grouping = FindPaneByID(kGrouping);
  return grouping ? grouping->GetValue() : kGroupByCategory;
}

// Unlike ShowPane this also enables or disables, so a control that is out of sight cannot be used
// either.
void CTesseAppWnd::ShowControl(PaneIDT id, bool shown) {
  Pane* pane = FindPaneByID(id);
  if (!pane) return;
  if (shown) {
    pane->Show();
    pane->Enable();
  } else {
    pane->Hide();
    pane->Disable();
  }
}

// Marks the open document's format in the list, found by its name. Without a label document the
// selection stays as it is.
void CTesseAppWnd::SelectDocumentFormat() {
  DocumentHost* host = GetDocumentHost();
  CTesseDoc* document = host ? host->GetLabelDocument() : nullptr;
  if (!document || !browser_) return;
  TLabel label;
  document->GetTLabel(&label);
  browser_->SelectItemByName(PToStd(label.name));
}

// Carries out a change of the mode control. The order matters: the editor's fields are saved while
// it is still visible, mode_ changes next because the later steps read it, then the list is filled
// and the document shown. The File menu follows last, comparing the old mode with the new.
void CTesseAppWnd::ModeChanged() {
  auto* app = dynamic_cast<CTesseApp*>(GetTopCommander());
  const SInt32 old = mode_;
  const SInt32 value = FindPaneByID(kModeControl)->GetValue();
  if (value != kSourceValue) LeaveSampleEditor();
  if (value == kSourceValue) {
    StartSourceView();
    RebuildBrowser(1, UInt8(sourceKind_));
    if (sourceKind_ == 2) {
      // SourceButton does the whole job for the return address: it marks the button, shows the
      // editor and fills it.
      SourceButton(kButton2);
    } else if (sourceKind_ == 3) {
      ShowInMainView(nullptr);
      vertRadioGroup(kButton3);
      if (app) app->DetachDocuments();
    } else {
      vertRadioGroup(kButton1);
      ShowDatabaseDocument();
    }
    ShowControl(kGrouping, false);
    ShowControl(kNewDatabase, true);
  } else if (value == kLabelValue || value == kPrintValue) {
    CTesseDoc* document = app ? app->GetLabelDocument() : nullptr;
    if (value == kLabelValue) {
      StartLabelView();
      RebuildBrowser(0, UInt8(GroupingValue()));
      if (app) app->ShowDoc(0);
      if (browser_) browser_->Enable();
      if (document) document->ObeyCommand(kCmdShowLabel, nullptr);
      SelectDocumentFormat();
    } else {
      // The label document stays the current one, printed.
      if (app) app->ShowDoc(0);
      StartPrintView();
      if (document) document->ObeyCommand(kCmdPrintView, nullptr);
    }
    // With no label document there is nothing to be current, so the application becomes the
    // window's super commander.
    if (!document && app) app->DetachDocuments();
    ShowControl(kNewDatabase, false);
    ShowControl(kGrouping, true);
  }
  // Going from source to label view passes 1, from label to print view 2. A message that leaves
  // the mode as it was changes no menus.
  if (old != mode_ && app) app->ChangeMenus(old == kSourceView || mode_ == kSourceView ? 1 : 2);
  // Other commands and tools apply now: the turn's end brings menus and tools in step.
  SetUpdateCommandStatus(true);
}

// Brings the open database into the main area and marks it in the list by its title. With none
// open the documents are detached, so no label document stays current behind the source view.
void CTesseAppWnd::ShowDatabaseDocument() {
  auto* app = dynamic_cast<CTesseApp*>(GetTopCommander());
  if (!app) return;
  app->ShowDoc(1);
  if (AppBaseDocument* base = app->GetBaseDocument()) {
    if (browser_) browser_->SelectItemByName(base->GetTitle());
  } else {
    app->DetachDocuments();
  }
}

// The three buttons have two jobs. In label view they make, edit and delete formats; in source
// view they are a radio group that chooses databases, return address or playlists. In print view
// they do nothing.
void CTesseAppWnd::SourceButton(MessageT message) {
  if (mode_ == kLabelView) {
    if (!sources_) return;
    if (message == kButton1) sources_->NewFormat();
    if (message == kButton2) sources_->EditDocumentFormat();
    if (message == kButton3) sources_->DeleteFormatButton();
    return;
  }
  if (mode_ != kSourceView) return;
  auto* app = dynamic_cast<CTesseApp*>(GetTopCommander());
  const UInt8 kind = message == kButton1 ? 1 : message == kButton2 ? 2 : 3;
  vertRadioGroup(message);
  RebuildBrowser(1, kind);
  // Stored before the panes are shown, because ShowTrackBrowser at the end decides by it.
  sourceKind_ = kind;
  if (kind == 1) {
    // The main area is emptied first, which also saves the return address if its editor was
    // showing; the database document then puts its own view there.
    ShowInMainView(nullptr);
    ShowDatabaseDocument();
  } else if (kind == 2 && sampleEditor_) {
    ShowInMainView(samplePane_);
    sampleEditor_->SetData(0);
    if (app) app->DetachDocuments();
  } else {
    ShowInMainView(nullptr);
    ChoosePlaylistSource();
    if (app) app->DetachDocuments();
  }
  ShowTrackBrowser();
}

// Selects the playlist already loaded or, failing that, the first one in the list, and loads that.
void CTesseAppWnd::ChoosePlaylistSource() {
  auto* tracks = FindPane<CiTunesBrowser>(kTrackBrowser);
  if (!browser_ || !tracks) return;
  const std::string loaded = tracks->GetPlaylistName();
  // Cleared so that the test below can tell whether the name was found: a leftover item would look
  // like a match.
  browser_->SetLastItem(kDataBrowserNoItem);
  if (!loaded.empty()) browser_->SelectItemByName(loaded);
  if (browser_->GetLastItem() != kDataBrowserNoItem) return;
  std::string first;
  if (!browser_->GetItemDescriptor(1, &first)) return;
  browser_->SelectItem(1, DataBrowserSetOption::Assign);
  tracks->SetData(first.c_str());
}

// The track list is visible only while playlists are the source and tracks have been loaded; for
// another source kind it is hidden.
void CTesseAppWnd::ShowTrackBrowser() {
  auto* tracks = FindPane<CiTunesBrowser>(kTrackBrowser);
  ShowPane(tracks, tracks && sourceKind_ == 3 && tracks->GetTracks());
}

// Built by its class id where the program registers it (the database window's classes);
// without them the return address source shows nothing.
void CTesseAppWnd::BuildSampleEditor() {
  if (!mainView_ || !IsClassRegistered(SampleRecordEditor::kClassID)) return;
  samplePane_ = BuildPaneLayout(SampleRecordEditor::kLayoutID, mainView_, this);
  sampleEditor_ = dynamic_cast<SampleRecordEditor*>(samplePane_);
  // Stays hidden until the return address source is chosen. The cast above may give null for a
  // pane of another class, so the pane and the editor are kept apart.
  if (samplePane_) samplePane_->Hide();
}

// Writes the return address fields back when the editor is about to disappear. The visibility test
// makes a second call harmless: once hidden, the editor has been saved.
void CTesseAppWnd::LeaveSampleEditor() {
  if (sampleEditor_ && sampleEditor_->IsFilled() && samplePane_->IsVisible())
    sampleEditor_->GetData(0);
}

void CTesseAppWnd::UpdateDataBrowserDatabases(const std::string& name) {
  // The selection goes before the list is rebuilt, as its item number belongs to the old list.
  RemoveDataBrowserSelection();
  RebuildBrowser(1, 1);
  const std::vector<FSSpec> files = GetDatabases();
  for (size_t i = 0; browser_ && i < files.size(); ++i) {
    // The title names the database with or without its file's ending.
    if (SameName(PToStd(files[i].name), name) ||
        SameName(PToStd(files[i].name), name + BaseFileSet::kRecordsEnding)) {
      // Items count from 1 and files from 0, so the third file is item 3. The first match ends the
      // search.
      browser_->SelectItem(DataBrowserItemID(i + 1), DataBrowserSetOption::Assign);
      break;
    }
  }
}

// Opens the chosen item of the database list in place of the open database. The result 1 makes
// BrowserItemChosen drop the item, 0 lets it stand.
SInt32 CTesseAppWnd::SetDBViewDoc(SInt32 n) {
  auto* app = dynamic_cast<CTesseApp*>(GetTopCommander());
  Pane* databases = FindPaneByID(kButton1);
  if (!app || !browser_ || mode_ != kSourceView || !databases || databases->GetValue() == 0)
    return 0;
  // The open database did not close, so the new choice must not stay marked.
  if (!app->CloseBaseDocument()) return 1;
  // With several items selected the open database is only closed, and none takes its place.
  if (n == CDataBrowser::kSeveralItems || app->GetBaseDocument()) return 0;
  const std::vector<FSSpec> files = GetDatabases();
  // The address book is the item after the databases.
  if (size_t(n) == files.size() + 1) {
    // With 4 databases listed, item 5 is the address book. It is imported into a new database
    // whose name is not asked; an import that answers non-zero closes that database again and
    // clears the selection.
    if (app->NewBaseDocument(nullptr, false) && app->GetBaseDocument()->ImportAddressBook() != 0) {
      app->CloseBaseDocument();
      RemoveDataBrowserSelection();
    }
    return 1;
  }
  if (n >= 1 && size_t(n) <= files.size()) app->OpenDocument(files[size_t(n - 1)]);
  return 0;
}

void CTesseAppWnd::RemoveDataBrowserSelection() {
  if (browser_ && browser_->GetLastItem())
    browser_->SelectItem(browser_->GetLastItem(), DataBrowserSetOption::Remove);
}

// The catalogue is updated in every view, but the list only in label view: the others need no
// rebuild here, since ModeChanged fills it on return to label view.
void CTesseAppWnd::CustomFormatsChanged() {
  AddCustom();
  if (mode_ != kLabelView) return;
  RebuildBrowser(0, UInt8(GroupingValue()));
  SelectDocumentFormat();
}

// Brings the buttons, captions and info fields in step with the mode, the source kind and the open
// documents. It runs after every message, so it must stay correct when nothing has changed.
void CTesseAppWnd::UpdateControlsStatus(MessageT message) {
  auto* app = dynamic_cast<CTesseApp*>(GetTopCommander());
  if (!app) return;
  // Only a mode change moves the preview; other messages leave the left column's layout alone.
  if (message == msg_ModeChanged) ShowSheetPreview(mode_ == kLabelView);
  Pane* button1 = FindPaneByID(kButton1);
  Pane* button2 = FindPaneByID(kButton2);
  // True when the label document is the one being worked on, not merely open behind a database.
  const bool labelCurrent = app->GetLabelDocument() && !app->IsBaseDocumentCurrent() &&
                            app->GetCurrentDocument() == app->GetLabelDocument();
  for (auto [pane, on] :
       {std::pair{button1, mode_ != kPrintView},
        std::pair{button2, mode_ == kSourceView || (mode_ == kLabelView && labelCurrent)}}) {
    if (pane && on) pane->Enable();
    if (pane && !on) pane->Disable();
  }
  if (mode_ == kSourceView) {
    ShowControl(kRecordsCaption, true);
    ShowControl(kSourceCaption, false);
    // For playlists the fields keep what they last showed.
    if (sourceKind_ == 3) return;
    AppBaseDocument* base = sourceKind_ == 1 ? app->GetBaseDocument() : nullptr;
    SetInfoField(kNameField, base ? base->GetTitle() : "");
    SetInfoField(kCountField, base ? std::to_string(base->CountLiveRecords()) : "");
    if (base) {
      const FSSpec records = base->GetRecordsFile();
      FillFileDates(&records);
    } else {
      // Null blanks all four fields, the name and count set above included.
      FillFileDates(nullptr);
    }
  } else {
    ShowControl(kRecordsCaption, false);
    ShowControl(kSourceCaption, true);
    CTesseDoc* document = app->GetLabelDocument();
    std::string name;
    if (document) {
      Str255 text;
      document->GetDescriptor(text);
      name = PToStd(text);
    }
    SetInfoField(kNameField, name);
    // In label and print view the count field names the source of the data instead. The return
    // address is the fallback: a database needs to be active and open, and music needs at least
    // one loaded track.
    std::string source = "Return Address";
    if (sourceKind_ == 1 && UActiveBase::GetActiveBaseDoc() && app->GetBaseDocument())
      source = app->GetBaseDocument()->GetTitle();
    auto* tracks = FindPane<CiTunesBrowser>(kTrackBrowser);
    if (sourceKind_ == 3 && tracks && tracks->GetTrackCount() > 0) source = "Music Library";
    SetInfoField(kCountField, source);
    // A document that has never been saved has no file and so no dates.
    if (document && document->HasFile()) {
      const FSSpec file = document->GetFileSpec();
      FillFileDates(&file);
    } else {
      SetInfoField(kCreatedField, "");
      SetInfoField(kModifiedField, "");
    }
  }
}

// Refreshes the count alone, without the rest of UpdateControlsStatus. In other views the same
// field shows the data source, hence the test of mode and kind.
void CTesseAppWnd::UpdateRecordCount() {
  auto* app = dynamic_cast<CTesseApp*>(GetTopCommander());
  AppBaseDocument* base = app ? app->GetBaseDocument() : nullptr;
  if (mode_ == kSourceView && sourceKind_ == 1 && base)
    SetInfoField(kCountField, std::to_string(base->CountLiveRecords()));
}

void CTesseAppWnd::SetInfoField(PaneIDT id, const std::string& text) {
  Pane* pane = FindPaneByID(id);
  if (!pane) return;
  Str255 old;
  pane->GetDescriptor(old);
  // Text that has not changed is not set again, which matters because the fields are updated after
  // every message.
  if (PToStd(old) == text) return;
  SetTitleText(pane, text.c_str());
}

void CTesseAppWnd::FillFileDates(const FSSpec* spec) {
  if (!spec) {
    for (PaneIDT id : {kNameField, kCountField, kCreatedField, kModifiedField})
      SetInfoField(id, "");
    return;
  }
  CatInfo info;
  // If the file's entry cannot be read, today's date is shown in both fields.
  const std::string date =
      FSpGetCatInfo(spec, &info) == noErr ? FileDateText(info.modDate) : TodayText();
  // The file system keeps no creation date: both read the last change.
  SetInfoField(kCreatedField, date);
  SetInfoField(kModifiedField, date);
}

// Fills the list for a new grouping. The selection is dropped first, since its number belongs to
// the old order.
void CTesseAppWnd::GroupingChanged() {
  const SInt32 grouping = GroupingValue();
  if (browser_) browser_->SelectItem(browser_->GetLastItem(), DataBrowserSetOption::Remove);
  // The catalogue is grouped again for the new grouping.
  if (grouping != CStdMenuButton::kMyLabels) DisposeLabelsArray();
  RebuildBrowser(0, UInt8(grouping));
  // The user's own labels are listed as files, not by format, so the document's format is not
  // looked up there.
  if (grouping != CStdMenuButton::kMyLabels) SelectDocumentFormat();
}

void CTesseAppWnd::ShowSelf() {
  CloseAboutBox();
  Window::ShowSelf();
}

// Changes the view through the control, so that the control and the window cannot disagree: its
// message leads to ModeChanged. A control that already has the value is left alone and sends
// nothing.
void CTesseAppWnd::SetMode(SInt32 value) {
  Pane* control = FindPaneByID(kModeControl);
  if (control && control->GetValue() != value) control->SetValue(value);
}

// mode_ is set before ShowHide, which reads it; a call in the same mode returns at once. The label
// view's start below works the same way.
void CTesseAppWnd::StartSourceView() {
  if (mode_ == kSourceView) return;
  mode_ = kSourceView;
  ShowHide();
}

void CTesseAppWnd::StartLabelView() {
  if (mode_ == kLabelView) return;
  mode_ = kLabelView;
  ShowHide();
}

void CTesseAppWnd::StartPrintView() {
  if (mode_ == kPrintView) return;
  mode_ = kPrintView;
  const SInt32 source = PrintViewSource();
  auto* app = dynamic_cast<CTesseApp*>(GetTopCommander());
  // The preview learns its record source before the print controls appear. A document without a
  // preview is passed over.
  if (CTesseDoc* document = app ? app->GetLabelDocument() : nullptr)
    if (CDPrintPreview* preview = document->GetPrintPreview()) preview->setPreviewDBTarget(source);
  ShowHide();
}

// Chooses what the print view draws its records from: the database if it holds any, music if
// tracks are loaded. An empty source counts as none, and so does the return address.
SInt32 CTesseAppWnd::PrintViewSource() {
  if (sourceKind_ == 1 && UActiveBase::GetNumRecords() > 0) return kSourceDatabase;
  auto* tracks = FindPane<CiTunesBrowser>(kTrackBrowser);
  if (sourceKind_ == 3 && tracks && tracks->GetTrackCount() > 0) return kSourceMusic;
  return kSourceNone;
}

// Gives the three buttons the titles of the current mode and shows the print controls in print
// view only. Entering print view keeps the last titles.
void CTesseAppWnd::ShowHide() {
  Pane* button1 = FindPaneByID(kButton1);
  Pane* button2 = FindPaneByID(kButton2);
  Pane* button3 = FindPaneByID(kButton3);
  if (mode_ == kLabelView) {
    SetTitleText(button3, "Delete Format");
    SetTitleText(button1, "New Format");
    // In label view the buttons act at once, so no mark from the radio group may stay on them.
    // Quietly, or clearing the mark would send the button's message.
    SetQuietly(kButton1, 0);
    SetTitleText(button2, "Edit Format");
    SetQuietly(kButton2, 0);
    // Disabled until UpdateControlsStatus finds a current label document whose format can be
    // edited.
    if (button2) button2->Disable();
    Refresh();
  } else if (mode_ == kSourceView) {
    SetTitleText(button3, "Playlists");
    SetTitleText(button1, "Databases");
    SetTitleText(button2, "Return Address");
    if (button2) {
      button2->Enable();
      button2->Show();
    }
  }
  // The print view's controls on the top bar serve it alone.
  for (PaneIDT id = kFirstPrintControl; id <= kLastPrintControl; ++id)
    ShowPane(FindPaneByID(id), mode_ == kPrintView);
}

// Leaves one pane of the main area visible; null hides them all. The editor must be saved before
// the loop, because LeaveSampleEditor does nothing once its pane is hidden.
void CTesseAppWnd::ShowInMainView(Pane* shown) {
  if (!mainView_) return;
  if (shown != samplePane_) LeaveSampleEditor();
  for (Pane* pane : mainView_->GetSubPanes()) {
    if (pane == shown)
      pane->Show();
    else
      pane->Hide();
  }
}

// Marks the named button and clears the other two. In label view the first button is never marked,
// as it is no choice there.
void CTesseAppWnd::vertRadioGroup(PaneIDT id) {
  SetQuietly(kButton1, mode_ == kLabelView ? 0 : id == kButton1);
  SetQuietly(kButton2, id == kButton2);
  SetQuietly(kButton3, id == kButton3);
}

// Marks the tools whose message is the given one and clears the rest. The values are set quietly,
// or each mark would come back as a tool command.
void CTesseAppWnd::toolsRadioGroup(MessageT message) {
  for (PaneIDT id = kFirstTool; id <= kLastTool; ++id) {
    auto* tool = FindPane<Control>(id);
    if (!tool) continue;
    SetQuietly(id, tool->GetValueMessage() == message);
    tool->Refresh();
  }
}

// The strip's buttons choose the label document's tools; the playlist tool without a chosen
// playlist only says so.
void CTesseAppWnd::ToolButton(MessageT message) {
  auto* app = dynamic_cast<CTesseApp*>(GetTopCommander());
  CTesseDoc* document = app ? app->GetLabelDocument() : nullptr;
  if (!document) return;
  const MessageT playlist = ToolMessage(kMusicListTool);
  if (message == playlist && !CommandEnabled(*document, CommandT(playlist))) {
    CAddrBookPalette::AlertNoPlaylist(false);
    // The click has already marked the playlist button, so the strip is set back to the tool still
    // in use.
    toolsRadioGroup(ToolMessage(document->GetCurrentToolNumber()));
    return;
  }
  toolsRadioGroup(message);
  document->ObeyCommand(CommandT(message), nullptr);
  // The document has the last word: if it did not take the tool, the strip returns to the one it
  // kept.
  toolsRadioGroup(ToolMessage(document->GetCurrentToolNumber()));
}

// Sets a control's value without a message to its listeners. This window is one of them, so a
// plain SetValue inside a handler such as vertRadioGroup would call that handler again.
void CTesseAppWnd::SetQuietly(PaneIDT id, SInt32 value) {
  auto* control = FindPane<Control>(id);
  if (!control) return;
  control->StopBroadcasting();
  control->SetValue(value);
  control->StartBroadcasting();
}

Boolean CTesseAppWnd::ObeyCommand(CommandT command, void* param) {
  const Boolean handled = Window::ObeyCommand(command, param);
  // A command may open, close or rename the document, so the title is checked after each one,
  // handled or not.
  UpdateTitle();
  return handled;
}

// Adds the label document's name to the product's, as in "Moravella Labels : Envelopes". An
// unchanged title is not set again.
void CTesseAppWnd::UpdateTitle() {
  std::string title = kProductTitle;
  DocumentHost* host = GetDocumentHost();
  if (CTesseDoc* document = host ? host->GetLabelDocument() : nullptr) {
    Str255 name;
    document->GetDescriptor(name);
    title += " : " + PToStd(name);
  }
  if (title == GetTitle()) return;
  Str255 text;
  StdToP(title, text);
  SetDescriptor(text);
}

// Hands each message to its handler; the first branch that matches takes it. Messages that need
// sources_ or a parameter fall through when it is absent. The update at the end runs for unknown
// messages too.
void CTesseAppWnd::ListenToMessage(MessageT message, void* param) {
  if (message == msg_ModeChanged) {
    ModeChanged();
  } else if (message == kButton1 || message == kButton2 || message == kButton3) {
    SourceButton(message);
  } else if (message == kGrouping) {
    GroupingChanged();
  } else if ((message >= kCmdFirstTool && message <= kCmdLastTool) ||
             message == ToolMessage(kPictureTool) || message == ToolMessage(kMusicTrackTool) ||
             message == ToolMessage(kMusicListTool)) {
    ToolButton(message);
  } else if (message == msg_BrowserItem && param) {
    BrowserItemChosen(static_cast<SInt32*>(param));
  } else if (message == CDataBrowser::msg_FormatOpened && sources_) {
    sources_->EditDocumentFormat();
  } else if (message == kNewDatabase && sources_) {
    sources_->NewDatabase();
  } else if (message == kQuitMessage) {
    if (auto* app = dynamic_cast<Application*>(GetTopCommander())) app->AttemptQuit();
  } else if (message == kPreviewSourcePopup && param) {
    // The record source goes to the print view through the document's preview command.
    auto* app = dynamic_cast<CTesseApp*>(GetTopCommander());
    if (CTesseDoc* document = app ? app->GetLabelDocument() : nullptr)
      document->ProcessCommand(kPreviewSource, param);
  } else if (message == kCmdLabelType) {
    // The super commander is the document shown in the window, or the application when the
    // documents are detached.
    if (Commander* shown = GetSuperCommander()) shown->ProcessCommand(CommandT(message), nullptr);
  } else if (message >= kPreviewPrevious && message <= kPreviewSource) {
    PrintViewControl(CommandT(message), param);
  } else if (message == kCmdBarcodeSettings || message == kCmdCounterSettings ||
             message == kCmdAddressBlockSettings) {
    auto* app = dynamic_cast<CTesseApp*>(GetTopCommander());
    // These go to the current document, which may be the database, and are dropped when there is
    // none.
    if (Commander* current = app ? app->GetCurrentDocument() : nullptr)
      current->ProcessCommand(CommandT(message), nullptr);
  }
  UpdateControlsStatus(message);
  UpdateTitle();
}

void CTesseAppWnd::PrintViewControl(CommandT command, void* param) {
  auto* app = dynamic_cast<CTesseApp*>(GetTopCommander());
  CTesseDoc* document = app ? app->GetLabelDocument() : nullptr;
  CDPrintPreview* preview = document ? document->GetPrintPreview() : nullptr;
  if (!preview || mode_ != kPrintView) return;
  // A copy, so that turning the scale choice into a preview value does not change the sender's
  // number. A missing parameter counts as 0.
  SInt32 value = param ? *static_cast<const SInt32*>(param) : 0;
  // "1:1" shows the sheet at its real size, else fitted to the view.
  if (command == kPreviewScale) value = value == 1 ? kPreviewRealSize : kPreviewFit;
  document->ProcessCommand(command, &value);
}

void CTesseAppWnd::ResizeFrameBy(SInt16 dh, SInt16 dv, Boolean refresh) {
  Window::ResizeFrameBy(dh, dv, refresh);
  Pane* control = FindPaneByID(kModeControl);
  Pane* area = FindPaneByID(kCentreArea);
  if (!control || !area) return;
  // Keeps the mode control centred over the centre area. An area at 200 that is 600 wide, with a
  // control 100 wide, puts it at 200 + 250 = 450; its vertical place is kept.
  const SInt32 h = area->GetFrameLocation().h +
                   SInt32((area->GetFrameSize().width - control->GetFrameSize().width) * 0.5);
  control->PlaceInSuperImageAt(h, control->GetFrameLocation().v, refresh);
}

// The strip starts on the column's right edge and is kDividerStrip wide, with the far edge
// outside. When the column is hidden there is no strip to hit.
bool CTesseAppWnd::InDividerStrip(Point portPt) const {
  Rect column;
  if (!leftColumn_ || !leftColumn_->IsVisible() || !leftColumn_->CalcPortFrameRect(column))
    return false;
  return portPt.h >= column.right && portPt.h < column.right + kDividerStrip &&
         portPt.v >= column.top && portPt.v < column.bottom;
}

bool CTesseAppWnd::InBrowserDivider(Point portPt) const {
  // The pane search is not const, hence the casts; nothing is changed here.
  Pane* preview = const_cast<CTesseAppWnd*>(this)->FindPaneByID(kSheetPreview);
  Pane* divider = const_cast<CTesseAppWnd*>(this)->FindPaneByID(kBrowserDivider);
  Rect frame;
  return preview && preview->IsVisible() && divider && divider->CalcPortFrameRect(frame) &&
         PtInRect(portPt, &frame);
}

void CTesseAppWnd::Click(MouseDownEvent& event) {
  // The divider strips lie over the panes beside them: the window takes their clicks.
  if (InDividerStrip(event.wherePort) || InBrowserDivider(event.wherePort)) {
    ClickSelf(event);
    return;
  }
  // A click in the browser gives it the keys, which come through the window. Asked before the
  // click, which may delete the pane hit (a document closed).
  const bool inBrowser = browser_ && Contains(browser_, FindPaneHitBy(event.wherePort));
  Window::Click(event);
  // Set after the click, using the answer found before it. A click anywhere else takes the keys
  // away from the browser.
  browserFocus_ = inBrowser;
  if (browserFocus_) SwitchTarget(this);
}

// Starts a drag on a single click in a divider strip. It only notes the place and asks for
// repeated calls; SpendTime moves the divider and EventMouseUp ends it. The second click of a
// double click starts no drag.
void CTesseAppWnd::ClickSelf(const MouseDownEvent& event) {
  verticalDrag_ = browserDrag_ = false;
  const bool single = GetClickCount() < 2;
  if (InDividerStrip(event.wherePort)) {
    if (!single) return;
    lastH_ = event.wherePort.h;
    verticalDrag_ = true;
    StartRepeating();
  } else if (InBrowserDivider(event.wherePort)) {
    if (!single) return;
    lastV_ = event.wherePort.v;
    browserDrag_ = true;
    StartRepeating();
  } else {
    Window::ClickSelf(event);
  }
}

void CTesseAppWnd::AdjustMouseSelf(Point portPt, const EventRecord& event) {
  // The same two tests as in Click, so the resize cursor appears exactly where a drag can begin.
  if (InDividerStrip(portPt) || InBrowserDivider(portPt)) {
    if (CursHandle cursor = GetCursor(kResizeCursor)) SetCursor(*cursor);
  } else {
    Window::AdjustMouseSelf(portPt, event);
  }
}

void CTesseAppWnd::SpendTime(const EventRecord&) {
  // GetMouse answers in the coordinates of the current port, so the window's port must be set
  // first; otherwise the place could not be compared with the one the click noted.
  FocusDraw();
  Point mouse;
  GetMouse(&mouse);
  if (verticalDrag_ && mouse.h != lastH_) DragVerticalDivider(mouse.h);
  if (browserDrag_ && mouse.v != lastV_) DragBrowserDivider(mouse.v);
}

// Moves the divider between the left column and the right part by the mouse's way since the last
// step. The panes of the left widen by the same amount that those of the right shrink and shift,
// so the two sides keep meeting at the divider.
void CTesseAppWnd::DragVerticalDivider(SInt16 h) {
  if (!leftColumn_ || !rightPart_) return;
  SInt16 dh = SInt16(h - lastH_);
  // A step that would make the column too narrow is refused whole, not shortened, and lastH_
  // stays, so the next step is measured from the same place.
  if (dh < 0 && leftColumn_->GetFrameSize().width + dh < kMinLeftWidth) dh = 0;
  // To the right the limit is the width left over: with 300 remaining, a step of 350 becomes 300.
  dh = std::min<SInt16>(dh, rightPart_->GetFrameSize().width);
  if (dh == 0) return;
  for (PaneIDT id : {kLeftColumn, kLeftDivider, kBrowserDivider, kBrowser, kBelowDivider})
    if (Pane* pane = FindPaneByID(id)) pane->ResizeFrameBy(dh, 0, true);
  for (PaneIDT id : {kRightPart, kClipboardPane, kTrackBrowser}) {
    if (Pane* pane = FindPaneByID(id)) {
      pane->ResizeFrameBy(SInt16(-dh), 0, true);
      pane->MoveBy(dh, 0, true);
    }
  }
  if (Pane* divider = FindPaneByID(kVerticalDivider)) divider->MoveBy(dh, 0, true);
  lastH_ = h;
}

// Brings the tool strip, the left column and the palettes in step with the current document and
// mode.
void CTesseAppWnd::UpdateToolsStatus() {
  auto* app = dynamic_cast<CTesseApp*>(GetTopCommander());
  if (!app) return;
  if (CTesseDoc* label = EditedLabel(*app))
    toolsRadioGroup(ToolMessage(label->GetCurrentToolNumber()));
  // The column is given up in print view. Before the window is shown the layout is left alone.
  if (IsVisible()) ShowLeftColumn(mode_ != kPrintView);
  auto* bar = FindPane<View>(kPaletteBar);
  // Without a current document the palettes' target may be gone: the command palette rests.
  if (commandPalette_) {
    if (app->GetCurrentDocument()) {
      commandPalette_->Enable();
      commandPalette_->UpdateControlsStatus();
    } else {
      commandPalette_->Disable();
    }
  }
  if (!bar || !app->GetCurrentDocument()) return;
  for (Pane* pane : bar->GetSubPanes())
    if (auto* palette = dynamic_cast<CSimplePalette*>(pane); palette && palette->IsVisible())
      palette->UpdateControlsStatus();
}

void CTesseAppWnd::ShowLeftColumn(bool shown) {
  Pane* divider = FindPaneByID(kVerticalDivider);
  if (!leftColumn_ || !rightPart_ || !divider || leftColumn_->IsVisible() == shown) return;
  // The right part takes the column's place, and gives it back.
  const SInt32 left = shown ? divider->GetFrameLocation().h + divider->GetFrameSize().width
                            : leftColumn_->GetFrameLocation().h;
  // With the column at 0 and a divider at 200 that is 6 wide, the right part stands at 206. Hiding
  // gives 206: it widens by 206 and moves left by as much. Showing gives 0 - 206 = -206, which
  // undoes both.
  const SInt32 by = rightPart_->GetFrameLocation().h - left;
  rightPart_->ResizeFrameBy(SInt16(by), 0, true);
  rightPart_->MoveBy(-by, 0, true);
  for (PaneIDT id : {kLeftColumn, kVerticalDivider, kBelowDivider, kBrowser})
    ShowPane(FindPaneByID(id), shown);
  // The browser's divider comes back with the sheet preview, in label view only.
  if (!shown) ShowPane(FindPaneByID(kBrowserDivider), false);
  if (browser_ && shown) browser_->Enable();
  // A hidden list is disabled too, and enabled again when it returns.
  if (browser_ && !shown) browser_->Disable();
  if (shown) Refresh();
}

void CTesseAppWnd::ShowFormatPreview(const TLabel& label) {
  auto* preview = FindPane<LSPane>(kSheetPreview);
  if (!preview) return;
  preview->SetLabel(label);
  preview->Refresh();
}

// Shows the open document's format in both places at once, the sheet preview and the list's
// selection.
void CTesseAppWnd::ShowDocumentFormat() {
  DocumentHost* host = GetDocumentHost();
  CTesseDoc* document = host ? host->GetLabelDocument() : nullptr;
  if (!document) return;
  TLabel label;
  document->GetTLabel(&label);
  ShowFormatPreview(label);
  SelectDocumentFormat();
}

// Shows or hides the sheet preview with its divider and lets the browser take up or give back the
// room.
void CTesseAppWnd::ShowSheetPreview(bool shown) {
  Pane* divider = FindPaneByID(kBrowserDivider);
  Pane* preview = FindPaneByID(kSheetPreview);
  if (!divider || !preview || !browser_) return;
  ShowPane(divider, shown);
  ShowPane(preview, shown);
  // The browser ends at the divider, or takes the preview's place down to its bottom.
  Rect browserFrame, bottom;
  if (!browser_->CalcPortFrameRect(browserFrame) ||
      !(shown ? divider : preview)->CalcPortFrameRect(bottom))
    return;
  // Measured from the frames as they stand, so a repeated call gives 0. With the divider's top at
  // 400 and the browser's bottom at 600, showing gives -200; hiding, with the preview's bottom at
  // 600 and the browser's at 400, gives 200.
  const SInt16 dv = SInt16((shown ? bottom.top : bottom.bottom) - browserFrame.bottom);
  if (dv != 0) browser_->ResizeFrameBy(0, dv, true);
}

// The upright counterpart of DragVerticalDivider: the browser grows by what the area below it
// loses, and too small a browser is refused in the same way.
void CTesseAppWnd::DragBrowserDivider(SInt16 v) {
  Pane* browser = FindPaneByID(kBrowser);
  Pane* preview = FindPaneByID(kSheetPreview);
  Pane* below = FindPaneByID(kBelowDivider);
  if (!browser || !preview || !below) return;
  SInt16 dv = SInt16(v - lastV_);
  if (dv < 0 && browser->GetFrameSize().height + dv < kMinBrowserHeight) dv = 0;
  dv = std::min<SInt16>(dv, preview->GetFrameSize().height);
  if (dv == 0) return;
  browser->ResizeFrameBy(0, dv, true);
  below->ResizeFrameBy(0, SInt16(-dv), true);
  below->MoveBy(0, dv, true);
  if (Pane* divider = FindPaneByID(kBrowserDivider)) divider->MoveBy(0, dv, true);
  lastV_ = v;
}

void CTesseAppWnd::EventMouseUp(const EventRecord& event) {
  // Only a drag keeps the window repeating, so this is where a drag ends. The event still goes on
  // to the base window.
  if (IsRepeating()) {
    verticalDrag_ = browserDrag_ = false;
    StopRepeating();
  }
  Window::EventMouseUp(event);
}

// Closing this window means ending the program. The window is not closed here: the application
// first asks about the open documents, and the user may cancel.
void CTesseAppWnd::AttemptClose() {
  if (auto* app = dynamic_cast<Application*>(GetTopCommander())) app->AttemptQuit();
}
