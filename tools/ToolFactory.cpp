/*
 * Maps a tool number to a newly built tool object for the given document. Each call builds another
 * object, and the caller owns it through the returned pointer. Settings held as members, such as
 * the music-track flags, therefore belong to one tool and are not shared between documents.
 */
#include "tools/ToolFactory.h"

#include "tools/CArcTool.h"
#include "tools/CBarCodeTool.h"
#include "tools/CBezierTool.h"
#include "tools/CCounterTool.h"
#include "tools/CFieldTool.h"
#include "tools/CFrameTool.h"
#include "tools/CHandTool.h"
#include "tools/CLineTool.h"
#include "tools/COvalTool.h"
#include "tools/CPictTool.h"
#include "tools/CQuickAddressTool.h"
#include "tools/CRRectTool.h"
#include "tools/CRectTool.h"
#include "tools/CRotateTool.h"
#include "tools/CTextRectTool.h"
#include "tools/CTextTool.h"
#include "tools/CViewTool.h"
#include "tools/CZoomTool.h"
#include "tools/CiTunesListTool.h"
#include "tools/CiTunesTool.h"

// The number alone picks the class: 4 gives a CRectTool, for example. Named constants and plain
// numbers share one switch, so a new tool needs a value no other case uses, or the code will not
// compile.
std::unique_ptr<DocumentTool> ToolFactory::Make(CTesseDoc* document, SInt16 tool) {
  switch (tool) {
    case kArrowTool: return std::make_unique<CFrameTool>(document);
    case 2: return std::make_unique<CTextRectTool>(document);
    case 3: return std::make_unique<CHandTool>(document);
    case 4: return std::make_unique<CRectTool>(document);
    case 5: return std::make_unique<CRRectTool>(document);
    case 6: return std::make_unique<COvalTool>(document);
    case 7: return std::make_unique<CLineTool>(document);
    case 8: return std::make_unique<CArcTool>(document);
    case kBarcodeTool: return std::make_unique<CBarCodeTool>(document);
    case kCounterTool: return std::make_unique<CCounterTool>(document);
    case kAddressTool: return std::make_unique<CQuickAddressTool>(document);
    case kRotateTool: return std::make_unique<CRotateTool>(document);
    case kTextTool: return std::make_unique<CTextTool>(document);
    case kZoomTool: return std::make_unique<CZoomTool>(document);
    case 14: return std::make_unique<CViewTool>(document);
    case kPictureTool: return std::make_unique<CPictTool>(document);
    case kFieldTool: return std::make_unique<CFieldTool>(document);
    case kCurveTool: return std::make_unique<CBezierTool>(document);
    case kMusicTrackTool: return std::make_unique<CiTunesTool>(document);
    // This class inherits its base's constructor, so its columns start from the member initialiser
    // until SetColumns replaces them.
    case kMusicListTool: return std::make_unique<CiTunesListTool>(document);
    // A number without a case gives an empty pointer, so callers must test the result before using
    // it.
    default: return nullptr;
  }
}
