// The document's autosave timer: while its period runs and the document has changes, it saves
// the document, first asking (alert 206) until the user chooses to save without asking.
#pragma once
#include "framework/Periodical.h"
#include "platform/MacTypes.h"

class CTesseDoc;

// The items of the autosave alert.
enum : short { kAutoSaveNow = 1, kAutoSaveSkip = 2, kAutoSaveAlways = 3 };
constexpr short kAutoSaveAlert = 206;

class CAutoSave : public Periodical {
 public:
  explicit CAutoSave(CTesseDoc* document) : itsDocument(document) {}
  ~CAutoSave() override { StopRepeating(); }

  void SpendTime(const EventRecord& event) override;
  // The period in minutes (0 off); asking starts again.
  void SetSaveTime(SInt16 minutes);
  SInt32 GetPeriod() const { return itsPeriod; }
  bool IsAsking() const { return itsAsk != 0; }

 private:
  UInt32 itsLastTick = 0;
  SInt32 itsPeriod = 0;  // ticks
  CTesseDoc* itsDocument;
  UInt8 itsAsk = 1;
};
