/*
 * Asks for a new line spacing and sets it on the text tool, starting from the leading in the
 * tool's current text attributes; any result but OK leaves the tool's leading as it was.
 */
#include "inspectors/LineSpacing.h"

#include "document/CTesseDoc.h"
#include "foundation/CDOtherValue.h"
#include "foundation/OtherValueData.h"
#include "inspectors/TextDialogTargets.h"
#include "platform/MacRoman.h"
#include "tools/CTextTool.h"

namespace {

constexpr SInt32 kMaxSpacing = 1080;
constexpr SInt32 kSpacingStep = 10;
constexpr SInt16 kUnsetLeading = -1111;

}  // namespace

MessageT DialogLineSpacingBegin(CTesseDoc* document) {
  CTextTool* tool = TextToolOf(document);
  if (!tool) return msg_Cancel;
  if (document->GetCurrentToolNumber() != kTextTool && tool->GetTextFrame()) return msg_Cancel;
  TData data;
  StdToP("Line Spacing", data.title, sizeof(data.title));
  StdToP("New Spacing:", data.prompt, sizeof(data.prompt));
  const SInt16 leading = tool->GetTextAttributes().parag.leading;
  // The unset mark -1111 lies below the minimum, so the prompt opens at 0 instead; a leading of
  // 120 is passed on as 120.
  data.value = leading == kUnsetLeading ? 0 : leading;
  data.minimum = 0;
  data.maximum = kMaxSpacing;
  data.step = kSpacingStep;
  const MessageT result = DialogOtherValueRun(document, &data);
  if (result == msg_OK) tool->SetLeading(SInt16(data.value));
  return result;
}
