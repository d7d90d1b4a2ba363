// The three record counters of the database window, each a number in a white theme box: the
// number of the record in work (CQWShowCR), the records of the file not deleted (CQWShowAR)
// and the records of the current selection (CQWShowFR). Without a document or engine they show 0.
#pragma once
#include "foundation/ThemePanes.h"

class QWBaseWindowDocument;

class CQWShowCR : public CThreeDPanel {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CQWShowCR;
  explicit CQWShowCR(LayoutStream& stream) : CThreeDPanel(stream) {}

  void SetDocument(QWBaseWindowDocument* doc) { itsDoc = doc; }
  // The work record's number from 1, or the engine's current record's while a ForceDraw asks.
  virtual SInt32 GetNumber();
  // Draws at once; with `current` set, counting the engine's current record.
  void ForceDraw(Boolean current);

 protected:
  void DrawSelf() override;

  QWBaseWindowDocument* itsDoc = nullptr;
  bool itsCountCurrent = false;
};

class CQWShowAR : public CQWShowCR {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CQWShowAR;
  explicit CQWShowAR(LayoutStream& stream) : CQWShowCR(stream) {}
  SInt32 GetNumber() override;
};

class CQWShowFR : public CQWShowCR {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CQWShowFR;
  explicit CQWShowFR(LayoutStream& stream) : CQWShowCR(stream) {}
  SInt32 GetNumber() override;
};
