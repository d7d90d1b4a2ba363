// The factory that fills a label document's table of tools: the tools built so far, the other
// numbers left empty (the document ignores a choice of an empty one).
#pragma once
#include <memory>

#include "document/DocumentTool.h"

class ToolFactory {
 public:
  static std::unique_ptr<DocumentTool> Make(CTesseDoc* document, SInt16 tool);
  // Makes the factory the one every new label document uses.
  static void Install() { SetDocumentToolFactory(&Make); }
};
