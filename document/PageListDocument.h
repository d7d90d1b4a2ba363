// What the page list asks of its document.
#pragma once
#include "platform/MacTypes.h"

class PageListDocument {
 public:
  virtual ~PageListDocument() = default;
  // The number of the document's first page (document state block).
  virtual SInt16 GetFirstPageNumber() = 0;
  // The zoom the current page shows: mode, numerator and denominator.
  virtual void GetCurrentZoom(SInt16& mode, SInt16& numerator, SInt16& denominator) = 0;
};
