// The barcode frame (kind 11): a one-line text frame whose line is shown as a barcode symbol or
// as text, sized to what it shows, and the base of the merge-field and counter kinds, which
// differ only in the line they produce and the room they need. The symbol is rendered by
// barcode/ into a cached picture on screen and through an 8-bit world at 288 dots per inch on
// paper; the line as text goes the text frame's ways, turned with the frame. The family holds
// no story: it lays none out, and neither copies nor stores one.
#pragma once
#include <functional>
#include <vector>

#include "barcode/BarInfo.h"
#include "frames/CFText.h"
#include "platform/GWorlds.h"
#include "platform/Pictures.h"

class CFBarCode : public CFText {
 public:
  CFBarCode();
  ~CFBarCode() override;

  SInt16 GetFrameType() override;
  void DrawContents() override;
  void SetColor(SInt16 value, UInt8 part) override;
  void SetShade(SInt16 value, UInt8 part) override;
  void SetPattern(SInt16 value, UInt8 part) override;
  void SetWidth(SInt16 width) override;
  void SetFont(SInt16 font) override;
  void SetSize(SInt16 size) override;
  void SetFontStyle(SInt16 face, UInt8 plain) override;
  // Marks the frame, takes the record whole and resizes the frame to the new symbol.
  void SetBarCodeInfo(TBarInfo* info) override;
  short SetPrinter(UInt8 printing, SInt16 mode, Point offset) override;
  short Read(SInt16 refNum, SInt32 position) override;
  short Write(SInt16 refNum, SInt32 position) override;
  SInt32 GetSize() override;
  // Shift: the frame-properties dialog; else on a barcoded frame the barcode dialog.
  SInt32 FrameDialog(void* unused) override;
  void Invalid(UInt8 mark, UInt8 keepClip) override;
  void Undo() override;
  // The frame first takes the size of what it shows (CalcFrameRect), measured in a port of its
  // own when none is current.
  void ScaleFRI(UInt8 withClip) override;
  // The settings; no story goes with the copy.
  short CopyFrame(CFUndef* other) override;
  // The record alone: no story follows it on the clipboard.
  short CopyClipboard(SInt16 refNum, Point& origin) override;
  short PasteClipboard(SInt16 refNum, Point& origin) override;
  // Marks the frame and drops the turned line's picture; no story to re-flow, no wrap polygon.
  void InvalidText(UInt8 reflow) override;
  // The base move: no text rectangle is handed to the text engine.
  void MoveRI2FRI(UInt8 mark) override;
  // On paper: the symbol drawn at 288 dots per inch. A PostScript or PDF page takes it as it is
  // drawn, bars and text, reduced and turned by the page; any other port gets it through a
  // world (falling back to 3/2 and 1/1 of the page's scale when none can be had), turned and
  // copied transparently.
  void DrawOffscreen(RectInfo& geometry, SInt32 mode) override;
  void DrawOffscreenBorder(RectInfo& geometry, SInt32 mode) override;

  // The one line in the frame's font at the view's scale, in the border colour; 0.
  short DrawText() override;
  // The frame's line as a length-prefixed string; 1 when producing it advanced the frame.
  virtual short GetTextString(UInt8* out);
  // What the frame needs: the symbol's rectangle at 72 dots per inch or the text's, grown by
  // the pen.
  virtual void CalcFrameRect(Rect& rect);
  // The one line's rectangle at (0, 0) in the frame's font.
  virtual void CalcDataRect(Rect& rect);

  const TBarInfo& GetBarInfo() const { return itsBarInfo; }
  // The cached screen picture and where it was last placed (page units); for the tests.
  PicHandle GetBarPicture() const { return itsBarPict; }
  const Rect& GetBarPlace() const { return itsBarPlace; }

 protected:
  // The kind's stored tail after the base record: written in one piece, and read in steps
  // whose results the frame takes only when every step succeeded.
  using TailTake = std::function<void()>;
  virtual void WriteTail(std::vector<uint8_t>& out);
  virtual short ReadTail(SInt16 refNum, SInt32& left, std::vector<TailTake>& takes);
  // Reads `count` bytes of the tail, eofErr when fewer are left.
  static short ReadTailBytes(SInt16 refNum, SInt32& left, uint8_t* bytes, SInt32 count);

  // The symbol on screen through the cached picture, rebuilt when the record or angle changed.
  void DrawBar();
  // The symbol onto a PostScript or PDF page (DrawOffscreen).
  void DrawBarOnPage(RectInfo& geometry, SInt32 mode);
  // The line as text through the text frame's ways; a turned line's picture is made again
  // when the line changed since it was drawn.
  void DrawLine();
  // Sets the port's text to the frame's font, size (scaled to the view when asked) and face
  // in transfer mode 1, and its colour to the border's.
  void SetFrameText(bool scaled);
  void KillBarPicture();
  // The symbol's rectangle at 72 dots per inch, in the frame's font, margin included.
  Rect BarRect();
  // The line into the record's data; its result is added to the rebuild byte.
  void RefreshBarData();
  // The frame's rectangle with its pen, sized as the frame needs it.
  void TakeSize(const Rect& rect);

  TBarInfo itsBarInfo;
  TBarInfo itsUndoBarInfo;
  double itsBarAngle = 0;
  Rect itsBarPlace;
  PicHandle itsBarPict = nullptr;
  GWorldPtr itsBarWorld = nullptr;  // the picture in a world, for drawing in exclusive-or
};
