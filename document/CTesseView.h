// The page view ('TSVw'): a scrolling view whose image is the document's working area at the
// zoom. It draws the page through the document, passes clicks to the current tool, takes its
// cursor from the tool, and accepts one drag flavour.
#pragma once
#include "framework/Commander.h"
#include "framework/View.h"

class CTesseDoc;

constexpr PaneIDT kPageViewID = FourCC("TSVw");
// The one drag flavour the page view takes.
constexpr UInt32 kPageDragFlavor = FourCC("DL_3");

class CTesseView : public View, public Commander {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CTesseView;
  explicit CTesseView(LayoutStream& stream);

  void SetDocument(CTesseDoc* document) { itsDocument = document; }
  CTesseDoc* GetDocument() const { return itsDocument; }
  // While off, the image does not scroll.
  void SetEnableScroll(UInt8 on) { itsScrollEnabled = on; }
  UInt8 IsScrollEnabled() const { return itsScrollEnabled; }
  // Set by the trackers around an autoscroll: while on, a scroll redraws the view at once,
  // since no update event is handled until the mouse is released.
  void SetTaskUpdate(UInt8 on) { itsTaskUpdate = on; }
  // A point of the view's local coordinates to page points.
  void LocalDocToImagePoint(Point& point);
  // Scrolls, within the image, toward a point outside the frame by half a frame past it.
  void CursorAutoScrollImage(Point local);
  static bool ItemIsAcceptable(UInt32 flavor) { return flavor == kPageDragFlavor; }

  void ScrollImageTo(SInt32 left, SInt32 top, Boolean refresh) override;
  void ResizeFrameBy(SInt16 dh, SInt16 dv, Boolean refresh) override;

 protected:
  void DrawSelf() override;
  void ClickSelf(const MouseDownEvent& event) override;
  void AdjustMouseSelf(Point portPt, const EventRecord& event) override;

 private:
  CTesseDoc* itsDocument = nullptr;
  UInt8 itsScrollEnabled = 1;
  UInt8 itsTaskUpdate = 0;
};
