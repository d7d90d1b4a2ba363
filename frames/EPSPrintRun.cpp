#include "frames/EPSPrintRun.h"

#include <utility>

#include "platform/MacRoman.h"

namespace fs = std::filesystem;

EPSPrintRun::EPSPrintRun(fs::path documentFolder, fs::path myLabelsFolder)
    : documentFolder_(std::move(documentFolder)), myLabelsFolder_(std::move(myLabelsFolder)) {}

bool EPSPrintRun::NameFileSearch(const FSSpec& lost, FSSpec* found) {
  const std::string name = PToStd(lost.name);
  auto known = searched_.find(name);
  if (known == searched_.end()) known = searched_.emplace(name, Search(lost)).first;
  if (!known->second) return false;
  *found = *known->second;
  return true;
}

std::optional<FSSpec> EPSPrintRun::Search(const FSSpec& lost) const {
  // The name comes from a document: it must name a file inside the folder, nothing else.
  const std::string name = MacRomanToUtf8(PToStd(lost.name));
  if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos)
    return std::nullopt;
  fs::path oldFolder;
  if (PathForFolderID(lost.parID, &oldFolder) != noErr) oldFolder.clear();
  for (const fs::path& folder : {documentFolder_, oldFolder, myLabelsFolder_}) {
    if (folder.empty()) continue;
    std::error_code ec;
    FSSpec spec;
    if (fs::is_regular_file(folder / name, ec) &&
        FSMakeFSSpecFromPath(folder / name, &spec) == noErr)
      return spec;
  }
  return std::nullopt;
}

bool EPSPrintRun::FirstReportOf(ConstStr255Param name) {
  return reported_.insert(PToStd(name)).second;
}

void EPSPrintRun::NoteSendError(OSErr err) {
  if (sendError_ == noErr) sendError_ = err;
}
