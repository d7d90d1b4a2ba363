/*
 * Carries a print job from the dialogs' answers to a finished PostScript or PDF file. Both dialogs
 * go to GTK when it is in use and otherwise take the front entry of a scripted queue. A session
 * draws through a cairo surface that streams into a temporary file; EndDocument finishes the
 * surface, checks it, commits the file under its final name and only then calls the sender.
 */
#include "platform/Printing.h"

#include <cairo-pdf.h>
#include <cairo-ps.h>

#include <unistd.h>

#include "platform/FileIO.h"
#include "platform/GtkPrintDialogs.h"
#include "platform/MacRoman.h"
#include "platform/PortImpl.h"
#include "platform/PortPrivate.h"

PrintSpec& GetSharedPrintSpec() {
  static PrintSpec spec;
  return spec;
}

std::deque<PrintJobChoice>& ScriptedPrintJobs() {
  static std::deque<PrintJobChoice> answers;
  return answers;
}

PrintJobChoice RunPrintJobDialog(PrintSpec& spec) {
  if (GtkPrintDialogsInUse()) return RunGtkPrintJobDialog(spec);
  std::deque<PrintJobChoice>& answers = ScriptedPrintJobs();
  if (answers.empty()) return {};
  PrintJobChoice choice = answers.front();
  answers.pop_front();
  return choice;
}

std::deque<PageFormat>& ScriptedPageSetups() {
  static std::deque<PageFormat> answers;
  return answers;
}

bool RunPageSetupDialog(PrintSpec& spec) {
  if (GtkPrintDialogsInUse()) return RunGtkPageSetupDialog(spec);
  std::deque<PageFormat>& answers = ScriptedPageSetups();
  if (answers.empty()) return false;
  spec.format = answers.front();
  answers.pop_front();
  return true;
}

OSErr IncludePostScriptInSpoolFile(const PrintSession& session) {
  return session.IsPostScript() ? OSErr(noErr) : OSErr(paramErr);
}

namespace {

// Cairo calls this with each piece of output. The closure is the address of the session's fd_, so
// the session must outlive the surface. A failed write becomes the surface's error status, which
// EndDocument reads.
cairo_status_t WriteToFile(void* closure, const unsigned char* data, unsigned int length) {
  size_t done = 0;
  return fileio::WriteFully(*static_cast<int*>(closure), data, length, -1, &done) == noErr
             ? CAIRO_STATUS_SUCCESS
             : CAIRO_STATUS_WRITE_ERROR;
}

}  // namespace

void PrintSession::Abandon() {
  // The port goes before the descriptor is closed, because cairo can still write through fd_ while
  // its surface is being finished.
  if (port_) DisposePort(port_);
  port_ = nullptr;
  if (fd_ < 0) return;
  fileio::RemoveTemp(fd_, temp_);
  close(fd_);
  fd_ = -1;
}

OSErr PrintSession::BeginDocument() {
  if (error_ != noErr) return error_;
  const Rect& paper = format_.paper;
  // The default paper gives 582 + 30 = 612 by 761 + 31 = 792 points.
  const int width = paper.right - paper.left, height = paper.bottom - paper.top;
  if (file_.empty() || width <= 0 || height <= 0) return error_ = paramErr;
  // A title holds one line of printable characters.
  std::string title;
  for (char c : MacRomanToUtf8(jobName_))
    if (c != '\r' && c != '\n') title += c;
  OSErr made;
  fd_ = fileio::MakeTempBeside(file_, &temp_, &made);
  if (fd_ < 0) return error_ = ioErr;
  cairo_surface_t* surface;
  if (IsPostScript()) {
    surface = cairo_ps_surface_create_for_stream(WriteToFile, &fd_, width, height);
    cairo_ps_surface_dsc_comment(surface, ("%%Title: " + title).c_str());
  } else {
    surface = cairo_pdf_surface_create_for_stream(WriteToFile, &fd_, width, height);
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, title.c_str());
  }
  port_ = NewSurfacePort(surface);
  cairo_surface_destroy(surface);
  if (!port_) {
    Abandon();
    return error_ = ioErr;
  }
  // Point takes the vertical value first, hence height before width.
  port_->pageSize = Point{SInt16(height), SInt16(width)};
  return noErr;
}

GrafPtr PrintSession::BeginPage() {
  if (error_ != noErr || !port_) return nullptr;
  SetPort(port_);
  // With the default paper the top-left pixel becomes (-30, -31), which puts (0, 0) at the
  // printable area's corner.
  SetOrigin(format_.paper.left, format_.paper.top);
  return port_;
}

OSErr PrintSession::EndPage() {
  if (error_ != noErr || !port_) return error_;
  cairo_show_page(PortCairo(port_));
  return noErr;
}

OSErr PrintSession::EndDocument() {
  if (!port_) return error_ != noErr ? error_ : OSErr(paramErr);
  // Finishing flushes the last output, so the status is final only after it and must be read
  // before the port is disposed.
  cairo_surface_finish(PortSurface(port_));
  const bool written = cairo_surface_status(PortSurface(port_)) == CAIRO_STATUS_SUCCESS;
  DisposePort(port_);
  port_ = nullptr;
  if (error_ == noErr && !written) error_ = ioErr;
  if (error_ == noErr) error_ = fileio::CommitTemp(fd_, temp_, file_);
  if (error_ == noErr) {
    close(fd_);
    // With fd_ at -1, Abandon returns early and leaves the committed file alone; after a failure
    // it still removes the temporary one.
    fd_ = -1;
  }
  Abandon();
  if (error_ == noErr && send_) error_ = send_(file_);
  return error_;
}
