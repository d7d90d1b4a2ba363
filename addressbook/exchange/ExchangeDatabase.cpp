#include "addressbook/exchange/ExchangeDatabase.h"

#include <algorithm>

#include "database/BaseProgress.h"
#include "database/MemoFile.h"
#include "foundation/FileUtils.h"
#include "platform/ImageToJpeg.h"
#include "platform/MacRoman.h"
#include "platform/Memory.h"
#include "platform/Resources.h"

namespace {

constexpr size_t kWriteChunk = 256 << 10;
constexpr SInt32 kExchangeProgressThreshold = 100;
constexpr SInt32 kLookEvery = 32;
constexpr OSType kJpegType = FourCC("JPEG");

std::string SlotText(const PSlot<32>& slot) { return PToStd(slot.data()); }

std::string FieldText(const CQWRecord& record, SInt32 fieldID) {
  Str255 value;
  record.GetField(fieldID, value);
  return PToStd(value);
}

std::string MemoBytes(CQWRecord& record, SInt32 fieldID) {
  Handle h = record.getMemo(fieldID, nullptr, nullptr);
  if (!h) return {};
  std::string bytes(*h, size_t(GetHandleSize(h)));
  DisposeHandle(h);
  return bytes;
}

bool Exported(SInt32 fieldID, const TBaseData& cfg, EExportFields fields) {
  if (fields == EExportFields::all || fieldID == kFieldNote || fieldID == kFieldImage) return true;
  return gBaseFieldAttr[size_t(fieldID - 1)].orderV7 > 0 &&
         cfg.exportOrder[size_t(fieldID - 1)] >= 0;
}

bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return MacRomanUpper(UInt8(x)) == MacRomanUpper(UInt8(y));
         });
}

// N of "Category N" (1 to 14, any case), 0 for any other name.
int UnnamedCategoryNumber(std::string_view name) {
  constexpr std::string_view kPrefix = "category ";
  if (name.size() <= kPrefix.size() || !SameName(name.substr(0, kPrefix.size()), kPrefix)) return 0;
  int n = 0;
  for (char c : name.substr(kPrefix.size())) {
    if (c < '0' || c > '9' || n > kCategoryCount) return 0;
    n = n * 10 + (c - '0');
  }
  return n >= 1 && n <= kCategoryCount ? n : 0;
}

SInt32 BitsOfString(std::string_view bits) {
  SInt32 value = 0;
  for (size_t i = 0; i < bits.size() && i < size_t(kCategoryCount); ++i)
    if (bits[i] == '1') value |= SInt32(1) << i;
  return value;
}

std::string StringOfBits(SInt32 bits) {
  std::string s(size_t(kCategoryCount), '0');
  for (int i = 0; i < kCategoryCount; ++i)
    if (bits & (SInt32(1) << i)) s[size_t(i)] = '1';
  return s;
}

OSErr Flush(SInt16 refNum, std::string& text) {
  OSErr err = text.empty() ? OSErr(noErr) : WriteSome(refNum, text.data(), SInt32(text.size()));
  text.clear();
  return err;
}

std::string IndexText(short index) {
  Str255 text;
  GetIndString(text, 950, index);
  return PToStd(text);
}

// Marks the record image at `pos` deleted or live again in the file; the selection is built
// again afterwards.
void MarkImage(CQWBase& base, SInt32 pos, bool deleted) {
  std::vector<UInt8> image(size_t(base.Work().GetBufferSize()));
  if (base.Read_if(pos, image.data(), -1) == -1) return;
  image[1] = deleted ? UInt8(image[1] | kRecordDeleted) : UInt8(image[1] & ~kRecordDeleted);
  base.Write_if(pos, image.data(), -1);
}

}  // namespace

bool IsBlankRecord(CQWRecord& record, const TBaseData& cfg) {
  if (record.GetFlags() & kRecordEmpty) return true;
  TExchangeRecord values;
  RecordFromDatabase(record, cfg, EExportFields::all, values);
  values[kFieldDeliveryPoint].clear();
  return values == TExchangeRecord();
}

TExchangeContext ExchangeContextOf(const TBaseData& cfg) {
  TExchangeContext context;
  context.dateOrder = cfg.dateFormat;
  for (int k = 0; k < kUserFieldCount; ++k)
    context.userFieldNames[size_t(k)] = SlotText(cfg.names[size_t(k)]);
  context.textSeparator = short(cfg.exportSeparator - 1);
  std::array<SInt32, kBaseFieldCount> list{};
  FieldOrder exportOrder = cfg.exportOrder;
  convertArray(list.data(), getCountBaseFields(kViewExport), exportOrder.data(), 1);
  for (SInt32 id : list)
    if (id > 0) context.textFields.push_back(id);
  FieldOrder importOrder = cfg.importOrder;
  convertArray(list.data(), getCountBaseFields(kViewImport), importOrder.data(), 1);
  SInt16 column = 0;
  for (SInt32 id : list)
    if (id > 0 && id <= kBaseFieldCount) context.textColumns[size_t(id)] = ++column;
  return context;
}

void RecordFromDatabase(CQWRecord& record, const TBaseData& cfg, EExportFields fields,
                        TExchangeRecord& out) {
  out = TExchangeRecord();
  for (SInt32 id = 1; id <= kBaseFieldCount; ++id) {
    if (!Exported(id, cfg, fields)) continue;
    if (id == kFieldNote || id == kFieldImage) {
      out[id] = MemoBytes(record, id);
    } else if (id == kFieldCategories) {
      SInt32 bits = record.GetProp() & ((1 << kCategoryCount) - 1);
      if (!bits) continue;
      out[id] = StringOfBits(bits);
      for (int i = 0; i < kCategoryCount; ++i) {
        if (!(bits & (1 << i))) continue;
        std::string name = SlotText(cfg.categoryNames[size_t(i)]);
        out.categories.push_back(name.empty() ? "Category " + std::to_string(i + 1) : name);
      }
    } else {
      out[id] = FieldText(record, id);
    }
  }
  std::string& note = out[kFieldNote];
  while (!note.empty() && note.back() == '\0') note.pop_back();
}

SInt32 CategoryBitsForNames(const std::vector<std::string>& names,
                            std::array<PSlot<32>, kCategoryCount>& categoryNames,
                            CategoryClaims& claims) {
  SInt32 bits = 0;
  for (const std::string& full : names) {
    std::string name = full.substr(0, kCategoryNameMax);
    auto named = [&](int i) { return categoryNames[size_t(i)][0] != 0; };
    int slot = -1;
    for (int i = 0; i < kCategoryCount && slot < 0; ++i)
      if (named(i) && SameName(SlotText(categoryNames[size_t(i)]), name)) slot = i;
    if (int n = UnnamedCategoryNumber(name); slot < 0 && n && !named(n - 1)) {
      slot = n - 1;
      claims[size_t(slot)] = true;
    }
    for (int i = 0; i < kCategoryCount && slot < 0; ++i) {
      if (named(i) || claims[size_t(i)]) continue;
      slot = i;
      StdToP(name, categoryNames[size_t(i)].data(), categoryNames[size_t(i)].size());
    }
    if (slot >= 0) bits |= SInt32(1) << slot;
  }
  return bits;
}

void RecordToDatabase(const TExchangeRecord& in, CQWRecord& record, TBaseData& cfg,
                      CategoryClaims& claims) {
  record.Erase();
  for (SInt32 id = 1; id <= kBaseFieldCount; ++id) {
    const std::string& value = in[id];
    if (value.empty() || id == kFieldCategories) continue;
    if (id == kFieldNote) {
      record.setFieldValue(id, value.data(), SInt32(value.size()), kMemoText, 0);
    } else if (id == kFieldImage) {
      std::string jpeg;
      const std::string* picture = &value;
      if (!IsJpegData(value)) picture = ImageToJpeg(value, &jpeg) ? &jpeg : nullptr;
      if (picture)
        record.setFieldValue(id, picture->data(), SInt32(picture->size()), kMemoPicture, kJpegType);
    } else {
      Str255 text;
      StdToP(value, text);
      record.SetField(id, text);
    }
  }
  SInt32 bits = in.categories.empty()
                    ? BitsOfString(in[kFieldCategories])
                    : CategoryBitsForNames(in.categories, cfg.categoryNames, claims);
  if (bits) record.SetProp(bits);
}

// The position of the database's only record when it is the blank starting one, else -1.
static SInt32 BlankStartingRecord(CQWBase& base, const TBaseData& cfg) {
  if (base.GetNumRecords() != 1 || base.Go(0, false) == -1) return -1;
  return IsBlankRecord(base.Current(), cfg) ? base.CurrentPosition() : -1;
}

TExchangeImport ImportExchange(CQWBase& base, TBaseData& cfg, ExchangeReader& reader,
                               ConstStr255Param title) {
  TExchangeImport result;
  if (!reader.ReadHeader()) {
    result.usable = false;
    return result;
  }
  Str255 message;
  StdToP(IndexText(kBaseTextImporting), message);
  CQWBaseProgress progress(title, message, 0, kExchangeProgressThreshold);
  CategoryClaims claims{};
  TExchangeRecord record;
  SInt32 blank = BlankStartingRecord(base, cfg);
  base.BeginAppends();
  for (SInt32 step = 0;; ++step) {
    // Every so many records the count is drawn and Cancel looked for, through the window
    // system; each record would cost more than storing it.
    const bool look = step % kLookEvery == 0;
    if (look && BaseCommandPeriod()) {
      result.cancelled = true;
      break;
    }
    EReadResult read = reader.ReadRecord(record);
    if (read == EReadResult::badRecord) {
      ++result.passedOver;
      continue;
    }
    if (read != EReadResult::record) {
      if (read == EReadResult::failed) result.error = reader.Error();
      break;
    }
    if (blank != -1) {
      // The first person takes the blank starting record's place before anything is added,
      // so that a new database holds as many people as any other.
      base.EndAppends();
      if (base.Go(0, false) != -1 && base.Delete(false)) result.filledBlank = blank;
      blank = -1;
      base.BeginAppends();
    }
    if (base.GetNumRecords() >= kMaxLiveRecords) {
      result.full = true;
      break;
    }
    CQWRecord& current = base.Current();
    RecordToDatabase(record, current, cfg, claims);
    current.SetFlags(UInt8(current.GetFlags() & ~(kRecordGrown | kRecordChanged | kRecordEmpty)));
    SInt32 pos = base.Append(false, false);
    if (pos == -1) {
      result.error = ResError() != noErr ? ResError() : OSErr(ioErr);
      break;
    }
    result.appended.push_back(pos);
    ++result.imported;
    look ? progress.Show() : progress.Skip();
  }
  OSErr flushed = base.EndAppends();
  if (result.error == noErr) result.error = flushed;
  if (result.filledBlank != -1 && result.imported == 0) {
    base.UnDelete(result.filledBlank);  // no one came in after all
    result.filledBlank = -1;
  }
  return result;
}

TExchangeScan ScanExchange(ExchangeReader& reader, SInt32 most) {
  TExchangeScan scan;
  if (!reader.ReadHeader()) {
    scan.usable = false;
    return scan;
  }
  TExchangeRecord record;
  while (scan.records <= most) {
    EReadResult read = reader.ReadRecord(record);
    if (read == EReadResult::record) {
      ++scan.records;
    } else if (read == EReadResult::badRecord) {
      if (scan.passedOver++ == 0) {
        scan.problem = reader.Problem();
        scan.problemLine = reader.ProblemLine();
      }
    } else {
      if (read == EReadResult::failed) scan.error = reader.Error();
      break;
    }
  }
  return scan;
}

void TakeOutImport(CQWBase& base, const TExchangeImport& import) {
  base.Save_cache();
  for (SInt32 pos : import.appended) MarkImage(base, pos, true);
  if (import.filledBlank != -1) MarkImage(base, import.filledBlank, false);
}

OSErr ExportExchange(CQWBase& base, const TBaseData& cfg, const TExchangeFormat& format,
                     const TExchangeContext& context, SInt16 refNum, ConstStr255Param title) {
  Str255 message;
  StdToP(IndexText(kBaseTextExporting), message);
  SInt32 total = base.GetNumRecords();
  CQWBaseProgress progress(title, message, total, kExchangeProgressThreshold);
  std::unique_ptr<ExchangeWriter> writer = format.makeWriter(context);
  std::string text;
  writer->WriteHeader(text);
  TExchangeRecord record;
  OSErr err = noErr;
  SInt32 written = 0;
  for (SInt32 row = 0; row < total && err == noErr; ++row) {
    if (BaseCommandPeriod()) return userCanceledErr;
    if ((row == 0 ? base.Go(0, false) : base.Skip(false, 1, true, false)) == -1) break;
    if (IsBlankRecord(base.Current(), cfg)) continue;
    RecordFromDatabase(base.Current(), cfg, format.fields, record);
    writer->WriteRecord(record, ++written, text);
    if (text.size() >= kWriteChunk) err = Flush(refNum, text);
    progress.Show();
  }
  writer->WriteFooter(text);
  return err == noErr ? Flush(refNum, text) : err;
}
