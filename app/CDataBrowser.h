// The main window's source browser ('Vi20'): one list of the sources a label can draw on (the
// databases, the return address, the playlists) or of the label formats and saved labels it
// can start from. After a click it broadcasts its value message with the selected item's id.
#pragma once
#include "framework/Broadcaster.h"
#include "framework/DataBrowser.h"

class CDataBrowser : public DataBrowser, public Broadcaster {
 public:
  static constexpr ClassIDT class_ID = FourCC("DtBr");

  explicit CDataBrowser(LayoutStream& stream);  // the pane group, then the value message

  MessageT GetValueMessage() const { return valueMessage_; }

 private:
  MessageT valueMessage_;
};
