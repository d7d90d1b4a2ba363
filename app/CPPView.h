// The main window's print-view area ('CPPV'): a view made by the label document from its print
// view layout, holding the print preview as pane 2. It passes the document, the preview
// palette's commands, keys, the record source and the label range through to the preview.
#pragma once
#include "framework/View.h"

class CTesseDoc;
class PrintPreviewPane;

class CPPView : public View {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CPPView;
  static constexpr PaneIDT kPreviewID = 2;

  explicit CPPView(LayoutStream& stream);

  // The preview (document/PrintPreviewPane.h); null before the view is finished or when the
  // layout holds none.
  PrintPreviewPane* GetPreview() const { return itsPreview; }
  void SetDoc(CTesseDoc* document);
  bool HandleTool5Command(CommandT command, void* param);
  bool FindCommandStatus(CommandT command) const;
  void setPreviewDBTarget(SInt32 source);
  // 1 own database, 2 none, 3 the music list; 2 without a preview.
  SInt32 getPreviewDBTarget() const;
  Boolean HandleKeyPress(const EventRecord& event);
  // From label in h, to label in v.
  void getFromToLaels(Point* range) const;

 protected:
  void FinishCreateSelf() override;
  // Showing the view shows the preview too.
  void ShowSelf() override;

 private:
  Pane* itsPreviewPane = nullptr;
  PrintPreviewPane* itsPreview = nullptr;
};
