/*
 * Builds the data for a one-number prompt from the document's current state, runs the prompt and
 * applies the answer on OK. Shade, size and width go through RunFramePrompt, which marks the
 * page's frames and then calls the setter given as a lambda; zoom skips that marking and is
 * matched to a fixed mode where one exists. The prompts check for a null document before the data
 * is built, because OtherPromptData uses the document at once.
 */
#include "inspectors/OtherValuePrompts.h"

#include <algorithm>

#include "document/CCurrPage.h"
#include "document/CTesseDoc.h"
#include "foundation/CDOtherValue.h"
#include "platform/MacRoman.h"

namespace {

constexpr SInt16 kUnsetValue = -1111;
constexpr SInt32 kMinZoom = 10;
constexpr SInt32 kMaxZoom = 400;

TData OtherData(const char* title, const char* prompt, SInt32 value, SInt32 minimum,
                SInt32 maximum, SInt32 step) {
  TData data;
  StdToP(title, data.title);
  StdToP(prompt, data.prompt);
  data.value = value;
  data.minimum = minimum;
  data.maximum = maximum;
  data.step = step;
  return data;
}

// Runs the prompt; on OK the page's frames are marked for a full redraw before `apply`.
template <class Apply>
MessageT RunFramePrompt(CTesseDoc* document, TData data, Apply apply) {
  if (!document) return msg_Cancel;
  const MessageT result = DialogOtherValueRun(document, &data);
  if (result != msg_OK) return result;
  document->GetCurrPage()->SetRedrawAllFrame(2);
  // The prompts that come through here set limits of at most 400, well inside an SInt16.
  apply(SInt16(data.value));
  return result;
}

}  // namespace

TData OtherPromptData(CTesseDoc* document, OtherPrompt prompt, UInt8 part) {
  const StatusTool1& status = document->GetFrameStatus();
  switch (prompt) {
    case OtherPrompt::kShade: {
      // Only 1 and 3 are told apart; every other part, 2 included, reads the border's shade.
      SInt16 shade = part == 1 ? status.fillShade : part == 3 ? status.textShade : status.borderShade;
      if (shade == -1) shade = 0;
      return OtherData("Other Shade", "New Shade:", shade, 0, 100, 10);
    }
    case OtherPrompt::kSize: {
      SInt16 size = document->GetTextStatus().size;
      if (size == -1 || size == kUnsetValue) size = 0;
      return OtherData("Other Size", "New Size:", size, 6, 400, 1);
    }
    case OtherPrompt::kWidth:
      return OtherData("Other Width", "New Width:", status.penWidth, 0, 100, 1);
    case OtherPrompt::kZoom: break;
  }
  SInt16 mode = 0, numerator = 1, denominator = 1;
  document->GetCurrentZoom(mode, numerator, denominator);
  // A zoom of 3 over 4 gives 300 / 4 = 75 and 1 over 3 gives 33, the fraction being cut. The
  // widening to SInt32 comes before the product, and a denominator of 0 or less counts as 100
  // percent.
  const SInt32 percent = denominator > 0 ? SInt32(numerator) * 100 / denominator : 100;
  return OtherData("Other Scale", "New Scale:", std::clamp(percent, kMinZoom, kMaxZoom), kMinZoom,
                   kMaxZoom, 10);
}

MessageT DialogOtherShadeBegin(CTesseDoc* document, UInt8 part) {
  if (!document) return msg_Cancel;
  return RunFramePrompt(document, OtherPromptData(document, OtherPrompt::kShade, part),
                        [&](SInt16 value) { document->SetFrameShade(value, part); });
}

MessageT DialogOtherSizeBeginC(CTesseDoc* document) {
  if (!document) return msg_Cancel;
  return RunFramePrompt(document, OtherPromptData(document, OtherPrompt::kSize),
                        [&](SInt16 value) { document->SetSize(value); });
}

MessageT DialogOtherWidthBegin(CTesseDoc* document) {
  if (!document) return msg_Cancel;
  return RunFramePrompt(document, OtherPromptData(document, OtherPrompt::kWidth),
                        [&](SInt16 value) { document->SetWidth(value); });
}

MessageT DialogOtherZoomBegin(CTesseDoc* document) {
  if (!document) return msg_Cancel;
  TData data = OtherPromptData(document, OtherPrompt::kZoom);
  const MessageT result = DialogOtherValueRun(document, &data);
  if (result == msg_OK) SetOtherZoomPercent(document, data.value);
  return result;
}

void SetOtherZoomPercent(CTesseDoc* document, SInt32 percent) {
  static constexpr struct {
    SInt32 percent;
    SInt16 mode;
  } kMenuZooms[] = {{25, kZoom25}, {50, kZoom50}, {75, kZoom75}, {100, kZoom100}, {200, kZoom200}};
  // Clamped before the search, so 5 becomes 10 and is set as 10 over 100, while 75 finds its own
  // mode and returns early.
  percent = std::clamp(percent, kMinZoom, kMaxZoom);
  for (const auto& zoom : kMenuZooms) {
    if (zoom.percent == percent) {
      document->SetViewScaleMode(zoom.mode, false);
      return;
    }
  }
  document->SetOtherZoom(SInt16(percent), 100);
}
