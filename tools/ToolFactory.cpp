#include "tools/ToolFactory.h"

#include "tools/CFrameTool.h"

std::unique_ptr<DocumentTool> ToolFactory::Make(CTesseDoc* document, SInt16 tool) {
  switch (tool) {
    case kArrowTool: return std::make_unique<CFrameTool>(document);
    default: return nullptr;
  }
}
