// The counter frame (kind 12): a barcode-type frame whose line is a running number between a
// prefix and a suffix, advanced label by label while the frame prints. Designed, it shows
// "[Counter]".
#pragma once
#include "frames/CFBarCode.h"
#include "frames/TCounter.h"

class CFCounter : public CFBarCode {
 public:
  CFCounter();

  SInt16 GetFrameType() override;
  // Prints and previews the number; returns 1 when producing the line advanced the counter.
  short GetTextString(UInt8* out) override;
  void SetBasePreview(UInt8 show) override;
  void SetCounterInfo(TCounter* info) override;
  // The counter advances only while it prints.
  short SetPrinter(UInt8 printing, SInt16 mode, Point offset) override;
  void ResetFrameForCopyPrint(SInt16 index) override;
  SInt32 GetSize() override;
  // Shift: frame properties; Option on a barcoded frame: the barcode dialog; else the counter
  // dialog.
  SInt32 FrameDialog(void* unused) override;
  void Invalid(UInt8 mark, UInt8 keepClip) override;
  void Undo() override;
  // Sizing produces the line shown now, which must not advance the counter.
  void ScaleFRI(UInt8 withClip) override;
  short CopyFrame(CFUndef* other) override;

  const TCounter& GetCounter() const { return itsCounter; }

 protected:
  void WriteTail(std::vector<uint8_t>& out) override;
  short ReadTail(SInt16 refNum, SInt32& left, std::vector<TailTake>& takes) override;

  TCounter itsUndoCounter;
  TCounter itsCounter;
};
