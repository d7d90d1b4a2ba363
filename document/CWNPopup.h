// A page arrow of the bottom bar ('WPNV', panes 'bt10' back and 'bt11' forward). Held down, it
// steps a target page: the press chooses the next page, the first repeat (after 20 ticks)
// shows it in the page caption, and every 7 ticks after that it steps on, within the page
// range. The release sends the target to the document as a go-to-page record (command 5007).
// It looks disabled while the document has fewer than two pages.
#pragma once
#include "foundation/CMButton.h"

class CTesseDoc;
class CWPPopup;

constexpr PaneIDT kPreviousPageArrowID = FourCC("bt10");
constexpr PaneIDT kNextPageArrowID = FourCC("bt11");

class CWNPopup : public CMButton {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CWNPopup;
  static constexpr UInt32 kFirstRepeatTicks = 20;
  static constexpr UInt32 kRepeatTicks = 7;

  explicit CWNPopup(LayoutStream& stream) : CMButton(stream) {}

  // The document, the page caption, and the direction (forward when true).
  void Setup(CTesseDoc* document, CWPPopup* caption, bool forward);
  // One step of the held arrow.
  void ButtonPushed() override;
  SInt32 GetTarget() const { return itsTarget; }
  // Whether the arrow is drawn disabled.
  bool LooksDisabled() const;

 protected:
  Boolean TrackHotSpot(SInt16 part, Point localPt, SInt16 modifiers) override;
  void HotSpotResult(SInt16 part) override;
  void DrawGraphic(SInt16 graphicID) override;

 private:
  SInt32 ClampToPages(SInt32 page) const;

  CTesseDoc* itsDocument = nullptr;
  CWPPopup* itsCaption = nullptr;
  UInt32 itsNextRepeat = 0;
  SInt32 itsTarget = 0;
  UInt8 itsForward = 1;
  UInt8 itsRepeating = 0;
};
