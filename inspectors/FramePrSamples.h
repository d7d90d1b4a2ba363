// The live samples of the border, fill and line panels and their colour swatches, drawn in the
// document's colours into the current port. Each saves and restores the pen and colours.
#pragma once
#include "inspectors/FramePrRecords.h"
#include "platform/QuickDraw.h"

// The colour (a document colour number, from 1) at a shade as the foreground; black without a
// document.
void UseFrameColor(CTesseDoc* document, SInt16 color, SInt16 shade);
// The sample pane's rectangle inset by 3 painted in the colour at the shade.
void DrawColorSwatch(CTesseDoc* document, SInt16 color, SInt16 shade, Rect pane);
// A pattern number outside 1 to 24 replaced: the border keeps 1, the fill sample draws 2.
SInt16 SamplePattern(SInt16 pattern, SInt16 otherwise);
// A framed rectangle with a grey shadow, its border drawn side by side in the style and width
// (at most 20) and its inside filled.
void DrawBorderSample(TFrameInfo& info, Rect pane);
void DrawFillSample(const TFillInfo& info, SInt16 pattern, Rect pane);
// A 10-point line across the pane with the end shapes of the line record.
void DrawLineSample(TLineInfo& info, Rect pane);
