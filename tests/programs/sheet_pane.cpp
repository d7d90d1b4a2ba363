// sheet_pane W H SOURCE [--png OUT.png]: the sheet preview of a W x H pixel pane showing the
// label format of SOURCE (a page description or label document file) on the shared print
// specification's paper. Prints "scale S", "sheet T L B R", "printable T L B R" and one
// "label COLUMN ROW T L B R" per label drawn (pane pixels), or "too small" when the pane draws
// no sheet; --png writes the pane. Exit 1 when SOURCE cannot be read, 2 on bad arguments.
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "Arguments.h"
#include "document/CPPane.h"
#include "platform/QuickDraw.h"
#include "support/DocumentPageModel.h"

namespace {

constexpr const char* kProgram = "sheet_pane";

// The pane drawn straight into the current port.
class PaneOnItsOwn : public CPPane {
 public:
  using CPPane::CPPane;
  void DrawHere() { DrawSelf(); }
};

void PrintRect(const char* what, const Rect& r) {
  std::printf("%s %d %d %d %d\n", what, r.top, r.left, r.bottom, r.right);
}

}  // namespace

int main(int argc, char** argv) {
  long width = 0, height = 0;
  const bool png = argc == 6 && std::strcmp(argv[4], "--png") == 0;
  if ((argc != 4 && !png) || !ParseWhole(kProgram, "the width", argv[1], 1, 4000, &width) ||
      !ParseWhole(kProgram, "the height", argv[2], 1, 4000, &height)) {
    std::fprintf(stderr, "usage: sheet_pane W H SOURCE [--png OUT.png]\n");
    return 2;
  }
  std::string error;
  std::unique_ptr<CTesseDoc> doc = testsupport::LoadDocument(argv[3], &error);
  if (!doc) {
    std::fprintf(stderr, "%s: %s\n", kProgram, error.c_str());
    return 1;
  }
  PaneInfo info;
  info.width = SInt16(width);
  info.height = SInt16(height);
  PaneOnItsOwn pane(info);
  TLabel label;
  doc->GetTLabel(&label);
  pane.SetLabel(label);
  pane.SetPrintSpec(&doc->GetPrintSpec());
  GrafPtr port = NewImagePort(SInt16(width), SInt16(height));
  SetPort(port);
  pane.DrawHere();
  if (pane.GetScale() == 0) {
    std::printf("too small\n");
  } else {
    std::printf("scale %.6f\n", pane.GetScale());
    PrintRect("sheet", pane.GetSheetRect());
    PrintRect("printable", pane.GetPrintableRect());
    for (const PreviewLabel& cell : pane.LabelCells()) {
      const Rect& r = cell.rect;
      std::printf("label %d %d %d %d %d %d\n", cell.column, cell.row, r.top, r.left, r.bottom,
                  r.right);
    }
  }
  const bool written = !png || WritePortPNG(port, argv[5]) == noErr;
  SetPort(nullptr);
  DisposePort(port);
  if (!written) {
    std::fprintf(stderr, "%s: cannot write %s\n", kProgram, argv[5]);
    return 1;
  }
  return 0;
}
