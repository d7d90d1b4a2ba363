// The fields palette's host over the label document a DocumentHost holds: clicks insert fields
// and choose tools through the document, drops onto its page view add frames there. The
// application installs one; so does edit_page.
#pragma once
#include "tools/FieldsPaletteHost.h"

class CTesseDoc;
class DocumentHost;

class DocumentFieldsHost : public FieldsPaletteHost {
 public:
  explicit DocumentFieldsHost(DocumentHost& host) : host_(host) {}

  // A label document with its page view.
  bool HasLabelDocument() override;
  // Tracks are loaded from a playlist in the main window.
  bool MusicSourceReady() override;
  void InsertField(SInt16 item) override;
  void SetCurrTool(SInt16 tool, const UInt8* trackColumns) override;
  // Nothing unless the point lies on the page view in its window: a drop on the desktop or
  // another window adds no frame.
  void PlaceFrameInDoc(SInt16 kind, Point globalWhere, SInt16 item, SInt16 flag) override;
  void AddMusicListFrame(Point globalWhere, const UInt8* trackColumns) override;
  void SelectMainWindow() override;

 private:
  CTesseDoc* Document();
  // The point in the page view's port; false when it is not over the page view.
  bool PortPointOnPage(Point globalWhere, Point& port);

  DocumentHost& host_;
};
