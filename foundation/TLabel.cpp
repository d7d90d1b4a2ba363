#include "foundation/TLabel.h"

#include <cmath>
#include <cstring>

bool TLabel::operator==(const TLabel& o) const {
  return std::memcmp(name, o.name, size_t(name[0]) + 1) == 0 && width == o.width &&
         height == o.height && topMargin == o.topMargin && leftMargin == o.leftMargin &&
         verticalGap == o.verticalGap && horizontalGap == o.horizontalGap && columns == o.columns &&
         rows == o.rows && unit == o.unit && reserved == o.reserved &&
         cornerRadius == o.cornerRadius && shape == o.shape;
}

void WriteTLabel(be::Writer& w, const TLabel& label) {
  w.PString(label.name, 64);
  for (double d : {label.width, label.height, label.topMargin, label.leftMargin, label.verticalGap,
                   label.horizontalGap})
    w.F64(d);
  for (SInt16 v :
       {label.columns, label.rows, label.unit, label.reserved, label.cornerRadius, label.shape})
    w.S16(v);
}

bool ReadTLabel(be::Reader& r, TLabel* label, std::string* problem) {
  std::string unused;
  std::string& why = problem ? *problem : unused;
  uint8_t raw[kTLabelRecordSize];
  if (!r.Bytes(raw, sizeof raw)) {
    why = "the record is cut short";
    return false;
  }
  be::Reader in(raw, sizeof raw);
  TLabel t;
  uint8_t slot[64];
  in.Bytes(slot, sizeof slot);
  std::memcpy(t.name, slot, 64);
  for (double* d :
       {&t.width, &t.height, &t.topMargin, &t.leftMargin, &t.verticalGap, &t.horizontalGap})
    *d = in.F64();
  for (SInt16* v : {&t.columns, &t.rows, &t.unit, &t.reserved, &t.cornerRadius, &t.shape})
    *v = in.S16();
  why = TLabelProblem(t);
  if (!why.empty()) return false;
  *label = t;
  return true;
}

bool IsSoundTLabel(const TLabel& label) { return TLabelProblem(label).empty(); }

std::string TLabelProblem(const TLabel& label) {
  if (label.name[0] > 63) return "its name is longer than 63 characters";
  if (label.columns < 1 || label.rows < 1) return "it has no label positions";
  if (SInt32(label.columns) * label.rows > kMaxLabelPositions)
    return "its grid of " + std::to_string(label.columns) + " x " + std::to_string(label.rows) +
           " labels is more than a sheet holds (" + std::to_string(kMaxLabelPositions) + ")";
  if (label.cornerRadius < 0) return "its corner radius is negative";
  for (double d : {label.width, label.height, label.topMargin, label.leftMargin, label.verticalGap,
                   label.horizontalGap}) {
    if (!std::isfinite(d) || d < 0) return "a measure is negative or not a number";
    if (d > kMaxLabelMeasure) return "a measure is more than 32767 points";
  }
  return {};
}
