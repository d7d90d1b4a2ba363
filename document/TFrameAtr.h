// The 46-byte entry of the frame directory, as the frame section of a document file stores it:
// the list entry, then where the frame lies, its kind, its linked-text chain and where its
// share of the text ends, and its text selection.
#pragma once
#include <cstdint>

#include "document/TMem.h"
#include "platform/MacTypes.h"

struct TFrameAtr {
  TMem mem;             // data: the frame object while loaded
  SInt32 pageId = 0;    // -1 on the pasteboard
  UInt8 place = 0;      // 0 on a page, 2 on the pasteboard, 3 deleted and kept for undo
  UInt8 kind = 0;       // EFrameType
  UInt16 previous = 0;  // linked-text chain; 0 none
  UInt16 next = 0;
  UInt16 textNumber = 0;
  UInt16 endParag = 0;  // where the frame's share of the text ends
  SInt32 endPos = 0;
  UInt16 selStartPos = 0;
  SInt32 selStartParag = 0;
  UInt16 selEndPos = 0;
  SInt32 selEndParag = 0;
};

constexpr SInt32 kFrameAtrSize = 46;

// Flag bits of a directory entry beyond the list's own.
enum : UInt8 {
  kFAKept = 0x10,      // held in memory (a deleted frame kept for undo)
  kFAReflow = 0x20,    // its text must be laid out again
  kFASelected = 0x80,  // text frames: text shown selected; picture kinds: loaded only to be written
};

enum : UInt8 { kPlaceOnPage = 0, kPlacePastBoard = 2, kPlaceDeleted = 3 };

// The head goes through PutTMem, so that the data field holds the frame's key.
void PutFrameAtr(uint8_t* image, const TFrameAtr& entry);
TFrameAtr GetFrameAtr(const uint8_t* image);
// The image of a file: the data field is written as 0 and ignored when read.
void PutFrameAtrForStream(uint8_t* image, const TFrameAtr& entry);
TFrameAtr GetFrameAtrFromStream(const uint8_t* image);
