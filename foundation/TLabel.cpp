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

bool ReadTLabel(be::Reader& r, TLabel* label) {
  uint8_t raw[kTLabelRecordSize];
  if (!r.Bytes(raw, sizeof raw)) return false;
  be::Reader in(raw, sizeof raw);
  TLabel t;
  uint8_t slot[64];
  in.Bytes(slot, sizeof slot);
  if (slot[0] > 63) return false;
  std::memcpy(t.name, slot, 64);
  for (double* d :
       {&t.width, &t.height, &t.topMargin, &t.leftMargin, &t.verticalGap, &t.horizontalGap})
    *d = in.F64();
  for (SInt16* v : {&t.columns, &t.rows, &t.unit, &t.reserved, &t.cornerRadius, &t.shape})
    *v = in.S16();
  if (!IsSoundTLabel(t)) return false;
  *label = t;
  return true;
}

bool IsSoundTLabel(const TLabel& label) {
  if (label.name[0] > 63 || label.columns < 1 || label.rows < 1 || label.cornerRadius < 0)
    return false;
  for (double d : {label.width, label.height, label.topMargin, label.leftMargin, label.verticalGap,
                   label.horizontalGap})
    if (!std::isfinite(d) || d < 0) return false;
  return true;
}
