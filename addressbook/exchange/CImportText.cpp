#include "addressbook/exchange/CImportText.h"

#include "addressbook/exchange/ExchangeText.h"

namespace {

constexpr size_t kTextFieldMax = 255;

bool ImportedFields(const TExchangeRecord& record) {
  for (SInt32 id = 1; id <= kBaseFieldCount; ++id)
    if (!record[id].empty()) return true;
  return false;
}

}  // namespace

CImportText::CImportText(ByteSource& source, const TExchangeContext& context)
    : itsReader(source), itsContext(context) {
  itsReader.SetDelemiter(context.textSeparator);
  itsReader.SetDelLastSpace(true);
}

EReadResult CImportText::ReadRecord(TExchangeRecord& record) {
  for (;;) {
    if (!itsReader.ReadNextRecord()) return Error() != noErr ? EReadResult::failed : EReadResult::end;
    if (itsReader.Overlong()) return EReadResult::badRecord;
    bool utf8 = true;
    for (SInt32 k = 0; k < itsReader.GetCountItem() && utf8; ++k)
      utf8 = IsValidUtf8(itsReader.Item(k));
    record = TExchangeRecord();
    for (SInt32 id = 1; id <= kBaseFieldCount; ++id) {
      SInt16 column = itsContext.textColumns[size_t(id)];
      if (column <= 0 || column > itsReader.GetCountItem() || id == kFieldImage) continue;
      std::string value =
          TextFromFile(itsReader.Item(column - 1), utf8 ? ECharset::utf8 : ECharset::macRoman);
      if (id == kFieldDate)
        value = PackedDateFromFile(value, itsContext.dateOrder);
      else if (id != kFieldNote && value.size() > kTextFieldMax)
        value.resize(kTextFieldMax);
      record[id] = std::move(value);
    }
    if (ImportedFields(record)) return EReadResult::record;
  }
}
