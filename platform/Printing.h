// Printing: the page format, the print-job dialog and a print session whose destination is a
// PostScript or PDF file, drawn through a cairo surface. The print port's (0, 0) is the
// top-left of the paper's printable area, one point a unit.
#pragma once
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/MacTypes.h"
#include "platform/QuickDraw.h"

// The paper and its printable page in points, relative to the page's top-left. The default is
// US Letter.
struct PageFormat {
  Rect paper{-31, -30, 761, 582};
  Rect page{0, 0, 730, 552};
};

// GTK's names of the two papers label sheets are made for.
inline constexpr const char* kLetterPaper = "na_letter";
inline constexpr const char* kA4Paper = "iso_a4";
// A standard paper by GTK's name, with the margins GTK gives it.
PageFormat StandardPageFormat(const std::string& name);

// The application's one print specification.
struct PrintSpec {
  PageFormat format;
};
PrintSpec& GetSharedPrintSpec();

// What the print-job dialog answers: the copies, the page range (kAllPages as the last page for
// all) and the file the job goes to.
constexpr SInt32 kAllPages = INT32_MAX;
struct PrintJobChoice {
  bool confirmed = false;
  SInt32 copies = 1;
  SInt32 firstPage = 1;
  SInt32 lastPage = kAllPages;
  std::filesystem::path file;
  // For a printer: sends the finished file to it; empty for a file target.
  std::function<OSErr(const std::filesystem::path&)> send;
};
// The print-job dialog on the specification. Headless, the scripted answers are taken in
// turn, a cancel when none is left.
PrintJobChoice RunPrintJobDialog(PrintSpec& spec);
std::deque<PrintJobChoice>& ScriptedPrintJobs();
// The page-setup dialog on the specification; true when it was confirmed. Headless, the
// scripted formats are taken in turn, a cancel when none is left.
bool RunPageSetupDialog(PrintSpec& spec);
std::deque<PageFormat>& ScriptedPageSetups();
// From now on both dialogs are GTK's (a display is needed); false when GTK cannot start.
bool UseGtkPrintDialogs();

// One print job into a PostScript file: BeginDocument, then BeginPage and EndPage per page,
// then EndDocument. The first error stays the session's error; later calls do nothing. The job
// is written beside the destination and takes its name only when EndDocument completes it, so
// an abandoned job leaves no file and a file of that name stays as it was.
class PrintSession {
 public:
  explicit PrintSession(const PageFormat& format) : format_(format) {}
  ~PrintSession() { Abandon(); }
  PrintSession(const PrintSession&) = delete;
  PrintSession& operator=(const PrintSession&) = delete;

  // The job's name, Mac Roman; PostScript output gives it as the document's title.
  void SetJobName(const std::string& name) { jobName_ = name; }
  void SetDestinationFile(const std::filesystem::path& file) { file_ = file; }
  // The file takes PDF rather than PostScript.
  void SetPDF(bool on) { pdf_ = on; }
  // Called with the file once it is complete; its error becomes the session's.
  void SetSender(std::function<OSErr(const std::filesystem::path&)> send) { send_ = send; }
  OSErr BeginDocument();
  // The page's port, made current; null after an error.
  GrafPtr BeginPage();
  OSErr EndPage();
  // Completes the file; ioErr when it could not be written whole.
  OSErr EndDocument();
  // Drops an unfinished job and its part-written file.
  void Abandon();
  OSErr Error() const { return error_; }
  bool IsOpen() const { return port_ != nullptr; }
  bool IsPostScript() const { return !pdf_; }

 private:
  PageFormat format_;
  std::string jobName_;
  std::filesystem::path file_;
  bool pdf_ = false;
  std::function<OSErr(const std::filesystem::path&)> send_;
  GrafPtr port_ = nullptr;
  int fd_ = -1;  // the part-written file while the job is open
  std::filesystem::path temp_;
  OSErr error_ = noErr;
};

// noErr when the session's pages are PostScript, which may carry PostScript of their own.
OSErr IncludePostScriptInSpoolFile(const PrintSession& session);
