// The text caret of a label document: a line in exclusive-or on the page view's backing image,
// toggled every 20 ticks while the text tool edits a frame, so that it leaves no trace when it
// stops. The document makes one and keeps it while it lives.
#pragma once
#include "framework/Periodical.h"
#include "platform/MacTypes.h"

class CTesseDoc;

class CTextCaret : public Periodical {
 public:
  static constexpr UInt32 kBlinkTicks = 20;

  explicit CTextCaret(CTesseDoc* document) : itsDoc(document) {}
  ~CTextCaret() override = default;

  void ActivateCaret();
  // Stops the blinking and erases the caret when it shows.
  void DeactivateCaret();
  void SpendTime(const EventRecord& event) override;
  // Toggles the caret line whose bottom is `point` (view coordinates).
  void ShowC(Point point);

  bool IsActive() const { return itsActive != 0; }
  bool IsShown() const { return itsShown != 0; }
  void SetHeight(SInt16 height) { itsHeight = height; }
  SInt16 GetHeight() const { return itsHeight; }
  // Where the caret line was last drawn, and with what height.
  Point GetDrawnPoint() const { return itsDrawnPoint; }
  SInt16 GetDrawnHeight() const { return itsDrawnHeight; }
  // A frame was drawn over the caret: its line is gone from the image.
  void MarkHidden() { itsShown = 0; }
  // Forced, the next idle call shows the caret at its present place without waiting for the
  // blink; the force is spent by that call, so the caret then blinks as before.
  void SetForce(bool on) { itsForce = on ? 1 : 0; }
  bool IsForced() const { return itsForce != 0; }

 private:
  void DrawLine(Point point, SInt16 height);

  UInt32 itsLastBlink = 0;
  CTesseDoc* itsDoc;
  UInt8 itsActive = 0;
  UInt8 itsShown = 0;
  UInt8 itsForce = 0;
  Point itsPoint{};
  Point itsDrawnPoint{};
  SInt16 itsHeight = 0;
  SInt16 itsDrawnHeight = 0;
};
