// Style runs of the paragraph in work: reading the style at a position, applying attribute
// requests, and keeping the runs in step with inserted and deleted characters. The run block
// is read into AddStruct values, changed, and written back whole.
#include <algorithm>
#include <cstring>

#include "foundation/Alerts.h"
#include "platform/Memory.h"
#include "text/CLTxtMng.h"
#include "text/TextHost.h"

namespace {

// On its adding path, MergeFace takes one of these two bits out of the face when it puts the other
// in.
constexpr SInt16 kFaceCondense = 32;
constexpr SInt16 kFaceExtend = 64;
// CharWasInserted compares this with the whole mask, so a run that has kerning and any other
// attribute is treated as an ordinary run.
constexpr UInt16 kKerningOnly = kRunKerning;

// Where each of the first ten attribute values goes in the current style, and the value that
// means "not set" there.
struct StyleSlot {
  SInt16 CLTxtMng::CurrentStyle::*field;
  SInt16 unset;
};
// The rows must stay in the order of kRunAttributeBits, because GetStyleAt uses one index for the
// bit, the value and the slot. A row out of place would put one attribute's value into another's
// field.
constexpr StyleSlot kStyleSlots[10] = {
    {&CLTxtMng::CurrentStyle::superSub, -100},  {&CLTxtMng::CurrentStyle::smallCaps, -1},
    {&CLTxtMng::CurrentStyle::font, -1},        {&CLTxtMng::CurrentStyle::size, -1},
    {&CLTxtMng::CurrentStyle::face, -1},        {&CLTxtMng::CurrentStyle::color, -1},
    {&CLTxtMng::CurrentStyle::shade, -1},       {&CLTxtMng::CurrentStyle::kerning, -1000},
    {&CLTxtMng::CurrentStyle::tracking, -1000}, {&CLTxtMng::CurrentStyle::baseline, -100}};

// The tests run in order of strength. A clear request removes its bits, and an empty request or
// faceMode replaces the face outright. Otherwise bits the run lacks are added, and if the run has
// some of them already, all requested bits are toggled. With run face 1, a request of 3 gives 2,
// but with kFaceSetBits it gives 3. Run face 65 asked for 32 gives 33, as the 64 is dropped.
SInt16 MergeFace(SInt16 runFace, SInt16 requested, UInt8 faceMode) {
  const bool setOnly = (requested & kFaceSetBits) != 0;
  const SInt16 bits = SInt16(requested & ~(kFaceSetBits | kFaceClearBits));
  if (requested & kFaceClearBits) return SInt16(runFace & ~bits);
  if (bits == 0 || faceMode) return bits;
  if ((bits & runFace) == 0 || setOnly) {
    SInt16 face = runFace;
    if (bits & kFaceCondense) face &= ~kFaceExtend;
    if (bits & kFaceExtend) face &= ~kFaceCondense;
    return SInt16(face | bits);
  }
  return SInt16(runFace ^ bits);
}

// The end is exclusive, so two spans that share a border value neither overlap nor leave a gap.
AddStruct Span(AddStruct run, UInt16 first, UInt16 end) {
  run.first = first;
  run.end = end;
  return run;
}

// Positions stop at 0xFFFF instead of wrapping to the paragraph's start: 65530 + 10 gives 65535,
// not 4.
UInt16 Clamp16(int v) { return UInt16(std::clamp(v, 0, 0xFFFF)); }

std::vector<AddStruct> WithoutEmptyRuns(std::vector<AddStruct> runs) {
  std::erase_if(runs, [](const AddStruct& r) { return r.end <= r.first; });
  return runs;
}

}  // namespace

// Records differ in length, so the walk steps by each run's StoredLength. A record that can't be
// read ends the walk, and the runs before it are still returned. The result is also empty when no
// paragraph is loaded or its kParagRuns flag is off.
std::vector<AddStruct> CLTxtMng::GetRuns() const {
  std::vector<AddStruct> runs;
  if (!IsParagLoaded() || !(itsCurrent.flags & kParagRuns)) return runs;
  const uint8_t* block = Block() + GetRunOffset();
  const size_t length = paragblock::RunBlockLength(Block());
  for (size_t at = 0; at < length;) {
    AddStruct run;
    if (!ReadAddStruct(block + at, length - at, run)) break;
    runs.push_back(run);
    at += run.StoredLength();
  }
  return runs;
}

// Swaps the whole run block for the given runs and moves the data behind it to fit. When false is
// returned the old runs are still in place. An empty list removes the block's records and clears
// kParagRuns.
bool CLTxtMng::WriteRuns(const std::vector<AddStruct>& runs) {
  if (!IsParagLoaded()) return false;
  SInt32 newLength = 0;
  for (const AddStruct& run : runs) newLength += run.StoredLength();
  // The head counts the run block in 16 bits.
  if (newLength > 0xFFFF) return MemErr(memFullErr);
  const SInt32 start = paragblock::RunBlockStart(itsCurrent.flags);
  const SInt32 oldLength = itsCurrent.flags & kParagRuns ? paragblock::RunBlockLength(Block()) : 0;
  const SInt32 size = GetHandleSize(itsCurrent.data);
  const SInt32 delta = newLength - oldLength;
  // Growing has to come before the move, so that the tail has room. Shrinking has to come after
  // it, or the tail's end would be cut off. With size 100, start 10, old length 20 and new length
  // 30, the handle grows to 110 and 70 bytes move from 30 to 40.
  if (delta > 0) {
    SetHandleSize(itsCurrent.data, size + delta);
    if (!MemErr(MemError())) return false;
  }
  // The pointer is fetched after each resize, because SetHandleSize may move the block in memory.
  uint8_t* block = Block();
  std::memmove(block + start + newLength, block + start + oldLength,
               size_t(size - start - oldLength));
  if (delta < 0) SetHandleSize(itsCurrent.data, size + delta);
  block = Block();
  uint8_t* at = block + start;
  for (const AddStruct& run : runs) {
    WriteAddStruct(at, run);
    at += run.StoredLength();
  }
  paragblock::SetRunBlockLength(block, UInt16(newLength));
  if (newLength > 0)
    itsCurrent.flags |= kParagRuns;
  else
    itsCurrent.flags &= ~kParagRuns;
  SetItem(itsCurrentIndex, itsCurrent);
  return true;
}

// True means no error, so callers stop on a false result. The text is a Pascal string: its first
// byte, 0x13, is the length 19 and must change with the wording.
bool CLTxtMng::MemErr(short err) {
  if (err >= 0) return true;
  static const unsigned char kText[] = "\x13 Mem error in work.";
  Alrt(kText);
  return false;
}

// True means that a run covers pos and itsStyle holds its attributes. If the paragraph has no
// runs, itsStyle keeps its earlier content. If there are runs but none covers pos, or pos is
// 0xFFFF, itsStyle is reset and the answer is false.
bool CLTxtMng::GetStyleAt(UInt16 pos) {
  const std::vector<AddStruct> runs = GetRuns();
  if (runs.empty()) return false;
  itsStyle = CurrentStyle();
  if (pos == 0xFFFF) return false;
  for (const AddStruct& run : runs) {
    if (pos < run.first || pos >= run.end) continue;
    itsStyle.runStart = run.first;
    itsStyle.runEnd = run.end;
    if (run.Has(kRunMergeField)) {
      itsStyle.fieldID = run.fieldID;
      itsStyle.fieldLength = run.fieldLength;
    }
    if (run.Has(kRunPageNumber)) itsStyle.pageFormat = run.pageFormat;
    for (size_t i = 0; i < std::size(kStyleSlots); ++i)
      if (run.Has(kRunAttributeBits[i])) itsStyle.*kStyleSlots[i].field = run.value[i];
    // Effect 2 is tested last, so it wins when both values are above zero.
    if (run.Has(kRunEffect1) && run.Get(kRunEffect1) > 0) itsStyle.effect = 1;
    if (run.Has(kRunEffect2) && run.Get(kRunEffect2) > 0) itsStyle.effect = 2;
    return true;
  }
  return false;
}

// Lays a request over one run without touching the run's span. Requested values replace the run's,
// except that the face is combined and an existing merge field or page number stays. It also
// changes itsStyle, so it isn't a pure calculation.
AddStruct CLTxtMng::SetStyleAtPtr(const AddStruct& run, const AddStruct& request, UInt8 faceMode) {
  AddStruct merged = run;
  merged.mask = run.mask | request.mask;
  for (size_t i = 0; i < kRunAttributeBits.size(); ++i)
    if (request.Has(kRunAttributeBits[i])) merged.value[i] = request.value[i];
  if (request.Has(kRunFace)) {
    const SInt16 requested = request.Get(kRunFace);
    if (run.Has(kRunFace)) {
      merged.Set(kRunFace, MergeFace(run.Get(kRunFace), requested, faceMode));
    } else if (requested & kFaceClearBits) {
      // Characters without a face of their own show the sheet's: only its bits can go.
      const SInt16 sheetFace = SheetChars(SheetNumberInWork()).face;
      // If the sheet shows a bit that is to go, the run gets a face of its own without it: sheet
      // face 1 with bit 1 cleared gives an explicit face 0. Otherwise the face bit leaves the
      // mask, and a request for nothing else yields no run in AddNew.
      if (sheetFace & requested & ~kFaceClearBits) {
        merged.Set(kRunFace, MergeFace(sheetFace, requested, faceMode));
      } else {
        merged.mask &= ~kRunFace;
      }
    } else {
      // A face the run lacks is taken as asked, without the set-bits flag, which is no face bit.
      merged.Set(kRunFace, SInt16(requested & ~kFaceSetBits));
    }
  }
  const AddStruct& field = run.Has(kRunMergeField) ? run : request;
  merged.fieldID = field.Has(kRunMergeField) ? field.fieldID : -1;
  merged.fieldLength = field.Has(kRunMergeField) ? field.fieldLength : -1;
  const AddStruct& page = run.Has(kRunPageNumber) ? run : request;
  merged.pageFormat = page.Has(kRunPageNumber) ? page.pageFormat : -1;

  // After several merges, these fields describe the last one.
  itsStyle.fieldID = merged.fieldID;
  itsStyle.fieldLength = merged.fieldLength;
  itsStyle.pageFormat = merged.Has(kRunPageNumber) ? merged.pageFormat : 0;
  return merged;
}

// Applies the request to the characters from `from` up to, but not including, `to`, splitting runs
// at both borders. A run 2..8 with a request for 4..6 becomes 2..4, 4..6 and 8's part 6..8, with
// the outer two unchanged. The runs must be in ascending order, because one forward pass handles
// them.
void CLTxtMng::AddNew(UInt16 from, UInt16 to, SInt16 mask, const SInt16* values, UInt8 faceMode) {
  if (mask <= 0 || !IsParagLoaded()) return;
  // Runs stay inside the paragraph.
  to = std::min(to, GetCharCount());
  const AddStruct request = AddStruct::FromRequest(mask, values);
  if (from >= to || request.mask == 0) return;

  const std::vector<AddStruct> runs = GetRuns();
  std::vector<AddStruct> result;
  // Characters no run covers get a run unless the request changes nothing there.
  auto requestOver = [&](UInt16 first, UInt16 end) {
    const AddStruct run = SetStyleAtPtr(AddStruct(), request, faceMode);
    if (run.mask != 0) result.push_back(Span(run, first, end));
  };
  UInt16 l = from;  // the first character not yet handled
  bool done = false;
  for (const AddStruct& r : runs) {
    if (done || l >= r.end) {
      result.push_back(r);
      continue;
    }
    if (l < r.first) {
      // The request ends inside the gap before this run, so the run itself is copied unchanged.
      if (r.first >= to) {
        requestOver(l, to);
        result.push_back(r);
        done = true;
        continue;
      }
      requestOver(l, r.first);
      l = r.first;
    } else if (l > r.first) {
      // The part of the run before the request keeps its old style.
      result.push_back(Span(r, r.first, l));
    }
    const AddStruct merged = SetStyleAtPtr(r, request, faceMode);
    const UInt16 mergedEnd = std::min(to, r.end);
    result.push_back(Span(merged, l, mergedEnd));
    if (to < r.end) result.push_back(Span(r, to, r.end));
    l = mergedEnd;
    done = l >= to;
  }
  // Covers what lies beyond the last run, which is the whole range when the paragraph has no runs.
  if (!done) requestOver(l, to);
  WriteRuns(result);
}

// The first paragraph is changed from fromChar, the last up to toChar, and those between in full.
// With everything selected, the loop goes on to the last paragraph and ignores toChar. If a
// paragraph can't be made current, the loop stops and earlier changes remain.
void CLTxtMng::AddNewCharsStyle(UInt16 fromChar, SInt32 fromParag, UInt16 toChar, SInt32 toParag,
                                SInt16 mask, const SInt16* values, UInt8 faceMode) {
  if (mask <= 0) return;
  const bool all = itsDoc && itsDoc->GetSelAll();
  const SInt32 last = all ? itsCount - 1 : toParag;
  for (SInt32 p = fromParag; p <= last; ++p) {
    if (SetCurrParagInd(p) != 0) return;
    const UInt16 from = p == fromParag ? fromChar : 0;
    const UInt16 to = p == toParag && !all ? toChar : GetCharCount();
    AddNew(from, to, mask, values, faceMode);
  }
}

// Text typed inside a run or at its end takes the run's style, while text typed at its start
// pushes it along. For runs 2..5 and 5..9, one character at 5 gives 2..6 and 6..10. Merge fields
// and kerning-only runs don't grow, and a kerning-only run that starts at pos stays where it is.
void CLTxtMng::CharWasInserted(UInt16 pos, UInt16 n) {
  std::vector<AddStruct> runs = GetRuns();
  if (n == 0 || runs.empty()) return;
  for (AddStruct& r : runs) {
    const bool kerningOnly = r.mask == kKerningOnly;
    if (r.first < pos && pos <= r.end) {
      if (!r.Has(kRunMergeField) && !kerningOnly) r.end = Clamp16(r.end + n);
    } else if (pos <= r.first && !(kerningOnly && r.first == pos)) {
      r.first = Clamp16(r.first + n);
      r.end = Clamp16(r.end + n);
    }
  }
  WriteRuns(runs);
}

// The deleted range ends before q. A run that starts inside it keeps its surviving tail from pos:
// deleting 3 characters at 2 turns 4..9 into 2..6. A run that loses its end is cut at pos, and a
// swallowed run is marked with 0xFFFF so that WithoutEmptyRuns drops it.
void CLTxtMng::CharWasDeleted(UInt16 pos, UInt16 n) {
  std::vector<AddStruct> runs = GetRuns();
  if (n == 0 || runs.empty()) return;
  const int q = pos + n;
  for (AddStruct& r : runs) {
    const int s = r.first;
    const int e = r.end;
    if (pos < s && s < q) {
      r.first = q < e ? pos : 0xFFFF;
      r.end = q < e ? UInt16(e - n) : 0xFFFF;
    } else if (s >= q && s > pos) {
      r.first = UInt16(s - n);
      r.end = UInt16(e - n);
    } else if (s <= pos && pos < e) {
      if (q < e) {
        r.end = UInt16(e - n);
      } else {
        r.end = pos;
        if (s == pos) r.first = 0xFFFF;
      }
    }
  }
  WriteRuns(WithoutEmptyRuns(std::move(runs)));
}

// Drops empty runs without sorting the others, and skips the write when there was nothing to drop.
void CLTxtMng::OrderHandle() {
  const std::vector<AddStruct> runs = GetRuns();
  std::vector<AddStruct> kept = WithoutEmptyRuns(runs);
  if (kept.size() != runs.size()) WriteRuns(kept);
}

// Finds the first run that ends after pos, whether it covers pos or lies ahead. With runs 2..5 and
// 8..10, position 5 gives 8..10 and position 10 gives 0xFFFF twice. Without runs the outputs
// aren't written, so callers must set them beforehand. Note that end comes before start in the
// parameters.
void CLTxtMng::GetNearMaxMinPos(UInt16 pos, UInt16& end, UInt16& start) {
  const std::vector<AddStruct> runs = GetRuns();
  if (runs.empty()) return;
  end = start = 0xFFFF;
  for (const AddStruct& r : runs) {
    if (pos < r.first || pos < r.end) {
      start = r.first;
      end = r.end;
      return;
    }
  }
}
