// preview_probe SOURCE --view WxH --scale S [--db FILE.dbl] [--click X,Y[,shift|cmd]]...
//               [--next K] [--prev K] [--png OUT.png]
// Shows the print view of a label document (a page description or a label document file) in a
// headless main window whose preview is W x H pixels, at scale S (1000: one label). With --db
// the record source is the database, else none. Prints "sheet T L B R", "printable T L B R",
// "image W H" and "label COLUMN ROW T L B R" for each position (the preview's local
// coordinates); then, in the order given, "mask BITS" after each click (one digit a position in
// row order, 1 masked) and "first N page P" or "beep" after each of K steps. --png writes the
// main window (the preview lies 3 pixels in from its corner). Exit 1 when SOURCE or the database
// cannot be read or the view has no preview, 2 on bad arguments.
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "Arguments.h"
#include "ProgramDatabase.h"
#include "app/AllClasses.h"
#include "database/ActiveBase.h"
#include "document/CPrintDoc.h"
#include "framework/Application.h"
#include "platform/QuickDraw.h"
#include "platform/Sound.h"
#include "support/DocumentPageModel.h"
#include "support/PreviewTestHost.h"

namespace {

constexpr const char* kProgram = "preview_probe";
// Pixels between the main view and the print view, on each side.
constexpr long kPrintViewMargin = 3;

int Usage() {
  std::fprintf(stderr,
               "usage: preview_probe SOURCE --view WxH --scale S [--db FILE.dbl] "
               "[--click X,Y[,shift|cmd]]... [--next K] [--prev K] [--png OUT.png]\n");
  return 2;
}

// One click or a run of steps, in the order given.
struct ProbeAction {
  enum Kind { kClick, kNext, kPrevious } kind;
  Point where{};
  UInt16 modifiers = 0;
  long count = 0;
};

struct Options {
  std::string source, db, png;
  long width = 0, height = 0, scale = 0;
  std::vector<ProbeAction> actions;
};

bool ParseView(const char* word, Options* o) {
  const char* x = std::strchr(word, 'x');
  if (!x) return false;
  const std::string width(word, x);
  return ParseWhole(kProgram, "the view width", width.c_str(), 40, 4000, &o->width) &&
         ParseWhole(kProgram, "the view height", x + 1, 40, 4000, &o->height);
}

bool ParseClick(const std::string& word, ProbeAction* a) {
  const size_t comma = word.find(',');
  if (comma == std::string::npos) return false;
  const size_t second = word.find(',', comma + 1);
  const std::string h = word.substr(0, comma);
  const std::string v = word.substr(comma + 1, second == std::string::npos ? std::string::npos
                                                                           : second - comma - 1);
  long x = 0, y = 0;
  if (!ParseWhole(kProgram, "a click's x", h.c_str(), -32768, 32767, &x) ||
      !ParseWhole(kProgram, "a click's y", v.c_str(), -32768, 32767, &y))
    return false;
  a->kind = ProbeAction::kClick;
  a->where = Point{SInt16(y), SInt16(x)};
  if (second == std::string::npos) return true;
  const std::string key = word.substr(second + 1);
  if (key == "shift") a->modifiers = shiftKey;
  if (key == "cmd") a->modifiers = cmdKey;
  return key == "shift" || key == "cmd";
}

bool ParseOptions(int argc, char** argv, Options* o) {
  if (argc < 2) return false;
  o->source = argv[1];
  for (int i = 2; i + 1 < argc; i += 2) {
    const std::string word = argv[i];
    const char* value = argv[i + 1];
    ProbeAction step{};
    if (word == "--view") {
      if (!ParseView(value, o)) return false;
    } else if (word == "--scale") {
      if (!ParseWhole(kProgram, "the scale", value, 10, 1000, &o->scale)) return false;
    } else if (word == "--db") {
      o->db = value;
    } else if (word == "--png") {
      o->png = value;
    } else if (word == "--click") {
      if (!ParseClick(value, &step)) return false;
      o->actions.push_back(step);
    } else if (word == "--next" || word == "--prev") {
      step.kind = word == "--next" ? ProbeAction::kNext : ProbeAction::kPrevious;
      if (!ParseWhole(kProgram, "the steps", value, 0, 100000, &step.count)) return false;
      o->actions.push_back(step);
    } else {
      return false;
    }
  }
  return argc % 2 == 0 && o->width > 0 && o->scale > 0;
}

void PrintRect(const char* what, const Rect& r) {
  std::printf("%s %d %d %d %d\n", what, r.top, r.left, r.bottom, r.right);
}

void PrintMask(const CTesseDoc& doc) {
  std::string bits;
  for (size_t i = 0; i < doc.GetNotPrintedMaskSize(); ++i)
    bits += doc.GetNotPrintedMask()[i] ? '1' : '0';
  std::printf("mask %s\n", bits.c_str());
}

void PrintSheet(CDPrintPreview& preview, const CTesseDoc& doc) {
  PrintRect("sheet", preview.GetSheetRect());
  PrintRect("printable", preview.GetPrintableRect());
  const SDimension32 image = preview.GetImageSize();
  std::printf("image %d %d\n", int(image.width), int(image.height));
  const TDocState& state = doc.GetState();
  for (SInt16 row = 0; row < state.rows; ++row)
    for (SInt16 column = 0; column < state.columns; ++column) {
      Rect r;
      preview.OffsetLabelRect(&r, column, row);
      std::printf("label %d %d %d %d %d %d\n", column, row, r.top, r.left, r.bottom, r.right);
    }
}

void Step(CDPrintPreview& preview, CommandT command) {
  const long beeps = SysBeepCount();
  preview.HandleTool5Command(command, nullptr);
  if (SysBeepCount() != beeps)
    std::printf("beep\n");
  else
    std::printf("first %d page %d\n", int(preview.GetFirstRecord()), preview.GetCurrentPage());
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!ParseOptions(argc, argv, &o)) return Usage();
  RegisterAllClasses();
  Application app;
  Commander::SwitchTarget(&app);
  testsupport::PreviewTestHost host(app, SInt16(o.width + 2 * kPrintViewMargin),
                                    SInt16(o.height + 2 * kPrintViewMargin));
  ProgramDatabase database;
  if (!o.db.empty()) {
    if (!database.Open(o.db)) {
      std::fprintf(stderr, "%s: %s is not a database\n", kProgram, o.db.c_str());
      return 1;
    }
    UActiveBase::sActiveBase = &database;
  }
  std::string error;
  std::unique_ptr<CTesseDoc> doc = testsupport::LoadDocument(o.source, &error, &host);
  CDPrintPreview* preview = doc ? doc->GetPrintPreview() : nullptr;
  if (!preview) {
    std::fprintf(stderr, "%s: %s\n", kProgram, doc ? "the view has no preview" : error.c_str());
    return 1;
  }
  host.GetWindow()->Show();
  doc->PrintPreview();
  preview->setPreviewDBTarget(o.db.empty() ? kSourceNone : kSourceDatabase);
  SInt32 scale = SInt32(o.scale);
  preview->HandleTool5Command(kPreviewScale, &scale);
  PrintSheet(*preview, *doc);
  for (const ProbeAction& a : o.actions) {
    if (a.kind == ProbeAction::kClick) {
      preview->ClickLabel(a.where, a.modifiers);
      PrintMask(*doc);
    }
    for (long i = 0; i < a.count; ++i)
      Step(*preview, a.kind == ProbeAction::kNext ? kPreviewNext : kPreviewPrevious);
  }
  int status = 0;
  if (!o.png.empty()) {
    preview->Refresh();
    host.GetWindow()->UpdatePort();
    if (WritePortPNG(host.GetWindow()->GetWindowPort(), o.png.c_str()) != noErr) {
      std::fprintf(stderr, "%s: cannot write %s\n", kProgram, o.png.c_str());
      status = 1;
    }
  }
  doc.reset();
  UActiveBase::sActiveBase = nullptr;
  return status;
}
