// A view: a pane with sub-panes (drawn and hit in their order, the last on top) and an image
// larger than its frame that scrolls under it.
#pragma once
#include <vector>

#include "framework/Pane.h"

class View : public Pane {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::View;
  View(const PaneInfo& pane, const ViewInfo& view);
  explicit View(LayoutStream& stream);  // the pane and view groups
  ~View() override;                     // deletes its sub-panes

  const std::vector<Pane*>& GetSubPanes() const { return subs_; }
  Pane* FindPaneByID(PaneIDT id) override;
  // The topmost visible sub-pane that a port point hits.
  Pane* FindSubPaneHitBy(SInt32 portH, SInt32 portV) const;
  Pane* FindDeepPaneAt(SInt32 portH, SInt32 portV) override;

  // ---- Image and scrolling ----
  SDimension32 GetImageSize() const { return imageSize_; }
  virtual void ResizeImageTo(SInt32 width, SInt32 height, Boolean refresh);
  // The image point shown at the frame's top-left.
  SPoint32 GetScrollPosition() const { return scroll_; }
  SPoint32 GetScrollUnit() const { return unit_; }
  void SetScrollUnit(const SPoint32& unit) { unit_ = unit; }
  virtual void ScrollImageTo(SInt32 left, SInt32 top, Boolean refresh);
  void ScrollImageBy(SInt32 dh, SInt32 dv, Boolean refresh);
  // A local point beyond the frame scrolls the image one scroll unit toward each side it lies
  // past, pinned to the image; true when the image moves, or would where the scroll is held.
  Boolean AutoScrollImage(Point local);
  // Port coordinates of the image's origin.
  virtual SPoint32 GetImageOriginInPort() const;
  void ImageToPortPoint(SInt32 imageH, SInt32 imageV, SInt32& portH, SInt32& portV) const;
  // Local coordinates are image coordinates less this point: none while the image fits 16-bit
  // coordinates; past them it follows the scroll position in steps, so that the frame and
  // what it shows keep 16-bit local coordinates however large the image (a list of 32,000 rows).
  SPoint32 GetLocalOrigin() const { return localOrigin_; }
  // The local point of an image point, held to 16 bits, and the image point of a local one.
  Point ImageToLocalPoint(SInt32 imageH, SInt32 imageV) const;
  SPoint32 LocalToImagePoint(Point local) const;

  // ---- Drawing ----
  Boolean CalcLocalFrameRect(Rect& outRect) const override;
  Boolean FocusDraw() override;
  // Sets the port, this view's image coordinates and its revealed area as the clip.
  virtual Boolean FocusView();
  void Draw(RgnHandle region) override;
  // Only this local area (as far as it is revealed) is drawn again at the next update.
  void RefreshLocalRect(const Rect& local);

  void Click(MouseDownEvent& event) override;
  void ResizeFrameBy(SInt16 dh, SInt16 dv, Boolean refresh) override;
  void SuperShow() override;
  void SuperHide() override;
  void SuperEnable() override;
  void SuperDisable() override;
  void SuperActivate() override;
  void SuperDeactivate() override;
  void FinishCreate() override;

  // The view that panes built from a layout go into.
  static void SetDefaultView(View* view) { sDefaultView = view; }
  static View* GetDefaultView() { return sDefaultView; }
  // While a window updates, drawing is also clipped to its update area (port coordinates).
  static void SetUpdateClip(RgnHandle rgn) { sUpdateClip = rgn; }

 protected:
  // For windows, which have no pane data.
  View(const ViewInfo& view, SInt16 width, SInt16 height);

 private:
  friend class Pane;
  void InitView(const ViewInfo& info);
  void PlaceLocalOrigin();

  std::vector<Pane*> subs_;
  SDimension32 imageSize_;
  SPoint32 scroll_;
  SPoint32 unit_{1, 1};
  SPoint32 localOrigin_{0, 0};

  static View* sDefaultView;
  static RgnHandle sUpdateClip;
};
