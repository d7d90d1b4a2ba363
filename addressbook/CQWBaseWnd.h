// The database view: the view built from layout 7002 inside the main window's view 'Vie1' that
// holds the record list, the counters, the field editors and the rest of the database window's
// panes. It has no title of its own, only a descriptor. Coming to the front it gives the
// palettes and the field menus to its document; left, it has the edited record stored. The
// record list's splitter scroller widens the panes left of it through it (SplitterHost).
#pragma once
#include "foundation/SplitterHost.h"
#include "framework/Commander.h"
#include "framework/View.h"

class QWBaseWindowDocument;

class CQWBaseWnd : public View, public Commander, public SplitterHost {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CQWBaseWnd;
  // The pane refreshed after the view's bounds changed.
  static constexpr PaneIDT kRefreshedPane = 3861;
  // The database bar; the 'SHOW' lists of the palette panes it disables and enables.
  static constexpr SInt32 kDatabasePalette = 1;
  static constexpr SInt16 kShowDisabledA = 130, kShowDisabledB = 132, kShowEnabled = 129;

  // Starts hidden and without a document.
  explicit CQWBaseWnd(LayoutStream& stream);
  // The palettes and the registry of open databases forget the document.
  ~CQWBaseWnd() override;

  void SetDocument(QWBaseWindowDocument* doc) { itsDoc = doc; }
  QWBaseWindowDocument* GetDocument() const { return itsDoc; }
  StringPtr GetDescriptor(Str255 outDescriptor) const override;
  void SetDescriptor(ConstStr255Param descriptor) override;

  // Shows the view and activates it.
  void Show();
  // Has the edited record stored, hides the view and closes the find dialog.
  void Hide();
  // True when the rectangle is the view's local frame.
  Boolean CalcStandardBounds(const Rect& bounds) const;
  // Takes the rectangle's size without redrawing, then refreshes pane 3861.
  void DoSetBounds(const Rect& bounds);

  Pane* FindSplitPane(PaneIDT id) override { return FindPaneByID(id); }

 protected:
  void ActivateSelf() override;
  void DeactivateSelf() override;

 private:
  QWBaseWindowDocument* itsDoc = nullptr;
  Str255 itsDescriptor = {0};
};
