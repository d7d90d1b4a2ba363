#include "app/CTesseAppWnd.h"

#include <algorithm>
#include <memory>

#include "app/CAboutBox.h"
#include "app/CDataBrowser.h"
#include "app/CTesseApp.h"
#include "app/LabelCatalogue.h"
#include "document/CTesseDoc.h"
#include "document/CTesseView.h"
#include "document/DocumentDialogs.h"
#include "document/DocumentHost.h"
#include "document/PrefsFile.h"
#include "foundation/CDBLabel.h"
#include "framework/Application.h"
#include "framework/Control.h"
#include "framework/Layout.h"
#include "framework/Scroller.h"
#include "platform/BigEndian.h"
#include "platform/Cursors.h"
#include "platform/MacRoman.h"
#include "platform/Memory.h"
#include "platform/Resources.h"

namespace {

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
constexpr PaneIDT kFirstTool = 51;
constexpr PaneIDT kLastTool = 61;
constexpr PaneIDT kGrouping = FourCC("ppm1");
constexpr PaneIDT kButton1 = FourCC("Btn1");
constexpr PaneIDT kButton2 = FourCC("Btn2");
constexpr PaneIDT kButton3 = FourCC("Btn3");
constexpr PaneIDT kNewDatabase = FourCC("Btn0");
const char kProductTitle[] = "Moravella Labels";
const char kStartFormat[] = "J40065";
// The grouping value that lists the saved labels, and the pane the wheel scrolls like a view.
constexpr SInt32 kMyLabelsGroup = 3;
constexpr PaneIDT kScrolledPane = 3861;

bool Intersect(const Rect& a, const Rect& b) {
  return std::max(a.left, b.left) < std::min(a.right, b.right) &&
         std::max(a.top, b.top) < std::min(a.bottom, b.bottom);
}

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
void ScrollPinned(View* view, SInt32 dv) {
  const SPoint32 at = view->GetScrollPosition();
  const SInt32 bottom =
      std::max<SInt32>(0, view->GetImageSize().height - view->GetFrameSize().height);
  const SInt32 top = std::clamp<SInt32>(at.v + dv, 0, bottom);
  if (top != at.v) view->ScrollImageTo(at.h, top, true);
}

bool Contains(const View* view, const Pane* pane) {
  for (const Pane* p = pane; p; p = p->GetSuperView())
    if (p == view) return true;
  return false;
}

}  // namespace

CTesseAppWnd::CTesseAppWnd(LayoutStream& stream) : Window(stream) {}

CTesseAppWnd::~CTesseAppWnd() {
  StopRepeating();
  SetAppRectPref(GetGlobalBounds());
  StoreStartView();
}

Rect CTesseAppWnd::DefaultBounds(const Rect& desktop) {
  return Rect{desktop.top, desktop.left, SInt16(desktop.bottom - kBottomGap), desktop.right};
}

Rect CTesseAppWnd::ChooseBounds(const Rect* stored, const Rect& desktop) {
  if (stored && stored->right > stored->left && stored->bottom > stored->top &&
      Intersect(*stored, desktop))
    return *stored;
  return DefaultBounds(desktop);
}

void CTesseAppWnd::FinishCreateSelf() {
  Window::FinishCreateSelf();
  ListenToEveryControl(this, this);
  mainView_ = dynamic_cast<View*>(FindPaneByID(FourCC("Vie1")));
  browser_ = dynamic_cast<CDataBrowser*>(FindPaneByID(kBrowser));
  if (browser_) browser_->AddListener(this);
  leftColumn_ = dynamic_cast<View*>(FindPaneByID(kLeftColumn));
  rightPart_ = dynamic_cast<View*>(FindPaneByID(kRightPart));
  vertRadioGroup(kButton1);
  StartSourceView();
  SetQuietly(kFirstTool, 1);
  if (Pane* grouping = FindPaneByID(kGrouping)) {
    SetQuietly(kGrouping, 1);
    grouping->Hide();
    grouping->Disable();
  }
}

void CTesseAppWnd::InitWindow() {
  Handle stored = GetResourceFromPref(kStartViewType, kStartViewID);
  if (!stored || GetHandleSize(stored) < 8) {
    if (stored) DisposeHandle(stored);
    sourceKind_ = 1;
    SetMode(kLabelValue);
    // The list takes the keyboard from the start.
    browserFocus_ = browser_ != nullptr;
    SelectStartFormat();
    return;
  }
  const auto* bytes = reinterpret_cast<const uint8_t*>(*stored);
  const SInt32 view = be::GetS32(bytes), value = be::GetS32(bytes + 4);
  DisposeHandle(stored);
  if (view == kSourceValue) {
    SetMode(kSourceValue);
    if (value == 1 || value == 2) {
      const PaneIDT button = value == 1 ? kButton1 : kButton2;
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
  if (id > 0) ListenToMessage(kBrowser, &id);
}

void CTesseAppWnd::BrowserItemChosen(SInt32* id) {
  if (*id <= 0 || !browser_ || mode_ != kLabelView) return;
  Pane* grouping = FindPaneByID(kGrouping);
  if (grouping && grouping->GetValue() == kMyLabelsGroup) {
    SetMyLabelDoc(*id);
  } else if (*id > browser_->GetCount() && !SetLabelViewDoc(*id)) {
    *id = 0;
  }
}

bool CTesseAppWnd::SetLabelViewDoc(SInt32 n) {
  TLabel label;
  auto* app = dynamic_cast<CTesseApp*>(GetTopCommander());
  if (mode_ != kLabelView || !browser_ || !app || browser_->GetTLabel(DataBrowserItemID(n), &label))
    return false;
  if (!app->CloseLabelDocument()) return false;
  return app->NewLabelDocument(label);
}

void CTesseAppWnd::EditFormat(SInt32 id) {
  TLabel label;
  if (!browser_ || browser_->GetTLabel(DataBrowserItemID(id), &label)) return;
  const bool custom = browser_->IsCustom();
  TLabel edited = label;
  const UInt8 mode = custom ? kLabelTypeEdit : kLabelTypeAddCustom;
  if (DocumentDialogs::DialogLabelType(this, &edited, mode) != msg_OK) return;
  if (custom) {
    OSErr err = noErr;
    std::unique_ptr<CDBLabel> file(GetCDBLabel(&err));
    if (const SInt32 index = file->FindLabel(label); !err && index > 0)
      file->ChangeLabel(index, edited);
  }
  AddCustom();
  RebuildBrowser(0, UInt8(GroupingValue()));
}

void CTesseAppWnd::SetMyLabelDoc(SInt32 n) {
  auto* app = dynamic_cast<CTesseApp*>(GetTopCommander());
  std::vector<FSSpec> labels = GetMyLabels();
  if (mode_ != kLabelView || !app || n < 1 || size_t(n) > labels.size()) return;
  if (app->CloseLabelDocument()) app->OpenDocument(labels[size_t(n - 1)]);
}

void CTesseAppWnd::StepBrowser(SInt32 step) {
  const DataBrowserItemID previous = browser_->GetLastItem();
  SInt32 id = SInt32(browser_->MoveAnchor(step));
  if (DataBrowserItemID(id) != previous) {
    ListenToMessage(msg_BrowserItem, &id);
    if (id == 0) {
      browser_->SelectItem(previous, DataBrowserSetOption::Assign);
    } else {
      browser_->SetLastItem(DataBrowserItemID(id));
      browserFocus_ = true;
      SwitchTarget(this);
    }
  }
  browser_->SetScrollPosition(browser_->GetScrollTop(), 0);
  browser_->Refresh();
}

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
    default: break;
  }
  return Window::HandleKeyPress(keyEvent);
}

Pane* CTesseAppWnd::FindPaneHitBy(Point portPt) {
  Pane* pane = FindDeepPaneAt(portPt.h, portPt.v);
  return pane == this ? nullptr : pane;
}

void CTesseAppWnd::ScrollWeelProcess(const EventRecord&, Point portPt, SInt32 delta) {
  const SInt32 step = delta * -kWheelStep;
  // A browser's scroll bar is a pane of its own: the first scrollable pane up from the hit one.
  for (Pane* pane = FindPaneHitBy(portPt); pane; pane = pane->GetSuperView()) {
    if (auto* browser = dynamic_cast<DataBrowser*>(pane)) {
      browser->ScrollBy(0, step);
      browser->Refresh();
      return;
    }
    if (auto* view = dynamic_cast<View*>(pane);
        view && (dynamic_cast<CTesseView*>(view) || view->GetPaneID() == kScrolledPane)) {
      ScrollPinned(view, step);
      return;
    }
    if (auto* scroller = dynamic_cast<Scroller*>(pane)) {
      if (View* scrolling = scroller->GetScrollingView()) ScrollPinned(scrolling, step);
      return;
    }
    if (pane == this) return;
  }
}

void CTesseAppWnd::StoreStartView() const {
  const SInt32 view = mode_ == kSourceView ? kSourceValue : kLabelValue;
  Handle block = NewHandle(8);
  if (!block) return;
  auto* bytes = reinterpret_cast<uint8_t*>(*block);
  be::PutU32(bytes, UInt32(view));
  be::PutU32(bytes + 4, UInt32(sourceKind_));
  Str255 name;
  StdToP("Start view", name);
  SetResourceToPref(block, kStartViewType, kStartViewID, name);
  DisposeHandle(block);
}

void CTesseAppWnd::RebuildBrowser(UInt8 mode, UInt8 kind) {
  if (browser_) browser_->SetBrowserData(InitDataBrowser(mode, kind));
}

SInt32 CTesseAppWnd::GroupingValue() {
  Pane* grouping = FindPaneByID(kGrouping);
  return grouping ? grouping->GetValue() : kGroupByCategory;
}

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

void CTesseAppWnd::SelectDocumentFormat() {
  DocumentHost* host = GetDocumentHost();
  CTesseDoc* document = host ? host->GetLabelDocument() : nullptr;
  if (!document || !browser_) return;
  TLabel label;
  document->GetTLabel(&label);
  browser_->SelectItemByName(PToStd(label.name));
}

void CTesseAppWnd::ModeChanged() {
  const SInt32 value = FindPaneByID(kModeControl)->GetValue();
  if (value == kSourceValue) {
    StartSourceView();
    RebuildBrowser(1, UInt8(sourceKind_));
    vertRadioGroup(sourceKind_ == 3 ? kButton3 : sourceKind_ == 2 ? kButton2 : kButton1);
    ShowControl(kGrouping, false);
    ShowControl(kNewDatabase, true);
  } else if (value == kLabelValue || value == kPrintValue) {
    if (value == kLabelValue) {
      StartLabelView();
      RebuildBrowser(0, UInt8(GroupingValue()));
      SelectDocumentFormat();
    } else {
      StartPrintView();
    }
    ShowControl(kNewDatabase, false);
    ShowControl(kGrouping, true);
  }
}

void CTesseAppWnd::SourceButton(MessageT message) {
  if (mode_ != kSourceView) return;
  const UInt8 kind = message == kButton1 ? 1 : message == kButton2 ? 2 : 3;
  vertRadioGroup(message);
  RebuildBrowser(1, kind);
  sourceKind_ = kind;
}

void CTesseAppWnd::GroupingChanged() {
  const SInt32 grouping = GroupingValue();
  if (browser_) browser_->SelectItem(browser_->GetLastItem(), DataBrowserSetOption::Remove);
  // The catalogue is grouped again for the new grouping.
  if (grouping != kMyLabelsGroup) DisposeLabelsArray();
  RebuildBrowser(0, UInt8(grouping));
  if (grouping != kMyLabelsGroup) SelectDocumentFormat();
}

void CTesseAppWnd::ShowSelf() {
  CloseAboutBox();
  Window::ShowSelf();
}

void CTesseAppWnd::SetMode(SInt32 value) {
  Pane* control = FindPaneByID(kModeControl);
  if (control && control->GetValue() != value) control->SetValue(value);
}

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
  ShowHide();
}

void CTesseAppWnd::ShowHide() {
  Pane* button1 = FindPaneByID(kButton1);
  Pane* button2 = FindPaneByID(kButton2);
  Pane* button3 = FindPaneByID(kButton3);
  if (mode_ == kLabelView) {
    SetTitleText(button3, "Delete Format");
    SetTitleText(button1, "New Format");
    SetQuietly(kButton1, 0);
    SetTitleText(button2, "Edit Format");
    SetQuietly(kButton2, 0);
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
}

void CTesseAppWnd::ShowInMainView(Pane* shown) {
  if (!mainView_) return;
  for (Pane* pane : mainView_->GetSubPanes()) {
    if (pane == shown)
      pane->Show();
    else
      pane->Hide();
  }
}

void CTesseAppWnd::vertRadioGroup(PaneIDT id) {
  SetQuietly(kButton1, mode_ == kLabelView ? 0 : id == kButton1);
  SetQuietly(kButton2, id == kButton2);
  SetQuietly(kButton3, id == kButton3);
}

void CTesseAppWnd::toolsRadioGroup(MessageT message) {
  for (PaneIDT id = kFirstTool; id <= kLastTool; ++id) {
    auto* tool = dynamic_cast<Control*>(FindPaneByID(id));
    if (!tool) continue;
    SetQuietly(id, tool->GetValueMessage() == message);
    tool->Refresh();
  }
}

void CTesseAppWnd::SetQuietly(PaneIDT id, SInt32 value) {
  auto* control = dynamic_cast<Control*>(FindPaneByID(id));
  if (!control) return;
  control->StopBroadcasting();
  control->SetValue(value);
  control->StartBroadcasting();
}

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

void CTesseAppWnd::ListenToMessage(MessageT message, void* param) {
  if (message == msg_ModeChanged) {
    ModeChanged();
  } else if (message == kButton1 || message == kButton2 || message == kButton3) {
    SourceButton(message);
  } else if (message == kGrouping) {
    GroupingChanged();
  } else if (message >= 2001 && message <= 2019) {
    toolsRadioGroup(message);
    // The strip's buttons choose the label document's tools.
    auto* app = dynamic_cast<CTesseApp*>(GetTopCommander());
    if (CTesseDoc* document = app ? app->GetLabelDocument() : nullptr)
      document->ObeyCommand(CommandT(message), nullptr);
  } else if (message == msg_BrowserItem && param) {
    BrowserItemChosen(static_cast<SInt32*>(param));
  } else if (message == CDataBrowser::msg_FormatOpened && param) {
    EditFormat(*static_cast<SInt32*>(param));
  }
  UpdateTitle();
}

void CTesseAppWnd::ResizeFrameBy(SInt16 dh, SInt16 dv, Boolean refresh) {
  Window::ResizeFrameBy(dh, dv, refresh);
  Pane* control = FindPaneByID(kModeControl);
  Pane* area = FindPaneByID(kCentreArea);
  if (!control || !area) return;
  const SInt32 h = area->GetFrameLocation().h +
                   SInt32((area->GetFrameSize().width - control->GetFrameSize().width) * 0.5);
  control->PlaceInSuperImageAt(h, control->GetFrameLocation().v, refresh);
}

bool CTesseAppWnd::InDividerStrip(Point portPt) const {
  Rect column;
  if (!leftColumn_ || !leftColumn_->IsVisible() || !leftColumn_->CalcPortFrameRect(column))
    return false;
  return portPt.h >= column.right && portPt.h < column.right + kDividerStrip &&
         portPt.v >= column.top && portPt.v < column.bottom;
}

bool CTesseAppWnd::InBrowserDivider(Point portPt) const {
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
  browserFocus_ = inBrowser;
  if (browserFocus_) SwitchTarget(this);
}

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
  if (InDividerStrip(portPt) || InBrowserDivider(portPt)) {
    if (CursHandle cursor = GetCursor(kResizeCursor)) SetCursor(*cursor);
  } else {
    Window::AdjustMouseSelf(portPt, event);
  }
}

void CTesseAppWnd::SpendTime(const EventRecord&) {
  FocusDraw();
  Point mouse;
  GetMouse(&mouse);
  if (verticalDrag_ && mouse.h != lastH_) DragVerticalDivider(mouse.h);
  if (browserDrag_ && mouse.v != lastV_) DragBrowserDivider(mouse.v);
}

void CTesseAppWnd::DragVerticalDivider(SInt16 h) {
  if (!leftColumn_ || !rightPart_) return;
  SInt16 dh = SInt16(h - lastH_);
  if (dh < 0 && leftColumn_->GetFrameSize().width + dh < kMinLeftWidth) dh = 0;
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
  if (IsRepeating()) {
    verticalDrag_ = browserDrag_ = false;
    StopRepeating();
  }
  Window::EventMouseUp(event);
}

void CTesseAppWnd::AttemptClose() {
  if (auto* app = dynamic_cast<Application*>(GetTopCommander())) app->DoQuit();
}
