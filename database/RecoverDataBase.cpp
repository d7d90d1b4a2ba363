/*
 * Packs a damaged records file in place, in one pass over the open file. ReadRecord finds the next
 * stretch and loads it into itsImage, TestRecord trims its lengths to fit, ClearLostMemos drops
 * links outside the memo file, and WriteRecord stores the result at itsWritePos. Reading advances
 * itsScan and writing advances itsWritePos; as TestRecord leaves no image longer than its stretch,
 * writing does not overtake reading. itsEnd stops the loop at the end of the file, itsError after
 * a failed call.
 */
#include "database/RecoverDataBase.h"

#include <algorithm>
#include <cstring>

#include "database/BaseProgress.h"
#include "database/FieldCatalogue.h"
#include "database/QWRecord.h"
#include "foundation/Alerts.h"
#include "foundation/FileUtils.h"
#include "platform/BigEndian.h"

namespace {

constexpr SInt32 kWindowRecords = 5;
constexpr short kFileErrors = 2061;
// A Pascal string: 0x12 is its length, 18 characters. The literal is split because F is a hex
// digit and would otherwise be read into the escape.
constexpr unsigned char kFixingText[] =
    "\x12"
    "Fixing Database...";

// The largest image a record can have, with every field at its maximum length. It sizes itsImage
// and, times kWindowRecords, the search window.
SInt32 BufferSize() {
  SInt32 size = kRecordMinSize;
  for (SInt32 id = 1; id <= kBaseFieldCount; ++id) size += BaseFieldID2Len(id);
  return size;
}

SInt32 StoredSize(const UInt8* image) {
  SInt32 size = kRecordMinSize;
  for (SInt32 i = 0; i < kBaseFieldCount; ++i) size += image[8 + i];
  return size;
}

}  // namespace

short RecoverDataBase(SInt16 refNum, const FSSpec& spec, SInt32 start, SInt32 memoLength) {
  if (refNum <= 0) return 1;
  CRecoverDataBase salvage(refNum, start, memoLength);
  return salvage.Recover(spec.name);
}

CRecoverDataBase::CRecoverDataBase(SInt16 refNum, SInt32 start, SInt32 memoLength)
    : itsRefNum(refNum),
      itsBufferSize(BufferSize()),
      itsWindowSize(kWindowRecords * BufferSize()),
      itsStart(start),
      itsScan(start),
      itsWritePos(start),
      itsMemoLength(memoLength) {
  itsImage.resize(size_t(itsBufferSize));
  itsWindow.resize(size_t(itsWindowSize));
}

// Asks for no more than lies before itsEOF, so a count smaller than the window tells ReadRecord
// that the file ends there.
OSErr CRecoverDataBase::ReadAt(SInt32 pos, UInt8* buffer, SInt32* count) {
  *count = std::clamp<SInt32>(std::min(*count, itsEOF - pos), 0, itsWindowSize);
  if (*count == 0) return noErr;
  OSErr err = SetFPos(itsRefNum, fsFromStart, pos);
  if (err == noErr) err = FSRead(itsRefNum, count, buffer);
  return err == eofErr ? OSErr(noErr) : err;
}

short CRecoverDataBase::Recover(ConstStr255Param name) {
  GetEOF(itsRefNum, &itsEOF);
  CQWBaseProgress progress(name, kFixingText, 0, 0);
  itsCandidateStart = itsScan = itsWritePos = itsStart;
  while (!itsEnd && !itsError) {
    if (ReadRecord() && TestRecord()) {
      ClearLostMemos();
      WriteRecord();
    }
    progress.Show();
  }
  OSErr err = SetEOF(itsRefNum, itsWritePos);
  if (err != noErr && !itsError) ErrorIO(err);
  return itsError ? 1 : 0;
}

// The stretch from the next marker to the one after it (or to the end of the file).
bool CRecoverDataBase::ReadRecord() {
  std::fill(itsImage.begin(), itsImage.end(), UInt8(' '));
  SInt32 start = -1, end = -1;
  for (SInt32 at = itsScan; end < 0;) {
    SInt32 count = itsWindowSize;
    if (OSErr err = ReadAt(at, itsWindow.data(), &count); err != noErr) {
      ErrorIO(err);
      return false;
    }
    for (SInt32 i = 0; i < count && end < 0; ++i) {
      if (itsWindow[size_t(i)] != kRecordMarker) continue;
      if (start < 0)
        start = at + i;
      else
        end = at + i;
    }
    if (end >= 0) break;
    // A short window is the last one. If no marker has turned up by now nothing is left; with one
    // found, its record runs to the end of the file.
    if (count < itsWindowSize) {
      if (start < 0) {
        itsEnd = true;
        return false;
      }
      end = itsEOF;
    }
    at += count;
  }
  itsCandidateStart = start;
  // An overlong stretch is cut to the largest image; the remainder is skipped, since the search
  // resumes at end.
  itsCandidateLength = std::min(end - start, itsBufferSize);
  itsScan = end;
  SInt32 count = itsCandidateLength;
  if (OSErr err = ReadAt(start, itsImage.data(), &count); err != noErr) {
    ErrorIO(err);
    return false;
  }
  return true;
}

bool CRecoverDataBase::TestRecord() {
  if (itsCandidateLength < kRecordMinSize) return false;
  UInt8* image = itsImage.data();
  be::PutU32(image + 4, 0);
  // A count other than 28 could never be read back; lengths never pass their maximum.
  be::PutU16(image + 2, UInt16(kBaseFieldCount));
  for (SInt32 id = 1; id <= kBaseFieldCount; ++id)
    image[8 + id - 1] = UInt8(std::min<SInt32>(image[8 + id - 1], BaseFieldID2Len(id)));
  // Takes the excess off the last fields first. With 103 bytes stored in a stretch of 100 and a
  // last length of 2, that length drops to 0 and the field before it, if not empty, loses 1.
  for (SInt32 id = kBaseFieldCount; StoredSize(image) > itsCandidateLength && id >= 1;) {
    if (image[8 + id - 1] == 0)
      --id;
    else
      --image[8 + id - 1];
  }
  return true;
}

void CRecoverDataBase::ClearLostMemos() {
  if (itsMemoLength < 0) return;
  CQWRecord record;
  if (!record.LoadImage(itsImage.data(), itsImage.size())) return;
  const UInt8 flags = record.GetFlags();
  bool cleared = false;
  for (SInt32 id : {kFieldImage, kFieldNote}) {
    const SInt32 link = record.getMemoFPos(id);
    // With a memo length of 1000, link 999 stays, 1000 and -5 are cleared, and 0 means there is no
    // link.
    if (link == 0 || (link > 0 && link < itsMemoLength)) continue;
    const Str255 empty = {0};
    record.SetField(id, empty);
    cleared = true;
  }
  if (!cleared) return;
  record.SetFlags(flags);
  record.SetSlack(0);  // the kept image is written without slack
  std::vector<UInt8> stored;
  record.StoreImage(&stored);
  std::fill(itsImage.begin(), itsImage.end(), UInt8(' '));
  std::copy(stored.begin(), stored.begin() + std::min(stored.size(), itsImage.size()),
            itsImage.begin());
}

void CRecoverDataBase::WriteRecord() {
  SInt32 size = StoredSize(itsImage.data());
  OSErr err = SetFPos(itsRefNum, fsFromStart, itsWritePos);
  if (err == noErr) err = WriteSome(itsRefNum, itsImage.data(), size);
  if (err != noErr) {
    ErrorIO(err);
    return;
  }
  itsWritePos += size;
}

void CRecoverDataBase::ErrorIO(OSErr err) {
  DoError(kFileErrors, GetSTRIndexIO(err), err);
  itsError = itsEnd = true;
}
