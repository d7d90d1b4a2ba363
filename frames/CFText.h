// The text frame (kind 5): a rectangle frame showing a story of the document's text store,
// laid out by the text engine into the frame's text area. The frame keeps what the engine
// leaves on it (line records, wrap polygon, text clip) and shows the text three ways:
// straight, turned through a cached picture parked in the swap file, and on paper through a
// turned bitmap or, for PostScript printers, unturned between the rotation comments. The
// story itself belongs to the document; the frame reaches it only through its document.
#pragma once
#include "frames/CFRect.h"
#include "platform/GWorlds.h"
#include "platform/Pictures.h"
#include "text/TextHost.h"

class CFText : public CFRect, public CTextFrameHost {
 public:
  CFText();
  ~CFText() override;

  SInt16 GetFrameType() override;
  // The text tool's frame in work is erased white; in exclusive-or a plain fill stays empty.
  void Fill() override;
  void DrawContents() override;
  // A frame of a linked chain cannot be turned.
  UInt8 IsRotated() override;
  CUndefTask* ResizeTask(CUndefTool* tool, SInt16 handle) override;
  void SetWidth(SInt16 width) override;
  // The line records follow the origin to and from the paper.
  short SetPrinter(UInt8 printing, SInt16 mode, Point offset) override;
  void InvalidText(UInt8 reflow) override;
  void MoveRI2FRI(UInt8 mark) override;
  // The copy gets a copy of this frame's share of the story, from its first paragraph on.
  short CopyFrame(CFUndef* other) override;
  // The record, then the story; the sum of both codes.
  short CopyClipboard(SInt16 refNum, Point& origin) override;
  short PasteClipboard(SInt16 refNum, Point& origin) override;
  // Moves the layout polygon and line records with the origin.
  void OffsetFrame(Point& offset, UInt8 forward, UInt8 remember) override;

  // The laid-out text at the current scale; 0, or the code of a story that cannot be loaded.
  virtual short DrawText();
  // The rectangle the text is laid out in: the unturned bounds (page units) less the text
  // margin and the pen, each cut to half the room when it would not fit.
  virtual void GetFillTextArea(Rect& area);
  // The text tool enters a turned frame (shown unturned while edited) and leaves it again.
  virtual void UnrotateText();
  virtual void RotateText();

  // Adds d (minus d for a negative sign) to the rectangle of every line record.
  void OffsetTextLayout(Point& d, short sign);

  // What the text engine asks of the frame.
  bool ShowsDataValues() override { return itsPlace.showBaseValues != 0; }
  bool IsPrinting() override { return itsPrinting != 0; }
  using CFRect::GetRect;
  Rect GetRect() override;
  using CFRect::SetRect;
  void SetRect(const Rect& r) override;
  TextFrameData& GetTextData() override { return itsTextData; }
  Rect GetFillTextArea() override;
  Point GetOrigin() override { return itsFrameInfo.geometry.origin; }
  double GetAngle() override { return itsFrameInfo.geometry.angle; }
  Point GetUndoOrigin() override { return itsUndoInfo.geometry.origin; }
  double GetUndoAngle() override { return itsUndoInfo.geometry.angle; }
  bool IgnoresOtherFrames() override { return itsPlace.ignoreWrap != 0; }
  // Set while the frame grows to fit its text as the user types (a frame made by a click).
  bool GrowsWithText() override { return itsAutoGrow != 0; }
  void SetAutoGrow(UInt8 on) { itsAutoGrow = on; }
  bool IsRoundLabelList() override { return false; }
  void GetTextParam(TLayPos& start, TLayPos& end) override;
  void SetTextParam(const TLayPos& end) override;
  bool HasNextLinkFrame() override;
  bool IsLinked() override;

  // The turned text's picture: the whole degrees it was made for (0: none) and its swap block
  // (offset -1: not parked).
  SInt16 GetPictureAngle() const { return itsPictAngle; }
  SInt32 GetPictureOffset() const { return itsPictParked ? itsPictOffset : -1; }
  SInt32 GetPictureSize() const { return itsPictSize; }
  void SetReHilite(UInt8 on) { itsReHilite = on; }
  void SetTypedSinceDraw(UInt8 on) { itsTypedSinceDraw = on; }

 protected:
  // The turned text's picture is made again at the next draw.
  void ForgetTurnedText() { itsPictAngle = 0; }

 private:
  void CFTextX();
  // The drag feedback: the text drawn once into a world (turned for a turned frame) and
  // copied in exclusive-or.
  void MakePixMap();
  void DrawPixMap();
  void DisposePixMapCache();
  void DrawRotatedText();
  // Draws the text into a new 8-bit world of the frame's unturned bounds at the scale, and
  // turns it by the frame's angle; null when the world or the turn cannot be had.
  PixMapHandle TurnedTextAt(SInt16 numerator, SInt16 denominator);
  bool MakeRotatedPicture();
  void ReleasePicture();
  void DrawPrintText();
  void PrintTextQD();
  void PrintTextLaser();
  // Whole degrees of the frame's angle, and the turn that undoes them on screen.
  SInt16 WholeDegrees() const;
  SInt16 TurnFor() const;
  UInt16 TextNumber() const { return UInt16(itsPlace.textNumber); }

  // The line records, wrap polygon (the stored record's) and text clip the engine keeps here.
  TextFrameData itsTextData{itsPlace.layoutPolygon};

  GWorldPtr itsOffscreen = nullptr;         // the drag feedback at angle 0
  PixMapHandle itsRotatedPixMap = nullptr;  // the drag feedback turned
  UInt8 itsPictParked = 0;
  PicHandle itsRotatedPict = nullptr;
  SInt32 itsPictSize = 0;
  SInt32 itsPictOffset = 0;
  SInt16 itsPictAngle = 0;
  float itsSavedAngle = 0;
  UInt8 itsSavedWrapMode = 0;
  UInt8 itsReHilite = 1;
  UInt8 itsTypedSinceDraw = 0;
  UInt8 itsAutoGrow = 0;
};
