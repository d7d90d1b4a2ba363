// page_model DESCRIPTION [--cycles N]: builds the pages and frames of a description file (see
// tests/support/PageDescription.h) as the document does, parks and loads every page N times
// (default 3), and prints one line per frame: "frame PAGE ORDER KIND V H HEIGHT WIDTH ANGLE",
// the pages in order, then the pasteboard as page 0.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "support/FakeLabelDocument.h"
#include "support/PageDescription.h"

int main(int argc, char** argv) {
  if (argc != 2 && !(argc == 4 && std::string(argv[2]) == "--cycles")) {
    std::fprintf(stderr, "usage: page_model DESCRIPTION [--cycles N]\n");
    return 2;
  }
  const int cycles = argc == 4 ? std::atoi(argv[3]) : 3;
  std::ifstream file(argv[1]);
  if (!file) {
    std::fprintf(stderr, "page_model: cannot read %s\n", argv[1]);
    return 1;
  }
  std::stringstream text;
  text << file.rdbuf();

  testsupport::FakeLabelDocument document;
  if (!document.frameDoc.swap.IsActive()) {
    std::fprintf(stderr, "page_model: no swap file\n");
    return 1;
  }
  std::string error;
  if (!testsupport::BuildPageModel(text.str(), document, &error)) {
    std::fprintf(stderr, "page_model: %s\n", error.c_str());
    return 1;
  }
  for (int cycle = 0; cycle < cycles; ++cycle)
    for (SInt32 i = 0; i < document.pages.GetCount(); ++i) {
      TPageAtr page;
      document.pages.GetPageStruct(i, page);
      document.ShowPage(page.pageNumber);
    }
  for (const std::string& line : testsupport::DescribeFrames(document))
    std::printf("%s\n", line.c_str());
  return 0;
}
