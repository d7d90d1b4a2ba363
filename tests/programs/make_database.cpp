// make_database: an address database from tab-separated records.
//   make_database OUT.dbl < RECORDS.tsv
// The first line names the field ids of the columns; each further line is one record (UTF-8).
// The records are sorted by last name, then first name.
// Prints "records N". Exit 1 when the database cannot be made, 2 on bad arguments or input.
#include <cstdio>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "Arguments.h"
#include "database/BaseConfig.h"
#include "database/FieldCatalogue.h"
#include "database/QWBase.h"
#include "platform/MacRoman.h"

namespace {

constexpr const char* kProgram = "make_database";

std::vector<std::string> SplitTabs(const std::string& line) {
  std::vector<std::string> cells;
  std::istringstream in(line);
  for (std::string cell; std::getline(in, cell, '\t');) cells.push_back(cell);
  return cells;
}

bool ReadFieldIds(std::vector<SInt32>* ids) {
  std::string line;
  if (!std::getline(std::cin, line)) return false;
  for (const std::string& cell : SplitTabs(line)) {
    long id = 0;
    if (!ParseWhole(kProgram, "a field id", cell.c_str(), 1, 255, &id)) return false;
    ids->push_back(SInt32(id));
  }
  return !ids->empty();
}

void AppendRecord(CQWBase& base, const std::vector<SInt32>& ids, const std::string& line) {
  const std::vector<std::string> cells = SplitTabs(line);
  base.Read(-1, -1, false, false);
  for (size_t c = 0; c < ids.size() && c < cells.size(); ++c) {
    Str255 text;
    StdToP(Utf8ToMacRoman(cells[c]).substr(0, 255), text);
    base.Current().SetField(ids[c], text);
  }
  base.Update(false, false);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_database OUT.dbl < RECORDS.tsv\n");
    return 2;
  }
  std::vector<SInt32> ids;
  if (!ReadFieldIds(&ids)) {
    std::fprintf(stderr, "%s: the first line must name the field ids\n", kProgram);
    return 2;
  }
  FSSpec spec;
  FSMakeFSSpecFromPath(argv[1], &spec);
  CQWBase base;
  if (base.New(spec) != noErr) {
    std::fprintf(stderr, "%s: cannot make %s\n", kProgram, argv[1]);
    return 1;
  }
  TBaseData cfg = NewBaseCfg();
  cfg.sort.fields = {kFieldLastName, kFieldFirstName, -1};
  SaveBaseCfg(base.GetRefNum(), cfg);
  base.SetFirstPosition(kBaseCfgAreaSize);
  base.SetSortField(cfg.sort);
  long count = 0;
  base.BeginAppends();
  for (std::string line; std::getline(std::cin, line); ++count) AppendRecord(base, ids, line);
  const OSErr appended = base.EndAppends();
  base.BasePrefix(0, cfg.prefix);
  SaveBaseCfg(base.GetRefNum(), cfg);
  base.Close(true, false);
  if (appended != noErr) {
    std::fprintf(stderr, "%s: %s could not be written whole\n", kProgram, argv[1]);
    return 1;
  }
  std::printf("records %ld\n", count);
  return 0;
}
