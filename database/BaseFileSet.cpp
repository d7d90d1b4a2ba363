#include "database/BaseFileSet.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "database/BaseConfig.h"
#include "foundation/FileUtils.h"
#include "platform/MacRoman.h"

namespace {

// A file's own name holds at most 63 characters.
constexpr size_t kMaxFileName = 63;

FSSpec InFolder(const FSSpec& folderOf, const std::string& name) {
  Str255 text;
  StdToP(name, text);
  FSSpec out;
  FSMakeFSSpec(folderOf.vRefNum, folderOf.parID, text, &out);
  return out;
}

bool Exists(const FSSpec& spec) {
  FSSpec found;
  return FSMakeFSSpec(spec.vRefNum, spec.parID, spec.name, &found) == noErr;
}

}  // namespace

BaseFileSet BaseFileSet::Named(const FSSpec& inFolderOf, const std::string& name) {
  return BaseFileSet(InFolder(inFolderOf, Stem(name) + kRecordsEnding));
}

bool BaseFileSet::IsDatabaseName(const std::string& name) {
  const size_t ending = std::strlen(kRecordsEnding);
  return name.size() >= ending + 1 &&
         name.compare(name.size() - ending, ending, kRecordsEnding) == 0;
}

std::string BaseFileSet::Stem(const std::string& name) {
  const size_t dot = name.rfind('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

std::string BaseFileSet::SplitTargetName(const std::string& title) { return title + ".spl"; }

FSSpec BaseFileSet::Companion(const char* ending) const {
  const std::string suffix = ending;
  std::string stem = Stem(PToStd(records_.name));
  stem.resize(std::min(stem.size(), kMaxFileName - std::min(kMaxFileName, suffix.size())));
  return InFolder(records_, stem + suffix);
}

std::array<FSSpec, 3> BaseFileSet::Files() const { return {records_, Memo(), Index()}; }

bool BaseFileSet::SharesFilesWith(const BaseFileSet& other) const {
  for (const FSSpec& mine : Files())
    for (const FSSpec& theirs : other.Files())
      if (IsEqualFSSpec(&mine, &theirs)) return true;
  return false;
}

bool BaseFileSet::CompanionsBelongToAnother() const {
  std::vector<CatInfo> items;
  if (ListFolder(records_.vRefNum, records_.parID, &items) != noErr) return false;
  const FSSpec memo = Memo();
  for (const CatInfo& item : items) {
    if (item.isFolder || item.finderInfo.fdType != kBaseFileType) continue;
    FSSpec other;
    FSMakeFSSpec(records_.vRefNum, records_.parID, item.name, &other);
    if (IsEqualFSSpec(&other, &records_)) continue;
    const FSSpec otherMemo = BaseFileSet(other).Memo();
    if (IsEqualFSSpec(&otherMemo, &memo)) return true;
  }
  return false;
}

bool BaseFileSet::Delete() const {
  if (FSpDelete(&records_) != noErr) return false;
  for (const FSSpec& companion : {Memo(), Index()}) FSpDelete(&companion);
  return true;
}

OSErr BaseFileSet::Rename(const std::string& newName, BaseFileSet* renamed) const {
  const std::string stem = Stem(newName);
  if (newName == "." || newName == ".." || stem.empty() || stem == ".") return bdNamErr;
  const BaseFileSet target = Named(records_, newName);
  const FSSpec memo = Memo();
  const bool hasMemo = Exists(memo);
  if (OSErr err = FSpRename(&records_, target.Records().name)) return err;
  if (hasMemo) {
    if (OSErr err = FSpRename(&memo, target.Memo().name)) {
      FSSpec moved = target.Records();
      FSpRename(&moved, records_.name);  // the memos stay with their records
      return err;
    }
  }
  const FSSpec index = Index();
  FSpDelete(&index);
  *renamed = target;
  return noErr;
}
