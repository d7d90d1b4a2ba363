#include "support/StandInBaseDocument.h"

#include "database/BaseFileSet.h"
#include "platform/Folders.h"
#include "platform/MacRoman.h"

namespace testsupport {

namespace {

// A new records file in "Databases", named after the first free number.
bool MakeNewRecordsFile(FSSpec* spec) {
  SInt16 vRefNum = 0;
  SInt32 dirID = 0;
  if (FindApplicationFolder(&vRefNum, &dirID) != noErr) return false;
  for (int n = 1; n < 100; ++n) {
    Str255 name;
    StdToP(":Databases:New Database " + std::to_string(n) + ".dbl", name);
    const OSErr err = FSMakeFSSpec(vRefNum, dirID, name, spec);
    if (err == fnfErr) return FSpCreate(spec, FourCC("DU_2"), FourCC("MVdb"), 0) == noErr;
    if (err != noErr) return false;
  }
  return false;
}

}  // namespace

StandInBaseDocument::StandInBaseDocument(const FSSpec& records) : records_(records) {
  open = this;
  log.push_back("open " + PToStd(records.name));
}

StandInBaseDocument::~StandInBaseDocument() {
  if (open == this) open = nullptr;
}

bool StandInBaseDocument::AttemptClose() {
  log.push_back(refuseClose ? "close refused" : "close");
  if (refuseClose) return false;
  delete this;
  return true;
}

std::string StandInBaseDocument::GetTitle() {
  std::string name = PToStd(records_.name);
  if (name.size() > 4 && name.compare(name.size() - 4, 4, ".dbl") == 0) name.resize(name.size() - 4);
  return name;
}

short StandInBaseDocument::ImportAddressBook() {
  log.push_back(cancelImport ? "import cancelled" : "import");
  return cancelImport ? 1 : 0;
}

bool StandInBaseDocument::RenameFiles(const std::string& newName, OSErr* renameErr) {
  log.push_back("rename " + newName);
  BaseFileSet renamed(records_);
  *renameErr = BaseFileSet(records_).Rename(newName, &renamed);
  records_ = renamed.Records();
  return true;
}

void StandInBaseDocument::Install() {
  AppBaseDocument::sStarter = [](DocumentHost&, const FSSpec* file, bool) -> AppBaseDocument* {
    FSSpec spec;
    if (file) {
      spec = *file;
    } else if (!MakeNewRecordsFile(&spec)) {
      return nullptr;
    }
    return new StandInBaseDocument(spec);
  };
}

}  // namespace testsupport
