// The memo text frame (kind 20): a record's note (field 25), a merge-type frame. Designed, it
// shows the bracketed field name; in preview and print the whole note laid out by the text
// engine in a story rebuilt on every draw, or, barcoded, a symbol of the note's first line.
// It keeps the size the user gives it, except a barcoded frame showing values, which takes the
// symbol's.
#pragma once
#include <string>

#include "frames/CFField.h"

class CFMemoText : public CFField {
 public:
  // The barcode data holds at most this many characters of the note's first line.
  static constexpr UInt8 kMaxLine = 254;

  CFMemoText();

  SInt16 GetFrameType() override;
  void DrawContents() override;
  // Always field 25.
  void SetFieldID(SInt16 field) override;
  short DrawText() override;
  // Designed, the bracketed name; otherwise the note's first line.
  short GetTextString(UInt8* out) override;
  void CalcFrameRect(Rect& rect) override;

  // What the text engine asks of the frame.
  bool ShowsDataValues() override { return itsPlace.showBaseValues != 0; }
  bool IsPrinting() override { return itsPrinting != 0; }
  using CFField::GetRect;
  Rect GetRect() override;
  using CFField::SetRect;
  void SetRect(const Rect& r) override;
  TextFrameData& GetTextData() override { return itsTextData; }
  Rect GetFillTextArea() override;
  Point GetOrigin() override { return itsFrameInfo.geometry.origin; }
  double GetAngle() override { return itsFrameInfo.geometry.angle; }
  Point GetUndoOrigin() override { return itsUndoInfo.geometry.origin; }
  double GetUndoAngle() override { return itsUndoInfo.geometry.angle; }
  bool IgnoresOtherFrames() override { return itsPlace.ignoreWrap != 0; }
  bool GrowsWithText() override { return false; }
  bool IsRoundLabelList() override { return false; }
  void GetTextParam(TLayPos& start, TLayPos& end) override;
  void SetTextParam(const TLayPos& end) override;
  bool HasNextLinkFrame() override { return false; }
  bool IsLinked() override { return false; }

 private:
  bool ShowsValues() const { return itsPrinting || itsPlace.showBaseValues; }
  // The story deleted and made again, holding the note while values are shown.
  void RebuildStory();
  // The note: the sample text of the preferences file without an active database, else the
  // record's memo; null when there is none.
  Handle Note();
  // What the frame shows: the note, or designed the bracketed name.
  std::string ShownText();

  TextFrameData itsTextData;
  std::string itsTurnedText;  // what the turned picture shows
};
