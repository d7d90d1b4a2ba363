#include "frames/CFCounter.h"

#include "document/DocumentDialogs.h"
#include "frames/FrameKinds.h"
#include "framework/CommandNumbers.h"
#include "platform/Events.h"
#include "platform/MacRoman.h"

namespace {

constexpr short kShiftKeyCode = 56;
constexpr short kOptionKeyCode = 58;

MessageT StartDialog(CommandT command, FrameDocument* document) {
  MessageT result = 0;
  DocumentDialogs::Start(command, document ? document->GetTesseDoc() : nullptr, &result);
  return result;
}

}  // namespace

CFCounter::CFCounter() {
  itsPlace.barcoded = 0;
  itsUndoCounter = itsCounter;
  CFCounter::ScaleFRI(1);
}

SInt16 CFCounter::GetFrameType() { return kFrameCounter; }

short CFCounter::GetTextString(UInt8* out) {
  if (!itsPrinting && !itsPlace.showBaseValues) {
    StdToP("[Counter]", out);
    return 0;
  }
  CounterLine(itsCounter, out);
  if (!itsCounter.counting) return 0;
  itsModified = 1;
  return AdvanceCounter(itsCounter) ? 1 : 0;
}

void CFCounter::SetBasePreview(UInt8 show) {
  CFBarCode::SetBasePreview(show);
  RefreshBarData();
  itsBarInfo.rebuild = 1;
  ScaleFRI(1);
}

void CFCounter::SetCounterInfo(TCounter* info) {
  Invalid(1, 0);
  itsCounter = *info;
  SetBasePreview(itsPlace.showBaseValues);
}

short CFCounter::SetPrinter(UInt8 printing, SInt16 mode, Point offset) {
  const short result = CFBarCode::SetPrinter(printing, mode, offset);
  itsCounter.counting = printing;
  return result;
}

void CFCounter::ResetFrameForCopyPrint(SInt16 index) {
  itsCounter.index = index;
  itsModified = 1;
}

void CFCounter::ScaleFRI(UInt8 withClip) {
  const UInt8 counting = itsCounter.counting;
  itsCounter.counting = 0;
  // A symbol is measured from its data: the line shown now, not the last one drawn (after
  // printing, that is a printed number).
  RefreshBarData();
  CFBarCode::ScaleFRI(withClip);
  itsCounter.counting = counting;
}

SInt32 CFCounter::FrameDialog(void* unused) {
  if (KeyIsDown(kShiftKeyCode)) return CFUndef::FrameDialog(unused);
  if (KeyIsDown(kOptionKeyCode) && itsPlace.barcoded)
    return StartDialog(kCmdBarcodeSettings, itsDocument);
  return StartDialog(kCmdCounterSettings, itsDocument);
}

// The counter's own undo copy; the barcode record's is not taken.
void CFCounter::Invalid(UInt8 mark, UInt8 keepClip) {
  if (mark && itsChanged) return;
  if (mark) itsUndoCounter = itsCounter;
  CFUndef::Invalid(mark, keepClip);
}

void CFCounter::Undo() {
  std::swap(itsCounter, itsUndoCounter);
  CFUndef::Undo();
}

short CFCounter::CopyFrame(CFUndef* other) {
  if (auto* to = dynamic_cast<CFCounter*>(other)) to->itsCounter = itsCounter;
  return CFBarCode::CopyFrame(other);
}

SInt32 CFCounter::GetSize() { return CFBarCode::GetSize() + SInt32(kCounterSize); }

void CFCounter::WriteTail(std::vector<uint8_t>& out) {
  CFBarCode::WriteTail(out);
  WriteCounter(itsCounter, out);
}

short CFCounter::ReadTail(SInt16 refNum, SInt32& left, std::vector<TailTake>& takes) {
  short err = CFBarCode::ReadTail(refNum, left, takes);
  uint8_t bytes[kCounterSize];
  if (err == noErr) err = ReadTailBytes(refNum, left, bytes, SInt32(kOldCounterSize));
  if (err != noErr) return err;
  const size_t size = CounterRecordSize(std::span<const uint8_t, 4>(bytes, 4));
  if (size > kOldCounterSize)
    err = ReadTailBytes(refNum, left, bytes + kOldCounterSize, SInt32(size - kOldCounterSize));
  if (err != noErr) return err;
  const std::optional<TCounter> counter = ReadCounter(std::span<const uint8_t>(bytes, size));
  if (!counter) return paramErr;
  takes.push_back([this, c = *counter] { itsCounter = c; });
  return noErr;
}
