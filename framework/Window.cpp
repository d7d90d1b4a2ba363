/*
 * Keeps the program's windows in one front-to-back list, gives each an image port, a region still
 * to be drawn and a platform peer, and moves activation and typing between them. InvalPortRect
 * collects areas in the region; the hooks let the platform find a window with such an area, and
 * UpdatePort draws it into the port and has the peer present it. DoSetBounds replaces the port
 * when the size changes, so a GrafPtr from GetWindowPort does not outlast a resize. DoClose
 * deletes the window, and the destructor takes it off the list and activates the next if it was in
 * front.
 */
#include "framework/Window.h"

#include <algorithm>

#include "framework/DropArea.h"
#include "framework/EditableText.h"
#include "framework/EventLoop.h"
#include "framework/Layout.h"
#include "platform/MacRoman.h"
#include "platform/WindowSystem.h"

namespace {

std::vector<Window*>& WindowList() {
  static std::vector<Window*> list;
  return list;
}

// Serials start at 1 because 0 stands for no window in SerialOf. The hooks hand out serials, which
// can still be looked up after a window is gone, where a pointer would dangle.
UInt32 gNextSerial = 1;

// Wider than any desktop; a window image past it would take gigabytes for what no screen shows.
constexpr SInt16 kLargestWindowSide = 16384;

ViewInfo ContentImage(const WindowInfo& info) {
  ViewInfo v;
  v.imageSize = {info.bounds.right - info.bounds.left, info.bounds.bottom - info.bounds.top};
  return v;
}

SInt16 Width(const Rect& r) { return SInt16(std::max(0, r.right - r.left)); }
SInt16 Height(const Rect& r) { return SInt16(std::max(0, r.bottom - r.top)); }

// Windows of a higher layer stay in front: floating, then modal, then regular.
int LayerRank(UInt8 layer) {
  return layer == kWindowLayerFloating ? 0 : layer == kWindowLayerModal ? 1 : 2;
}

UInt32 SerialOf(const Window* w) { return w ? w->GetSerial() : 0; }

// The fields a person can type into, in the order of the layout.
void CollectFields(const View& view, std::vector<EditableText*>& fields) {
  for (Pane* pane : view.GetSubPanes()) {
    // A hidden or disabled pane is skipped with everything inside it.
    if (!pane->IsVisible() || !pane->IsEnabled()) continue;
    if (auto* field = dynamic_cast<EditableText*>(pane)) fields.push_back(field);
    if (auto* sub = dynamic_cast<View*>(pane)) CollectFields(*sub, fields);
  }
}

// What the platform asks of the windows: update events, pop-up menus, the mouse in a port, and
// drawing before a native dialog.
void InstallWindowHooks() {
  WindowHooks hooks;
  hooks.needingUpdate = [] { return SerialOf(Window::FindNeedingUpdate()); };
  hooks.frontWindow = [] { return SerialOf(Window::FrontWindow()); };
  hooks.portOrigin = [](GrafPtr port, Point* globalTopLeft) {
    Window* w = Window::FindByPort(port);
    if (w) *globalTopLeft = Point{w->GetGlobalBounds().top, w->GetGlobalBounds().left};
    return w != nullptr;
  };
  hooks.drawStale = DrawStaleWindows;
  SetWindowHooks(hooks);
}

}  // namespace

Window::Window(const WindowInfo& info, Commander* super)
    : View(ContentImage(info), Width(info.bounds), Height(info.bounds)), Commander(super) {
  InitWindow(info);
}

Window::Window(LayoutStream& stream)
    : Window(stream.ReadWindowInfo(), Commander::GetDefaultCommander()) {}

void Window::InitWindow(const WindowInfo& info) {
  serial_ = gNextSerial++;
  title_ = info.title;
  bounds_ = info.bounds;
  layer_ = info.layer;
  attributes_ = info.attributes;
  minSize_ = info.minSize;
  maxSize_ = info.maxSize;
  port_ = NewImagePort(std::max<SInt16>(Width(bounds_), 1), std::max<SInt16>(Height(bounds_), 1));
  updateRgn_ = NewRgn();
  // A window starts hidden and inactive; its panes wait for it.
  Hide();
  Deactivate();
  auto& list = WindowList();
  // The window goes before the first one of its own or a lower layer. With ranks 0, 1, 2, 2 in the
  // list, a modal one (1) lands at index 1, behind the floating window.
  auto at = std::find_if(list.begin(), list.end(),
                         [&](Window* w) { return LayerRank(w->layer_) >= LayerRank(layer_); });
  list.insert(at, this);
  InstallWindowHooks();
  WindowDescription description{
      serial_,
      title_,
      bounds_,
      layer_,
      attributes_,
      port_,
      [this](Point globalTopLeft) { NoteMovedTo(globalTopLeft); },
      [this](const Rect& globalBounds) { DoSetBounds(globalBounds); },
      FileDropHooks{[this](const std::vector<std::string>& paths) {
                      // The cast waits until files arrive: during this constructor the object is
                      // still only a Window, and a derived class that is also a DropArea would not
                      // be recognised.
                      auto* area = dynamic_cast<DropArea*>(this);
                      return area && area->FilesEntered(paths);
                    },
                    [this] {
                      if (auto* area = dynamic_cast<DropArea*>(this)) area->FilesLeft();
                    },
                    [this](const std::vector<std::string>& paths) {
                      if (auto* area = dynamic_cast<DropArea*>(this)) area->FilesDropped(paths);
                    }}};
  description.minimum = Point{std::clamp(minSize_.height, SInt16(1), kLargestWindowSide),
                              std::clamp(minSize_.width, SInt16(1), kLargestWindowSide)};
  // The peer comes last because the description hands it the port, and its callbacks hold this
  // window. The destructor lets it go before the port for the same reason.
  peer_ = CurrentWindowSystem().MakePeer(description);
}

Window::~Window() {
  // Panes go first, while the port they may touch still exists.
  while (!GetSubPanes().empty()) delete GetSubPanes().back();
  auto& list = WindowList();
  // Asked while the window is still listed, as FrontWindow could not return it afterwards.
  bool wasFront = FrontWindow() == this;
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
  peer_.reset();
  GrafPtr current;
  GetPort(&current);
  if (current == port_) SetPort(nullptr);
  DisposePort(port_);
  DisposeRgn(updateRgn_);
  if (wasFront) ActivateFront();
}

Window* Window::CreateWindow(ResIDT layoutID, Commander* super) {
  return BuildWindowLayout(layoutID, super);
}

Rect Window::CentredOverMainWindow(SInt16 width, SInt16 height) {
  const Rect desktop = CurrentWindowSystem().DesktopBounds();
  Rect over = desktop;
  for (Window* w : WindowList())
    if (w->IsVisible() && w->HasAttribute(kWindowAttrMenuBar)) {
      // Over the window as a person sees it: its menu bar and frame count.
      const Rect insets = w->peer_ ? w->peer_->FrameInsets() : Rect{};
      over =
          Rect{SInt16(w->bounds_.top - insets.top), SInt16(w->bounds_.left - insets.left),
               SInt16(w->bounds_.bottom + insets.bottom), SInt16(w->bounds_.right + insets.right)};
      break;
    }
  // Over a window 800 wide at 100, a dialog 400 wide opens at 100 + 200 = 300. When it is wider
  // than the desktop, the inner max keeps the clamp's limits in order and the dialog starts at the
  // desktop's left edge.
  const int left = std::clamp(over.left + (Width(over) - width) / 2, int(desktop.left),
                              std::max(int(desktop.left), desktop.right - width));
  const int top = std::clamp(over.top + (Height(over) - height) / 2, int(desktop.top),
                             std::max(int(desktop.top), desktop.bottom - height));
  return Rect{SInt16(top), SInt16(left), SInt16(top + height), SInt16(left + width)};
}

StringPtr Window::GetDescriptor(Str255 outDescriptor) const {
  StdToP(title_, outDescriptor);
  return outDescriptor;
}

void Window::SetDescriptor(ConstStr255Param title) {
  title_ = PToStd(title);
  peer_->SetTitle(title_);
}

void Window::DoSetBounds(const Rect& globalBounds) {
  Rect b = globalBounds;
  // The largest size wins over the smallest: with minimum 700 and maximum 600 the width becomes
  // 600, since std::clamp needs its low limit no higher than its high one. The top-left corner
  // stays where it was asked for.
  const SInt16 maxWidth = std::min(maxSize_.width, kLargestWindowSide);
  const SInt16 maxHeight = std::min(maxSize_.height, kLargestWindowSide);
  b.right = SInt16(b.left + std::clamp(Width(b), std::min(minSize_.width, maxWidth), maxWidth));
  b.bottom =
      SInt16(b.top + std::clamp(Height(b), std::min(minSize_.height, maxHeight), maxHeight));
  SInt16 dh = SInt16(Width(b) - Width(bounds_)), dv = SInt16(Height(b) - Height(bounds_));
  bounds_ = b;
  if (dh || dv) {
    GrafPtr current;
    GetPort(&current);
    // The new port is made before the old one goes and takes over as the current port, so that
    // later drawing does not go to a disposed one.
    GrafPtr old = port_;
    port_ = NewImagePort(std::max<SInt16>(Width(b), 1), std::max<SInt16>(Height(b), 1));
    if (current == old) SetPort(port_);
    DisposePort(old);
    ResizeFrameBy(dh, dv, false);
    ResizeImageTo(Width(b), Height(b), false);
    Rect all{0, 0, Height(b), Width(b)};
    InvalPortRect(&all);
  }
  peer_->BoundsChanged(bounds_, port_);
}

// The window system has already made the move, so only the record changes: the peer is not called
// back and nothing is drawn again.
void Window::NoteMovedTo(Point globalTopLeft) {
  OffsetRect(&bounds_, SInt16(globalTopLeft.h - bounds_.left),
             SInt16(globalTopLeft.v - bounds_.top));
}

void Window::GlobalToPortPoint(Point& pt) const {
  pt.h = SInt16(pt.h - bounds_.left);
  pt.v = SInt16(pt.v - bounds_.top);
}

void Window::PortToGlobalPoint(Point& pt) const {
  pt.h = SInt16(pt.h + bounds_.left);
  pt.v = SInt16(pt.v + bounds_.top);
}

void Window::Select() {
  auto& list = WindowList();
  // The old front window is read before the list changes. Selecting a floating window leaves
  // FrontWindow as it was, so no window is deactivated.
  Window* oldFront = FrontWindow();
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
  auto at = std::find_if(list.begin(), list.end(),
                         [&](Window* w) { return LayerRank(w->layer_) >= LayerRank(layer_); });
  list.insert(at, this);
  peer_->Select();
  Window* front = FrontWindow();
  if (oldFront != front && oldFront && oldFront->layer_ != kWindowLayerFloating)
    oldFront->Deactivate();
  if (front) front->Activate();
}

void Window::AttemptClose() { DoClose(); }

// The object is gone when this returns, so callers must not use the window afterwards.
void Window::DoClose() { delete this; }

void Window::InvalPortRect(const Rect* r) {
  RgnHandle rgn = NewRgn();
  RectRgn(rgn, r);
  InvalPortRgn(rgn);
  DisposeRgn(rgn);
}

void Window::InvalPortRgn(RgnHandle rgn) {
  Rect all{0, 0, Height(bounds_), Width(bounds_)};
  RgnHandle clipped = NewRgn();
  RectRgn(clipped, &all);
  SectRgn(clipped, rgn, clipped);
  UnionRgn(updateRgn_, clipped, updateRgn_);
  DisposeRgn(clipped);
}

void Window::ValidPortRect(const Rect* r) {
  RgnHandle rgn = NewRgn();
  RectRgn(rgn, r);
  DiffRgn(updateRgn_, rgn, updateRgn_);
  DisposeRgn(rgn);
}

// A hidden window keeps its region but does not ask for drawing.
Boolean Window::NeedsUpdate() const { return IsVisible() && !EmptyRgn(updateRgn_); }

void Window::UpdatePort() {
  if (!NeedsUpdate()) return;
  RgnHandle rgn = NewRgn();
  // The region is copied and emptied before drawing, so whatever is invalidated while the panes
  // draw waits for the next update instead of being wiped out.
  CopyRgn(updateRgn_, rgn);
  SetEmptyRgn(updateRgn_);
  GrafPtr saved;
  GetPort(&saved);
  View::SetUpdateClip(rgn);
  Draw(rgn);
  View::SetUpdateClip(nullptr);
  SetPort(saved);
  Rect shown;
  GetRegionBounds(rgn, &shown);
  peer_->Present(shown);
  DisposeRgn(rgn);
}

void Window::ApplyForeAndBackColors() const {
  RGBForeColor(&fore_);
  RGBBackColor(&back_);
}

void Window::SetForeAndBackColors(const RGBColor* fore, const RGBColor* back) {
  if (fore) fore_ = *fore;
  if (back) back_ = *back;
}

void Window::DrawSelf() {
  Rect frame;
  CalcLocalFrameRect(frame);
  ApplyForeAndBackColors();
  EraseRect(&frame);
}

void Window::ShowSelf() {
  peer_->Show();
  Rect all{0, 0, Height(bounds_), Width(bounds_)};
  InvalPortRect(&all);
}

void Window::HideSelf() {
  // InitWindow calls Hide before the peer exists.
  if (peer_) peer_->Hide();
  // Only a window that held the typing hands it on, to the first other visible window in the list,
  // whatever its layer.
  if (this == Commander::GetTarget() || IsOnDuty()) {
    Window* next = nullptr;
    for (Window* w : WindowList())
      if (w != this && w->IsVisible()) {
        next = w;
        break;
      }
    if (next) next->Select();
  }
}

void Window::ActivateSelf() { RestoreTarget(); }

void Window::ActivateFront() {
  if (Window* front = FrontWindow()) front->Activate();
}

void Window::ClickInContent(const EventRecord& event) {
  if (FrontWindow() != this) Select();
  MouseDownEvent down;
  down.macEvent = event;
  down.wherePort = event.where;
  GlobalToPortPoint(down.wherePort);
  Click(down);
}

Boolean Window::HandleKeyPress(const EventRecord& keyEvent) {
  if (!KeepsKeys()) return Commander::HandleKeyPress(keyEvent);
  // Tab is used up even when there is no field to move to. Other keys end here with false, without
  // going to the commander above.
  if (UInt8(keyEvent.message & charCodeMask) == kTabChar &&
      !(keyEvent.modifiers & (cmdKey | optionKey | controlKey))) {
    MoveToNextField((keyEvent.modifiers & shiftKey) != 0);
    return true;
  }
  return false;
}

Boolean Window::MoveToNextField(bool back) {
  std::vector<EditableText*> fields;
  CollectFields(*this, fields);
  if (fields.empty()) return false;
  const auto at = std::find(fields.begin(), fields.end(), GetTarget());
  const size_t count = fields.size();
  // Going back adds count - 1 because size_t cannot go below 0: of 3 fields, back from index 0 is
  // (0 + 2) % 3 = 2, and on from 2 is 3 % 3 = 0. When the target is not among the fields, typing
  // starts at the first, or at the last when going back.
  size_t next = back ? count - 1 : 0;
  if (at != fields.end()) next = (size_t(at - fields.begin()) + (back ? count - 1 : 1)) % count;
  if (!SwitchTarget(fields[next])) return false;
  fields[next]->SelectAll();
  return true;
}

Boolean Window::ObeyCommand(CommandT command, void* param) {
  if (command == cmd_Close && HasAttribute(kWindowAttrCloseBox)) {
    // This may delete the window, so nothing of it is touched before returning.
    AttemptClose();
    return true;
  }
  return Commander::ObeyCommand(command, param);
}

void Window::FindCommandStatus(CommandT command, Boolean& outEnabled, Boolean& outUsesMark,
                               UInt16& outMark, Str255 outName) {
  if (command == cmd_Close && HasAttribute(kWindowAttrCloseBox)) {
    outEnabled = true;
    return;
  }
  Commander::FindCommandStatus(command, outEnabled, outUsesMark, outMark, outName);
}

const std::vector<Window*>& Window::GetWindowList() { return WindowList(); }

// Floating windows are passed over, so Select does not activate them, though FindWindowAt does
// find them under the mouse.
Window* Window::FrontWindow() {
  for (Window* w : WindowList())
    if (w->IsVisible() && w->layer_ != kWindowLayerFloating) return w;
  return nullptr;
}

Window* Window::FindWindowAt(Point global) {
  for (Window* w : WindowList())
    if (w->IsVisible() && PtInRect(global, &w->bounds_)) return w;
  return nullptr;
}

Window* Window::FindBySerial(UInt32 serial) {
  for (Window* w : WindowList())
    if (w->serial_ == serial) return w;
  return nullptr;
}

Window* Window::FindByPort(GrafPtr port) {
  if (!port) return nullptr;
  for (Window* w : WindowList())
    if (w->port_ == port) return w;
  return nullptr;
}

Window* Window::FindNeedingUpdate() {
  // The search starts at the front, so of several stale windows the foremost is reported first.
  for (Window* w : WindowList())
    if (w->NeedsUpdate()) return w;
  return nullptr;
}
