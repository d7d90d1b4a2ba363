// The document pane ('Mwnd'): the view inside the main window that holds the document's page
// view (and, later, its rulers and bottom bar). It carries the document's title, switches the
// palettes to its document when it becomes active, and fits the zoom again when it is resized
// while the zoom is fit.
#pragma once
#include "framework/Commander.h"
#include "framework/View.h"

class CTesseDoc;

constexpr PaneIDT kDocumentPaneID = FourCC("Mwnd");

class CTesseWnd : public View, public Commander {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CTesseWnd;
  explicit CTesseWnd(LayoutStream& stream);
  ~CTesseWnd() override;  // the palettes no longer work for its document

  void SetDocument(CTesseDoc* document) { itsDocument = document; }
  StringPtr GetDescriptor(Str255 name) const override;
  void SetDescriptor(ConstStr255Param name) override;
  void ResizeFrameBy(SInt16 dh, SInt16 dv, Boolean refresh) override;

 protected:
  void DrawSelf() override;
  void ActivateSelf() override;

 private:
  Str255 itsTitle = {0};
  CTesseDoc* itsDocument = nullptr;
};
