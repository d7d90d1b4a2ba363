// What the preferences file asks of a database window to save and restore its view state
// ('DLDB' records). The database window in addressbook/ implements it.
#pragma once
#include <string>

#include "platform/QuickDraw.h"

class PrefsDatabaseWindow {
 public:
  virtual ~PrefsDatabaseWindow() = default;
  // The window's title (Mac Roman), the name of its view-state record.
  virtual std::string GetTitle() = 0;
  // The window's bounds in global coordinates.
  virtual Rect GetGlobalBounds() = 0;
  // The scroll position of the record list, pane 3861 (h, v).
  virtual Point GetRecordListScroll() = 0;
  virtual void ScrollRecordListTo(Point position) = 0;
};
