#include "framework/DataBrowser.h"

#include <algorithm>

#include "framework/Scroller.h"
#include "framework/ThemePainter.h"
#include "framework/ThemeParts.h"
#include "platform/MacRoman.h"
#include "platform/Regions.h"

namespace {

constexpr SInt16 kCellPadding = 4;
constexpr SInt16 kWheelBarRoom = 15;  // kept for a horizontal scroll bar when the wheel scrolls
constexpr char kEllipsis = '\xC9';

SInt16 Width(const std::string& text) {
  return text.empty() ? 0 : TextWidth(text.data(), 0, short(std::min<size_t>(text.size(), 32767)));
}

// Runs `measure` with a scratch port current in the font and size.
template <typename F>
void InFont(SInt16 font, SInt16 size, F measure) {
  GrafPtr saved;
  GetPort(&saved);
  GrafPtr scratch = NewImagePort(1, 1);
  SetPort(scratch);
  TextFont(font);
  TextSize(size);
  measure();
  SetPort(saved);
  DisposePort(scratch);
}

// The text cut at the end, with an ellipsis, to fit `width` in the port's font: its longest
// start that fits with the ellipsis, found by halving (a longer start is never narrower), since
// each start measured is a text laid out anew.
std::string Fit(std::string text, SInt16 width) {
  if (Width(text) <= width) return text;
  size_t fits = 0, over = text.size();
  while (over - fits > 1) {
    const size_t middle = (fits + over) / 2;
    (Width(text.substr(0, middle) + kEllipsis) <= width ? fits : over) = middle;
  }
  text.resize(fits);
  return text.empty() ? text : text + kEllipsis;
}

void DrawTextAt(const std::string& text, SInt16 h, SInt16 v) {
  MoveTo(h, v);
  if (!text.empty()) DrawText(text.data(), 0, short(text.size()));
}

// A small filled triangle pointing right (closed container), down (open one, or a column
// sorted in ascending order) or up, in a box of `size` pixels.
void DrawTriangle(SInt16 left, SInt16 top, SInt16 size, char direction) {
  const SInt16 half = SInt16(size / 2);
  for (SInt16 i = 0; i <= half; ++i) {
    switch (direction) {
      case 'r':
        MoveTo(SInt16(left + i), SInt16(top + i)), LineTo(SInt16(left + i), SInt16(top + size - i));
        break;
      case 'd':
        MoveTo(SInt16(left + i), SInt16(top + i)), LineTo(SInt16(left + size - i), SInt16(top + i));
        break;
      default:
        MoveTo(SInt16(left + i), SInt16(top + half - i)),
            LineTo(SInt16(left + size - i), SInt16(top + half - i));
        break;
    }
  }
}

}  // namespace

DataBrowser::DataBrowser(const PaneInfo& pane, Commander* super, SInt16 font, SInt16 size)
    : View(pane, ViewInfo{{pane.width, pane.height}, {}, {1, 1}}), Commander(super) {
  Init(font, size);
}

// A browser read from a layout goes inside the view being built, as every pane does.
static PaneInfo InDefaultView(PaneInfo info) {
  info.superView = View::GetDefaultView();
  return info;
}

DataBrowser::DataBrowser(LayoutStream& stream, SInt16 font, SInt16 size)
    : View(InDefaultView(stream.ReadPaneInfo()), ViewInfo{}), Commander(GetDefaultCommander()) {
  ResizeImageTo(GetFrameSize().width, GetFrameSize().height, false);
  Init(font, size);
}

DataBrowser::~DataBrowser() = default;

void DataBrowser::Init(SInt16 font, SInt16 size) {
  for (bool vertical : {true, false}) {
    PaneInfo info;
    info.width = info.height = kScrollBarWidth;
    info.visible = false;
    info.superView = this;
    auto* bar = new ScrollBar(info, vertical ? msg_VerticalBar : msg_HorizontalBar, true);
    bar->AddListener(this);
    (vertical ? vBar_ : hBar_) = bar;
  }
  // Measured once, in the font the rows are shown in: a font's first use reads its file.
  SetTextStyle(font, size);
}

void DataBrowser::FinishCreateSelf() {
  View::FinishCreateSelf();
  Rebuild();
}

// ---- Columns and look ----

void DataBrowser::AddColumn(const DataBrowserColumn& column) {
  DataBrowserColumn spec = column;
  spec.maxWidth = std::max(spec.minWidth, spec.maxWidth);
  columns_.push_back({spec, spec.minWidth});
  Rebuild();
}

void DataBrowser::RemoveColumns() {
  columns_.clear();
  Rebuild();
}

SInt16 DataBrowser::GetColumnWidth(DataBrowserPropertyID property) const {
  for (const Column& c : columns_)
    if (c.spec.property == property) return c.width;
  return 0;
}

void DataBrowser::SetTextStyle(SInt16 font, SInt16 size) {
  font_ = font;
  size_ = size;
  FontInfo info;
  InFont(font, size, [&info] { GetFontInfo(&info); });
  ascent_ = info.ascent;
  rowHeight_ = SInt16(info.ascent + info.descent + info.leading + 4);
  headerHeight_ = SInt16(rowHeight_ + 2);
  Rebuild();
}

SInt16 DataBrowser::MeasureText(const std::string& text) const {
  SInt16 width = 0;
  InFont(font_, size_, [&] { width = Width(text); });
  return width;
}

SInt16 DataBrowser::MeasureWidest(const std::vector<std::string>& texts) const {
  SInt16 width = 0;
  InFont(font_, size_, [&] {
    for (const std::string& text : texts) width = std::max(width, Width(text));
  });
  return width;
}

// ---- Items ----

std::vector<DataBrowserItemID>& DataBrowser::ChildrenOf(DataBrowserItemID container) {
  return container == kDataBrowserNoItem ? top_level_ : items_[container].children;
}

void DataBrowser::AddItems(DataBrowserItemID container, const std::vector<DataBrowserItemID>& ids,
                           DataBrowserPropertyID presortedBy, bool containers) {
  if (container != kDataBrowserNoItem && !HasItem(container)) return;
  std::vector<DataBrowserItemID>& children = ChildrenOf(container);
  for (DataBrowserItemID id : ids) {
    if (id == kDataBrowserNoItem || HasItem(id)) continue;
    items_[id] = Item{container, containers, false, {}};
    children.push_back(id);
  }
  if (presortedBy != sortProperty_) SortChildren(ChildrenOf(container));
  Rebuild();
}

void DataBrowser::RemoveTree(DataBrowserItemID id) {
  auto found = items_.find(id);
  if (found == items_.end()) return;
  for (DataBrowserItemID child : found->second.children) RemoveTree(child);
  items_.erase(id);
  selected_.erase(id);
  if (anchor_ == id) anchor_ = kDataBrowserNoItem;
}

void DataBrowser::RemoveItems(DataBrowserItemID container,
                              const std::vector<DataBrowserItemID>& ids) {
  if (container != kDataBrowserNoItem && !HasItem(container)) return;
  std::vector<DataBrowserItemID>& children = ChildrenOf(container);
  std::vector<DataBrowserItemID> gone = ids.empty() ? children : ids;
  for (DataBrowserItemID id : gone) {
    auto found = items_.find(id);
    if (found == items_.end() || found->second.parent != container) continue;
    RemoveTree(id);
    children.erase(std::find(children.begin(), children.end(), id));
  }
  Rebuild();
}

std::vector<DataBrowserItemID> DataBrowser::GetRows() const {
  std::vector<DataBrowserItemID> ids;
  ids.reserve(rows_.size());
  for (const Row& r : rows_) ids.push_back(r.id);
  return ids;
}

size_t DataBrowser::GetItemCount(DataBrowserItemID container, bool recurse) const {
  const std::vector<DataBrowserItemID>* children = &top_level_;
  if (container != kDataBrowserNoItem) {
    auto found = items_.find(container);
    if (found == items_.end()) return 0;
    children = &found->second.children;
  }
  size_t count = children->size();
  if (recurse)
    for (DataBrowserItemID child : *children) count += GetItemCount(child, true);
  return count;
}

bool DataBrowser::OpenContainer(DataBrowserItemID id) {
  auto found = items_.find(id);
  if (found == items_.end() || !found->second.container || found->second.open) return false;
  found->second.open = true;
  Notify(id, DataBrowserNotification::ContainerOpened);
  Rebuild();
  return true;
}

bool DataBrowser::CloseContainer(DataBrowserItemID id) {
  auto found = items_.find(id);
  if (found == items_.end() || !found->second.open) return false;
  found->second.open = false;
  RemoveItems(id, {});
  Notify(id, DataBrowserNotification::ContainerClosed);
  Rebuild();
  return true;
}

bool DataBrowser::IsContainerOpen(DataBrowserItemID id) const {
  auto found = items_.find(id);
  return found != items_.end() && found->second.open;
}

// ---- Order ----

void DataBrowser::SortChildren(std::vector<DataBrowserItemID>& ids) {
  if (!compare_ || sortProperty_ == 0) return;
  std::stable_sort(ids.begin(), ids.end(), [this](DataBrowserItemID a, DataBrowserItemID b) {
    return ascending_ ? compare_(a, b, sortProperty_) : compare_(b, a, sortProperty_);
  });
}

void DataBrowser::SortAll(DataBrowserItemID container) {
  std::vector<DataBrowserItemID>& children = ChildrenOf(container);
  SortChildren(children);
  for (DataBrowserItemID child : children) SortAll(child);
}

void DataBrowser::SetSortProperty(DataBrowserPropertyID property) {
  sortProperty_ = property;
  SortAll(kDataBrowserNoItem);
  Rebuild();
}

void DataBrowser::SetSortAscending(bool ascending) {
  ascending_ = ascending;
  SortAll(kDataBrowserNoItem);
  Rebuild();
}

// ---- Rows, columns, scroll bars ----

void DataBrowser::AppendRows(DataBrowserItemID container, SInt16 depth) {
  for (DataBrowserItemID id : ChildrenOf(container)) {
    rowOf_[id] = SInt32(rows_.size());
    rows_.push_back({id, depth});
    if (items_[id].open) AppendRows(id, SInt16(depth + 1));
  }
}

void DataBrowser::Rebuild() {
  rows_.clear();
  rowOf_.clear();
  AppendRows(kDataBrowserNoItem, 0);
  hasContainers_ =
      std::any_of(items_.begin(), items_.end(), [](const auto& i) { return i.second.container; });
  AdjustScrollBars();
  Refresh();
}

Rect DataBrowser::ListRect() const {
  Rect r;
  CalcLocalFrameRect(r);
  r.top = SInt16(r.top + headerHeight_);
  if (vBarOn_) r.right = SInt16(r.right - kScrollBarWidth);
  if (hBarOn_) r.bottom = SInt16(r.bottom - kScrollBarWidth);
  return r;
}

SInt32 DataBrowser::ContentWidth() const {
  SInt32 width = 0;
  for (const Column& c : columns_) width += c.width;
  return width;
}

// Every column at its minimum, then the room left shared out up to the maximums.
void DataBrowser::FitColumns() {
  const Rect list = ListRect();
  SInt32 room = list.right - list.left;
  for (Column& c : columns_) c.width = c.spec.minWidth;
  room -= ContentWidth();
  while (room > 0) {
    SInt32 growing = std::count_if(columns_.begin(), columns_.end(),
                                   [](const Column& c) { return c.width < c.spec.maxWidth; });
    if (growing == 0) break;
    SInt32 share = std::max<SInt32>(1, room / growing);
    for (Column& c : columns_) {
      SInt32 grow = std::min({share, room, SInt32(c.spec.maxWidth - c.width)});
      c.width = SInt16(c.width + grow);
      room -= grow;
    }
  }
}

void DataBrowser::AdjustScrollBars() {
  if (!vBar_) return;
  Rect frame;
  CalcLocalFrameRect(frame);
  const SInt32 rowsHeight = SInt32(rows_.size()) * rowHeight_;
  // Whether a bar is needed depends on the other one: settle both in two rounds.
  vBarOn_ = hBarOn_ = false;
  for (int round = 0; round < 2; ++round) {
    FitColumns();
    Rect list = ListRect();
    vBarOn_ = vBarOn_ || rowsHeight > list.bottom - list.top;
    FitColumns();
    list = ListRect();
    hBarOn_ = hBarOn_ || ContentWidth() > list.right - list.left;
  }
  FitColumns();
  for (auto [bar, on] : {std::pair{vBar_, vBarOn_}, std::pair{hBar_, hBarOn_}}) {
    if (on)
      bar->Show();
    else
      bar->Hide();
  }
  const Rect list = ListRect();
  const SInt32 listHeight = list.bottom - list.top, listWidth = list.right - list.left;
  vBar_->PlaceInSuperImageAt(list.right, list.top, false);
  vBar_->ResizeFrameTo(kScrollBarWidth, SInt16(listHeight), false);
  hBar_->PlaceInSuperImageAt(list.left, list.bottom, false);
  hBar_->ResizeFrameTo(SInt16(listWidth), kScrollBarWidth, false);
  vBar_->SetSteps(rowHeight_, std::max<SInt32>(rowHeight_, listHeight - rowHeight_));
  hBar_->SetSteps(16, std::max<SInt32>(16, listWidth - 16));
  vBar_->SetMaxValue(std::max<SInt32>(0, rowsHeight - listHeight));
  hBar_->SetMaxValue(std::max<SInt32>(0, ContentWidth() - listWidth));
  // The bars follow the list here; only the user's moves of them scroll it.
  adjusting_ = true;
  vBar_->SetValue(top_);
  hBar_->SetValue(left_);
  adjusting_ = false;
}

void DataBrowser::SetScrollPosition(SInt32 top, SInt32 left) {
  const Rect list = ListRect();
  top_ = std::clamp<SInt32>(
      top, 0, std::max<SInt32>(0, SInt32(rows_.size()) * rowHeight_ - (list.bottom - list.top)));
  left_ =
      std::clamp<SInt32>(left, 0, std::max<SInt32>(0, ContentWidth() - (list.right - list.left)));
  AdjustScrollBars();
  Refresh();
}

void DataBrowser::ScrollBy(SInt32 dh, SInt32 dv) {
  const SInt32 largest =
      rowHeight_ * SInt32(rows_.size()) - (GetFrameSize().height - headerHeight_ - kWheelBarRoom);
  if (largest <= 0) return;
  top_ = std::clamp<SInt32>(top_ + dv, 0, largest);
  left_ = 0;
  AdjustScrollBars();
  Refresh();
}

void DataBrowser::RevealItem(DataBrowserItemID id) {
  auto found = rowOf_.find(id);
  if (found == rowOf_.end()) return;
  const Rect list = ListRect();
  const SInt32 rowTop = found->second * rowHeight_, height = list.bottom - list.top;
  SInt32 top = top_;
  if (rowTop < top) top = rowTop;
  if (rowTop + rowHeight_ > top + height) top = rowTop + rowHeight_ - height;
  SetScrollPosition(top, left_);
}

void DataBrowser::ResizeFrameBy(SInt16 dh, SInt16 dv, Boolean refresh) {
  // A selected row in view stays in view when the list gets shorter.
  const DataBrowserItemID shown = SelectedRowInView();
  View::ResizeFrameBy(dh, dv, refresh);
  ResizeImageTo(GetFrameSize().width, GetFrameSize().height, false);
  AdjustScrollBars();
  if (shown != kDataBrowserNoItem) RevealItem(shown);
}

DataBrowserItemID DataBrowser::SelectedRowInView() const {
  const Rect list = ListRect();
  const SInt32 height = std::max<SInt32>(1, rowHeight_);
  const SInt32 first = (top_ + height - 1) / height;
  const SInt32 end =
      std::min<SInt32>(SInt32(rows_.size()), (top_ + list.bottom - list.top) / height);
  for (SInt32 row = first; row < end; ++row)
    if (IsItemSelected(rows_[size_t(row)].id)) return rows_[size_t(row)].id;
  return kDataBrowserNoItem;
}

void DataBrowser::ListenToMessage(MessageT message, void* param) {
  if (!param || adjusting_) return;
  SInt32 value = *static_cast<SInt32*>(param);
  if (message == msg_VerticalBar && value != top_) {
    top_ = value;
    Refresh();
  } else if (message == msg_HorizontalBar && value != left_) {
    left_ = value;
    Refresh();
  }
}

// ---- Selection ----

void DataBrowser::SetSelectedItems(const std::vector<DataBrowserItemID>& ids,
                                   DataBrowserSetOption option) {
  Select(ids, option);
}

void DataBrowser::Select(const std::vector<DataBrowserItemID>& ids, DataBrowserSetOption option) {
  std::unordered_set<DataBrowserItemID> next = selected_;
  if (option == DataBrowserSetOption::Assign) next.clear();
  for (DataBrowserItemID id : ids) {
    if (!HasItem(id)) continue;
    if (option == DataBrowserSetOption::Remove) {
      next.erase(id);
    } else {
      if (!multiple_) next.clear();
      next.insert(id);
    }
  }
  if (next == selected_) return;
  std::vector<DataBrowserItemID> gone, added;
  for (DataBrowserItemID id : GetRows()) {
    if (selected_.count(id) && !next.count(id)) gone.push_back(id);
    if (!selected_.count(id) && next.count(id)) added.push_back(id);
  }
  selected_ = std::move(next);
  for (DataBrowserItemID id : gone) Notify(id, DataBrowserNotification::ItemDeselected);
  for (DataBrowserItemID id : added) Notify(id, DataBrowserNotification::ItemSelected);
  Notify(kDataBrowserNoItem, DataBrowserNotification::SelectionSetChanged);
  Refresh();
}

std::vector<DataBrowserItemID> DataBrowser::GetSelectedItems() const {
  std::vector<DataBrowserItemID> ids;
  for (const Row& r : rows_)
    if (selected_.count(r.id)) ids.push_back(r.id);
  return ids;
}

void DataBrowser::Notify(DataBrowserItemID id, DataBrowserNotification what) {
  if (notify_) notify_(id, what);
}

// ---- Mouse and keys ----

SInt32 DataBrowser::RowAt(Point localPt) const {
  const Rect list = ListRect();
  if (!PtInRect(localPt, &list)) return -1;
  SInt32 row = (localPt.v - list.top + top_) / rowHeight_;
  return row < SInt32(rows_.size()) ? row : -1;
}

Rect DataBrowser::GetRowRect(SInt32 row) const {
  const Rect list = ListRect();
  const SInt32 top = list.top + row * rowHeight_ - top_;
  return Rect{SInt16(top), list.left, SInt16(top + rowHeight_), list.right};
}

Rect DataBrowser::GetHeaderRect(size_t column) const {
  const Rect list = ListRect();
  SInt32 left = list.left - left_;
  for (size_t i = 0; i < column && i < columns_.size(); ++i) left += columns_[i].width;
  const SInt16 width = column < columns_.size() ? columns_[column].width : 0;
  return Rect{SInt16(list.top - headerHeight_), SInt16(left), list.top, SInt16(left + width)};
}

void DataBrowser::ClickSelf(const MouseDownEvent& event) {
  SwitchTarget(this);
  const Point pt = event.whereLocal;
  const Rect list = ListRect();
  if (pt.v < list.top) {
    for (size_t c = 0; c < columns_.size(); ++c) {
      Rect header = GetHeaderRect(c);
      if (header.right > list.right) header.right = list.right;
      if (PtInRect(pt, &header)) ClickHeader(c);
    }
    return;
  }
  SInt32 row = RowAt(pt);
  if (row < 0) {
    if (PtInRect(pt, &list)) Select({}, DataBrowserSetOption::Assign);
    return;
  }
  ClickRow(row, event);
}

void DataBrowser::ClickHeader(size_t column) {
  DataBrowserPropertyID property = columns_[column].spec.property;
  if (property == sortProperty_)
    SetSortAscending(!ascending_);
  else
    SetSortProperty(property);
}

void DataBrowser::ClickRow(SInt32 row, const MouseDownEvent& event) {
  const Row r = rows_[size_t(row)];
  const Item& item = items_[r.id];
  const Rect list = ListRect();
  const SInt32 triangleLeft = list.left - left_ + r.depth * kIndent;
  const SInt16 h = event.whereLocal.h;
  if (item.container && h >= triangleLeft && h < triangleLeft + kIndent) {
    if (item.open)
      CloseContainer(r.id);
    else
      OpenContainer(r.id);
    return;
  }
  const UInt16 modifiers = event.macEvent.modifiers;
  if (multiple_ && (modifiers & shiftKey) && rowOf_.count(anchor_)) {
    SInt32 from = std::min(rowOf_[anchor_], row), to = std::max(rowOf_[anchor_], row);
    std::vector<DataBrowserItemID> range;
    for (SInt32 i = from; i <= to; ++i) range.push_back(rows_[size_t(i)].id);
    Select(range, DataBrowserSetOption::Assign);
  } else if (multiple_ && (modifiers & cmdKey)) {
    Select({r.id}, IsItemSelected(r.id) ? DataBrowserSetOption::Remove : DataBrowserSetOption::Add);
    anchor_ = r.id;
  } else {
    Select({r.id}, DataBrowserSetOption::Assign);
    anchor_ = r.id;
  }
  if (GetClickCount() >= 2) Notify(r.id, DataBrowserNotification::ItemDoubleClicked);
}

void DataBrowser::MoveSelection(SInt32 step) {
  if (rows_.empty()) return;
  std::vector<DataBrowserItemID> chosen = GetSelectedItems();
  SInt32 row = chosen.empty() ? (step > 0 ? -1 : SInt32(rows_.size()))
                              : rowOf_[step > 0 ? chosen.back() : chosen.front()];
  row = std::clamp<SInt32>(row + step, 0, SInt32(rows_.size()) - 1);
  anchor_ = rows_[size_t(row)].id;
  Select({anchor_}, DataBrowserSetOption::Assign);
  RevealItem(anchor_);
}

Boolean DataBrowser::HandleKeyPress(const EventRecord& keyEvent) {
  if (keyEvent.what == keyDown || keyEvent.what == autoKey) {
    const char c = char(keyEvent.message & charCodeMask);
    std::vector<DataBrowserItemID> chosen = GetSelectedItems();
    switch (c) {
      case kUpArrowChar: MoveSelection(-1); return true;
      case kDownArrowChar: MoveSelection(1); return true;
      case kLeftArrowChar:
        for (DataBrowserItemID id : chosen) CloseContainer(id);
        return true;
      case kRightArrowChar:
        for (DataBrowserItemID id : chosen) OpenContainer(id);
        return true;
      default: break;
    }
  }
  return Commander::HandleKeyPress(keyEvent);
}

// ---- Drawing ----

std::string DataBrowser::ItemText(DataBrowserItemID id, DataBrowserPropertyID property) const {
  std::string text;
  if (!itemData_ || !itemData_(id, property, &text)) return {};
  return text;
}

void DataBrowser::DrawSelf() {
  Rect frame;
  if (!CalcLocalFrameRect(frame)) return;
  PenState pen;
  GetPenState(&pen);
  RGBColor fore, back;
  GetForeColor(&fore);
  GetBackColor(&back);
  GrafPtr port;
  GetPort(&port);
  const short savedFont = GetPortTextFont(port), savedSize = GetPortTextSize(port);
  const Style savedFace = GetPortTextFace(port);
  PenNormal();
  TextFont(font_);
  TextSize(size_);
  TextFace(normal);

  const Rect list = ListRect();
  const RGBColor field = GetThemeColor(ThemeColor::Field);
  RGBForeColor(&field);
  Rect body = list;
  body.right = frame.right;
  body.bottom = frame.bottom;
  PaintRect(&body);
  DrawHeader(frame);

  RgnHandle saved = NewRgn(), clip = NewRgn();
  GetClip(saved);
  RectRgn(clip, &list);
  SectRgn(clip, saved, clip);
  SetClip(clip);
  const SInt32 first = top_ / rowHeight_;
  const SInt32 last =
      std::min<SInt32>(SInt32(rows_.size()) - 1, (top_ + list.bottom - list.top) / rowHeight_);
  for (SInt32 row = first; row <= last; ++row) DrawRow(row, list);
  SetClip(saved);
  DisposeRgn(clip);
  DisposeRgn(saved);

  SetPenState(&pen);
  RGBForeColor(&fore);
  RGBBackColor(&back);
  TextFont(savedFont);
  TextSize(savedSize);
  TextFace(savedFace);
}

void DataBrowser::DrawHeader(const Rect& frame) {
  Rect header = frame;
  header.bottom = SInt16(frame.top + headerHeight_);
  const RGBColor face = GetThemeColor(ThemeColor::Face), line = GetThemeColor(ThemeColor::Frame),
                 text = GetThemeColor(ThemeColor::Text),
                 dim = GetThemeColor(ThemeColor::DisabledText);
  RGBForeColor(&face);
  PaintRect(&header);
  RGBForeColor(&line);
  MoveTo(header.left, SInt16(header.bottom - 1));
  LineTo(SInt16(header.right - 1), SInt16(header.bottom - 1));
  const bool active = IsActive() && IsEnabled();
  for (size_t c = 0; c < columns_.size(); ++c) {
    const Rect cell = GetHeaderRect(c);
    if (cell.left >= header.right) break;
    const bool sorted = columns_[c].spec.property == sortProperty_ && sortProperty_ != 0;
    SInt16 room = SInt16(cell.right - cell.left - 2 * kCellPadding - (sorted ? 10 : 0));
    RGBForeColor(active ? &text : &dim);
    TextFace(sorted ? bold : normal);
    DrawTextAt(Fit(columns_[c].spec.title, room), SInt16(cell.left + kCellPadding),
               SInt16(cell.top + 2 + ascent_ + 1));
    TextFace(normal);
    if (sorted)
      DrawTriangle(SInt16(cell.right - kCellPadding - 8), SInt16(cell.top + headerHeight_ / 2 - 2),
                   8, ascending_ ? 'u' : 'd');
    RGBForeColor(&line);
    MoveTo(SInt16(cell.right - 1), SInt16(cell.top + 3));
    LineTo(SInt16(cell.right - 1), SInt16(cell.bottom - 4));
  }
}

void DataBrowser::DrawRow(SInt32 row, const Rect& list) {
  const Row& r = rows_[size_t(row)];
  const Item& item = items_[r.id];
  const Rect rect = GetRowRect(row);
  const bool selected = IsItemSelected(r.id), active = IsActive() && IsEnabled();
  const RGBColor accent = GetThemeColor(ThemeColor::Accent), face = GetThemeColor(ThemeColor::Face),
                 white = GetThemeColor(ThemeColor::Field), text = GetThemeColor(ThemeColor::Text);
  if (selected) {
    RGBForeColor(active ? &accent : &face);
    PaintRect(&rect);
  }
  const RGBColor& ink = selected && active ? white : text;
  RGBForeColor(&ink);
  SInt32 left = list.left - left_;
  for (size_t c = 0; c < columns_.size(); ++c) {
    if (c == 0 && hasContainers_ && item.container)
      DrawTriangle(SInt16(left + r.depth * kIndent + 4), SInt16(rect.top + rowHeight_ / 2 - 4), 8,
                   item.open ? 'd' : 'r');
    const SInt32 inset = CellInset(r, c);
    const SInt16 room = SInt16(columns_[c].width - inset - kCellPadding);
    DrawTextAt(Fit(ItemText(r.id, columns_[c].spec.property), room), SInt16(left + inset),
               SInt16(rect.top + 2 + ascent_));
    left += columns_[c].width;
  }
}

SInt32 DataBrowser::CellInset(const Row& row, size_t column) const {
  return kCellPadding + (column == 0 && hasContainers_ ? row.depth * kIndent + kIndent : 0);
}

std::string DataBrowser::CellText(SInt32 row, size_t column) const {
  if (row < 0 || size_t(row) >= rows_.size() || column >= columns_.size()) return {};
  const Row& r = rows_[size_t(row)];
  const SInt16 room = SInt16(columns_[column].width - CellInset(r, column) - kCellPadding);
  std::string text;
  InFont(font_, size_, [&] { text = Fit(ItemText(r.id, columns_[column].spec.property), room); });
  return text;
}
