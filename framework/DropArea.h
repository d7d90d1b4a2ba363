// A window that takes files dragged onto it from other programs: the window system asks it
// whether it takes the files, has it show and hide that it would, and hands it each file
// dropped on it.
#pragma once
#include <string>
#include <vector>

#include "platform/Files.h"

class DropArea {
 public:
  virtual ~DropArea() = default;

  // Whether the file is one the area takes.
  virtual bool ItemIsAcceptable(const FSSpec& file) = 0;
  // A file dropped that the area takes.
  virtual void ReceiveDragItem(const FSSpec& file) = 0;
  // The files hover over the area, and leave it (or are dropped).
  virtual void HiliteDropArea() {}
  virtual void UnhiliteDropArea() {}

  // The window system's report: files entering the window (true: some file is acceptable, and
  // the area shows it), leaving it, and dropped on it (each acceptable file is received).
  bool FilesEntered(const std::vector<std::string>& paths);
  void FilesLeft();
  void FilesDropped(const std::vector<std::string>& paths);

 private:
  bool hilited_ = false;
};
