// The record list of the database window: one row per record of the current selection (row r
// is index position r - 1), each drawn afresh from the engine as its record's list field. Rows
// hold no data. Record numbers here are 0-based index positions.
#pragma once
#include "foundation/CTable.h"

class CQWBase;
class QWBaseWindowDocument;

class CQWBrowser : public CTable {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CQWBrowser;
  explicit CQWBrowser(LayoutStream& stream) : CTable(stream) {}

  void SetDocument(QWBaseWindowDocument* doc) { itsDoc = doc; }
  void SetBase(CQWBase* base) { itsBase = base; }

  // n rows at the top.
  void AddRecord(SInt32 n);
  // The first row.
  void DeleteRecord();
  void DeleteAllRecord();
  void SelectRecord(SInt32 n);
  void RefreshRecord(SInt32 n);
  void ScrollToRecord(SInt32 n, Boolean redraw);
  // The selected row's record; -1 when none is selected.
  SInt32 GetSelectedRecord() const;
  // The step of a page move: whole rows in the frame minus 1, at least 1.
  SInt32 GetScreenRecord() const;

 protected:
  void DrawSelf() override;
  void DrawCell(const STableCell& cell, const Rect& frame) override;
  // Selects the row under the mouse and tells the listeners, as a click on it would.
  bool DragSelfAction(const STableCell& cell, const STableCell& previous) override;

 private:
  // Asks the engine to preload the records around the rows first to last (0-based), when they
  // leave the range preloaded last.
  void PreloadRows(SInt32 first, SInt32 last);

  QWBaseWindowDocument* itsDoc = nullptr;
  CQWBase* itsBase = nullptr;
  SInt32 itsCacheFirst = 0;
  SInt32 itsCacheLast = 0;
};
