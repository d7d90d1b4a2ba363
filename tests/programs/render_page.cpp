// render_page SOURCE OUT.png [--page N] [--zoom NUM/DEN | --fit WxH] [--info]: builds a label
// document from a page description (tests/support/PageDescription.h, with its format and
// defaults lines) or opens a label document file, shows page N at the zoom (or fitted into a
// page view of W x H pixels) and draws the page view's whole image, the working area at the zoom, into OUT.png. With --info it
// prints "working W H", "page T L B R" (page slot 1), "zoom MODE NUM DEN", "image W H" and
// "deadzone T L B R".
#include <cstdio>
#include <cstring>
#include <string>

#include "Arguments.h"
#include "platform/QuickDraw.h"
#include "support/DocumentPageModel.h"

namespace {

constexpr const char* kProgram = "render_page";

struct Options {
  const char* source = nullptr;
  const char* out = nullptr;
  long page = 0;
  long numerator = 0, denominator = 0;
  long fitWidth = 0, fitHeight = 0;
  bool info = false;
};

bool SplitPair(const char* word, char separator, const char* what, long high, long* a, long* b) {
  const char* mark = std::strchr(word, separator);
  if (!mark) {
    std::fprintf(stderr, "%s: %s must be two numbers joined by '%c', not \"%s\"\n", kProgram, what,
                 separator, word);
    return false;
  }
  const std::string first(word, mark);
  return ParseWhole(kProgram, what, first.c_str(), 1, high, a) &&
         ParseWhole(kProgram, what, mark + 1, 1, high, b);
}

bool ParseOptions(int argc, char** argv, Options* o) {
  if (argc < 3) return false;
  o->source = argv[1];
  o->out = argv[2];
  for (int i = 3; i < argc; ++i) {
    const std::string word = argv[i];
    const bool hasValue = i + 1 < argc;
    if (word == "--info") {
      o->info = true;
    } else if (word == "--page" && hasValue) {
      if (!ParseWhole(kProgram, "the page", argv[++i], -32768, 32767, &o->page)) return false;
    } else if (word == "--zoom" && hasValue) {
      if (!SplitPair(argv[++i], '/', "the zoom", 32767, &o->numerator, &o->denominator))
        return false;
    } else if (word == "--fit" && hasValue) {
      if (!SplitPair(argv[++i], 'x', "the view", 32767, &o->fitWidth, &o->fitHeight)) return false;
    } else {
      return false;
    }
  }
  return !(o->numerator && o->fitWidth);
}

void PrintInfo(CTesseDoc& doc) {
  const TDocState& s = doc.GetState();
  SInt16 mode, n, d;
  doc.GetCurrentZoom(mode, n, d);
  const Rect& p = s.pageSlot[0];
  const Rect& z = s.deadZone;
  std::printf("working %d %d\n", s.workingWidth, s.workingHeight);
  std::printf("page %d %d %d %d\n", p.top, p.left, p.bottom, p.right);
  std::printf("zoom %d %d %d\n", mode, n, d);
  std::printf("image %d %d\n", doc.ScaleHor(s.workingWidth) + 1,
              doc.ScaleVert(s.workingHeight) + 1);
  std::printf("deadzone %d %d %d %d\n", z.top, z.left, z.bottom, z.right);
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!ParseOptions(argc, argv, &o)) {
    std::fprintf(stderr,
                 "usage: render_page SOURCE OUT.png [--page N] [--zoom NUM/DEN | --fit WxH] "
                 "[--info]\n");
    return 2;
  }
  // Frames record their outlines in the current port: one is current from the start, as a
  // window's is in the program.
  GrafPtr scratch = NewImagePort(1, 1);
  SetPort(scratch);
  std::string error;
  std::unique_ptr<CTesseDoc> doc = testsupport::LoadDocument(o.source, &error);
  if (!doc) {
    std::fprintf(stderr, "render_page: %s\n", error.c_str());
    return 1;
  }
  if (o.page) doc->GoToPage(SInt16(o.page));
  if (o.fitWidth) {
    doc->SetDetachedViewFrame(Rect{0, 0, SInt16(o.fitHeight), SInt16(o.fitWidth)});
    doc->SetViewScaleMode(kZoomFit, false);
  } else if (o.numerator) {
    testsupport::ApplyZoomFraction(*doc, SInt16(o.numerator), SInt16(o.denominator));
  }
  const TDocState& s = doc->GetState();
  GrafPtr port = NewImagePort(SInt16(doc->ScaleHor(s.workingWidth) + 1),
                              SInt16(doc->ScaleVert(s.workingHeight) + 1));
  if (!port) {
    std::fprintf(stderr, "render_page: no room for the image\n");
    return 1;
  }
  SetPort(port);
  Rect whole{0, 0, SInt16(doc->ScaleVert(s.workingHeight) + 1),
             SInt16(doc->ScaleHor(s.workingWidth) + 1)};
  EraseRect(&whole);
  doc->DrawPage();
  const bool written = WritePortPNG(port, o.out) == noErr;
  SetPort(nullptr);
  DisposePort(port);
  DisposePort(scratch);
  if (!written) {
    std::fprintf(stderr, "render_page: cannot write %s\n", o.out);
    return 1;
  }
  if (o.info) PrintInfo(*doc);
  return 0;
}
