/*
 * Filters files dragged in by turning each path into an FSSpec and asking ItemIsAcceptable; paths
 * that fail to convert are skipped. The hilited_ flag keeps the highlight calls paired, however
 * often entering or leaving is reported.
 */
#include "framework/DropArea.h"

namespace {

bool SpecOfPath(const std::string& path, FSSpec* spec) {
  return FSMakeFSSpecFromPath(path, spec) == noErr;
}

}  // namespace

bool DropArea::FilesEntered(const std::vector<std::string>& paths) {
  bool acceptable = false;
  for (const std::string& path : paths) {
    FSSpec spec;
    if (SpecOfPath(path, &spec) && ItemIsAcceptable(spec)) acceptable = true;
  }
  if (acceptable && !hilited_) {
    hilited_ = true;
    HiliteDropArea();
  }
  return acceptable;
}

void DropArea::FilesLeft() {
  if (!hilited_) return;
  hilited_ = false;
  UnhiliteDropArea();
}

void DropArea::FilesDropped(const std::vector<std::string>& paths) {
  // The highlight goes before the first file is received.
  FilesLeft();
  for (const std::string& path : paths) {
    FSSpec spec;
    if (SpecOfPath(path, &spec) && ItemIsAcceptable(spec)) ReceiveDragItem(spec);
  }
}
