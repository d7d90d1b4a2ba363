// The view state of a label document and of a database window in the preferences file: one
// shared 140-byte record that every read and write goes through, so bytes a kind does not use
// carry over between records of either kind. No instances.
#pragma once
#include "document/TPrefGlobal.h"

class CTesseDoc;
class PrefsDatabaseWindow;

class CPref {
 public:
  CPref() = delete;

  // Stores the document's page, zoom, page view byte, scroll position, ruler zeros and rulers
  // shown under its pane's title ('LABL'); nothing for a document without a pane. 0, or the
  // preferences file's error.
  static OSErr WritePref(CTesseDoc* document);
  // Restores them; 1 when none is stored (the caller loads the first page). A stored zoom
  // outside the document's zoom limits is ignored and the page opens at fit.
  static OSErr ReadPref(CTesseDoc* document);
  // The database window's record-list scroll position and global bounds ('DLDB').
  static OSErr WriteQWPref(PrefsDatabaseWindow* window);
  // Scrolls its record list to the stored position; 1 when none is stored.
  static OSErr ReadQWPref(PrefsDatabaseWindow* window);

  static const TPrefGlobal& GetShared() { return itsPref; }

 private:
  static TPrefGlobal itsPref;
};
