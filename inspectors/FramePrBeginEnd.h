// The frame-properties dialog's records gathered from the arrow tool's selection (the Begin
// functions) and applied back to every selected frame (the End functions). A Begin leaves its
// record untouched when the arrow tool is not current or nothing is selected; an End changes
// only the values whose bit its record's mask holds; the caller hides the selection's handles
// around the Ends (they are drawn in exclusive-or, so each End hiding them again would show
// them).
#pragma once
#include "inspectors/FramePrRecords.h"

class CFUndef;

// Fills the kind member of the dialog's record that the selection's kind calls for.
void DialogAllObjectInfoBegin(CTesseDoc* document, TFrameProp* prop);
void DialogGraphicsInfoBegin(CTesseDoc* document, TGraphicsInfo* info);
void DialogGroupInfoBegin(CTesseDoc* document, TGroupInfo* info);
void DialogLineInfoBegin(CTesseDoc* document, TLineInfo* info);
void DialogObjectInfoBegin(CTesseDoc* document, TObjectInfo* info);
void DialogTextBoxInfoBegin(CTesseDoc* document, TTextBoxInfo* info);
void DialogFrameInfoBegin(CTesseDoc* document, TFrameInfo* info);
void DialogFillInfoBegin(CTesseDoc* document, TFillInfo* info);
void DialogTextAroundBegin(CTesseDoc* document, TTextAround* info);

bool DialogGraphicsInfoEnd(CTesseDoc* document, TGraphicsInfo* info);
bool DialogGroupInfoEnd(CTesseDoc* document, TGroupInfo* info);
bool DialogLineInfoEnd(CTesseDoc* document, TLineInfo* info);
bool DialogObjectInfoEnd(CTesseDoc* document, TObjectInfo* info);
bool DialogTextBoxInfoEnd(CTesseDoc* document, TTextBoxInfo* info);
bool DialogFrameInfoEnd(CTesseDoc* document, TFrameInfo* info);
bool DialogFillInfoEnd(CTesseDoc* document, TFillInfo* info);
// Every selected frame (or the frame being edited) takes both values; the last frame changed,
// or null when none was.
CFUndef* DialogTextAroundEnd(CTesseDoc* document, TTextAround* info);

// The frame kinds whose four side switches apply.
bool IsRectangularKind(SInt16 kind);
// A typed length in points as a page coordinate: truncated toward zero within 16 bits.
SInt16 WholePoints(double points);
