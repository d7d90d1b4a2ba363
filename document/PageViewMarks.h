// Marks drawn over the page and the rulers: one exclusive-or pen for them, the drag that keeps a
// mark under the mouse over the page view, and the plain ground the rulers' panes draw on.
#pragma once
#include <functional>

#include "platform/QuickDraw.h"

class CTesseDoc;

// One pixel, the grey pattern, black, exclusive-or: a mark drawn twice restores the pixels.
void MarkPen();

// A plain pen, black on white, and `frame` erased: where a ruler or a bar pane starts drawing.
void EraseBlackOnWhite(const Rect& frame);

// Follows the mouse over the document's page view until the button is released, keeping the
// mark `draw` makes (given the view's frame and a local point) where the mouse is, and the
// rulers' marks with it. The mark is gone at the end and the pen is as it was. Answers the
// release point in the view's local coordinates.
Point DragMarkOverPageView(CTesseDoc& doc,
                           const std::function<void(const Rect& frame, Point at)>& draw);
