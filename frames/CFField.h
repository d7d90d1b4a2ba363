// The merge-field frame (kind 14): a barcode-type frame showing one field of an address record
// or of a music track: its bracketed name while designed, its value in preview and print, as
// text or as a symbol. A printed value keeps the frame's left edge, centre or right edge as
// its alignment says.
#pragma once
#include "frames/CFBarCode.h"

class CFField : public CFBarCode {
 public:
  enum : SInt32 { kGrowRight = 1, kKeepCentre = 2, kKeepRight = 3 };

  CFField();

  SInt16 GetFrameType() override;
  // The base's drawing without the clip to its own region; while it prints, the frame takes
  // the size of the printed value for the one draw.
  void Draw(UInt8 clipMode) override;
  void DrawContents() override;
  void SetBasePreview(UInt8 show) override;
  void SetFieldID(SInt16 field) override;
  // Part 1 the fill, 2 the fill background, any other the text and the border together.
  void SetColor(SInt16 value, UInt8 part) override;
  // Values outside 1 to 3 are stored as 1.
  void SetAligment(SInt16 alignment) override;
  SInt32 GetSize() override;
  SInt32 FrameDialog(void* unused) override;
  short CopyFrame(CFUndef* other) override;
  short DrawText() override;
  short GetTextString(UInt8* out) override;
  // The value's rectangle (no pen), moved so that the design name's right edge or centre
  // stays where the alignment wants it.
  void CalcFrameRect(Rect& rect) override;

  SInt32 GetAlignment() const { return itsAlignment; }

 protected:
  void WriteTail(std::vector<uint8_t>& out) override;
  short ReadTail(SInt16 refNum, SInt32& left, std::vector<TailTake>& takes) override;

 private:
  void RefreshField();

  SInt32 itsAlignment = kGrowRight;
};
