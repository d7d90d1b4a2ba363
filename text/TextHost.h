// What the text engine asks of the rest of the program. The engine is built before the
// document, the frames and the tools, so it reaches them through these small interfaces; the
// document, frame and tool classes implement them, and the tests use one in-memory host.
#pragma once
#include "platform/MacTypes.h"

// The document that owns the story.
class CTextDocHost {
 public:
  virtual ~CTextDocHost() = default;

  // Whether the whole story of the text block in work is selected.
  virtual bool GetSelAll() = 0;
  // The loaded page a page rectangle touches, with its place (2: the pasteboard).
  virtual SInt32 GetIndexPageFromRect(const Rect& r, UInt8& place) = 0;
  // The displayed number of a loaded page.
  virtual SInt16 GetPageNumber(SInt32 pageIndex) = 0;
};

// The text frame whose lines are laid out or drawn.
class CTextFrameHost {
 public:
  virtual ~CTextFrameHost() = default;

  // Set while the frame shows merge values instead of field names.
  virtual bool ShowsDataValues() = 0;
  // Set while the frame is printed.
  virtual bool IsPrinting() = 0;
  // The frame's rectangle in page coordinates.
  virtual Rect GetRect() = 0;
};

// The text tool and its caret. Story storage, sheets, runs and fields call nothing of it; the
// editing operations declare their calls here.
class CTextToolHost {
 public:
  virtual ~CTextToolHost() = default;
};
