// The dialogs' multi-line text view: the framework's text view, except that Return and Enter
// confirm the dialog it lies in (its default button, OK) instead of starting a new line.
#pragma once
#include "framework/TextEditView.h"

class CTextEditView : public TextEditView {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CTextEditView;
  explicit CTextEditView(LayoutStream& stream) : TextEditView(stream) {}

  Boolean HandleKeyPress(const EventRecord& keyEvent) override;
  // Gives the key to the dialog the view lies in, whose default button (OK) it presses.
  void RelayOK(const EventRecord& keyEvent);
};
