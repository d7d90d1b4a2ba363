/*
 * Renames a database's records file and its memo file as a pair. The names are checked and the
 * memo file is looked up before anything on disk changes; then the records file is renamed first
 * and the memo file second, so that a refused memo name can be answered by undoing the first step.
 */
#include "addressbook/DatabaseRename.h"

#include "platform/MacRoman.h"

namespace {

std::string WithoutExtension(const std::string& name) {
  // Only the last dot counts: "a.b.dbl" gives "a.b", and ".dbl" gives an empty base.
  const size_t dot = name.rfind('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

}  // namespace

OSErr RenameDatabaseFiles(const FSSpec& records, const std::string& newName, FSSpec* renamed) {
  const std::string base = WithoutExtension(newName);
  // The base needs its own test: "..dbl" is neither "." nor "..", yet its base is ".".
  if (newName == "." || newName == ".." || base.empty() || base == ".") return bdNamErr;
  const std::string oldName = PToStd(records.name);
  Str255 recordsName, memoName, oldMemoName;
  StdToP(base + ".dbl", recordsName);
  StdToP(base + ".mbl", memoName);
  StdToP(WithoutExtension(oldName) + ".mbl", oldMemoName);
  FSSpec memo;
  // Uses the old base, so it must run while the memo file still has its old name. A database
  // without a memo file is renamed all the same.
  const OSErr memoFound = FSMakeFSSpec(records.vRefNum, records.parID, oldMemoName, &memo);
  if (OSErr err = FSpRename(&records, recordsName)) return err;
  FSSpec moved;
  if (OSErr err = FSMakeFSSpec(records.vRefNum, records.parID, recordsName, &moved)) return err;
  if (memoFound == noErr) {
    if (OSErr err = FSpRename(&memo, memoName)) {
      FSpRename(&moved, records.name);  // the memos stay with their records
      return err;
    }
  }
  *renamed = moved;
  return noErr;
}
