// The records of the character and paragraph dialogs and the character dialog's change bits,
// which are the text engine's run bits (text/AddStruct.h).
#pragma once
#include <array>

#include "platform/MacTypes.h"

class CTesseDoc;

// What the user changed in the character dialog.
enum : UInt16 {
  BASELINECH = 0x0001,
  TRACKCH = 0x0002,
  KERNCH = 0x0004,
  SHADECH = 0x0008,
  COLORCH = 0x0010,
  FACECH = 0x0020,
  SIZECH = 0x0040,
  FONTCH = 0x0080,
  SCAPSCH = 0x0100,
  SCRIPTCH = 0x0200,
  ENGRAVE = 0x1000,
  EMBOSS = 0x2000,
};

// Values shown as an empty field.
constexpr SInt16 kCharMixed = -1111;
constexpr SInt16 kBaselineMixed = -100;

// The five face boxes, bits 0x01 to 0x10, then condense and extend, which have no box.
constexpr size_t kFaceFlags = 7;
constexpr size_t kFaceBoxes = 5;

struct TCharInfo {
  SInt16 amount = 0;  // kerning at a caret, tracking over a selection
  SInt16 baseline = 0;
  SInt32 font = kCharMixed;
  SInt16 color = 1;
  SInt16 size = kCharMixed;
  SInt16 shade = kCharMixed;
  UInt8 plain = 0;
  std::array<UInt8, kFaceFlags> face{};  // bold, italic, underline, outline, shadow, condense, extend
  UInt8 smallCaps = 0;
  UInt8 subscript = 0;
  UInt8 superscript = 0;
  UInt8 tracking = 0;
  UInt8 textMode = 0;
  UInt8 emboss = 0;
  UInt8 engrave = 0;
  CTesseDoc* document = nullptr;
  UInt16 changes = 0;
  // The text frame the values came from (text mode), so OK applies them only while the text
  // tool still edits it.
  UInt16 frameNumber = 0;
  // The record its window opened with: the face bits that changed are found against it.
  const TCharInfo* opened = nullptr;
};

// The face word of the face flags; `boxesOnly` leaves condense and extend out.
SInt16 FaceWord(const TCharInfo& info, bool boxesOnly);

struct TParagraphInfo {
  double leftIndent = 0;
  double rightIndent = 0;
  double firstIndent = 0;
  double leading = 0;  // 0 automatic, -1 unknown
  double spaceBefore = 0;
  double spaceAfter = 0;
  UInt8 flag1 = 0;  // keep with next
  UInt8 flag2 = 0;  // keep together
  SInt16 units = 2;
  SInt16 alignment = 1;
  // The text frame the values came from, as in TCharInfo.
  UInt16 frameNumber = 0;
};
