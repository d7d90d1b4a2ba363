// What the main window's source buttons and the Delete key do to the sources its browser lists:
// custom label formats made, edited and deleted, a new database made, and databases, custom
// formats and saved labels deleted, each deletion after the question ALRT 128. The window keeps
// what it shows; this class keeps what changes the files behind the list.
#pragma once
#include <string>

class CDataBrowser;
class CTesseApp;
class CTesseDoc;
class SourceListWindow;

class CSourceActions {
 public:
  // The window that lists the sources, its browser, and the application whose documents the
  // actions open and close (the label document is the application's, and changes as formats
  // are chosen).
  CSourceActions(SourceListWindow& window, CDataBrowser& browser, CTesseApp& app)
      : window_(window), browser_(browser), app_(app) {}

  // The label view's source buttons: a new custom format, the document's format edited (also
  // a format's double click: its click made the document on it), the selected custom format
  // deleted.
  void NewFormat();
  void EditDocumentFormat();
  void DeleteFormatButton();
  // A new database in source view on the databases, listed and selected.
  void NewDatabase();
  // The Delete key in the browser: the open database, the selected databases, the selected
  // custom format or the open saved label, after the question; true when deleted.
  bool DeleteSelectedSources();

 private:
  // The label document while it is the one the window shows; else null.
  CTesseDoc* ShownLabelDocument() const;
  bool DeleteOpenDatabase();
  bool DeleteDatabases();
  bool DeleteCustomFormat();
  bool DeleteSavedLabel();
  // Asks ALRT 128 "Do you really want to delete " + what; true on item 1.
  bool ConfirmDelete(const std::string& first, const std::string& what, const std::string& last);
  // The custom format of that name selected and chosen, making a document on it.
  void ChooseCustomFormat(const std::string& name);
  // The label formats listed again in the window's grouping.
  void RebuildFormats();

  SourceListWindow& window_;
  CDataBrowser& browser_;
  CTesseApp& app_;
};
