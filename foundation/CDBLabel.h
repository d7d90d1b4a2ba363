// The user's custom label formats: the custom-formats file (type 'MVLb') read whole into a list
// of TLabel records, indexes from 1. The file has no header: count x 124 bytes. A list that was
// not read whole (a damaged file, a read error) is never written back, so a fault cannot wipe
// the formats the file still holds; writing replaces the file only once the new one is complete.
#pragma once
#include <string>
#include <vector>

#include "foundation/TLabel.h"
#include "platform/Files.h"

constexpr OSType kCustomFormatsFileType = FourCC("MVLb");
constexpr OSType kApplicationCreator = FourCC("DU_2");
// A custom-formats file whose length or records no writer of ours makes.
constexpr OSErr kLabelFileDamagedErr = -1320;

class CDBLabel {
 public:
  CDBLabel() = default;
  // Writes the list back when it changed, and closes the file.
  ~CDBLabel();
  CDBLabel(const CDBLabel&) = delete;
  CDBLabel& operator=(const CDBLabel&) = delete;

  // Opens the file for reading and writing (created when missing), else read-only; a null
  // specification opens nothing and returns 0.
  OSErr OpenLabel(const FSSpec* spec);
  // Takes the whole file into the list; a damaged file (length not a multiple of 124, or an
  // unsound record) leaves the list empty and returns kLabelFileDamagedErr.
  OSErr ReadLabel();
  // Writes count x 124 bytes in place of the file when the list changed; wrPermErr for a file
  // opened read-only, the read's error for a list not read whole.
  OSErr WriteLabel();

  void AddLabel(SInt32 index, const TLabel& label);  // inserts before `index` (count + 1: appends)
  void DeleteLabel(SInt32 index);
  void ChangeLabel(SInt32 index, const TLabel& label);
  bool GetLabel(SInt32 index, TLabel* label) const;
  // The first index whose name equals the format's (text comparison), 0 when none.
  SInt32 FindLabel(const TLabel& label) const;
  short CompareLabel(SInt32 a, SInt32 b) const;
  void SortLabel();  // ascending name order

  SInt32 GetCount() const { return SInt32(itsLabels.size()); }
  bool IsChanged() const { return itsChanged; }
  // Forgets the changes, so that the list is not written back.
  void DiscardChanges() { itsChanged = false; }
  // Whether the file was opened for writing.
  bool IsWritable() const { return itsWritable; }
  // Why the last open, read or write failed, naming the file; empty when none did.
  const std::string& Problem() const { return itsProblem; }

 private:
  bool ValidIndex(SInt32 index) const { return index >= 1 && index <= GetCount(); }
  OSErr Fail(OSErr err, const std::string& why);
  void Close();

  std::vector<TLabel> itsLabels;
  Boolean itsChanged = false;
  SInt16 itsRefNum = 0;
  FSSpec itsSpec;
  bool itsWritable = false;
  OSErr itsReadResult = fnfErr;  // noErr once the whole file is in the list
  std::string itsProblem;
};

// The custom-formats file: item 4 of string list 200 in the application's folder, unless a
// file was set in its place (the catalogue tool's --custom).
OSErr CustomFormatsFileSpec(FSSpec* spec);
void SetCustomFormatsFile(const FSSpec* spec);  // null: back to the application's folder
// A new list with the custom-formats file opened (created when missing) and read; the caller
// deletes it, which writes the file back when it changed. *err is the open's or read's result.
CDBLabel* GetCDBLabel(OSErr* err = nullptr);
