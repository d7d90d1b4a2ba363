// Prints the label-format catalogue as the source browser sees it.
//   label_catalogue [--grouping 1|2] [--custom FILE] [--rows] [--add-copy CODE]
// By default one tab-separated line per format row in item-id order: id, category, code, then
// the row's format (width, height, top, left, vertical gap, horizontal gap, columns, rows, unit,
// reserved, corner radius, shape). --rows prints the rows as read instead, in reading order:
// resource, code, category, description, type and the nine numbers. --custom takes FILE as the
// custom-formats file; --add-copy adds catalogue format CODE to it as CODE_custom, as editing
// a catalogue format does. Texts are UTF-8; numbers %.17g. Exit 0, 1 on an error, 2 on bad
// arguments.
#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>

#include "Arguments.h"
#include "app/LabelCatalogue.h"
#include "foundation/CDBLabel.h"
#include "platform/MacRoman.h"

namespace {

constexpr const char* kProgram = "label_catalogue";

struct Options {
  long grouping = kGroupByCategory;
  const char* custom = nullptr;
  bool rows = false;
  const char* addCopy = nullptr;
};

int Usage() {
  std::cerr << "usage: label_catalogue [--grouping 1|2] [--custom FILE] [--rows] "
               "[--add-copy CODE]\n";
  return 2;
}

bool ParseOptions(int argc, char** argv, Options* o) {
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    bool hasValue = i + 1 < argc;
    if (arg == "--rows") {
      o->rows = true;
    } else if (arg == "--grouping" && hasValue) {
      if (!ParseWhole(kProgram, "the grouping", argv[++i], 1, 2, &o->grouping)) return false;
    } else if (arg == "--custom" && hasValue) {
      o->custom = argv[++i];
    } else if (arg == "--add-copy" && hasValue) {
      o->addCopy = argv[++i];
    } else {
      return false;
    }
  }
  return true;
}

std::string Text(const unsigned char* p) { return MacRomanToUtf8(PToStd(p)); }

std::string Number(double d) {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.17g", d);
  return buffer;
}

void PrintRows() {
  const char* resources[] = {"AveryA4.txt", "AveryUS.txt"};
  LabelsData().clear();
  for (const char* resource : resources) {
    size_t first = LabelsData().size();
    ReadFile(resource);
    for (size_t i = first; i < LabelsData().size(); ++i) {
      const TFormatRow& r = LabelsData()[i];
      std::cout << resource << '\t' << Text(r.code) << '\t' << Text(r.category) << '\t'
                << Text(r.description) << '\t' << Text(r.type);
      for (double d :
           {r.labelHeight, r.labelWidth, r.cornerRadius, double(r.across), double(r.down),
            r.topMargin, r.leftMargin, r.horizontalPitch, r.verticalPitch})
        std::cout << '\t' << Number(d);
      std::cout << '\n';
    }
  }
}

void PrintFormats() {
  for (SInt32 id = CountCategories() + 1; id <= CountCatalogueItems(); ++id) {
    const TFormatCategory* category = nullptr;
    const TFormatRow* row = FindFormatRow(id, &category);
    TLabel t = RowToTLabel(*row);
    std::cout << id << '\t' << Text(category->name) << '\t' << Text(row->code);
    for (double d : {t.width, t.height, t.topMargin, t.leftMargin, t.verticalGap, t.horizontalGap})
      std::cout << '\t' << Number(d);
    for (SInt16 v : {t.columns, t.rows, t.unit, t.reserved, t.cornerRadius, t.shape})
      std::cout << '\t' << v;
    std::cout << '\n';
  }
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!ParseOptions(argc, argv, &o)) return Usage();
  if (o.custom) {
    FSSpec spec;
    OSErr err = FSMakeFSSpecFromPath(o.custom, &spec);
    if (err && err != fnfErr) {
      std::cerr << kProgram << ": " << o.custom << ": not a usable file name (" << err << ")\n";
      return 1;
    }
    SetCustomFormatsFile(&spec);
  }
  if (o.rows) {
    PrintRows();
    return 0;
  }
  SetLabelsArray(CreatelabelsDatFile(UInt8(o.grouping)));
  std::string problem;
  if (AddCustom(&problem) != noErr) {
    std::cerr << kProgram << ": " << MacRomanToUtf8(problem) << "\n";
    return 1;
  }
  if (o.addCopy) {
    Str255 code;
    StdToP(Utf8ToMacRoman(o.addCopy), code);
    if (OSErr err = AddCatalogueCopy(code, &problem)) {
      std::cerr << kProgram << ": " << MacRomanToUtf8(problem) << " (" << err << ")\n";
      return 1;
    }
  }
  PrintFormats();
  return 0;
}
