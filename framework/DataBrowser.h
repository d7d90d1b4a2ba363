// A list of items in titled columns, the program's list control (a data browser in list
// view). Items are 32-bit ids (0 is none); their texts come from an item-data callback, their
// order from a comparison callback on the sort column (a click on a column's header sorts by it,
// a second click reverses the order). An item may be a container with a disclosure triangle:
// opening it tells the owner, who adds its children then; closing it removes them. Clicks
// select one item, or with multiple selection Shift extends and Command toggles; a double click,
// an opened or closed container and every selection change are notified. Scroll bars appear
// when the rows or columns do not fit. As the keyboard target, the arrow keys move the
// selection and open and close containers. Drawn flat: a header row, the sort column's title
// marked, the selected rows filled.
#pragma once
#include <functional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "framework/Broadcaster.h"
#include "framework/Commander.h"
#include "framework/View.h"

class ScrollBar;

using DataBrowserItemID = UInt32;
using DataBrowserPropertyID = UInt32;
constexpr DataBrowserItemID kDataBrowserNoItem = 0;

enum class DataBrowserNotification {
  ItemSelected,
  ItemDeselected,
  SelectionSetChanged,
  ItemDoubleClicked,
  ContainerOpened,
  ContainerClosed,
};

enum class DataBrowserSetOption { Assign, Add, Remove };

struct DataBrowserColumn {
  DataBrowserPropertyID property = 0;
  std::string title;  // Mac Roman
  SInt16 minWidth = 16;
  SInt16 maxWidth = 600;
};

class DataBrowser : public View, public Commander, public Listener {
 public:
  // The item's text in the property's column (Mac Roman); false when it has none.
  using ItemDataCallback =
      std::function<bool(DataBrowserItemID, DataBrowserPropertyID, std::string* text)>;
  // Whether the first item comes before the second in the property's ascending order.
  using CompareCallback =
      std::function<bool(DataBrowserItemID, DataBrowserItemID, DataBrowserPropertyID)>;
  using NotificationCallback = std::function<void(DataBrowserItemID, DataBrowserNotification)>;

  static constexpr MessageT msg_VerticalBar = FourCC("dbvb");
  static constexpr MessageT msg_HorizontalBar = FourCC("dbhb");
  static constexpr SInt16 kIndent = 16;  // per container level, room for the triangle

  // The rows and titles in the font and size given (the system font, 12, unless asked otherwise).
  DataBrowser(const PaneInfo& pane, Commander* super, SInt16 font = 0, SInt16 size = 12);
  explicit DataBrowser(LayoutStream& stream, SInt16 font = 0, SInt16 size = 12);  // pane group
  ~DataBrowser() override;

  // ---- Columns and look ----
  void AddColumn(const DataBrowserColumn& column);
  void RemoveColumns();
  size_t GetColumnCount() const { return columns_.size(); }
  SInt16 GetColumnWidth(DataBrowserPropertyID property) const;
  // The font and size of the rows and titles; the row height follows the font.
  void SetTextStyle(SInt16 font, SInt16 size);
  // The width of a text in that font and size.
  SInt16 MeasureText(const std::string& text) const;
  // The width of the widest of the texts.
  SInt16 MeasureWidest(const std::vector<std::string>& texts) const;
  SInt16 GetRowHeight() const { return rowHeight_; }
  SInt16 GetHeaderHeight() const { return headerHeight_; }

  void SetItemDataCallback(ItemDataCallback callback) { itemData_ = std::move(callback); }
  void SetCompareCallback(CompareCallback callback) { compare_ = std::move(callback); }
  void SetNotificationCallback(NotificationCallback callback) { notify_ = std::move(callback); }

  // ---- Items ----
  // Appends items to a container (kDataBrowserNoItem: the top level) in the given order. They
  // are sorted by the sort column unless `presortedBy` is that column already.
  void AddItems(DataBrowserItemID container, const std::vector<DataBrowserItemID>& ids,
                DataBrowserPropertyID presortedBy = 0, bool containers = false);
  // Removes the items (with their children); an empty list removes all of the container's.
  void RemoveItems(DataBrowserItemID container, const std::vector<DataBrowserItemID>& ids);
  bool HasItem(DataBrowserItemID id) const { return items_.count(id) != 0; }
  // The rows shown: items of the top level and of open containers.
  size_t GetRowCount() const { return rows_.size(); }
  std::vector<DataBrowserItemID> GetRows() const;
  // The items of a container, recursively when asked.
  size_t GetItemCount(DataBrowserItemID container, bool recurse) const;
  // Opening notifies ContainerOpened, after which the owner adds the children.
  bool OpenContainer(DataBrowserItemID id);
  bool CloseContainer(DataBrowserItemID id);
  bool IsContainerOpen(DataBrowserItemID id) const;

  // ---- Order ----
  // 0: items stay in the order they were added.
  void SetSortProperty(DataBrowserPropertyID property);
  DataBrowserPropertyID GetSortProperty() const { return sortProperty_; }
  void SetSortAscending(bool ascending);
  bool IsSortAscending() const { return ascending_; }

  // ---- Selection ----
  void SetMultipleSelection(bool multiple) { multiple_ = multiple; }
  void SetSelectedItems(const std::vector<DataBrowserItemID>& ids, DataBrowserSetOption option);
  // In display order.
  std::vector<DataBrowserItemID> GetSelectedItems() const;
  bool IsItemSelected(DataBrowserItemID id) const { return selected_.count(id) != 0; }
  // Scrolls so the item's row shows.
  void RevealItem(DataBrowserItemID id);

  // ---- Scrolling ----
  SInt32 GetScrollTop() const { return top_; }
  SInt32 GetScrollLeft() const { return left_; }
  // Kept within the rows and columns.
  void SetScrollPosition(SInt32 top, SInt32 left);
  // The mouse wheel's scrolling: the top moves by dv pixels within the rows (room kept for a
  // horizontal scroll bar), the left edge goes back to 0.
  void ScrollBy(SInt32 dh, SInt32 dv);

  // ---- Hit testing (local coordinates) ----
  // The row at a point of the list area; -1 for none.
  SInt32 RowAt(Point localPt) const;
  Rect GetRowRect(SInt32 row) const;
  Rect GetHeaderRect(size_t column) const;
  // The text a row shows in a column, cut with an ellipsis as drawn; empty beyond the rows.
  std::string CellText(SInt32 row, size_t column) const;

  void ResizeFrameBy(SInt16 dh, SInt16 dv, Boolean refresh) override;
  Boolean HandleKeyPress(const EventRecord& keyEvent) override;
  void ListenToMessage(MessageT message, void* param) override;

 protected:
  void DrawSelf() override;
  void ClickSelf(const MouseDownEvent& event) override;
  void FinishCreateSelf() override;

 private:
  struct Item {
    DataBrowserItemID parent = kDataBrowserNoItem;
    bool container = false;
    bool open = false;
    std::vector<DataBrowserItemID> children;
  };
  struct Row {
    DataBrowserItemID id;
    SInt16 depth;
  };
  struct Column {
    DataBrowserColumn spec;
    SInt16 width;
  };

  void Init(SInt16 font, SInt16 size);
  std::vector<DataBrowserItemID>& ChildrenOf(DataBrowserItemID container);
  void SortChildren(std::vector<DataBrowserItemID>& ids);
  void SortAll(DataBrowserItemID container);
  void RemoveTree(DataBrowserItemID id);
  void Rebuild();  // rows, column widths, scroll bars
  void AppendRows(DataBrowserItemID container, SInt16 depth);
  void FitColumns();
  Rect ListRect() const;  // below the header, inside the scroll bars
  SInt32 ContentWidth() const;
  void AdjustScrollBars();
  void Select(const std::vector<DataBrowserItemID>& ids, DataBrowserSetOption option);
  void ClickRow(SInt32 row, const MouseDownEvent& event);
  void ClickHeader(size_t column);
  void MoveSelection(SInt32 step);
  void Notify(DataBrowserItemID id, DataBrowserNotification what);
  void DrawHeader(const Rect& frame);
  void DrawRow(SInt32 row, const Rect& list);
  std::string ItemText(DataBrowserItemID id, DataBrowserPropertyID property) const;
  // Left of a cell's text: the padding, and in the first column the triangle's room.
  SInt32 CellInset(const Row& row, size_t column) const;
  // The first selected row shown whole, or kDataBrowserNoItem.
  DataBrowserItemID SelectedRowInView() const;

  std::vector<Column> columns_;
  std::unordered_map<DataBrowserItemID, Item> items_;
  std::vector<DataBrowserItemID> top_level_;
  std::vector<Row> rows_;
  std::unordered_map<DataBrowserItemID, SInt32> rowOf_;
  std::unordered_set<DataBrowserItemID> selected_;
  DataBrowserItemID anchor_ = kDataBrowserNoItem;
  DataBrowserPropertyID sortProperty_ = 0;
  bool ascending_ = true;
  bool multiple_ = false;
  bool hasContainers_ = false;  // the first column leaves room for triangles
  SInt16 font_ = 0;
  SInt16 size_ = 12;
  SInt16 ascent_ = 0;
  SInt16 rowHeight_ = 16;
  SInt16 headerHeight_ = 18;
  SInt32 top_ = 0;
  SInt32 left_ = 0;
  ScrollBar* vBar_ = nullptr;
  ScrollBar* hBar_ = nullptr;
  bool vBarOn_ = false;  // the bars are needed (shown while the list is)
  bool hBarOn_ = false;
  bool adjusting_ = false;
  ItemDataCallback itemData_;
  CompareCallback compare_;
  NotificationCallback notify_;
};
