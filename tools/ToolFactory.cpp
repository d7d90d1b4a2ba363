#include "tools/ToolFactory.h"

#include "tools/CFrameTool.h"
#include "tools/CRotateTool.h"
#include "tools/CTextTool.h"

std::unique_ptr<DocumentTool> ToolFactory::Make(CTesseDoc* document, SInt16 tool) {
  switch (tool) {
    case kArrowTool: return std::make_unique<CFrameTool>(document);
    case kRotateTool: return std::make_unique<CRotateTool>(document);
    case kTextTool: return std::make_unique<CTextTool>(document);
    default: return nullptr;
  }
}
