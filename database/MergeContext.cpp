#include "database/MergeContext.h"

#include "database/ActiveBase.h"
#include "database/MergeValues.h"
#include "database/MusicTrackSource.h"
#include "database/QWBase.h"
#include "database/QWBaseDocument.h"
#include "database/QWRecord.h"

MergeContext MergeContext::OfBase(CQWBase* base, MusicTrackSource* music, bool printing) {
  return MergeContext(base ? &base->Work() : nullptr, music, printing);
}

MergeContext MergeContext::OfActiveBase(MusicTrackSource* music, bool printing) {
  QWBaseDocument* active = UActiveBase::sActiveBase;
  return OfBase(active ? active->GetBase() : nullptr, music, printing);
}

bool MergeContext::GetField(short fieldID, unsigned char* out) const {
  if (record_) return GetRecordField(*record_, fieldID, 0, out);
  BaseFieldID2Preview(fieldID, 0, out);
  return true;
}

Handle MergeContext::GetFieldBlock(long fieldID) const {
  return record_ ? GetRecordHandleField(*record_, fieldID, 1) : GetPreviewHandleField(fieldID);
}

void MergeContext::GetTrackField(short fieldID, unsigned char* out) const {
  out[0] = 0;
  if (music_) music_->GetTrackInfo(fieldID, out);
}

bool MergeContext::ZipDigitsOnly() const { return record_ && record_->GetDateFormat() == 0; }
