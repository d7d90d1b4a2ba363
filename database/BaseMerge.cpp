#include "database/BaseMerge.h"

#include <algorithm>
#include <vector>

#include "database/BaseProgress.h"
#include "database/FieldCatalogue.h"
#include "platform/Memory.h"

namespace {

// The progress window of a merge opens from this many records.
constexpr SInt32 kMergeProgressThreshold = 100;

}  // namespace

bool CopyRecordMemos(CQWRecord& from, CQWRecord& to) {
  for (SInt32 id : {kFieldNote, kFieldImage}) {
    SInt32 kind = 0;
    OSType type = 0;
    Handle memo = from.getMemo(id, &kind, &type);
    if (!memo) continue;
    to.setMemo(id, memo, kind, type);
    DisposeHandle(memo);
    if (to.getMemoFPos(id) == 0) return false;
  }
  return true;
}

BaseMergeResult AppendBase(CQWBase& into, const FSSpec& otherSpec, const TBaseData& cfg,
                           ConstStr255Param title, ConstStr255Param message) {
  BaseMergeResult result;
  CQWBase other;
  if (other.Open(otherSpec, fsRdPerm, 0) != noErr) return result;
  result.opened = true;
  other.SetFirstPosition(kBaseCfgAreaSize);
  other.SetSortField(cfg.sort);
  // The steps are the other file's records, so the total is theirs.
  const SInt32 end = other.FileLength();
  const SInt32 total =
      std::clamp<SInt32>(cfg.prefix.allRecords, 0, (end - kBaseCfgAreaSize) / kRecordMinSize);
  CQWBaseProgress progress(title, message, total, kMergeProgressThreshold);
  std::vector<UInt8> image(size_t(other.Current().GetBufferSize()));
  CQWRecord& copy = into.Current();
  CQWRecord& source = other.Current();
  into.BeginAppends();
  for (SInt32 pos = kBaseCfgAreaSize; pos < end && !BaseCommandPeriod();) {
    const SInt32 next = other.Read_if(pos, image.data(), -1);
    if (next == -1 || next <= pos) break;
    const size_t size = size_t(next - pos);
    pos = next;
    progress.Show();
    if (image[1] & (kRecordDeleted | kRecordEmpty)) continue;
    if (!source.LoadImage(image.data(), size) || !copy.LoadImage(image.data(), size)) continue;
    copy.clearAllMemo(false);
    if (!CopyRecordMemos(source, copy)) {
      result.err = ioErr;
      break;
    }
    copy.SetFlags(UInt8(copy.GetFlags() & ~(kRecordGrown | kRecordChanged)));
    if (into.Append(false, false) == -1) break;
    ++result.appended;
  }
  const OSErr flushed = into.EndAppends();
  if (result.err == noErr) result.err = flushed;
  other.Close(false, false);
  return result;
}
