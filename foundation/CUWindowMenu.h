// The Window menu (MENU 136) and the table of the documents it lists, at most ten. Nothing in
// the program lists documents there: the table stays empty and the menu keeps its fixed items,
// so the answers are those of an empty table (no document listed, nothing found), which the
// create and open commands rely on.
#pragma once
#include "platform/Files.h"

// What the Window menu asks of a document it lists.
class WindowMenuDocument {
 public:
  virtual bool GetFileSpec(FSSpec* spec) const = 0;  // false without a file
  virtual void ShowAndSelect() = 0;  // show, activate and bring its window to the front

 protected:
  ~WindowMenuDocument() = default;
};

class CUWindowMenu {
 public:
  static constexpr SInt16 kMaxDocuments = 10;
  struct TDocEntry {
    UInt8 key = 0;
    SInt32 value = 0;
    WindowMenuDocument* document = nullptr;
    SInt16 notMoved = 0;
  };

  // Takes the Window menu from the bar (loads it when it is not there), clears the table and
  // keeps the menu's item count as the number of fixed items; returns that count.
  static SInt16 InitMenuItem();
  // Items beyond the fixed ones; -1 minus the fixed count when the menu is not in the bar.
  static SInt16 CountMenuItem();
  // Room for another listed document: CountMenuItem() from 0 to 9.
  static Boolean TestMenuItem();
  // The index (0 to 9) of the first listed document whose file is `spec`, brought to the
  // front; -1 when none.
  static SInt16 FindDocByFile(const FSSpec* spec);
  // Listed documents whose not-moved flag is 0.
  static SInt16 GetCountNotMoveWindow();

  static SInt16 itsMenuID;
  static SInt16 itsOffsetMenuItem;
  static TDocEntry itsDoc[kMaxDocuments];
};
