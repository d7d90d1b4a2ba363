// The inspector dialogs live above the document, in inspectors/; the model opens them through
// this table, which start-up fills. A starter is found by the command that opens its dialog.
#pragma once
#include <map>

#include "platform/FrameworkTypes.h"

class CTesseDoc;

// Gathers the dialog's record from the document and opens it; the dialog's result.
using DocumentDialogStarter = MessageT (*)(CTesseDoc* document);

class DocumentDialogs {
 public:
  // A later entry for the same command replaces the earlier one.
  static void AddStarter(CommandT command, DocumentDialogStarter starter) {
    Starters()[command] = starter;
  }
  // False (and *result untouched) when no starter is known for the command.
  static bool Start(CommandT command, CTesseDoc* document, MessageT* result) {
    auto it = Starters().find(command);
    if (it == Starters().end()) return false;
    *result = it->second(document);
    return true;
  }

 private:
  static std::map<CommandT, DocumentDialogStarter>& Starters() {
    static std::map<CommandT, DocumentDialogStarter> starters;
    return starters;
  }
};
