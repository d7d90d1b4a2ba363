// Where the text dialogs find what they work on: the text tool and the frame it edits, the
// story bound to it, and the test that a modeless dialog's record still fits the document.
#pragma once
#include "framework/FrameworkTypes.h"

class CFText;
class CLTxtMng;
class CTesseDoc;
class CTextTool;
class Window;

// The document's text tool; null without one.
CTextTool* TextToolOf(CTesseDoc* document);
// The number of the frame the text tool edits; 0 when it edits none.
UInt16 EditedFrameNumber(CTesseDoc* document);
// The text tool, current and still editing frame `frameNumber` (not 0), with the story bound
// to that frame again; null otherwise.
CTextTool* TextToolEditing(CTesseDoc* document, UInt16 frameNumber);
// The document's one working story.
CLTxtMng& StoryOf(CTesseDoc* document);
// Whether the frame of that number has a selected range of text.
bool HasTextRange(CTesseDoc* document, UInt16 frameNumber);
// Shows the window in front, its field `id` (when given) selected and taking the keys.
void ShowTextDialog(Window& dialog, SInt32 fieldID);
// Sends the record to the dialog's super commander as `command`; the window closes (and is
// gone) when the command was taken. Whether it was.
bool SendTextDialogRecord(Window& dialog, CommandT command, void* record);
