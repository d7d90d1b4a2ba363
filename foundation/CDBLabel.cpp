/*
 * Keeps the label formats of one file in memory as a list and puts the list back on disk when it
 * was edited. OpenLabel gets a file reference, ReadLabel fills the list through it, the editing
 * methods set itsChanged, and WriteLabel, which the destructor also runs, saves only while that
 * flag is set. itsReadResult links reading to writing: it stays an error until a read has taken in
 * the whole file, and WriteLabel refuses to replace the file until then. GetCDBLabel runs the
 * steps in the order they need.
 */
#include "foundation/CDBLabel.h"

#include <algorithm>
#include <optional>

#include "foundation/FileUtils.h"
#include "foundation/TextCompare.h"
#include "platform/Folders.h"
#include "platform/MacRoman.h"
#include "platform/Resources.h"

namespace {

constexpr SInt16 kFileNamesList = 200;
constexpr SInt16 kCustomFormatsNameItem = 4;

// The static lives inside the function, so it is built on first use and does not depend on the
// order in which other static objects are constructed.
std::optional<FSSpec>& CustomFileOverride() {
  static std::optional<FSSpec> spec;
  return spec;
}

}  // namespace

CDBLabel::~CDBLabel() {
  if (!itsRefNum) return;
  // The result is dropped here, so a caller that must know whether the save worked calls
  // WriteLabel itself before deleting the list.
  WriteLabel();
  Close();
}

void CDBLabel::Close() {
  FSClose(itsRefNum);
  itsRefNum = 0;
}

// Stores the text that Problem returns and hands the code back, so a caller can record a failure
// and return it in one statement.
OSErr CDBLabel::Fail(OSErr err, const std::string& why) {
  itsProblem = "The custom formats file \"" + PToStd(itsSpec.name) + "\" " + why + " (" +
               std::to_string(err) + ").";
  return err;
}

OSErr CDBLabel::OpenLabel(const FSSpec* spec) {
  if (!spec) return noErr;
  if (itsRefNum) Close();
  itsSpec = *spec;
  // The list does not match the new file yet. Until ReadLabel succeeds, this error keeps
  // WriteLabel from replacing the file with it.
  itsReadResult = fnfErr;
  OSErr err =
      OpenCreateFile(spec, kApplicationCreator, kCustomFormatsFileType, fsRdWrPerm, &itsRefNum);
  // Noted before the retry below reuses err: a file that opens only for reading ends with noErr
  // but stays marked as not writable.
  itsWritable = err == noErr;
  if (err) err = OpenFile(spec, fsRdPerm, &itsRefNum);
  if (err) {
    itsRefNum = 0;
    return Fail(err, "cannot be opened");
  }
  return noErr;
}

OSErr CDBLabel::ReadLabel() {
  if (!itsRefNum) return noErr;
  itsLabels.clear();
  SInt32 length = 0;
  if (OSErr err = GetEOF(itsRefNum, &length)) return itsReadResult = Fail(err, "cannot be read");
  // A length of 372 gives three records; 300 leaves a remainder of 52 and is refused. A length of
  // 0 passes this test.
  if (length % SInt32(kTLabelRecordSize))
    return itsReadResult =
               Fail(kLabelFileDamagedErr, "is damaged: its length " + std::to_string(length) +
                                              " is not a whole number of 124-byte formats");
  std::vector<uint8_t> bytes(static_cast<size_t>(length));
  SInt32 count = length;
  if (OSErr err = FSReadAt(itsRefNum, 0, &count, bytes.data()))
    return itsReadResult = Fail(err, "cannot be read");
  be::Reader r(bytes.data(), bytes.size());
  // Records are parsed into a local list that replaces itsLabels only after the last one passes,
  // so an unsound third record does not leave two formats behind.
  std::vector<TLabel> labels(bytes.size() / kTLabelRecordSize);
  for (size_t i = 0; i < labels.size(); ++i) {
    std::string why;
    if (!ReadTLabel(r, &labels[i], &why))
      return itsReadResult = Fail(kLabelFileDamagedErr, "is damaged: format " +
                                                            std::to_string(i + 1) + " is not sound: " +
                                                            why);
  }
  itsLabels = std::move(labels);
  itsProblem.clear();
  return itsReadResult = noErr;
}

OSErr CDBLabel::WriteLabel() {
  // A successful save clears itsChanged, so the destructor's call after an explicit WriteLabel
  // does nothing.
  if (!itsRefNum || !itsChanged) return noErr;
  if (itsReadResult) return itsReadResult;
  if (!itsWritable) return Fail(wrPermErr, "is read-only; the changes were not saved");
  std::vector<uint8_t> bytes;
  be::Writer w(bytes);
  for (const TLabel& label : itsLabels) WriteTLabel(w, label);
  ReplaceFile file(itsSpec);
  OSErr err = file.Open();
  SInt32 count = SInt32(bytes.size());
  // An empty list skips the write but still goes on to the commit, so deleting the last format
  // leaves an empty file.
  if (!err && count) err = FSWrite(file.refNum(), &count, bytes.data());
  const SInt16 written = file.refNum();  // stays open as the file's fork once committed
  if (!err) err = file.Commit(kApplicationCreator, kCustomFormatsFileType, true);
  if (err) return Fail(err, "cannot be written; it was left as it was");
  // The old reference is given up only after the commit worked. On a failure it stays in itsRefNum
  // and itsChanged stays set, so a later call tries again.
  Close();
  itsRefNum = written;
  itsChanged = false;
  return noErr;
}

void CDBLabel::AddLabel(SInt32 index, const TLabel& label) {
  // With three formats, index 0 becomes 1 and index 9 becomes 4, which appends; DeleteLabel and
  // ChangeLabel ignore such an index instead.
  index = std::clamp(index, SInt32(1), GetCount() + 1);
  itsLabels.insert(itsLabels.begin() + (index - 1), label);
  itsChanged = true;
}

void CDBLabel::DeleteLabel(SInt32 index) {
  if (!ValidIndex(index)) return;
  itsLabels.erase(itsLabels.begin() + (index - 1));
  itsChanged = true;
}

void CDBLabel::ChangeLabel(SInt32 index, const TLabel& label) {
  if (!ValidIndex(index)) return;
  itsLabels[size_t(index - 1)] = label;
  itsChanged = true;
}

bool CDBLabel::GetLabel(SInt32 index, TLabel* label) const {
  if (!ValidIndex(index)) return false;
  *label = itsLabels[size_t(index - 1)];
  return true;
}

SInt32 CDBLabel::FindLabel(const TLabel& label) const {
  for (SInt32 i = 1; i <= GetCount(); ++i)
    if (RelString(itsLabels[size_t(i - 1)].name, label.name, true, true) == 0) return i;
  return 0;
}

short CDBLabel::CompareLabel(SInt32 a, SInt32 b) const {
  // An index outside the list gives 0, the same answer as equal names, so a caller that must tell
  // them apart checks its indexes first.
  if (!ValidIndex(a) || !ValidIndex(b)) return 0;
  return RelString(itsLabels[size_t(a - 1)].name, itsLabels[size_t(b - 1)].name, true, true);
}

// An exchange sort: after pass i, position i holds the lowest name of those left. C, A, B becomes
// A, C, B in the first pass and A, B, C in the second. A list already in order is not marked as
// changed; formats with equal names may trade places.
void CDBLabel::SortLabel() {
  for (SInt32 i = 1; i <= GetCount(); ++i)
    for (SInt32 j = i; j <= GetCount(); ++j)
      if (CompareLabel(i, j) == 1) {
        std::swap(itsLabels[size_t(i - 1)], itsLabels[size_t(j - 1)]);
        itsChanged = true;
      }
}

OSErr CustomFormatsFileSpec(FSSpec* spec) {
  if (CustomFileOverride()) {
    *spec = *CustomFileOverride();
    return noErr;
  }
  SInt16 vRefNum;
  SInt32 dirID;
  if (OSErr err = FindApplicationFolder(&vRefNum, &dirID)) return err;
  Str255 name;
  GetIndString(name, kFileNamesList, kCustomFormatsNameItem);
  if (!name[0]) return resNotFound;
  OSErr err = FSMakeFSSpec(vRefNum, dirID, name, spec);
  // A file that does not exist yet is no failure here: the specification is filled in all the
  // same, and OpenLabel creates the file.
  return err == fnfErr ? OSErr(noErr) : err;
}

void SetCustomFormatsFile(const FSSpec* spec) {
  if (spec)
    CustomFileOverride() = *spec;
  else
    CustomFileOverride().reset();
}

// Returns a list even when a step fails, and the steps after the failed one are skipped. If
// finding the file fails, the list was never touched and its Problem is empty, so only *err tells.
CDBLabel* GetCDBLabel(OSErr* err) {
  auto* list = new CDBLabel;
  FSSpec spec;
  OSErr result = CustomFormatsFileSpec(&spec);
  if (!result) result = list->OpenLabel(&spec);
  if (!result) result = list->ReadLabel();
  if (err) *err = result;
  return list;
}
