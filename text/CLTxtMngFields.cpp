// Merge fields and page-number fields: runs anchored on the first character of a text that
// the engine rewrites with a field's name or value, or with the number of the frame's page.
// These touch the paragraph in work only, so they apply runs with AddNew: through
// AddNewCharsStyle a selected whole story would take the field or style in every paragraph.
#include <algorithm>
#include <string>

#include "database/FieldCatalogue.h"
#include "database/MergeContext.h"
#include "database/MusicFields.h"
#include "foundation/Numbers.h"
#include "platform/MacRoman.h"
#include "platform/Sound.h"
#include "text/CLTxtMng.h"
#include "text/TextHost.h"

namespace {

constexpr UInt8 kPasteboardPlace = 2;

bool IsPageNumberChar(uint8_t c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '-';
}

void LowerCase(StringPtr text) {
  for (int i = 1; i <= text[0]; ++i) text[i] = MacRomanLower(text[i]);
}

}  // namespace

void CLTxtMng::InsertField(UInt16 pos, SInt16 fieldID, SInt16 length) {
  if (fieldID < 0 || length < 0) return;
  const SInt16 values[2] = {fieldID, length};
  AddNew(pos, UInt16(pos + 1), kRunMergeField, values, 0);
  itsEditPos.pos = itsCurrChar;
  if (itsDoc) itsDoc->SetModified();
}

bool CLTxtMng::FindNearestField(UInt16 pos, AddStruct& field) const {
  if (pos == 0xFFFF) return false;
  bool found = false;
  for (const AddStruct& r : GetRuns()) {
    if (r.first > pos) break;
    if (r.Has(kRunMergeField) && (r.first == pos || r.end <= pos)) {
      field = r;
      found = true;
    }
  }
  return found;
}

SInt16 CLTxtMng::GetNearestFieldAt(UInt16 pos, UInt16& start) {
  AddStruct field;
  start = FindNearestField(pos, field) ? field.first : 0xFFFF;
  return start == 0xFFFF ? 0 : field.fieldLength;
}

bool CLTxtMng::IsPosInField(UInt16 pos, UInt8 how) {
  UInt16 start = 0;
  const SInt32 length = GetNearestFieldAt(pos, start);
  if (length == 0 || start == 0xFFFF) return false;
  if (how == 1) return pos == start || (start <= pos && pos < start + length);
  return start <= pos && pos <= start + length;
}

SInt16 CLTxtMng::GetFieldID(UInt16 pos) {
  AddStruct field;
  if (!FindNearestField(pos, field)) return -1;
  return pos < SInt32(field.first) + field.fieldLength ? field.fieldID : -1;
}

void CLTxtMng::SetNewFieldLen(UInt16 pos, SInt16 length) {
  if (length < 0 || pos == 0xFFFF) return;
  std::vector<AddStruct> runs = GetRuns();
  bool changed = false;
  for (AddStruct& r : runs) {
    if (r.Has(kRunMergeField) && r.first == pos) {
      r.fieldLength = length;
      changed = true;
    }
  }
  if (changed) WriteRuns(runs);
}

void CLTxtMng::FieldText(SInt16 fieldID, StringPtr text) {
  text[0] = 0;
  const bool values = itsFrame->IsPrinting() || itsFrame->ShowsDataValues();
  const MergeContext merge = itsDoc ? itsDoc->GetMergeContext() : MergeContext();
  if (fieldID < kMusicFieldSong) {
    if (values)
      merge.GetField(fieldID, text);
    else
      BaseFieldID2Name(fieldID, text, true, true);
  } else if (values) {
    merge.GetTrackField(fieldID, text);
  } else {
    iBaseFieldID2Name(fieldID, text, 0, 1);
  }
}

AddStruct CLTxtMng::StyleAsRequest(bool withEffects) const {
  static constexpr SInt16 kUnset[10] = {-100, -1, -1, -1, -1, -1, -1, -1000, -1000, -100};
  const SInt16 values[10] = {itsStyle.superSub, itsStyle.smallCaps, itsStyle.font,
                             itsStyle.size,     itsStyle.face,      itsStyle.color,
                             itsStyle.shade,    itsStyle.kerning,   itsStyle.tracking,
                             itsStyle.baseline};
  AddStruct request;
  for (size_t i = 0; i < std::size(values); ++i)
    if (values[i] != kUnset[i]) request.Set(kRunAttributeBits[i], values[i]);
  if (withEffects && itsStyle.effect == 1) request.Set(kRunEffect1, 1);
  if (withEffects && itsStyle.effect == 2) request.Set(kRunEffect2, 1);
  return request;
}

void CLTxtMng::InsertStyledChar(UInt16 pos, char c, bool withEffects) {
  const UInt16 count = GetCharCount();
  InsertItemCh(pos, c);
  if (GetCharCount() == count) return;
  CharWasInserted(pos, 1);
  if (pos == 0 || !GetStyleAt(UInt16(pos - 1))) return;
  const AddStruct request = StyleAsRequest(withEffects);
  SInt16 values[12];
  request.PackValues(values);
  if (request.mask) AddNew(pos, UInt16(pos + 1), SInt16(request.mask), values, 1);
}

void CLTxtMng::SetInsField(UInt16 pos) {
  if (!itsFrame || !GetStyleAt(pos) || itsStyle.runStart != pos) return;
  const SInt16 fieldID = itsStyle.fieldID;
  if (fieldID < 0 || itsStyle.fieldLength < 0) return;
  Str255 text;
  FieldText(fieldID, text);
  if (text[0] == 0) StdToP(" ", text);

  // The old text ends before the carriage return, and the new one is cut to what the
  // paragraph can take.
  const int count = GetCharCount();
  const int oldLength = std::min<int>(itsStyle.fieldLength, count - 1 - pos);
  const int room = std::max(0, kMaxParagChars - count);
  const int newLength = std::min<int>(text[0], oldLength + room);
  SetNewFieldLen(pos, SInt16(newLength));
  std::copy_n(text + 1, std::min(oldLength, newLength), Chars() + pos);
  if (newLength < oldLength) {
    DeleteItemCh(UInt16(pos + newLength), UInt16(pos + oldLength - 1), 1);
    CharWasDeleted(UInt16(pos + newLength), UInt16(oldLength - newLength));
  }
  for (int k = oldLength; k < newLength; ++k)
    InsertStyledChar(UInt16(pos + k), char(text[1 + k]), true);
}

bool CLTxtMng::PageNumberText(SInt16 format, StringPtr text) {
  if (!itsDoc) return false;
  UInt8 place = 0;
  const SInt32 page = itsDoc->GetIndexPageFromRect(itsFrame->GetRect(), place);
  if (place == kPasteboardPlace) {
    StdToP("-", text);
    return true;
  }
  const SInt16 number = itsDoc->GetPageNumber(page);
  switch (format) {
    case 1: StdToP(std::to_string(number), text); break;
    case 2:
    case 3: NumToStingRom(number, text); break;
    default: NumToStingAlp(number, text); break;
  }
  if (format == 3 || format == 5) LowerCase(text);
  return true;
}

bool CLTxtMng::ContinuesPageNumber(UInt16 pos) {
  return pos > 0 && IsPageNumberChar(Chars()[pos - 1]) && GetStyleAt(UInt16(pos - 1)) &&
         itsStyle.pageFormat > 0;
}

void CLTxtMng::SetDataPageIns(UInt16 pos) {
  if (!itsPageNumbersLive || !itsFrame || !IsParagLoaded() || pos >= GetCharCount()) return;
  // A page number starts where its digits start: the characters it gained widened or split
  // its run, and a run that continues the number before it is no number of its own.
  if (ContinuesPageNumber(pos) || !GetStyleAt(pos)) return;
  const SInt16 format = itsStyle.pageFormat;
  if (format < 1 || format > 5 || Chars()[pos] == ' ') return;
  Str255 text;
  if (!PageNumberText(format, text)) return;

  // The old number is the letters, digits and '-' from pos on that no merge field holds.
  UInt16 at = pos;
  int next = 0;
  while (at + 1 < GetCharCount() && GetFieldID(at) < 0 && IsPageNumberChar(Chars()[at])) {
    if (next < text[0]) {
      Chars()[at++] = text[1 + next++];
    } else {
      DeleteItemCh(at, at, 1);
      CharWasDeleted(at, 1);
    }
  }
  for (; next < text[0] && GetCharCount() < kMaxParagChars; ++next, ++at)
    InsertStyledChar(at, char(text[1 + next]), false);
}

void CLTxtMng::CorrectInsertedField(UInt16 from) {
  for (UInt16 pos = from; pos < GetCharCount();) {
    UInt16 end = 0xFFFF, start = 0xFFFF;
    GetNearMaxMinPos(pos, end, start);
    if (start == 0xFFFF) return;
    if (start >= pos) {
      pos = start;
      SetDataPageIns(pos);
      SetInsField(pos);
    }
    pos = GetStyleAt(pos) ? std::max<UInt16>(UInt16(pos + 1), itsStyle.runEnd) : UInt16(pos + 1);
  }
}

void CLTxtMng::SetInsertPage(SInt16 format, UInt16 pos) {
  UInt16 start = 0;
  const SInt32 length = GetNearestFieldAt(pos, start);
  if (start != 0xFFFF && start <= pos && pos < start + length) {
    SysBeep(5);
    return;
  }
  if (format < 0 || format > 4) return;  // the five formats the text tool offers
  const SInt16 stored = SInt16(format + 1);
  AddNew(pos, UInt16(pos + 1), kRunPageNumber, &stored, 0);
}

bool CLTxtMng::OverlapsFieldText(UInt16 from, UInt16 to) {
  if (!IsParagLoaded()) return false;
  const UInt16 last = UInt16(GetCharCount() - 1);
  for (const AddStruct& run : GetRuns()) {
    UInt32 start = run.first, end = run.first;
    if (run.Has(kRunMergeField)) {
      end = start + UInt32(std::max<SInt16>(run.fieldLength, 1));
    } else if (run.Has(kRunPageNumber) && run.pageFormat > 0) {
      // A page number's text goes on over its letters, digits and hyphens.
      end = std::max<UInt32>(run.end, start + 1);
      while (end < last && IsPageNumberChar(Chars()[end])) ++end;
    }
    if (start < to && from < end) return true;
  }
  return false;
}
