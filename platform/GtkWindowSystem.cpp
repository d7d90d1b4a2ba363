#include "platform/GtkWindowSystem.h"

#include <glib-unix.h>
#include <gtk/gtk.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <span>

#include "platform/Clock.h"
#include "platform/Cursors.h"
#include "platform/GtkDialogParent.h"
#include "platform/GtkFrameExtents.h"
#include "platform/GtkImageUpload.h"
#include "platform/GtkScrap.h"
#include "platform/InputQueue.h"
#include "platform/MacRoman.h"
#include "platform/PortPrivate.h"
#include "platform/QuitSignals.h"
#include "platform/UriList.h"
#include "platform/WindowSystem.h"

namespace {

class GtkWindowSystem;
GtkWindowSystem* gSystem = nullptr;

// The tick a click was made at, from its X server time. A click can wait in GTK's queue while
// the program is busy with the one before; a double click is judged by when the clicks were
// made, not by when they were read. The offset between the two clocks is the least seen, as
// every event is read after it happened; a jump of over a minute (the server's clock wrapped)
// starts it again.
UInt32 TicksOfServerTime(guint32 serverMs) {
  static std::optional<int64_t> offset;
  const int64_t now = int64_t(TickCount()) * 1000 / 60;
  const int64_t seen = now - int64_t(serverMs);
  if (!offset || seen < *offset || seen - *offset > 60000) offset = seen;
  return UInt32(std::min(now, int64_t(serverMs) + *offset) * 60 / 1000);
}

// Virtual key codes of the letters, digits and punctuation by their US keyboard position.
UInt8 KeyCodeOfChar(gunichar c) {
  static const std::map<gunichar, UInt8> kCodes = {
      {'a', 0},   {'s', 1},  {'d', 2},  {'f', 3},  {'h', 4},  {'g', 5},   {'z', 6},  {'x', 7},
      {'c', 8},   {'v', 9},  {'b', 11}, {'q', 12}, {'w', 13}, {'e', 14},  {'r', 15}, {'y', 16},
      {'t', 17},  {'1', 18}, {'2', 19}, {'3', 20}, {'4', 21}, {'6', 22},  {'5', 23}, {'=', 24},
      {'9', 25},  {'7', 26}, {'-', 27}, {'8', 28}, {'0', 29}, {']', 30},  {'o', 31}, {'u', 32},
      {'[', 33},  {'i', 34}, {'p', 35}, {'l', 37}, {'j', 38}, {'\'', 39}, {'k', 40}, {';', 41},
      {'\\', 42}, {',', 43}, {'/', 44}, {'n', 45}, {'m', 46}, {'.', 47},  {'`', 50}, {' ', 49}};
  auto it = kCodes.find(g_unichar_tolower(c));
  return it == kCodes.end() ? 0 : it->second;
}

struct SpecialKey {
  guint keyval;
  UInt8 ch;
  UInt8 code;
};
constexpr SpecialKey kSpecialKeys[] = {
    {GDK_KEY_Return, kReturnChar, kVKReturn},
    {GDK_KEY_KP_Enter, kEnterChar, kVKEnter},
    {GDK_KEY_Escape, kEscapeChar, kVKEscape},
    {GDK_KEY_Tab, kTabChar, kVKTab},
    {GDK_KEY_ISO_Left_Tab, kTabChar, kVKTab},
    {GDK_KEY_BackSpace, kBackspaceChar, kVKDelete},
    {GDK_KEY_Delete, kDeleteChar, kVKForwardDelete},
    {GDK_KEY_Home, kHomeChar, kVKHome},
    {GDK_KEY_End, kEndChar, kVKEnd},
    {GDK_KEY_Page_Up, kPageUpChar, kVKPageUp},
    {GDK_KEY_Page_Down, kPageDownChar, kVKPageDown},
    {GDK_KEY_Left, kLeftArrowChar, kVKLeftArrow},
    {GDK_KEY_Right, kRightArrowChar, kVKRightArrow},
    {GDK_KEY_Up, kUpArrowChar, kVKUpArrow},
    {GDK_KEY_Down, kDownArrowChar, kVKDownArrow},
    {GDK_KEY_Clear, kEscapeChar, kVKClear},
    // F10 is left to GTK: it opens the menu bar.
    {GDK_KEY_F1, kFunctionKeyCharCode, kVKF1},
    {GDK_KEY_F2, kFunctionKeyCharCode, kVKF2},
    {GDK_KEY_F3, kFunctionKeyCharCode, kVKF3},
    {GDK_KEY_F4, kFunctionKeyCharCode, kVKF4},
    {GDK_KEY_F5, kFunctionKeyCharCode, kVKF5},
    {GDK_KEY_F6, kFunctionKeyCharCode, kVKF6},
    {GDK_KEY_F7, kFunctionKeyCharCode, kVKF7},
    {GDK_KEY_F8, kFunctionKeyCharCode, kVKF8},
    {GDK_KEY_F9, kFunctionKeyCharCode, kVKF9},
    {GDK_KEY_F11, kFunctionKeyCharCode, kVKF11},
    {GDK_KEY_F12, kFunctionKeyCharCode, kVKF12},
    {GDK_KEY_Control_L, 0, kVKCommand},
    {GDK_KEY_Control_R, 0, kVKCommand},
    {GDK_KEY_Shift_L, 0, kVKShift},
    {GDK_KEY_Shift_R, 0, kVKShift},
    {GDK_KEY_Alt_L, 0, kVKOption},
    {GDK_KEY_Alt_R, 0, kVKOption},
    {GDK_KEY_Super_L, 0, kVKControl},
    {GDK_KEY_Super_R, 0, kVKControl},
};

UInt16 ModifiersOf(guint state) {
  UInt16 m = 0;
  if (state & GDK_CONTROL_MASK) m |= cmdKey;
  if (state & GDK_SHIFT_MASK) m |= shiftKey;
  if (state & GDK_MOD1_MASK) m |= optionKey;
  if (state & (GDK_SUPER_MASK | GDK_MOD4_MASK)) m |= controlKey;
  if (state & GDK_LOCK_MASK) m |= alphaLock;
  if (state & GDK_BUTTON1_MASK) m |= btnState;
  return m;
}

// The key and modifiers a menu item shows for its key equivalent.
guint AccelKey(const MenuItemInfo& item) {
  if (item.keyModifiers & kMenuFunctionKeyModifier) return GDK_KEY_F1 + item.keyChar - 1;
  if (item.keyChar == kDeleteChar) return GDK_KEY_Delete;
  return gdk_unicode_to_keyval(g_unichar_toupper(MacRomanToUnicode(item.keyChar)));
}

GdkModifierType AccelModifiers(const MenuItemInfo& item) {
  const UInt8 m = item.keyModifiers;
  return GdkModifierType(((m & kMenuNoCommandModifier) ? 0 : GDK_CONTROL_MASK) |
                         ((m & kMenuShiftModifier) ? GDK_SHIFT_MASK : 0) |
                         ((m & kMenuOptionModifier) ? GDK_MOD1_MASK : 0) |
                         ((m & kMenuControlModifier) ? GDK_SUPER_MASK : 0));
}

// A check item shows its check mark as its state; other marks stand before the text (a check
// too, on an item not yet rebuilt as a check item).
std::string MenuLabel(const MenuItemInfo& item, bool checkItem) {
  std::string label = MacRomanToUtf8(item.text);
  if (item.mark == checkMark && !checkItem) return "\u2713 " + label;
  if (item.mark && item.mark != checkMark)
    return MacRomanToUtf8(std::string(1, char(item.mark))) + " " + label;
  return label;
}

class GtkPeer;

// A title of a window's menu bar, with `peer`'s label, whose menu gets its items from the peer
// when the title is first selected.
GtkWidget* NewMenuTitle(const std::string& label, GtkPeer* peer);

class GtkWindowSystem : public WindowSystem {
 public:
  std::unique_ptr<WindowPeer> MakePeer(const WindowDescription& window) override;
  bool NextEvent(EventRecord* event, UInt32 sleep) override;
  bool PeekEvent(EventMask mask, EventRecord* event) override;
  void Pump() override;
  void WakeUp() override { woken_ = true; }
  void DiscardInput() override;
  bool MouseUpWaiting() override;
  // Where the input left the mouse: GTK's pending input is taken in at the first ask of an
  // event's turn only, so that the many asks of one turn cost one trip to the display.
  Point MouseLocation() override {
    if (!mouseTaken_) {
      Dispatch();
      mouseTaken_ = true;
    }
    return input_.Mouse();
  }
  bool MouseButtonDown() override { return input_.Button(); }
  void GetKeyMap(KeyMap keys) override { std::copy(std::begin(keys_), std::end(keys_), keys); }
  UInt16 Modifiers() override { return UInt16(modifiers_ | (input_.Button() ? btnState : 0)); }
  void SetCursorImage(const CursorImage* cursor) override;
  void ObscureCursor() override;
  void Beep() override { gdk_display_beep(gdk_display_get_default()); }
  Rect DesktopBounds() override;
  void MenuBarChanged() override;
  void MenuStatusChanged() override;
  SInt32 PopUpMenu(MenuHandle menu, Point globalTopLeft, SInt16 popUpItem) override;
  void ProgramEnding() override { ending_ = true; }
  bool Ending() const { return ending_; }

  void Post(const EventRecord& e) {
    input_.Post(e);
    lastInput_ = g_get_monotonic_time();
  }
  // A pop-up opened by a click needs that click's press: GTK takes its device for the grab and
  // its time to tell the release of the same click from a choice.
  void NotePress(GdkEventButton* e) {
    if (lastPress_) gdk_event_free(lastPress_);
    lastPress_ = gdk_event_copy(reinterpret_cast<GdkEvent*>(e));
  }
  void NoteMove(Point where, bool button) {
    NotePointer(where);
    input_.NoteMove(where, button);
  }
  // An obscured pointer shows again as soon as it moves.
  void NotePointer(Point where) {
    if (obscured_ && where != pointer_) ShowPointer();
    pointer_ = where;
  }
  void NoteKey(UInt8 code, bool down, UInt16 modifiers) {
    UInt8 bit = UInt8(1 << (code % 8));
    keys_[code / 8] = down ? UInt8(keys_[code / 8] | bit) : UInt8(keys_[code / 8] & ~bit);
    modifiers_ = UInt16(modifiers & ~btnState);
  }
  // The window native dialogs open over; null when no program window shows.
  GtkWindow* DialogParent() const;
  // The program's windows drawn as they are now, before a native dialog's loop, which runs none
  // of the program's turns: under the dialog they would show what they showed before (a white
  // page and one menu title, on a start), until it closed.
  void ShowProgramWindows();
  void AddPeer(GtkPeer* peer) { peers_.insert(peer); }
  void RemovePeer(GtkPeer* peer) { peers_.erase(peer); }
  // The blank pointer while obscured.
  GdkCursor* Cursor() const { return obscured_ ? blank_ : cursor_; }
  bool InMenuUpdate() const { return inMenuUpdate_; }
  void UpdateMenusNow();
  // Once GTK's signal has returned, before anything is drawn.
  void UpdateMenusSoon();
  // After a window's focus changed: an os event when the program as a whole lost or got the
  // focus (one window's focus passing to another of ours is no change).
  void FocusChanged();

 private:
  void ShowPointer();
  // Shows what was drawn and handles what GTK has waiting; whether there was any.
  bool Dispatch();
  // A quit signal's byte on its pipe ends the wait; the loop then takes the request.
  void WatchQuitSignals();

  InputQueue input_;
  bool woken_ = false;
  guint quitWatch_ = 0;
  bool obscured_ = false;
  GdkCursor* blank_ = nullptr;
  std::set<GtkPeer*> peers_;
  Point pointer_;  // where the newest input had the mouse
  UInt8 keys_[16] = {};
  UInt16 modifiers_ = 0;
  GdkCursor* cursor_ = nullptr;
  bool cursorIsArrow_ = true;
  bool inMenuUpdate_ = false;
  guint menuUpdate_ = 0;    // a menu's update waiting for its signal to return
  guint statusUpdate_ = 0;  // the bar's status owed after a change of the target's state
  gint64 lastInput_ = 0;    // when the last key, click or wheel came, in GLib's microseconds
  bool mouseTaken_ = false;  // GTK's input taken in for MouseLocation since the last event
  GdkEvent* lastPress_ = nullptr;
  bool active_ = false;
  bool focusCheckPending_ = false;
  // The work area as the X server gave it this turn: placing a window asks for it several times.
  std::optional<Rect> desktop_;
  bool ending_ = false;
};

// One program window: a GTK window holding an optional menu bar over a drawing area that shows
// the window's backing image.
class GtkPeer : public WindowPeer {
 public:
  explicit GtkPeer(const WindowDescription& window) : window_(window) {
    top_ = gtk_window_new(window.attributes & kWindowAttrPopup ? GTK_WINDOW_POPUP
                                                               : GTK_WINDOW_TOPLEVEL);
    g_object_ref_sink(top_);
    gtk_window_set_resizable(GTK_WINDOW(top_), window.attributes & kWindowAttrResizable);
    gtk_window_set_deletable(GTK_WINDOW(top_), window.attributes & kWindowAttrCloseBox);
    if (window.layer == kWindowLayerFloating) {
      gtk_window_set_type_hint(GTK_WINDOW(top_), GDK_WINDOW_TYPE_HINT_UTILITY);
      gtk_window_set_keep_above(GTK_WINDOW(top_), true);
    }
    box_ = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
    gtk_container_add(GTK_CONTAINER(top_), box_);
    if (window.attributes & kWindowAttrMenuBar) {
      menuBar_ = gtk_menu_bar_new();
      gtk_box_pack_start(GTK_BOX(box_), menuBar_, false, false, 0);
    }
    area_ = gtk_drawing_area_new();
    gtk_widget_set_can_focus(area_, true);
    gtk_widget_add_events(area_, GDK_BUTTON_PRESS_MASK | GDK_BUTTON_RELEASE_MASK |
                                     GDK_POINTER_MOTION_MASK | GDK_SCROLL_MASK |
                                     GDK_KEY_PRESS_MASK | GDK_KEY_RELEASE_MASK |
                                     GDK_STRUCTURE_MASK);
    gtk_box_pack_start(GTK_BOX(box_), area_, true, true, 0);
    g_signal_connect(area_, "draw", G_CALLBACK(OnDraw), this);
    g_signal_connect(area_, "button-press-event", G_CALLBACK(OnButton), this);
    g_signal_connect(area_, "button-release-event", G_CALLBACK(OnButton), this);
    g_signal_connect(area_, "motion-notify-event", G_CALLBACK(OnMotion), this);
    g_signal_connect(area_, "scroll-event", G_CALLBACK(OnScroll), this);
    g_signal_connect(top_, "key-press-event", G_CALLBACK(OnKey), this);
    g_signal_connect(top_, "key-release-event", G_CALLBACK(OnKey), this);
    g_signal_connect(top_, "delete-event", G_CALLBACK(OnDelete), this);
    g_signal_connect(top_, "focus-in-event", G_CALLBACK(OnFocus), this);
    g_signal_connect(top_, "focus-out-event", G_CALLBACK(OnFocus), this);
    g_signal_connect(top_, "configure-event", G_CALLBACK(OnConfigure), this);
    g_signal_connect(area_, "size-allocate", G_CALLBACK(OnAllocate), this);
    if (window.drop.entered) AcceptFileDrops();
    SetTitle(window.title);
    BoundsChanged(window.bounds, window.port);
    if (menuBar_) {
      // One title stands in, giving the bar its height, until GTK may first draw the window
      // (ShowAll): the menus are built once, not at each change while the program starts.
      gtk_menu_shell_append(GTK_MENU_SHELL(menuBar_), gtk_menu_item_new_with_label("File"));
      gtk_widget_show_all(menuBar_);
      g_signal_connect(menuBar_, "deactivate", G_CALLBACK(OnMenuBarClosed), this);
    }
    gSystem->AddPeer(this);
  }

  ~GtkPeer() override {
    if (rebuildSource_) g_source_remove(rebuildSource_);
    gSystem->RemovePeer(this);
    if (gSystem->Ending()) {
      Abandon();
      return;
    }
    gtk_widget_destroy(top_);
    g_object_unref(top_);
  }
  // Leaves the window to the end of the process, nothing in it pointing back at this peer:
  // taking a window down widget by widget would only delay the end.
  void Abandon() {
    g_signal_handlers_disconnect_by_data(top_, this);
    g_signal_handlers_disconnect_by_data(area_, this);
    if (!menuBar_) return;
    g_signal_handlers_disconnect_by_data(menuBar_, this);
    GList* titles = gtk_container_get_children(GTK_CONTAINER(menuBar_));
    for (GList* t = titles; t; t = t->next) g_object_set_data(G_OBJECT(t->data), "peer", nullptr);
    g_list_free(titles);
  }

  void Show() override {
    gtk_widget_show_all(top_);
    MoveFrame();
    ApplyCursor();
  }
  void Hide() override { gtk_widget_hide(top_); }
  void Select() override {
    if (gtk_widget_get_visible(top_)) gtk_window_present(GTK_WINDOW(top_));
  }
  void SetTitle(const std::string& macRoman) override {
    gtk_window_set_title(GTK_WINDOW(top_), MacRomanToUtf8(macRoman).c_str());
  }
  void BoundsChanged(const Rect& b, GrafPtr port) override {
    window_.bounds = b;
    window_.port = port;
    int width = b.right - b.left, height = b.bottom - b.top;
    // The program chose the size, where it did not follow the window's allocation.
    const bool chosen = std::pair{width, height} != allocated_;
    allocated_ = {width, height};
    if (window_.attributes & kWindowAttrResizable) {
      // Asking the area for the window's whole size would make it the least the window manager
      // may give: a person could not make the window smaller, nor restore it after maximising.
      gtk_widget_set_size_request(area_, std::min(int(window_.minimum.h), width),
                                  std::min(int(window_.minimum.v), height));
      if (chosen) gtk_window_resize(GTK_WINDOW(top_), width, height + MenuBarHeight());
    } else {
      gtk_widget_set_size_request(area_, width, height);
    }
    MoveFrame();
    gtk_widget_queue_draw(area_);
  }
  SInt16 MenuBarHeight() override {
    if (!menuBar_) return 0;
    int minimum = 0, natural = 0;
    gtk_widget_get_preferred_height(menuBar_, &minimum, &natural);
    return SInt16(natural);
  }
  Rect FrameInsets() override {
    if (!framed_ && !askedFrame_) AskFrameExtents();
    return Rect{SInt16(MenuBarHeight() + frame_.top), frame_.left, frame_.bottom, frame_.right};
  }
  // The frame is asked of the window manager before the window first shows, so that the window
  // is placed and sized with it counted; popups have none.
  void AskFrameExtents() {
    askedFrame_ = true;
    if (window_.attributes & kWindowAttrPopup) return;
    if (::AskFrameExtents(top_, &frame_)) decoration_ = Point{frame_.top, frame_.left};
  }
  // The bounds are the content's: the menu bar, and the window manager's frame once it is
  // known, lie above and beside them. The frame's top left stays on the desktop.
  void MoveFrame() {
    wanted_ = Point{window_.bounds.top, window_.bounds.left};
    const Rect desktop = gSystem->DesktopBounds();
    const int left = std::max(wanted_.h - decoration_.h, int(desktop.left));
    const int top = std::max(wanted_.v - MenuBarHeight() - decoration_.v, int(desktop.top));
    gtk_window_move(GTK_WINDOW(top_), left, top);
  }
  // The window manager's frame is known once it has framed the window; the content goes back
  // where it was asked to be, so that a stored place is found again, the frame counted once.
  void NoteDecoration() {
    GdkWindow* top = gtk_widget_get_window(top_);
    if (!top || !gtk_widget_get_mapped(top_)) return;
    GdkRectangle frame;
    gdk_window_get_frame_extents(top, &frame);
    int x = 0, y = 0;
    gdk_window_get_origin(top, &x, &y);
    const Point seen{SInt16(y - frame.y), SInt16(x - frame.x)};
    framed_ = true;
    frame_ = Rect{seen.v, seen.h, SInt16(frame.y + frame.height - y - gdk_window_get_height(top)),
                  SInt16(frame.x + frame.width - x - gdk_window_get_width(top))};
    if (seen == decoration_) return;
    decoration_ = seen;
    OffsetRect(&window_.bounds, SInt16(wanted_.h - window_.bounds.left),
               SInt16(wanted_.v - window_.bounds.top));
    MoveFrame();
  }
  void Present(const Rect& r) override {
    gtk_widget_queue_draw_area(area_, r.left, r.top, r.right - r.left, r.bottom - r.top);
  }

  // The whole image again when anything may have drawn into it, inside an update or not.
  void ShowAll() {
    if (menuBar_ && standIn_ && gtk_widget_get_visible(top_)) RebuildMenuBar();
    if (gtk_widget_get_visible(top_) && window_.port && TakePortReached(window_.port))
      gtk_widget_queue_draw(area_);
  }
  void ApplyCursor() {
    if (GdkWindow* w = gtk_widget_get_window(area_)) gdk_window_set_cursor(w, gSystem->Cursor());
  }
  GdkWindow* AreaWindow() { return gtk_widget_get_window(area_); }
  UInt32 Serial() const { return window_.serial; }
  Point GlobalToLocal(Point global) const {
    return {SInt16(global.v - window_.bounds.top), SInt16(global.h - window_.bounds.left)};
  }

  // Brings the menus up to date: texts, enabling and marks in place, so an open menu stays
  // open. A change of the titles or of the items waits until no title is selected and no menu
  // signal runs, and is made at idle: GTK holds the selected title and its menus until then.
  void MenuBarChanged() {
    if (!menuBar_ || standIn_) return;
    if (MenuShape() != shape_ && (rebuildSource_ || MenuBarInUse())) {
      RebuildLater();
      SyncItems(items_);
      return;
    }
    RebuildMenuBar();
  }

  // Rebuilds the menus when the bar's structure changed; otherwise brings texts, enabling and
  // marks up to date in place. Only where GTK holds none of the bar's items.
  void RebuildMenuBar() {
    if (!menuBar_) return;
    std::string shape = MenuShape();
    if (shape != shape_ || standIn_) {
      standIn_ = false;
      shape_ = shape;
      items_.clear();
      GList* children = gtk_container_get_children(GTK_CONTAINER(menuBar_));
      for (GList* c = children; c; c = c->next) gtk_widget_destroy(GTK_WIDGET(c->data));
      g_list_free(children);
      unfilled_.clear();
      for (MenuHandle menu : GetMenuBarMenus()) {
        GtkWidget* title = NewMenuTitle(MacRomanToUtf8(menu->title), this);
        g_signal_connect(title, "select", G_CALLBACK(OnMenuOpening), nullptr);
        gtk_menu_item_set_submenu(GTK_MENU_ITEM(title), gtk_menu_new());
        gtk_menu_shell_append(GTK_MENU_SHELL(menuBar_), title);
        unfilled_.push_back({title, menu->id});
      }
      gtk_widget_show_all(menuBar_);
      PlaceTitles();
    }
    SyncItems(items_);
  }

  // Places the titles of a shown bar at once. GTK would place them at its next frame, after the
  // input already waiting: a click there would find no title under it and open nothing. A bar
  // not yet given its room (its window waits for the window manager's size) is left to that
  // frame, which comes before the window can be clicked.
  void PlaceTitles() {
    if (!gtk_widget_get_realized(menuBar_)) return;
    GtkAllocation bar;
    gtk_widget_get_allocation(menuBar_, &bar);
    int width = 0, height = 0, natural = 0;
    gtk_widget_get_preferred_width(menuBar_, &width, &natural);
    gtk_widget_get_preferred_height(menuBar_, &height, &natural);
    if (bar.width >= width && bar.height >= height) gtk_widget_size_allocate(menuBar_, &bar);
  }

  // Gives a title's menu its items, once; before GTK opens it, as GTK sizes a menu on opening.
  void FillTitle(GtkWidget* title) {
    auto it = std::find_if(unfilled_.begin(), unfilled_.end(),
                           [title](const UnfilledTitle& u) { return u.title == title; });
    if (it == unfilled_.end()) return;
    const SInt16 id = it->menu;
    unfilled_.erase(it);
    MenuHandle menu = GetMenuHandle(id);
    if (!menu) return;
    const size_t first = items_.size();
    GtkWidget* gtkMenu = gtk_menu_item_get_submenu(GTK_MENU_ITEM(title));
    FillMenu(gtkMenu, menu, items_, 0, true);
    SyncItems(std::span(items_).subspan(first));
  }
  // Once the window has been drawn, while the program waits for input: one menu's items, so
  // that a screen reader finds every item without a menu being opened. Whether there was one.
  bool FillOneTitle() {
    if (!drawn_ || unfilled_.empty()) return false;
    FillTitle(unfilled_.front().title);
    return true;
  }

  struct ItemWidget {
    MenuHandle menu;
    SInt16 item;
    GtkWidget* widget;
  };
  // A GTK menu of a program menu; its items (and those of its submenus) are listed in `items`.
  // Items of the menu bar post their choice as a menu event; those of a pop-up do not.
  static GtkWidget* BuildMenu(MenuHandle menu, std::vector<ItemWidget>& items, int depth,
                              bool postChoices) {
    GtkWidget* gtkMenu = gtk_menu_new();
    FillMenu(gtkMenu, menu, items, depth, postChoices);
    return gtkMenu;
  }
  static void FillMenu(GtkWidget* gtkMenu, MenuHandle menu, std::vector<ItemWidget>& items,
                       int depth, bool postChoices) {
    for (SInt16 i = 1; i <= CountMenuItems(menu); ++i) {
      const MenuItemInfo& info = menu->items[size_t(i - 1)];
      if (info.IsSeparator()) {
        gtk_menu_shell_append(GTK_MENU_SHELL(gtkMenu), gtk_separator_menu_item_new());
        continue;
      }
      GtkWidget* item = info.checkable && !info.submenu ? gtk_check_menu_item_new_with_label("")
                                                        : gtk_menu_item_new_with_label("");
      MenuHandle sub = info.submenu && depth < 8 ? GetMenuHandle(info.submenu) : nullptr;
      if (!sub && info.submenu) sub = depth < 8 ? GetMenu(info.submenu) : nullptr;
      if (sub) {
        gtk_menu_item_set_submenu(GTK_MENU_ITEM(item),
                                  BuildMenu(sub, items, depth + 1, postChoices));
      } else {
        g_object_set_data(G_OBJECT(item), "choice", GINT_TO_POINTER((SInt32(menu->id) << 16) | i));
        if (postChoices) g_signal_connect(item, "activate", G_CALLBACK(OnItemChosen), nullptr);
      }
      ShowKey(item, info);
      items.push_back({menu, i, item});
      gtk_menu_shell_append(GTK_MENU_SHELL(gtkMenu), item);
    }
    gtk_widget_show_all(gtkMenu);
  }

  // The item's key equivalent beside its text; none for an item without one.
  static void ShowKey(GtkWidget* item, const MenuItemInfo& info) {
    const guint key = info.keyChar ? AccelKey(info) : 0;
    const GdkModifierType modifiers = key ? AccelModifiers(info) : GdkModifierType(0);
    GtkAccelLabel* label = GTK_ACCEL_LABEL(gtk_bin_get_child(GTK_BIN(item)));
    guint shownKey = 0;
    GdkModifierType shownModifiers = GdkModifierType(0);
    gtk_accel_label_get_accel(label, &shownKey, &shownModifiers);
    if (shownKey != key || shownModifiers != modifiers)
      gtk_accel_label_set_accel(label, key, modifiers);
  }

  // Texts, enabling and key equivalents, which the commands' status may change.
  // Only what differs is set: GTK lays a label out again whenever it is given one.
  static void SyncItems(std::span<const ItemWidget> items) {
    for (const ItemWidget& w : items) {
      if (w.item > CountMenuItems(w.menu)) continue;  // the menu shrank; its rebuild waits
      const MenuItemInfo& info = w.menu->items[size_t(w.item - 1)];
      const bool checkItem = GTK_IS_CHECK_MENU_ITEM(w.widget);
      const std::string label = MenuLabel(info, checkItem);
      const gchar* shown = gtk_menu_item_get_label(GTK_MENU_ITEM(w.widget));
      if (!shown || label != shown) gtk_menu_item_set_label(GTK_MENU_ITEM(w.widget), label.c_str());
      ShowKey(w.widget, info);
      gtk_widget_set_sensitive(w.widget, info.enabled && w.menu->enabled);
      if (checkItem) {
        // GTK activates an item whose check changes: that is no choice of the person's.
        const bool checked = info.mark == checkMark;
        if (bool(gtk_check_menu_item_get_active(GTK_CHECK_MENU_ITEM(w.widget))) != checked) {
          syncing_ = true;
          gtk_check_menu_item_set_active(GTK_CHECK_MENU_ITEM(w.widget), checked);
          syncing_ = false;
        }
      }
    }
  }

 private:
  static std::string MenuShape() {
    std::string shape;
    std::set<SInt16> seen;
    std::function<void(MenuHandle)> add = [&](MenuHandle m) {
      if (!m || !seen.insert(m->id).second) return;
      shape += std::to_string(m->id) + ":" + m->title + "(";
      for (const auto& item : m->items) {
        shape += std::to_string(item.submenu) + (item.IsSeparator() ? "-" : ",");
        if (item.checkable) shape += "c";
        if (item.submenu) add(GetMenuHandle(item.submenu));
      }
      shape += ")";
    };
    for (MenuHandle m : GetMenuBarMenus()) add(m);
    return shape;
  }

  static gboolean OnDraw(GtkWidget*, cairo_t* cr, GtkPeer* self) {
    bool shown = false;
    if (GrafPtr port = self->window_.port) {
      // The image is opaque: copied, not blended, and only where it reaches. One nothing was
      // drawn into yet is white: painted so where the window lives, not written into the image.
      Rect bounds;
      GetPortBounds(port, &bounds);
      cairo_rectangle(cr, 0, 0, bounds.right - bounds.left, bounds.bottom - bounds.top);
      cairo_clip(cr);
      cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
      cairo_surface_t* surface = PortSurfaceToShow(port);
      shown = surface != nullptr;
      if (!shown) {
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
      } else if (!PutImageToX(cr, surface)) {
        cairo_surface_flush(surface);
        cairo_set_source_surface(cr, surface, 0, 0);
        cairo_paint(cr);
      }
    }
    // Drawn means its content is on the screen: a white page is not yet the window.
    if (shown) NotifyWindowDrawn(self->window_.serial);
    self->drawn_ = true;
    return true;
  }

  static gboolean OnButton(GtkWidget* widget, GdkEventButton* e, GtkPeer* self) {
    if (e->button != 1 || e->type == GDK_2BUTTON_PRESS || e->type == GDK_3BUTTON_PRESS) return true;
    gtk_widget_grab_focus(widget);
    EventRecord r;
    r.what = e->type == GDK_BUTTON_PRESS ? mouseDown : mouseUp;
    r.where = self->GlobalOf(e->window, e->x, e->y, e->x_root, e->y_root);
    r.when = TicksOfServerTime(e->time);
    r.modifiers = ModifiersOf(e->state);
    if (r.what == mouseDown) gSystem->NotePress(e);
    gSystem->NotePointer(r.where);
    gSystem->Post(r);
    return true;
  }

  static gboolean OnMotion(GtkWidget*, GdkEventMotion* e, GtkPeer* self) {
    gSystem->NoteMove(self->GlobalOf(e->window, e->x, e->y, e->x_root, e->y_root),
                      e->state & GDK_BUTTON1_MASK);
    return true;
  }

  // A sideways scroll (a tilted wheel, a touchpad) comes as the wheel with Shift held.
  static gboolean OnScroll(GtkWidget*, GdkEventScroll* e, GtkPeer* self) {
    SInt32 lines = e->direction == GDK_SCROLL_UP || e->direction == GDK_SCROLL_LEFT      ? -1
                   : e->direction == GDK_SCROLL_DOWN || e->direction == GDK_SCROLL_RIGHT ? 1
                                                                                         : 0;
    bool sideways = e->direction == GDK_SCROLL_LEFT || e->direction == GDK_SCROLL_RIGHT;
    if (e->direction == GDK_SCROLL_SMOOTH) {
      sideways = std::abs(e->delta_x) > std::abs(e->delta_y);
      lines = SInt32(sideways ? e->delta_x : e->delta_y);
    }
    if (lines == 0) return false;
    gSystem->Post(EventRecord{kWheelEvent, UInt32(lines), TickCount(),
                              self->GlobalOf(e->window, e->x, e->y, e->x_root, e->y_root),
                              UInt16(ModifiersOf(e->state) | (sideways ? shiftKey : 0))});
    return true;
  }

  static gboolean OnKey(GtkWidget*, GdkEventKey* e, GtkPeer*) {
    UInt8 ch = 0, code = 0;
    bool special = false;
    for (const SpecialKey& k : kSpecialKeys) {
      if (k.keyval == e->keyval) {
        ch = k.ch;
        code = k.code;
        special = true;
        break;
      }
    }
    if (!special) {
      gunichar u = gdk_keyval_to_unicode(e->keyval);
      if (!u) return false;
      char utf8[8] = {};
      g_unichar_to_utf8(u, utf8);
      std::string mac = Utf8ToMacRoman(utf8, '\0');
      if (mac.size() != 1 || mac[0] == '\0') return false;
      ch = UInt8(mac[0]);
      code = KeyCodeOfChar(u);
    }
    bool down = e->type == GDK_KEY_PRESS;
    UInt16 modifiers = ModifiersOf(e->state);
    gSystem->NoteKey(code, down, modifiers);
    if (ch == 0) return true;  // a modifier key alone
    gSystem->Post(
        EventRecord{down ? keyDown : keyUp, UInt32(code) << 8 | ch, TickCount(), {}, modifiers});
    return true;
  }

  static gboolean OnFocus(GtkWidget*, GdkEvent*, GtkPeer*) {
    gSystem->FocusChanged();
    return false;
  }

 public:
  bool IsActive() const { return gtk_window_is_active(GTK_WINDOW(top_)); }
  bool IsShown() const { return gtk_widget_get_visible(top_); }
  bool HasMenuBar() const { return menuBar_ != nullptr; }
  GtkWindow* Top() const { return GTK_WINDOW(top_); }

 private:
  static gboolean OnDelete(GtkWidget*, GdkEvent*, GtkPeer* self) {
    gSystem->Post(EventRecord{kCloseBoxEvent, self->window_.serial, TickCount(), {}, 0});
    return true;
  }

  static gboolean OnConfigure(GtkWidget*, GdkEvent*, GtkPeer* self) {
    self->NoteDecoration();
    if (GdkWindow* w = self->AreaWindow()) {
      int x = 0, y = 0;
      gdk_window_get_origin(w, &x, &y);
      self->NoteOrigin(Point{SInt16(y), SInt16(x)});
    }
    return false;
  }

  // The content's top left on the desktop, which the window's bounds and the program follow.
  void NoteOrigin(Point origin) {
    if (origin.h == window_.bounds.left && origin.v == window_.bounds.top) return;
    OffsetRect(&window_.bounds, SInt16(origin.h - window_.bounds.left),
               SInt16(origin.v - window_.bounds.top));
    window_.moved(origin);
  }

  // Where a pointer event lies on the desktop. Under a window manager GDK can report the area's
  // origin without the frame the manager added, so the event's own place in the area puts the
  // window's bounds right before anything turns the point into the window's coordinates.
  Point GlobalOf(GdkWindow* window, double x, double y, double xRoot, double yRoot) {
    if (window == AreaWindow())
      NoteOrigin(Point{SInt16(std::lround(yRoot - y)), SInt16(std::lround(xRoot - x))});
    return Point{SInt16(std::lround(yRoot)), SInt16(std::lround(xRoot))};
  }

  static void OnAllocate(GtkWidget*, GdkRectangle* a, GtkPeer* self) {
    if (a->width == self->allocated_.first && a->height == self->allocated_.second) return;
    self->allocated_ = {a->width, a->height};
    Rect b = self->window_.bounds;
    b.right = SInt16(b.left + a->width);
    b.bottom = SInt16(b.top + a->height);
    self->window_.resized(b);
  }

  // Files from other programs come as text/uri-list. Their list is asked for while they hover
  // (so the window can say whether it takes them) and again when they are dropped.
  void AcceptFileDrops() {
    static GtkTargetEntry uriList{const_cast<gchar*>("text/uri-list"), 0, 0};
    gtk_drag_dest_set(area_, GtkDestDefaults(0), &uriList, 1, GDK_ACTION_COPY);
    g_signal_connect(area_, "drag-motion", G_CALLBACK(OnDragMotion), this);
    g_signal_connect(area_, "drag-leave", G_CALLBACK(OnDragLeave), this);
    g_signal_connect(area_, "drag-drop", G_CALLBACK(OnDragDrop), this);
    g_signal_connect(area_, "drag-data-received", G_CALLBACK(OnDragData), this);
  }

  static void AskForFiles(GtkWidget* widget, GdkDragContext* context, guint time) {
    gtk_drag_get_data(widget, context, gdk_atom_intern_static_string("text/uri-list"), time);
  }

  static gboolean OnDragMotion(GtkWidget* widget, GdkDragContext* context, gint, gint, guint time,
                               GtkPeer* self) {
    if (self->dragContext_ != context) {
      self->dragContext_ = context;
      self->dragAccepted_ = false;
      AskForFiles(widget, context, time);
    } else {
      gdk_drag_status(context, self->dragAccepted_ ? GDK_ACTION_COPY : GdkDragAction(0), time);
    }
    return true;
  }

  static void OnDragLeave(GtkWidget*, GdkDragContext*, guint, GtkPeer* self) {
    self->dragContext_ = nullptr;
    if (self->window_.drop.left) self->window_.drop.left();
  }

  static gboolean OnDragDrop(GtkWidget* widget, GdkDragContext* context, gint, gint, guint time,
                             GtkPeer* self) {
    self->dropping_ = true;
    AskForFiles(widget, context, time);
    return true;
  }

  // Local regular files only: other addresses are not fetched.
  static std::vector<std::string> DraggedFiles(GtkSelectionData* data) {
    const gint length = gtk_selection_data_get_length(data);
    if (gtk_selection_data_get_data_type(data) != gdk_atom_intern_static_string("text/uri-list") ||
        length <= 0)
      return {};
    const auto* bytes = reinterpret_cast<const char*>(gtk_selection_data_get_data(data));
    return RegularFilesOnly(LocalPathsInUriList(std::string_view(bytes, size_t(length))));
  }

  static void OnDragData(GtkWidget*, GdkDragContext* context, gint, gint, GtkSelectionData* data,
                         guint, guint time, GtkPeer* self) {
    const std::vector<std::string> files = DraggedFiles(data);
    if (self->dropping_) {
      self->dropping_ = false;
      self->dragContext_ = nullptr;
      const bool taken = !files.empty() && self->window_.drop.entered(files);
      if (self->window_.drop.left) self->window_.drop.left();
      if (taken && self->window_.drop.dropped) self->window_.drop.dropped(files);
      gtk_drag_finish(context, taken, false, time);
      return;
    }
    self->dragAccepted_ = !files.empty() && self->window_.drop.entered(files);
    gdk_drag_status(context, self->dragAccepted_ ? GDK_ACTION_COPY : GdkDragAction(0), time);
  }

  // The items ask for their status just after the signal, before the menu is drawn: a status
  // may wait on the clipboard, whose nested main loop can close the menu under GTK's feet.
  static void OnMenuOpening(GtkMenuItem*, gpointer) { gSystem->UpdateMenusSoon(); }

  // A title is selected (a menu is open or F10 chose a title), or the menus are being updated.
  bool MenuBarInUse() const {
    return gSystem->InMenuUpdate() ||
           gtk_menu_shell_get_selected_item(GTK_MENU_SHELL(menuBar_)) != nullptr;
  }

  void RebuildLater() {
    if (rebuildSource_) return;
    rebuildSource_ = g_timeout_add(20, RebuildWhenFree, this);
  }

  // Tried again until the bar is free.
  static gboolean RebuildWhenFree(gpointer data) {
    auto* self = static_cast<GtkPeer*>(data);
    if (self->MenuBarInUse()) return G_SOURCE_CONTINUE;
    self->rebuildSource_ = 0;
    self->RebuildMenuBar();
    return G_SOURCE_REMOVE;
  }

  static void OnMenuBarClosed(GtkMenuShell*, GtkPeer* self) {
    if (self->MenuShape() != self->shape_) self->RebuildLater();
  }

  static void OnItemChosen(GtkMenuItem* item, gpointer) {
    if (syncing_) return;
    auto choice = UInt32(GPOINTER_TO_INT(g_object_get_data(G_OBJECT(item), "choice")));
    gSystem->Post(EventRecord{kMenuChoiceEvent, choice, TickCount(), {}, 0});
  }

  WindowDescription window_;  // bounds and port kept up to date
  GtkWidget* top_ = nullptr;
  GtkWidget* box_ = nullptr;
  GtkWidget* menuBar_ = nullptr;
  GtkWidget* area_ = nullptr;
  std::pair<int, int> allocated_;
  Point wanted_{};       // where the program last placed the content
  Point decoration_{};   // the content's offset in the window manager's frame, title bar included
  Rect frame_{};         // the window manager's frame around the window: top, left, bottom, right
  bool framed_ = false;  // the frame as seen on the shown window
  bool askedFrame_ = false;                // the window manager was asked for it
  GdkDragContext* dragContext_ = nullptr;  // the drag hovering now, whose files were asked for
  bool dragAccepted_ = false;
  bool dropping_ = false;
  std::string shape_;
  std::vector<ItemWidget> items_;
  // The titles whose menus have no items yet: the start draws the window before making them.
  struct UnfilledTitle {
    GtkWidget* title;
    SInt16 menu;
  };
  std::vector<UnfilledTitle> unfilled_;
  bool drawn_ = false;       // the window's first frame was drawn
  guint rebuildSource_ = 0;  // a rebuild of the bar waiting until no title is selected
  bool standIn_ = true;      // the bar holds its stand-in title: the window was never drawn
  static inline bool syncing_ = false;  // a check item's state brought to the program's
};

// GTK sizes and places a menu as it opens it, in the title's select handler: the items are made
// before that handler runs, whatever selected the title (a click, F10 and the arrows, a screen
// reader).
void (*gMenuItemSelect)(GtkMenuItem*) = nullptr;

GType MenuTitleType() {
  static const GType type = g_type_register_static_simple(
      GTK_TYPE_MENU_ITEM, "MoravellaMenuTitle", sizeof(GtkMenuItemClass),
      [](gpointer klass, gpointer) {
        auto* itemClass = GTK_MENU_ITEM_CLASS(klass);
        gMenuItemSelect = itemClass->select;
        itemClass->select = [](GtkMenuItem* title) {
          if (auto* peer = static_cast<GtkPeer*>(g_object_get_data(G_OBJECT(title), "peer")))
            peer->FillTitle(GTK_WIDGET(title));
          gMenuItemSelect(title);
        };
      },
      sizeof(GtkMenuItem), nullptr, GTypeFlags(0));
  return type;
}

GtkWidget* NewMenuTitle(const std::string& label, GtkPeer* peer) {
  GtkWidget* title = GTK_WIDGET(g_object_new(MenuTitleType(), "label", label.c_str(), nullptr));
  g_object_set_data(G_OBJECT(title), "peer", peer);
  return title;
}

std::unique_ptr<WindowPeer> GtkWindowSystem::MakePeer(const WindowDescription& window) {
  return std::make_unique<GtkPeer>(window);
}

void GtkWindowSystem::ShowProgramWindows() {
  if (auto drawStale = GetWindowHooks().drawStale) drawStale();
  for (GtkPeer* p : peers_) p->ShowAll();
}

GtkWindow* GtkWindowSystem::DialogParent() const {
  GtkPeer* active = nullptr;
  for (GtkPeer* peer : peers_) {
    if (!peer->IsShown()) continue;
    if (peer->HasMenuBar()) return peer->Top();
    if (peer->IsActive()) active = peer;
  }
  return active ? active->Top() : nullptr;
}

void GtkWindowSystem::FocusChanged() {
  if (focusCheckPending_) return;
  focusCheckPending_ = true;
  // Judged once GTK has moved the focus: between two of our windows none is active for a moment.
  g_idle_add(
      +[](gpointer) -> gboolean {
        gSystem->focusCheckPending_ = false;
        const bool active = std::any_of(gSystem->peers_.begin(), gSystem->peers_.end(),
                                        [](const GtkPeer* peer) { return peer->IsActive(); });
        if (active != gSystem->active_) {
          gSystem->active_ = active;
          gSystem->Post(EventRecord{osEvt,
                                    kSuspendResumeMessage | (active ? UInt32(kResumeFlag) : 0u),
                                    TickCount(),
                                    {},
                                    0});
        }
        return G_SOURCE_REMOVE;
      },
      nullptr);
}

bool GtkWindowSystem::Dispatch() {
  desktop_.reset();
  for (GtkPeer* p : peers_) p->ShowAll();
  bool any = false;
  while (gtk_events_pending()) {
    gtk_main_iteration_do(false);
    any = true;
  }
  input_.Advance();
  return any;
}

void GtkWindowSystem::Pump() {
  if (!Dispatch()) g_usleep(2000);
}

void GtkWindowSystem::WatchQuitSignals() {
  if (quitWatch_ || QuitSignalFd() < 0) return;
  quitWatch_ = g_unix_fd_add(
      QuitSignalFd(), G_IO_IN,
      [](gint fd, GIOCondition, gpointer self) -> gboolean {
        char bytes[64];
        while (read(fd, bytes, sizeof bytes) > 0) {}
        static_cast<GtkWindowSystem*>(self)->WakeUp();
        if (QuitSignalClosesDialogs()) CloseGtkDialogs();
        return G_SOURCE_CONTINUE;
      },
      this);
}

bool GtkWindowSystem::NextEvent(EventRecord* event, UInt32 sleep) {
  WatchQuitSignals();
  mouseTaken_ = false;
  if (TakeMenuShapeChange()) MenuBarChanged();
  for (GtkPeer* p : peers_) p->ShowAll();
  gint64 deadline = g_get_monotonic_time() + gint64(sleep) * 1000000 / 60;
  auto needingUpdate = GetWindowHooks().needingUpdate;
  while (!input_.Waiting() && !woken_) {
    if (gtk_events_pending()) {
      gtk_main_iteration_do(false);
      continue;
    }
    // A window that GTK's handling made stale (sized, moved) is drawn now, not after the sleep.
    if (sleep > 0 && needingUpdate && needingUpdate()) break;
    if (sleep > 0 &&
        std::any_of(peers_.begin(), peers_.end(), [](GtkPeer* p) { return p->FillOneTitle(); }))
      continue;
    gint64 left = deadline - g_get_monotonic_time();
    if (left <= 0) break;
    bool fired = false;
    guint id = g_timeout_add(
        guint(std::max<gint64>(1, left / 1000)),
        [](gpointer f) -> gboolean {
          *static_cast<bool*>(f) = true;
          return G_SOURCE_REMOVE;
        },
        &fired);
    gtk_main_iteration_do(true);
    if (!fired) g_source_remove(id);
  }
  woken_ = false;
  return input_.Take(event);
}

bool GtkWindowSystem::PeekEvent(EventMask mask, EventRecord* event) {
  Dispatch();
  return input_.Peek(mask, event);
}

void GtkWindowSystem::ObscureCursor() {
  if (obscured_) return;
  if (!blank_) blank_ = gdk_cursor_new_for_display(gdk_display_get_default(), GDK_BLANK_CURSOR);
  obscured_ = true;
  for (GtkPeer* p : peers_) p->ApplyCursor();
}

void GtkWindowSystem::ShowPointer() {
  obscured_ = false;
  for (GtkPeer* p : peers_) p->ApplyCursor();
}

void GtkWindowSystem::DiscardInput() {
  Pump();
  input_.Discard();
}

bool GtkWindowSystem::MouseUpWaiting() { return input_.MouseUpWaiting(); }

void GtkWindowSystem::SetCursorImage(const CursorImage* cursor) {
  if (!cursor && cursorIsArrow_) return;
  if (cursor_) g_object_unref(cursor_);
  cursor_ = nullptr;
  cursorIsArrow_ = !cursor;
  if (cursor) {
    cairo_surface_t* s =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cursor->width, cursor->height);
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    for (int v = 0; v < cursor->height; ++v)
      for (int h = 0; h < cursor->width; ++h)
        reinterpret_cast<UInt32*>(data + v * stride)[h] =
            cursor->argb[size_t(v * cursor->width + h)];
    cairo_surface_mark_dirty(s);
    cursor_ = gdk_cursor_new_from_surface(gdk_display_get_default(), s, cursor->hotSpot.h,
                                          cursor->hotSpot.v);
    cairo_surface_destroy(s);
  }
  for (GtkPeer* p : peers_) p->ApplyCursor();
}

Rect GtkWindowSystem::DesktopBounds() {
  if (desktop_) return *desktop_;
  GdkRectangle area{0, 0, 1024, 768};
  if (GdkMonitor* m = gdk_display_get_primary_monitor(gdk_display_get_default()))
    gdk_monitor_get_workarea(m, &area);
  desktop_ = Rect{SInt16(area.y), SInt16(area.x), SInt16(area.y + area.height),
                  SInt16(area.x + area.width)};
  return *desktop_;
}

void GtkWindowSystem::MenuBarChanged() {
  for (GtkPeer* p : peers_) p->MenuBarChanged();
}

void GtkWindowSystem::UpdateMenusNow() {
  inMenuUpdate_ = true;
  UpdateMenus();
  inMenuUpdate_ = false;
}

// Once the person has paused (no key, click or wheel for half a second, the button up), so
// that a run of them asks only once, after the last. Never from inside a signal of the bar; an
// open menu is updated in place.
void GtkWindowSystem::MenuStatusChanged() {
  if (statusUpdate_) return;
  statusUpdate_ = g_timeout_add_full(
      G_PRIORITY_LOW, 250,
      [](gpointer) -> gboolean {
        const bool busy =
            gSystem->input_.Button() || g_get_monotonic_time() - gSystem->lastInput_ < 500000;
        if (gSystem->InMenuUpdate() || busy) return G_SOURCE_CONTINUE;
        gSystem->statusUpdate_ = 0;
        if (IsMenuStatusStale()) gSystem->UpdateMenusNow();
        return G_SOURCE_REMOVE;
      },
      nullptr, nullptr);
}

void GtkWindowSystem::UpdateMenusSoon() {
  if (menuUpdate_) return;
  menuUpdate_ = g_idle_add_full(
      G_PRIORITY_HIGH_IDLE,
      [](gpointer) -> gboolean {
        gSystem->menuUpdate_ = 0;
        if (!gSystem->InMenuUpdate()) gSystem->UpdateMenusNow();
        return G_SOURCE_REMOVE;
      },
      nullptr, nullptr);
}

SInt32 GtkWindowSystem::PopUpMenu(MenuHandle menu, Point globalTopLeft, SInt16) {
  GtkPeer* host = nullptr;
  auto frontWindow = GetWindowHooks().frontWindow;
  UInt32 front = frontWindow ? frontWindow() : 0;
  for (GtkPeer* p : peers_)
    if (!host || p->Serial() == front) host = p;
  if (!host || !host->AreaWindow()) return 0;
  UpdateMenusNow();
  std::vector<GtkPeer::ItemWidget> items;
  GtkWidget* gtkMenu = GtkPeer::BuildMenu(menu, items, 0, false);
  GtkPeer::SyncItems(items);
  g_object_ref_sink(gtkMenu);
  struct State {
    SInt32 choice = 0;
    bool open = true;
  } state;
  for (const auto& w : items)
    g_signal_connect(w.widget, "activate", G_CALLBACK(+[](GtkMenuItem* item, State* s) {
                       s->choice = GPOINTER_TO_INT(g_object_get_data(G_OBJECT(item), "choice"));
                     }),
                     &state);
  g_signal_connect(gtkMenu, "deactivate",
                   G_CALLBACK(+[](GtkMenuShell*, State* s) { s->open = false; }), &state);
  Point local = host->GlobalToLocal(globalTopLeft);
  GdkRectangle at{local.h, local.v, 1, 1};
  gtk_menu_popup_at_rect(GTK_MENU(gtkMenu), host->AreaWindow(), &at, GDK_GRAVITY_NORTH_WEST,
                         GDK_GRAVITY_NORTH_WEST, lastPress_);
  while (state.open) gtk_main_iteration();
  while (gtk_events_pending()) gtk_main_iteration_do(false);  // the chosen item's activation
  gtk_widget_destroy(gtkMenu);
  g_object_unref(gtkMenu);
  NoteMove(pointer_, false);  // the menu had the release
  return state.choice;
}

}  // namespace

void PlaceOverProgramWindow(GtkWidget* dialog) {
  if (gSystem) gSystem->ShowProgramWindows();
  GtkWindow* parent = gSystem ? gSystem->DialogParent() : nullptr;
  gtk_window_set_transient_for(GTK_WINDOW(dialog), parent);
  // GTK places the dialog itself, so it is centred with or without a window manager.
  gtk_window_set_position(GTK_WINDOW(dialog),
                          parent ? GTK_WIN_POS_CENTER_ON_PARENT : GTK_WIN_POS_CENTER);
}

void CloseGtkDialogs() {
  GList* windows = gtk_window_list_toplevels();
  for (GList* w = windows; w; w = w->next)
    if (GTK_IS_DIALOG(w->data) && gtk_widget_get_visible(GTK_WIDGET(w->data)))
      gtk_dialog_response(GTK_DIALOG(w->data), GTK_RESPONSE_DELETE_EVENT);
  g_list_free(windows);
}

// A person's own setting stays; programs started later do not inherit ours.
bool InitGtk() {
  const bool ours = g_getenv("GDK_GL") == nullptr;
  if (ours) g_setenv("GDK_GL", "disable", TRUE);
  const bool started = gtk_init_check(nullptr, nullptr);
  if (ours) g_unsetenv("GDK_GL");
  return started;
}

bool StartGtk() {
  if (gSystem) return true;
  if (!InitGtk()) return false;
  auto system = std::make_unique<GtkWindowSystem>();
  gSystem = system.get();
  UseWindowSystem(std::move(system));
  InstallGtkDialogs();
  InstallGtkScrap();
  return true;
}
