// label_file: the label document file from the command line.
//   label_file save SOURCE OUT.lbl   a page description or label file saved through Save As
//   label_file check FILE.lbl        opens the file; prints "ok PAGES FRAMES TEXTS", or the
//                                    alert's text and exits 1
//   label_file ps FILE.lbl OUT.ps [--page N] [--zoom NUM/DEN]
//                                    Save As PostScript of page N shown at that zoom
// Exit 2 on bad arguments.
#include <cstdio>
#include <cstring>
#include <string>

#include "Arguments.h"
#include "framework/AlertPresenter.h"
#include "platform/MacRoman.h"
#include "platform/NativeDialogs.h"
#include "support/DocumentPageModel.h"

namespace {

constexpr const char* kProgram = "label_file";

int Usage() {
  std::fprintf(stderr,
               "usage: label_file save SOURCE OUT.lbl | check FILE.lbl | ps FILE.lbl OUT.ps "
               "[--page N] [--zoom NUM/DEN]\n");
  return 2;
}

std::unique_ptr<CTesseDoc> Load(const char* path) {
  std::string error;
  std::unique_ptr<CTesseDoc> doc = testsupport::LoadDocument(path, &error);
  if (!doc) std::printf("%s\n", error.c_str());
  return doc;
}

// Save As with the dialog answering `out` after the clicks; 0, or 1 with the alert's text.
int SaveAs(CTesseDoc& doc, const char* out, std::vector<int> clicks) {
  HeadlessAlerts().shown.clear();
  HeadlessDialogs().fileDialogAnswers.push_back({std::move(clicks), {true, out}});
  doc.SetModified(true);
  doc.AskSaveAs(nullptr, false);
  if (HeadlessAlerts().shown.empty()) return 0;
  std::printf("%s\n", MacRomanToUtf8(HeadlessAlerts().shown.back().text).c_str());
  return 1;
}

int Check(const char* path) {
  if (!testsupport::IsLabelFile(path)) {
    std::printf("%s is not a label document file\n", path);
    return 1;
  }
  std::unique_ptr<CTesseDoc> doc = Load(path);
  if (!doc) return 1;
  std::printf("ok %d %d %d\n", int(doc->GetCountPage()), int(doc->GetFrames()->GetCount()),
              int(doc->GetTextBlocks()->GetCount()));
  return 0;
}

bool ParseZoom(const char* word, long* n, long* d) {
  const char* slash = std::strchr(word, '/');
  if (!slash) {
    std::fprintf(stderr, "%s: the zoom must be NUM/DEN, not \"%s\"\n", kProgram, word);
    return false;
  }
  const std::string first(word, slash);
  return ParseWhole(kProgram, "the zoom", first.c_str(), 1, 32767, n) &&
         ParseWhole(kProgram, "the zoom", slash + 1, 1, 32767, d);
}

int PostScript(int argc, char** argv) {
  long page = 0, n = 0, d = 0;
  for (int i = 4; i < argc; ++i) {
    const std::string word = argv[i];
    if (i + 1 >= argc) return Usage();
    if (word == "--page") {
      if (!ParseWhole(kProgram, "the page", argv[++i], -32768, 32767, &page)) return 2;
    } else if (word == "--zoom") {
      if (!ParseZoom(argv[++i], &n, &d)) return 2;
    } else {
      return Usage();
    }
  }
  std::unique_ptr<CTesseDoc> doc = Load(argv[2]);
  if (!doc) return 1;
  if (page) doc->GoToPage(SInt16(page));
  if (n) testsupport::ApplyZoomFraction(*doc, SInt16(n), SInt16(d));
  return SaveAs(*doc, argv[3], {2});  // item 2: PostScript
}

}  // namespace

int main(int argc, char** argv) {
  const std::string command = argc > 1 ? argv[1] : "";
  if (command == "check" && argc == 3) return Check(argv[2]);
  if (command == "save" && argc == 4) {
    std::unique_ptr<CTesseDoc> doc = Load(argv[2]);
    return doc ? SaveAs(*doc, argv[3], {}) : 1;
  }
  if (command == "ps" && argc >= 4) return PostScript(argc, argv);
  return Usage();
}
