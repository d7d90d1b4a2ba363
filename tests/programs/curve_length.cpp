// The length of one cubic segment as the curve functions measure it:
//   curve_length X0,Y0 X1,Y1 X2,Y2 X3,Y3
// prints the length with six decimals (start, first control, second control, end).
#include <cstdio>
#include <string>

#include "frames/TBezierComplex.h"

namespace {

bool ParsePoint(const char* word, TdPoint* p) {
  char tail = 0;
  return std::sscanf(word, "%lf,%lf%c", &p->h, &p->v, &tail) == 2;
}

}  // namespace

int main(int argc, char** argv) {
  TPsCurve segment;
  TdPoint* points[] = {&segment.start, &segment.control1, &segment.control2, &segment.end};
  if (argc != 5) {
    std::fprintf(stderr, "usage: curve_length X0,Y0 X1,Y1 X2,Y2 X3,Y3\n");
    return 2;
  }
  for (int i = 0; i < 4; ++i) {
    if (!ParsePoint(argv[i + 1], points[i])) {
      std::fprintf(stderr, "curve_length: not a point X,Y: \"%s\"\n", argv[i + 1]);
      return 2;
    }
  }
  std::printf("%.6f\n", GetCurveLength(&segment));
  return 0;
}
