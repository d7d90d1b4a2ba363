// The address-block frame (kind 13): up to ten address fields of the current record on lines
// of their own or run together, under a POSTNET symbol of the record's postal digits when the
// frame is barcoded. Designed, it shows the bracketed field names and the symbol of
// "123456789". Its size always follows the measured block.
#pragma once
#include "frames/CFBarCode.h"
#include "frames/TQuickAddress.h"

class CFQuickAddress : public CFBarCode {
 public:
  CFQuickAddress();

  SInt16 GetFrameType() override;
  // The symbol (when barcoded and the postal data has 5, 9 or 11 digits), then the block.
  void DrawContents() override;
  // Marks the frame, takes bytes 0 to 22 and resizes the frame to the block.
  void SetQuickAddressInfo(TQuickAddress* info) override;
  SInt32 GetSize() override;
  // Shift: the frame-properties dialog; else the address-block dialog.
  SInt32 FrameDialog(void* unused) override;
  void Invalid(UInt8 mark, UInt8 keepClip) override;
  void Undo() override;
  short CopyFrame(CFUndef* other) override;
  short DrawText() override;
  // The postal data, the symbol's data.
  short GetTextString(UInt8* out) override;
  void CalcFrameRect(Rect& rect) override;

  const TQuickAddress& GetQuickAddress() const { return itsQuickAddress; }
  // The largest point size from `smallest` to `largest` at which the block needs no more than
  // `room` (page units, height and width); `smallest` when none fits. The frame keeps its size.
  SInt16 LargestSizeWithin(Point room, SInt16 smallest, SInt16 largest);

 protected:
  void WriteTail(std::vector<uint8_t>& out) override;
  short ReadTail(SInt16 refNum, SInt32& left, std::vector<TailTake>& takes) override;

 private:
  bool ShowsValues() const { return itsPrinting || itsPlace.showBaseValues; }
  // The ten fields' texts: values, or bracketed names while designed.
  std::vector<std::string> FieldTexts();
  // Whether a symbol stands above the block: barcoded data of 5, 9 or 11 characters.
  bool HasSymbol();
  // The symbol's rectangle at `resolution` dots per inch.
  Rect SymbolRectAt(short resolution);
  // The room the block needs at the frame's present size, as ScaleFRI gives it.
  Point MeasuredSize();

  TQuickAddress itsQuickAddress;
  TQuickAddress itsUndoQuickAddress;
};
