// What one print run keeps about the EPS files its picture frames send. A file that is no
// longer where a frame says is looked for by name in three folders only (the document's, the
// file's old one and "My Labels"), once per name and run, never over the whole file tree; a
// file not found is reported once per run; the first error while sending reaches the print
// job, which makes one of these for each run and hands it to the frames through the document.
#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "platform/Files.h"

class EPSPrintRun {
 public:
  EPSPrintRun(std::filesystem::path documentFolder, std::filesystem::path myLabelsFolder);

  // A file of the lost file's name in the document's folder, the lost file's own folder or
  // "My Labels", the first found in that order; false when none holds one.
  bool NameFileSearch(const FSSpec& lost, FSSpec* found);
  // True the first time in this run that the file of this name is reported missing.
  bool FirstReportOf(ConstStr255Param name);
  // Keeps the first error of a send; noErr changes nothing.
  void NoteSendError(OSErr err);
  OSErr GetSendError() const { return sendError_; }

 private:
  std::optional<FSSpec> Search(const FSSpec& lost) const;

  std::filesystem::path documentFolder_;
  std::filesystem::path myLabelsFolder_;
  std::map<std::string, std::optional<FSSpec>> searched_;  // by Mac Roman name
  std::set<std::string> reported_;
  OSErr sendError_ = noErr;
};
