// The zoom popup of the bottom bar ('WPIN', pane 'bt2 '): a press pops up the zoom menu 217
// under it (its "-" and "Other..." items left out); a choice switches the document to that
// zoom mode and names it in the caption pane 'bt3 ' beside the button, which also shows every
// zoom the document takes.
#pragma once
#include <string>

#include "foundation/CMButton.h"

class CTesseDoc;

constexpr PaneIDT kZoomPopupID = FourCC("bt2 ");
constexpr PaneIDT kZoomCaptionID = FourCC("bt3 ");
constexpr SInt16 kZoomMenuID = 217;

class CWBPopup : public CMButton {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CWBPopup;
  explicit CWBPopup(LayoutStream& stream);

  void SetDocument(CTesseDoc* document) { itsDocument = document; }
  // Shows a zoom in the caption: with `free` (an Other zoom) the percentage, else "Fit" for a
  // denominator of 100 (fitted zooms are percentages) and the percentage for the others.
  void SetNums(SInt16 numerator, SInt16 denominator, bool free);
  // The text SetNums shows.
  static std::string ZoomText(SInt16 numerator, SInt16 denominator, bool free);
  // Applies a zoom menu item: item - 1 is the zoom mode.
  void Change_Item(SInt16 item);

 protected:
  Boolean TrackHotSpot(SInt16 part, Point localPt, SInt16 modifiers) override;
  void HotSpotAction(SInt16 part, Boolean inside, Boolean wasInside) override;
  // The menu did the work.
  void HotSpotResult(SInt16) override {}
  void DrawGraphic(SInt16 graphicID) override;

 private:
  void SetCaption(const std::string& text);
  // The menu's choice (0 none), with its separator and "Other..." left out.
  SInt16 PopUpZoomMenu();

  CTesseDoc* itsDocument = nullptr;
  MenuHandle itsMenu = nullptr;
};
