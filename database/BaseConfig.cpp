#include "database/BaseConfig.h"

#include <cstdio>
#include <cstring>

#include "platform/Clock.h"
#include "platform/Files.h"

namespace {

template <size_t N>
void WriteWords(be::Writer& w, const std::array<SInt32, N>& words) {
  for (SInt32 v : words) w.S32(v);
}
template <size_t N>
void ReadWords(be::Reader& r, std::array<SInt32, N>& words) {
  for (SInt32& v : words) v = r.S32();
}

// Slots go out from a zeroed buffer: only the string's own bytes reach the file.
template <size_t N>
void WriteSlot(be::Writer& w, const PSlot<N>& slot) {
  w.PString(slot.data(), N);
}
template <size_t N>
void ReadSlot(be::Reader& r, PSlot<N>& slot) {
  slot.fill(0);
  r.PString(slot.data(), N);  // the length byte is cut to the slot
}
template <size_t N, size_t M>
void WriteSlots(be::Writer& w, const std::array<PSlot<N>, M>& slots) {
  for (const PSlot<N>& s : slots) WriteSlot(w, s);
}
template <size_t N, size_t M>
void ReadSlots(be::Reader& r, std::array<PSlot<N>, M>& slots) {
  for (PSlot<N>& s : slots) ReadSlot(r, s);
}

template <size_t N>
void SetSlot(PSlot<N>& slot, const char* text) {
  size_t n = std::min(std::strlen(text), N - 1);
  slot.fill(0);
  slot[0] = UInt8(n);
  std::memcpy(slot.data() + 1, text, n);
}

CategorySelection AllCategories() {
  CategorySelection s{};
  s[0] = 1;
  return s;
}

}  // namespace

void TBasePrefix::write_(be::Writer& w) const {
  for (SInt32 v :
       {damaged, indexRebuild, version, SInt32(fileType), SInt32(creator), allRecords, liveRecords,
        deletedRecords, emptyRecords, currentRecord, indexNotKept, kBaseValidMark})
    w.S32(v);
  WriteWords(w, reserved);
}

void TBasePrefix::read_(be::Reader& r) {
  for (SInt32* v : {&damaged, &indexRebuild, &version}) *v = r.S32();
  fileType = r.U32();
  creator = r.U32();
  for (SInt32* v : {&allRecords, &liveRecords, &deletedRecords, &emptyRecords, &currentRecord,
                    &indexNotKept, &validMark})
    *v = r.S32();
  ReadWords(r, reserved);
}

void TBaseSort::write_(be::Writer& w) const {
  WriteWords(w, fields);
  w.S32(mailSort);
  w.S32(descending);
}

void TBaseSort::read_(be::Reader& r) {
  ReadWords(r, fields);
  mailSort = r.S32();
  descending = r.S32();
}

void TFindData::write_(be::Writer& w) const {
  for (SInt32 v : {operation, queryField, prefixField, queryCondition}) w.S32(v);
  WriteSlots(w, findStrings);
  WriteSlots(w, selectStrings);
  // Stored as search, query, key prefix.
  WriteSlot(w, searchText);
  WriteSlot(w, queryText);
  WriteSlot(w, prefixText);
}

void TFindData::read_(be::Reader& r) {
  for (SInt32* v : {&operation, &queryField, &prefixField, &queryCondition}) *v = r.S32();
  ReadSlots(r, findStrings);
  ReadSlots(r, selectStrings);
  ReadSlot(r, searchText);
  ReadSlot(r, queryText);
  ReadSlot(r, prefixText);
}

void TBaseData::write_(be::Writer& w) const {
  prefix.write_(w);
  w.S32(dateFormat);
  w.S32(reserved64);
  WriteWords(w, viewCategories);
  w.S32(listFieldItem);
  w.S32(listFieldID);
  for (const FieldOrder* o : {&fillOrder, &exportOrder, &reportOrder, &importOrder})
    WriteWords(w, *o);
  w.S32(exportSeparator);
  sort.write_(w);
  find.write_(w);
  WriteSlots(w, defaultValues);
  WriteSlots(w, names);
  WriteSlots(w, categoryNames);
  w.S32(fastFindEntry);
  WriteWords(w, reserved);
}

void TBaseData::read_(be::Reader& r) {
  prefix.read_(r);
  dateFormat = r.S32();
  reserved64 = r.S32();
  ReadWords(r, viewCategories);
  listFieldItem = r.S32();
  listFieldID = r.S32();
  for (FieldOrder* o : {&fillOrder, &exportOrder, &reportOrder, &importOrder}) ReadWords(r, *o);
  exportSeparator = r.S32();
  sort.read_(r);
  find.read_(r);
  ReadSlots(r, defaultValues);
  ReadSlots(r, names);
  ReadSlots(r, categoryNames);
  fastFindEntry = r.S32();
  ReadWords(r, reserved);
}

std::vector<UInt8> TBaseData::Bytes() const {
  std::vector<UInt8> out;
  out.reserve(kBaseCfgAreaSize);
  be::Writer w(out);
  write_(w);
  return out;
}

void DefaultBaseCfg(TBaseData& cfg, bool keepCounts) {
  cfg.listFieldID = kFieldLastName;
  cfg.listFieldItem = FieldID2MenuItem(kFieldLastName, 0, kViewSort);
  cfg.dateFormat = 0;
  cfg.fastFindEntry = 0;
  TBasePrefix& p = cfg.prefix;
  if (!keepCounts) p.damaged = p.allRecords = p.liveRecords = p.deletedRecords = p.emptyRecords = 0;
  p.fileType = kBaseFileType;
  p.version = kBaseVersion;
  p.creator = kBaseCreator;
  p.validMark = kBaseValidMark;

  cfg.sort.fields = {-1, -1, -1};
  TFindData& f = cfg.find;
  f.operation = 0;
  f.queryField = kFieldLastName;
  f.queryCondition = -1;
  f.queryText.fill(0);
  f.searchText.fill(0);
  f.findCategories = f.selectCategories = f.queryCategories = AllCategories();

  for (SInt32 pos = 1; pos <= kBaseFieldCount; ++pos) {
    const TBaseFieldAttr* a = getBaseFieldAttr(pos);
    size_t i = size_t(pos - 1);
    cfg.importOrder[i] = a->orderV6;
    cfg.exportOrder[i] = cfg.reportOrder[i] = a->orderV7;
    cfg.fillOrder[i] = a->orderV4;
    if (!keepCounts) cfg.defaultValues[i].fill(0);
    f.findStrings[i].fill(0);
    f.selectStrings[i].fill(0);
  }
  // Tab skips the date and the salutation.
  cfg.fillOrder[kFieldDate - 1] = -cfg.fillOrder[kFieldDate - 1];
  cfg.fillOrder[kFieldSalutation - 1] = -cfg.fillOrder[kFieldSalutation - 1];

  if (!keepCounts) {
    for (PSlot<32>& name : cfg.categoryNames) name.fill(0);
    SetSlot(cfg.categoryNames[0], "Selected");
  }
  cfg.viewCategories = AllCategories();
  cfg.exportSeparator = 4;
  p.indexNotKept = 1;

  DateParts today = Today();
  char packed[16];
  std::snprintf(packed, sizeof packed, "%04d%02d%02d", today.year, today.month, today.day);
  SetSlot(cfg.defaultValues[kFieldDate - 1], packed);
}

TBaseData NewBaseCfg() {
  TBaseData cfg;
  DefaultBaseCfg(cfg, false);
  for (int k = 0; k < kUserFieldCount; ++k) SetSlot(cfg.names[size_t(k)], "..........");
  return cfg;
}

SInt32 LoadBaseCfg(SInt16 refNum, TBaseData& cfg, bool create) {
  SInt32 eof = 0, mark = 0;
  if (GetEOF(refNum, &eof) != noErr || GetFPos(refNum, &mark) != noErr) return -1;
  if (eof < kBaseCfgAreaSize) {
    if (!create) return -1;
    DefaultBaseCfg(cfg, false);
    return SaveBaseCfg(refNum, cfg) == noErr ? kBaseCfgAreaSize : -1;
  }
  std::vector<UInt8> bytes(kBaseCfgStoredSize);
  SInt32 n = kBaseCfgStoredSize;
  OSErr err = SetFPos(refNum, fsFromStart, 0);
  if (err == noErr) err = FSRead(refNum, &n, bytes.data());
  SetFPos(refNum, fsFromStart, mark);
  if (err != noErr) return -1;
  be::Reader r(bytes.data(), bytes.size());
  cfg.read_(r);
  if (cfg.prefix.validMark != kBaseValidMark) DefaultBaseCfg(cfg, true);
  return kBaseCfgAreaSize;
}

OSErr SaveBaseCfg(SInt16 refNum, const TBaseData& cfg) {
  std::vector<UInt8> area = cfg.Bytes();
  area.resize(kBaseCfgAreaSize, 0);
  // A block the file already holds is not written again: closing a database that was only
  // read needs no room on the disk and changes nothing.
  std::vector<UInt8> held(kBaseCfgAreaSize);
  SInt32 have = kBaseCfgAreaSize;
  if (FSReadAt(refNum, 0, &have, held.data()) == noErr && have == kBaseCfgAreaSize && held == area)
    return noErr;
  VolumeInfo volume;
  if (GetForkVolumeInfo(refNum, &volume) == noErr && volume.freeBytes < UInt64(kBaseCfgAreaSize))
    return dskFulErr;
  SInt32 mark = 0;
  OSErr err = GetFPos(refNum, &mark);
  if (err != noErr) return err;
  SInt32 n = kBaseCfgAreaSize;
  err = SetFPos(refNum, fsFromStart, 0);
  if (err == noErr) err = FSWrite(refNum, &n, area.data());
  if (err == noErr && n != kBaseCfgAreaSize) err = ioErr;
  OSErr back = SetFPos(refNum, fsFromStart, mark);
  return err != noErr ? err : back;
}

BaseCfgCheck CheckBaseCfg(const TBaseData& cfg) {
  const TBasePrefix& p = cfg.prefix;
  if (p.fileType != kBaseFileType || p.creator != kBaseCreator) return BaseCfgCheck::wrongIdentity;
  if (p.version == kBaseVersion)
    return p.damaged != 0 ? BaseCfgCheck::damaged : BaseCfgCheck::usable;
  if (p.version == 17) return BaseCfgCheck::version17;
  return p.version < 17 ? BaseCfgCheck::olderVersion : BaseCfgCheck::otherVersion;
}

bool IsBaseCfgBlock(const UInt8* bytes, size_t size) {
  if (size < size_t(kBaseCfgTestSize)) return false;
  UInt32 type = be::GetU32(bytes + 12), creator = be::GetU32(bytes + 16);
  if (type == kBaseFileType && creator == kBaseCreator) return true;
  return __builtin_bswap32(type) == kBaseFileType && __builtin_bswap32(creator) == kBaseCreator;
}
