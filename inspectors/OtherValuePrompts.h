// The four "Other..." prompts of the label document: the shade of a part, the text size, the
// line width and the zoom, each one number through the "Other..." dialog, applied on OK.
#pragma once
#include "foundation/OtherValueData.h"
#include "framework/FrameworkTypes.h"

class CTesseDoc;

enum class OtherPrompt { kShade, kSize, kWidth, kZoom };
// The prompt's title, prompt, starting value, limits and arrow step from the document's status
// copies and zoom; `part` names the shade's part.
TData OtherPromptData(CTesseDoc* document, OtherPrompt prompt, UInt8 part = 0);

// Part 0 the border, 1 the fill, 3 the text. Each returns 900 (OK) or 901 (Cancel).
MessageT DialogOtherShadeBegin(CTesseDoc* document, UInt8 part);
MessageT DialogOtherSizeBeginC(CTesseDoc* document);
MessageT DialogOtherWidthBegin(CTesseDoc* document);
MessageT DialogOtherZoomBegin(CTesseDoc* document);

// A zoom percentage as the zoom menu's modes take it: 25, 50, 75, 100 and 200 their own
// modes, any other value mode 7 over 100; brought into 10..400 first.
void SetOtherZoomPercent(CTesseDoc* document, SInt32 percent);
