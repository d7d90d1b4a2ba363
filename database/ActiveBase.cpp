#include "database/ActiveBase.h"

#include <algorithm>

#include "database/FieldCatalogue.h"
#include "database/QWBase.h"
#include "database/QWBaseDocument.h"

namespace {

const Str31* ActiveDocumentUserNames() {
  return UActiveBase::sActiveBase ? UActiveBase::sActiveBase->GetUserFieldNames() : nullptr;
}

}  // namespace

void UActiveBase::SetActiveBaseDoc(QWBaseDocument* doc) {
  if (sActiveBase == doc) return;
  sActiveBase = doc;
  if (itsChangeListener) itsChangeListener();
}

QWBaseDocument* UActiveBase::GetActiveBaseDoc() { return itsPreview ? nullptr : sActiveBase; }

CQWBase* UActiveBase::GetActiveBase() {
  QWBaseDocument* doc = GetActiveBaseDoc();
  return doc ? doc->GetBase() : nullptr;
}

SInt32 UActiveBase::GetNumRecords() {
  CQWBase* base = GetActiveBase();
  return base ? base->GetNumRecords() : 0;
}

short UActiveBase::GoToRecord(long n) {
  CQWBase* base = GetActiveBase();
  if (!base || n < 0 || n >= sActiveBase->GetRowCount()) return 0;
  base->Read_n(SInt32(n), false, true);
  return 1;
}

short UActiveBase::AddBaseDoc(QWBaseDocument* doc) {
  SetActiveUserFieldNamesSource(ActiveDocumentUserNames);
  auto slot = std::find(itsBaseDoc.begin(), itsBaseDoc.end(), nullptr);
  if (slot == itsBaseDoc.end()) return -1;
  *slot = doc;
  return short(slot - itsBaseDoc.begin());
}

short UActiveBase::DeleteBaseDoc(QWBaseDocument* doc) {
  auto slot = std::find(itsBaseDoc.begin(), itsBaseDoc.end(), doc);
  if (!doc || slot == itsBaseDoc.end()) return 0;
  *slot = nullptr;
  return 1;
}

short UActiveBase::SortBulkMail() {
  if (!itsBulkMail) return 0;
  QWBaseDocument* doc = GetActiveBaseDoc();
  return doc ? doc->SortBase(2, 2) : 1;
}
