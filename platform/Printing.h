// Printing: the page format and a print session whose destination is a PostScript file, drawn
// through a cairo PostScript surface. The print port's (0, 0) is the top-left of the paper's
// printable area, one point a unit.
#pragma once
#include <filesystem>
#include <string>

#include "platform/MacTypes.h"
#include "platform/QuickDraw.h"

// The paper and its printable page in points, relative to the page's top-left. The default is
// US Letter.
struct PageFormat {
  Rect paper{-31, -30, 761, 582};
  Rect page{0, 0, 730, 552};
};

// The application's one print specification.
struct PrintSpec {
  PageFormat format;
};
PrintSpec& GetSharedPrintSpec();

// One print job into a PostScript file: BeginDocument, then BeginPage and EndPage per page,
// then EndDocument. The first error stays the session's error; later calls do nothing.
class PrintSession {
 public:
  explicit PrintSession(const PageFormat& format) : format_(format) {}
  ~PrintSession();  // an unfinished job is abandoned
  PrintSession(const PrintSession&) = delete;
  PrintSession& operator=(const PrintSession&) = delete;

  // The job's name, Mac Roman; PostScript output gives it as the document's title.
  void SetJobName(const std::string& name) { jobName_ = name; }
  void SetDestinationFile(const std::filesystem::path& file) { file_ = file; }
  OSErr BeginDocument();
  // The page's port, made current; null after an error.
  GrafPtr BeginPage();
  OSErr EndPage();
  // Completes the file; ioErr when it could not be written whole.
  OSErr EndDocument();
  OSErr Error() const { return error_; }

 private:
  PageFormat format_;
  std::string jobName_;
  std::filesystem::path file_;
  GrafPtr port_ = nullptr;
  OSErr error_ = noErr;
};
