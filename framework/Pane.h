// A pane: a rectangle of a window that draws itself and answers clicks. Its frame lies in its
// super view's image coordinates; "port" coordinates are the window's pixels (its content's
// top-left is 0,0). A plain pane draws in its super view's coordinates, a view in its own.
#pragma once
#include <algorithm>
#include <climits>
#include <string>

#include "framework/Attachment.h"
#include "framework/LayoutClassIDs.h"
#include "framework/LayoutStream.h"
#include "platform/Events.h"

class View;
class Window;

// A 32-bit image coordinate held to QuickDraw's 16-bit range.
inline SInt16 Clamp16(SInt32 v) { return SInt16(std::clamp<SInt32>(v, SHRT_MIN, SHRT_MAX)); }

// A click as panes see it: the event, and where it happened in port and local coordinates.
struct MouseDownEvent {
  EventRecord macEvent;
  Point wherePort;
  Point whereLocal;
  bool delaySelect = false;
};

class Pane : public virtual Attachable {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::Pane;
  explicit Pane(const PaneInfo& info);
  explicit Pane(LayoutStream& stream);  // the pane group; goes inside the default view
  ~Pane() override;                     // leaves its super view

  // ---- Identity ----
  PaneIDT GetPaneID() const { return id_; }
  void SetPaneID(PaneIDT id) { id_ = id; }
  // This pane when it has the id; views also search their sub-panes.
  virtual Pane* FindPaneByID(PaneIDT id);
  // That pane as a `T`, or null when there is none or it is something else.
  template <class T>
  T* FindPane(PaneIDT id) {
    return dynamic_cast<T*>(FindPaneByID(id));
  }
  SInt32 GetUserCon() const { return userCon_; }
  void SetUserCon(SInt32 userCon) { userCon_ = userCon; }
  virtual SInt32 GetValue() const { return 0; }
  virtual void SetValue(SInt32 value) {}
  virtual StringPtr GetDescriptor(Str255 outDescriptor) const;
  virtual void SetDescriptor(ConstStr255Param descriptor) {}

  // ---- Place ----
  View* GetSuperView() const { return super_; }
  // Moves into `view` (last among its sub-panes), or out of any view with null.
  virtual void PutInside(View* view);
  Window* GetWindow() const;  // the window this pane lies in
  GrafPtr GetMacPort() const;
  SDimension16 GetFrameSize() const { return {width_, height_}; }
  SPoint32 GetFrameLocation() const { return {left_, top_}; }  // in the super view's image
  const SBooleanRect& GetFrameBinding() const { return bindings_; }
  void SetFrameBinding(const SBooleanRect& b) { bindings_ = b; }
  virtual void ResizeFrameBy(SInt16 dh, SInt16 dv, Boolean refresh);
  void ResizeFrameTo(SInt16 width, SInt16 height, Boolean refresh);
  virtual void MoveBy(SInt32 dh, SInt32 dv, Boolean refresh);
  void PlaceInSuperImageAt(SInt32 h, SInt32 v, Boolean refresh);
  // Follows the bindings when the super view's frame changed size.
  virtual void AdaptToSuperFrameSize(SInt32 dh, SInt32 dv, Boolean refresh);

  // The frame in port coordinates (false when it lies in no window).
  virtual Boolean CalcPortFrameRect(Rect& outRect) const;
  // The frame in the coordinates FocusDraw sets up.
  virtual Boolean CalcLocalFrameRect(Rect& outRect) const;
  // The part of the frame not hidden by the frames of its super views (port coordinates).
  Rect CalcRevealedRect() const;
  void PortToLocalPoint(Point& pt) const;
  void LocalToPortPoint(Point& pt) const;
  // Port coordinates; the whole frame is the hit area unless a class says otherwise.
  virtual Boolean PointIsInFrame(SInt32 portH, SInt32 portV) const;

  // ---- States ----
  void Show();
  void Hide();
  Boolean IsVisible() const { return visible_ == State::On; }
  void Enable();
  void Disable();
  Boolean IsEnabled() const { return enabled_ == State::On; }
  void Activate();
  void Deactivate();
  Boolean IsActive() const { return active_ == State::On; }
  // A super view changed state: panes that wanted the state take it or give it up.
  virtual void SuperShow();
  virtual void SuperHide();
  virtual void SuperEnable();
  virtual void SuperDisable();
  virtual void SuperActivate();
  virtual void SuperDeactivate();

  // ---- Drawing ----
  // Sets the port, origin and clip for drawing this pane; false when it cannot be drawn.
  virtual Boolean FocusDraw();
  // Draws when visible and the frame meets `region` (port coordinates; null for all), letting
  // the attachments see msg_DrawOrPrint first.
  virtual void Draw(RgnHandle region);
  void Refresh();      // redraw at the next update
  void DontRefresh();  // the frame's area needs no update
  void UpdatePort();   // draw at once what waits for an update

  // ---- Mouse ----
  virtual void Click(MouseDownEvent& event);
  virtual void EventMouseUp(const EventRecord& event) {}
  virtual void AdjustMouse(Point portPt, const EventRecord& event);
  virtual void MouseEnter(Point portPt, const EventRecord& event) {}
  virtual void MouseLeave() {}
  virtual void MouseWithin(Point portPt, const EventRecord& event) {}
  // The deepest visible pane under a port point (this one or none, for a plain pane).
  virtual Pane* FindDeepPaneAt(SInt32 portH, SInt32 portV);
  static SInt16 GetClickCount() { return sClickCount; }
  static void SetClickCount(SInt16 count) { sClickCount = count; }
  static Pane* GetLastPaneClicked() { return sLastPaneClicked; }
  static Pane* GetLastPaneMoused() { return sLastPaneMoused; }
  static void SetLastPaneMoused(Pane* pane) { sLastPaneMoused = pane; }

  // Called once a layout's objects all exist.
  virtual void FinishCreate();

 protected:
  enum class State { Off, Latent, On };

  virtual void DrawSelf() {}
  virtual void ClickSelf(const MouseDownEvent& event) {}
  virtual void AdjustMouseSelf(Point portPt, const EventRecord& event);
  virtual void ShowSelf() {}
  virtual void HideSelf() {}
  virtual void EnableSelf() {}
  virtual void DisableSelf() {}
  virtual void ActivateSelf() {}
  virtual void DeactivateSelf() {}
  virtual void FinishCreateSelf() {}
  void InitPane(const PaneInfo& info);

 private:
  static State Initial(bool wanted, bool superHas) {
    return wanted ? (superHas ? State::On : State::Latent) : State::Off;
  }

  PaneIDT id_ = 0;
  SInt16 width_ = 0;
  SInt16 height_ = 0;
  SInt32 left_ = 0;
  SInt32 top_ = 0;
  SBooleanRect bindings_;
  SInt32 userCon_ = 0;
  View* super_ = nullptr;
  State visible_ = State::Off;
  State enabled_ = State::On;
  State active_ = State::Off;

  friend class View;
  static SInt16 sClickCount;
  static Pane* sLastPaneClicked;
  static Pane* sLastPaneMoused;
};
