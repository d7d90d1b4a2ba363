// Delimited text from outside bytes: the first byte chooses the separator, the rest is the
// file. The separator is guessed, records are read forwards and by number, and each record
// imported is written again and must read back as the values written.
#include <cstdlib>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "addressbook/exchange/CExportText.h"
#include "addressbook/exchange/CImportText.h"
#include "addressbook/exchange/UFileRecord.h"
#include "platform/MacRoman.h"

namespace {

void CheckWrittenReadsBack(const TExchangeRecord& record, const TExchangeContext& context) {
  std::string line;
  CExportText(context).WriteRecord(record, 1, line);
  StringSource written(line);
  UFileRecord reader(written);
  reader.SetDelemiter(context.textSeparator);
  if (!reader.ReadNextRecord() || reader.GetCountItem() != SInt32(context.textFields.size()))
    std::abort();
  for (size_t k = 0; k < context.textFields.size(); ++k) {
    std::string value = MacRomanToUtf8(
        CExportText::CleanValue(record, context.textFields[k], context.dateOrder));
    if (reader.Item(SInt32(k)) != value) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  short separator = short(data[0] % 6);
  std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

  StringSource bytes(text);
  UFileRecord reader(bytes);
  reader.SetDelemiter(reader.TestDelemiter());
  reader.SetDelemiter(separator);
  for (SInt32 n = 0; n < 64 && reader.ReadNextRecord(); ++n)
    for (SInt32 k = 0; k < reader.GetCountItem(); ++k) (void)reader.GetItemArray1(k);
  reader.ReadRecord(2);

  TExchangeContext context;
  context.textSeparator = separator;
  for (SInt32 id = 1; id <= kBaseFieldCount; ++id) {
    context.textColumns[size_t(id)] = SInt16(id);
    if (id != kFieldImage) context.textFields.push_back(id);
  }
  StringSource again(text);
  CImportText importer(again, context);
  TExchangeRecord record;
  for (int n = 0; n < 64; ++n) {
    EReadResult r = importer.ReadRecord(record);
    if (r == EReadResult::end || r == EReadResult::failed) break;
    if (r == EReadResult::record) CheckWrittenReadsBack(record, context);
  }
  return 0;
}
