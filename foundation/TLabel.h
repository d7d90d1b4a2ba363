// The label-stock format: one label's size, the sheet's margins and the gaps between labels
// (points), columns and rows, the unit the label-type dialog shows, the corner radius and the
// shape. The document file and the custom-formats file store it as the same 124 bytes.
#pragma once
#include <cstddef>
#include <string>

#include "foundation/Numbers.h"
#include "platform/BigEndian.h"
#include "platform/MacTypes.h"

enum : SInt16 { kLabelRectangle = 1, kLabelRoundRect = 2, kLabelOval = 3 };

struct TLabel {
  Str63 name = {0};
  double width = 0;
  double height = 0;
  double topMargin = 0;
  double leftMargin = 0;
  double verticalGap = 0;
  double horizontalGap = 0;
  SInt16 columns = 0;
  SInt16 rows = 0;
  SInt16 unit = 0;
  SInt16 reserved = 0;
  SInt16 cornerRadius = 0;
  SInt16 shape = 0;

  bool operator==(const TLabel& o) const;
};

constexpr size_t kTLabelRecordSize = 124;

void WriteTLabel(be::Writer& w, const TLabel& label);
// The print loop counts a sheet's label positions in 16 bits, and the document keeps a byte for
// each (its not-printed mask): no sheet holds more.
constexpr SInt32 kMaxLabelPositions = 32767;
// Pages are laid out in 16-bit points: no size, margin or gap is longer.
constexpr double kMaxLabelMeasure = 32767;

// Reads one record; false (and *label unchanged, the reason in *problem when asked) when the
// bytes run short or the record is not sound.
bool ReadTLabel(be::Reader& r, TLabel* label, std::string* problem = nullptr);
// Sound: a name of at most 63 characters, at least one column and row and at most
// kMaxLabelPositions positions, and every measure finite, not negative and at most
// kMaxLabelMeasure.
bool IsSoundTLabel(const TLabel& label);
// Why a format is not sound, in words for an error message; empty for a sound one.
std::string TLabelProblem(const TLabel& label);
