// The files of one address database: its records file and, beside it, the memo file and the
// index file, named after the records file up to its last "." with ".mbl" and ".idx". Every
// place that makes, opens, renames, copies, splits or deletes a database asks here, so the
// three files always go together.
#pragma once
#include <array>
#include <string>

#include "platform/Files.h"

class BaseFileSet {
 public:
  static constexpr const char* kRecordsEnding = ".dbl";
  static constexpr const char* kMemoEnding = ".mbl";
  static constexpr const char* kIndexEnding = ".idx";

  explicit BaseFileSet(const FSSpec& records) : records_(records) {}
  // The set whose records file is `name` up to its last "." with ".dbl", in the folder of
  // `inFolderOf`: a new database, a Save As target, a new name.
  static BaseFileSet Named(const FSSpec& inFolderOf, const std::string& name);
  // A name the program opens as a database whatever its type: at least 5 characters, ending
  // in ".dbl" (bytes compared).
  static bool IsDatabaseName(const std::string& name);
  // `name` up to its last "."; the whole name without one.
  static std::string Stem(const std::string& name);
  // The name the split proposes for a database titled `title`.
  static std::string SplitTargetName(const std::string& title);

  const FSSpec& Records() const { return records_; }
  FSSpec Memo() const { return Companion(kMemoEnding); }
  FSSpec Index() const { return Companion(kIndexEnding); }
  // The file beside the records file named by its stem and `ending` (a memo, an index, the
  // work files of a pack), cut to 63 characters.
  FSSpec Companion(const char* ending) const;
  // Records, memo and index file.
  std::array<FSSpec, 3> Files() const;

  // Whether the two sets have a file in common ("Office.spl" and "Office.dbl" share their
  // memo and index files).
  bool SharesFilesWith(const BaseFileSet& other) const;
  // Whether another records file of the folder has the memo file this set would be given:
  // making this set would overwrite it.
  bool CompanionsBelongToAnother() const;

  // Deletes the records file and then the companions that exist; false when the records file
  // stays.
  bool Delete() const;
  // Gives the records and memo files the new name's stem (a name the file system refuses, an
  // empty stem, "." or ".." changes nothing); the old index, rebuilt at every open, goes. When
  // the memo file exists and cannot take its name, the records file gets its old name back.
  // noErr with *renamed the new set, else the error.
  OSErr Rename(const std::string& newName, BaseFileSet* renamed) const;

 private:
  FSSpec records_;
};
