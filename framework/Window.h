// A window: the top view of a pane tree, a commander, and a backing image that its panes draw
// into at once; the window system shows that image. Windows are kept front to back.
#pragma once
#include <memory>
#include <vector>

#include "framework/Commander.h"
#include "framework/View.h"

class WindowPeer;

class Window : public View, public Commander {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::Window;
  Window(const WindowInfo& info, Commander* super);
  explicit Window(LayoutStream& stream);  // the window group; super: the default commander
  ~Window() override;

  // Builds the window of layout resource `layoutID` (see framework/Layout.h); null when the
  // layout is missing or damaged or its top object is not a window.
  static Window* CreateWindow(ResIDT layoutID, Commander* super);

  GrafPtr GetWindowPort() const { return port_; }
  UInt32 GetSerial() const { return serial_; }
  UInt8 GetLayer() const { return layer_; }
  Boolean HasAttribute(UInt32 attribute) const { return (attributes_ & attribute) != 0; }
  WindowPeer* GetPeer() const { return peer_.get(); }

  // The title (Mac Roman).
  StringPtr GetDescriptor(Str255 outDescriptor) const override;
  void SetDescriptor(ConstStr255Param title) override;
  const std::string& GetTitle() const { return title_; }

  // The content rectangle in global coordinates.
  Rect GetGlobalBounds() const { return bounds_; }
  virtual void DoSetBounds(const Rect& globalBounds);
  // The window system moved the window (the size is unchanged).
  void NoteMovedTo(Point globalTopLeft);
  void GlobalToPortPoint(Point& pt) const;
  void PortToGlobalPoint(Point& pt) const;

  // Where a dialog of the program's own opens: centred over the main window (the visible one
  // with the menu bar) with its menu bar and frame, as the desktop places alerts and its own
  // dialogs over it; centred on the
  // desktop while there is none. It stays on the desktop.
  static Rect CentredOverMainWindow(SInt16 width, SInt16 height);

  // Brings the window to the front of its layer and makes it the active window.
  virtual void Select();
  virtual void AttemptClose();
  virtual void DoClose();  // deletes the window

  // ---- Updates ----
  void InvalPortRect(const Rect* r);
  void InvalPortRgn(RgnHandle rgn);
  void ValidPortRect(const Rect* r);
  Boolean NeedsUpdate() const;
  // Draws the invalid area now and shows it.
  void UpdatePort();
  virtual void ApplyForeAndBackColors() const;
  void SetForeAndBackColors(const RGBColor* fore, const RGBColor* back);

  // ---- Events ----
  virtual void ClickInContent(const EventRecord& event);
  // A dialog keeps its keys: what its own panes do not take goes no further, so a key typed
  // there never reaches the window or document behind it (menu keys still find their items).
  // In such a window Tab and Shift+Tab move the typing to the next or previous field.
  virtual Boolean KeepsKeys() const { return layer_ == kWindowLayerModal; }
  Boolean HandleKeyPress(const EventRecord& keyEvent) override;
  // The next (or previous) shown, enabled field after the target, in the order of the layout,
  // becomes the target with its text selected; false when the window has no field.
  Boolean MoveToNextField(bool back);
  Boolean ObeyCommand(CommandT command, void* param) override;
  void FindCommandStatus(CommandT command, Boolean& outEnabled, Boolean& outUsesMark,
                         UInt16& outMark, Str255 outName) override;

  // ---- The window list ----
  static const std::vector<Window*>& GetWindowList();  // front to back
  static Window* FrontWindow();                        // the front visible window
  static Window* FindWindowAt(Point global);           // the front visible window there
  static Window* FindBySerial(UInt32 serial);
  static Window* FindByPort(GrafPtr port);
  static Window* FindNeedingUpdate();

 protected:
  void DrawSelf() override;
  void ShowSelf() override;
  void HideSelf() override;
  void ActivateSelf() override;

 private:
  void InitWindow(const WindowInfo& info);
  void ActivateFront();

  UInt32 serial_ = 0;
  std::string title_;
  Rect bounds_;
  UInt8 layer_ = kWindowLayerRegular;
  UInt32 attributes_ = 0;
  SDimension16 minSize_;
  SDimension16 maxSize_;
  GrafPtr port_ = nullptr;
  RgnHandle updateRgn_ = nullptr;
  RGBColor fore_{0, 0, 0};
  RGBColor back_{0xFFFF, 0xFFFF, 0xFFFF};
  std::unique_ptr<WindowPeer> peer_;
};
