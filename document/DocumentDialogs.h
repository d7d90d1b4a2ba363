// The inspector dialogs that the label model opens, installed by the inspectors at start-up
// and found by the command that opens each. A starter runs its dialog on the document and
// returns the message that ended it.
#pragma once
#include <map>

#include "platform/MacTypes.h"

class CTesseDoc;

class DocumentDialogs {
 public:
  using Starter = SInt32 (*)(CTesseDoc* document);

  static constexpr SInt32 kFrameProperties = 13101;  // DialogFramePrRun

  // A null starter removes the entry.
  static void Install(SInt32 command, Starter starter) {
    if (starter)
      Table()[command] = starter;
    else
      Table().erase(command);
  }
  // 0 when no dialog is installed for the command.
  static SInt32 Run(SInt32 command, CTesseDoc* document) {
    auto found = Table().find(command);
    return found == Table().end() ? 0 : found->second(document);
  }

 private:
  static std::map<SInt32, Starter>& Table() {
    static std::map<SInt32, Starter> table;
    return table;
  }
};
