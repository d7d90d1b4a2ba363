// The label document's PostScript output: the printer the file dialogs' Save As PostScript
// calls (foundation/FileDialogs.h), which writes the document's current page at 72 dots per
// inch into a file through a print session.
#pragma once
#include <filesystem>

#include "foundation/FileDialogs.h"
#include "platform/Printing.h"

class CTesseDoc;

class DocumentPrinter : public PostScriptPrinter {
 public:
  explicit DocumentPrinter(CTesseDoc* document) : itsDocument(document) {}

  // Page 1 of the document as PostScript into the file, in the shared print specification's
  // format; 0 or the first error.
  OSErr MakePDFDocument(Window* window, Handle pageFormat,
                        const std::filesystem::path& file) override;
  // Prints page 1 through the session; the first error.
  OSErr MyDoPrintLoop(PrintSession& session);
  // The document's current page into the current port.
  void PrintPage(SInt16 page);

 private:
  CTesseDoc* itsDocument;
};
