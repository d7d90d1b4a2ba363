// The page caption of the bottom bar ('WPIP', pane 'bt4 '): "pg.N of M" for the current page
// and the page count. A double click opens the go-to-page dialog.
#pragma once
#include <string>

#include "framework/Pane.h"

class CTesseDoc;

constexpr PaneIDT kPageCaptionID = FourCC("bt4 ");

class CWPPopup : public Pane {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CWPPopup;
  explicit CWPPopup(LayoutStream& stream) : Pane(stream) {}

  void SetDocument(CTesseDoc* document) { itsDocument = document; }
  // Shows the page (-32000: none, shown as 0) of `count`; only while visible.
  void DrawCaption(SInt32 page, SInt32 count);
  // The document's current page and page count.
  void RefreshOfCapt();
  const std::string& GetText() const { return itsText; }

 protected:
  void DrawSelf() override { RefreshOfCapt(); }
  void ClickSelf(const MouseDownEvent& event) override;

 private:
  void DrawMySelf();

  CTesseDoc* itsDocument = nullptr;
  std::string itsText;
};
