// The wrap polygon of a text frame: the outlines of the frames above it that its text flows
// around, kept on the frame and turned into its unrotated coordinates for layout. The frame and
// the frame directory call these for their own methods of the same names.
#pragma once
#include "text/LayoutContext.h"
#include "text/TextHost.h"

// Rebuilds the frame's stored polygon and its text clip region (the text area in view
// coordinates less the obstacles) and sets its polygon-changed byte.
void MakeLayOutPoly(CTextFrameHost& frame, CTextDocHost& doc, LayoutContext& context);
// Copies the frame's stored polygon into the context and turns it by the frame's negative
// angle about its origin. A block whose count is negative, above 600 or beyond its bytes
// gives an empty polygon.
void GetLayOutPoly(CTextFrameHost& frame, LayoutContext& context);
// For the frame directory's entry in work (null when it is not in memory): its text area and
// polygon, else an empty rectangle and an empty polygon.
void GetBoundAndLayoutPOLY(CTextFrameHost* frame, Rect& area, LayoutContext& context);
