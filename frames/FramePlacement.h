// The placement block of every frame (48 bytes stored): its number, page and order, the
// selection and handle bytes, the text-wrap settings, the text number, the group-id stack and
// the layout polygon. In memory the two variable pieces are handles; a stored block holds
// their byte counts in the same places, and the record carries the bytes after it.
#pragma once
#include "platform/BigEndian.h"
#include "platform/MacTypes.h"

constexpr size_t kFramePlacementSize = 48;

struct FramePlacement {
  UInt16 frameNumber = 0;  // the frame's item number in its document's frame directory
  SInt32 page = 0;         // index of the page it lies on
  UInt8 placement = 0;     // 0 on a page, 2 on the pasteboard
  SInt16 order = 0;        // the page layer's two order values
  SInt16 order2 = 0;
  UInt8 handleCount = 8;  // resize handles (lines 2, barcode-type frames 4)
  UInt8 resizable = 1;
  UInt8 selectable = 1;
  UInt8 selected = 0;
  UInt8 rotatable = 1;
  UInt8 wrapMode = 1;  // text of other frames flows: 0 not, 1 round the bounds, 2 round the outline
  UInt8 ignoreWrap = 0;     // text frames: 1 = own text does not flow round other frames
  SInt16 wrapDistance = 3;  // points
  SInt16 textMargin = 0;
  SInt16 textNumber = -1;          // the frame's story; -1 none
  Handle groups = nullptr;         // 32-bit group ids, outermost last; null: in no group
  Point rememberedOffset;          // the offset OffsetFrame last remembered
  Handle layoutPolygon = nullptr;  // text frames: s16 count, then that many points
  UInt8 showBaseValues = 0;
  UInt8 barcoded = 0;  // merge-type frames show their value as a barcode
};

// Pads and reserved bytes are written as zeros.
void WriteFramePlacement(be::Writer& out, const FramePlacement& place, SInt32 groupBytes,
                         SInt32 polygonBytes);
// Reads the block with both handles null and their stored byte counts in the out arguments;
// false (nothing changed) when fewer than 48 bytes remain.
bool ReadFramePlacement(be::Reader& in, FramePlacement& place, SInt32& groupBytes,
                        SInt32& polygonBytes);
