// The line-spacing prompt (command 13206): the text tool's leading through the "Other..."
// dialog.
#pragma once
#include "framework/FrameworkTypes.h"

class CTesseDoc;

// 900 or 901 from the dialog; 901 without showing it while another tool is current and the
// text tool still keeps a frame.
MessageT DialogLineSpacingBegin(CTesseDoc* document);
