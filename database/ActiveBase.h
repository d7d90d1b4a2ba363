// The registry of open database documents and the active one, with the two flags by which the
// print commands steer a print run. Where merge fields take their values from is the
// `MergeContext` the drawing is given.
#pragma once
#include <array>

#include "platform/MacTypes.h"

class CQWBase;
class QWBaseDocument;

class UActiveBase {
 public:
  static constexpr int kSlots = 10;

  // The print run in progress presorts the records for bulk mail first.
  static inline bool itsBulkMail = false;
  // The general getters report no active database; `MergeContext::OfActiveBase` still reads it.
  static inline bool itsPreview = false;
  static inline std::array<QWBaseDocument*, kSlots> itsBaseDoc{};
  static inline QWBaseDocument* sActiveBase = nullptr;

  // What is told when another database (or none) becomes the active one: merge fields show its
  // field names and values, so the label document measures them again. Start-up installs it.
  using ChangeListener = void (*)();
  static void SetChangeListener(ChangeListener listener) { itsChangeListener = listener; }
  static ChangeListener GetChangeListener() { return itsChangeListener; }
  // Makes `doc` the active database (null: none), telling the listener when that is a change.
  static void SetActiveBaseDoc(QWBaseDocument* doc);

  static QWBaseDocument* GetActiveBaseDoc();
  static CQWBase* GetActiveBase();
  static SInt32 GetNumRecords();
  // Reads the record numbered n of the active selection into the work record; 0 when there
  // is no active database or no such row.
  static short GoToRecord(long n);
  // The slot taken, -1 when all are taken.
  static short AddBaseDoc(QWBaseDocument* doc);
  static short DeleteBaseDoc(QWBaseDocument* doc);
  // 0 when no bulk-mail print runs or the records were presorted.
  static short SortBulkMail();

 private:
  static inline ChangeListener itsChangeListener = nullptr;
};
