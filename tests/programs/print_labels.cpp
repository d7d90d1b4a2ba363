// print_labels: prints a label document's sheets into a file through the document's print
// command, the print dialog confirmed with the file as its target.
//   print_labels SOURCE OUT.ps|OUT.pdf [--db FILE.dbl] [--from N] [--to M] [--skip P,P...]
//                [--copies N] [--dialog]
// SOURCE is a page description or a label document file; --db fills the labels from the
// database's records, --skip leaves label positions (from 1, in row order) empty, --dialog
// opens the real print dialog instead. Prints "sheets S pages P labels L seconds T", T the
// print run alone. Exit 1 when nothing was printed, 2 on bad arguments.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>

#include "Arguments.h"
#include "ProgramDatabase.h"
#include "database/ActiveBase.h"
#include "document/CPrintDoc.h"
#include "framework/AlertPresenter.h"
#include "platform/MacRoman.h"
#include "platform/WindowSystem.h"
#include "support/DocumentPageModel.h"

namespace {

constexpr const char* kProgram = "print_labels";

int Usage() {
  std::fprintf(stderr,
               "usage: print_labels SOURCE OUT.ps|OUT.pdf [--db FILE.dbl] [--from N] [--to M] "
               "[--skip P,P...] [--copies N] [--dialog]\n");
  return 2;
}

struct Options {
  std::string source, out, db, skip;
  long from = 0, to = 0, copies = 1;
  bool dialog = false;
};

bool ParseOptions(int argc, char** argv, Options* o) {
  if (argc < 3) return false;
  o->source = argv[1];
  o->out = argv[2];
  for (int i = 3; i < argc; ++i) {
    const std::string word = argv[i];
    if (word == "--dialog") {
      o->dialog = true;
      continue;
    }
    if (i + 1 >= argc) return false;
    const char* value = argv[++i];
    if (word == "--db")
      o->db = value;
    else if (word == "--skip")
      o->skip = value;
    else if (word == "--from") {
      if (!ParseWhole(kProgram, "--from", value, 0, 2147483647, &o->from)) return false;
    } else if (word == "--to") {
      if (!ParseWhole(kProgram, "--to", value, 0, 2147483647, &o->to)) return false;
    } else if (word == "--copies") {
      if (!ParseWhole(kProgram, "--copies", value, 1, 999, &o->copies)) return false;
    } else {
      return false;
    }
  }
  return true;
}

bool MaskPositions(CTesseDoc& doc, const std::string& list) {
  std::istringstream in(list);
  for (std::string word; std::getline(in, word, ',');) {
    long position = 0;
    if (!ParseWhole(kProgram, "a skipped position", word.c_str(), 1,
                    long(doc.GetNotPrintedMaskSize()), &position))
      return false;
    doc.GetNotPrintedMask()[position - 1] = 1;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!ParseOptions(argc, argv, &o)) return Usage();
  if (o.dialog) UseGtkPrintDialogs();
  std::string error;
  std::unique_ptr<CTesseDoc> doc = testsupport::LoadDocument(o.source, &error);
  if (!doc) {
    std::printf("%s\n", error.c_str());
    return 1;
  }
  if (!MaskPositions(*doc, o.skip)) return 2;
  ProgramDatabase database;
  CPrintDoc& job = doc->GetPrintDoc();
  if (!o.db.empty()) {
    if (!database.Open(o.db)) {
      std::printf("%s is not a database\n", o.db.c_str());
      return 1;
    }
    UActiveBase::sActiveBase = &database;
    job.SetRecordSource(kSourceDatabase);
  } else {
    UActiveBase::itsPreview = true;
  }
  job.SetLabelRange(SInt32(o.from), SInt32(o.to));
  if (!o.dialog) ScriptedPrintJobs().push_back({true, SInt32(o.copies), 1, kAllPages, o.out, {}});
  const auto start = std::chrono::steady_clock::now();
  const UInt8 result = doc->DoPrint();
  const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
  UActiveBase::sActiveBase = nullptr;
  UActiveBase::itsPreview = false;
  for (const AlertRequest& alert : HeadlessAlerts().shown)
    std::printf("%s\n", MacRomanToUtf8(alert.text).c_str());
  std::printf("sheets %d pages %d labels %d seconds %.3f\n", int(job.GetSheetsPrinted()),
              int(job.GetPagesPrinted()), int(job.GetLabelsPrinted()), seconds.count());
  return result == 0 && job.GetPagesPrinted() > 0 ? 0 : 1;
}
