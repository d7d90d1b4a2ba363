/*
 * Prints the document's current page into a file through a print session. MakePDFDocument names
 * the job after the document and sets the destination before the loop begins the session.
 */
#include "document/DocumentPrinter.h"

#include "document/CTesseDoc.h"
#include "platform/MacRoman.h"

OSErr DocumentPrinter::MakePDFDocument(Window*, Handle, const std::filesystem::path& file) {
  PrintSession session(GetSharedPrintSpec().format);
  Str255 name;
  itsDocument->GetDescriptor(name);
  session.SetJobName(PToStd(name));
  session.SetDestinationFile(file);
  return MyDoPrintLoop(session);
}

OSErr DocumentPrinter::MyDoPrintLoop(PrintSession& session) {
  OSErr err = session.BeginDocument();
  if (err == noErr) {
    GrafPtr saved;
    GetPort(&saved);
    if (session.BeginPage()) PrintPage(1);
    SetPort(saved);
    err = session.EndPage();
  }
  // The document is ended even after an error, but the earlier error is the one returned.
  const OSErr ended = session.EndDocument();
  return err != noErr ? err : ended;
}

void DocumentPrinter::PrintPage(SInt16) {
  // The page being edited, whatever page number the loop gives.
  const SInt16 page = itsDocument->GetCurrPage(0);
  // Preparing and restoring bracket the drawing and must be given the same page.
  itsDocument->PrepareForPrint(kPrintPostScript, page);
  itsDocument->PrintPage(page);
  itsDocument->RestoreFromPrint(page);
}
