// The inspector dialogs live above the document, in inspectors/; the document opens and applies
// them through this table, which start-up fills. A starter is found by the command that opens
// its dialog; an end, which applies a dialog's record to the document, by the dialog's layout
// number, which is also the command the dialog sends.
#pragma once
#include "framework/FrameworkTypes.h"

class CTesseDoc;

// Gathers the dialog's record from the document and opens it; the dialog's result.
using DocumentDialogStarter = MessageT (*)(CTesseDoc* document);
// Applies a dialog's record to the document.
using DocumentDialogEnd = void (*)(CTesseDoc* document, void* record);

class DocumentDialogs {
 public:
  // A later entry for the same number replaces the earlier one.
  static void AddStarter(CommandT command, DocumentDialogStarter starter);
  static void AddEnd(ResIDT layoutID, DocumentDialogEnd end);

  // False (and *result untouched) when no starter is known for the command.
  static bool Start(CommandT command, CTesseDoc* document, MessageT* result);
  // False when no end is known for the layout.
  static bool End(ResIDT layoutID, CTesseDoc* document, void* record);
};
