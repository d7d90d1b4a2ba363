// Delimited text from outside bytes: the first byte chooses the separator, the rest is the
// file. The separator is guessed, records are read forwards (the same whether the bytes come
// whole or a few at a time) and by number, and each record imported is written again and must
// read back as the values written.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "addressbook/exchange/CExportText.h"
#include "addressbook/exchange/CImportText.h"
#include "addressbook/exchange/UFileRecord.h"
#include "platform/MacRoman.h"

namespace {

// The bytes handed out a few at a time, so that line ends, quotes and the byte-order mark fall
// across the reader's refills as they do where a file arrives in pieces.
class TrickleSource : public StringSource {
 public:
  using StringSource::StringSource;
  size_t Read(char* buffer, size_t size) override {
    return StringSource::Read(buffer, std::min(size, size_t(1 + reads_++ % 5)));
  }

 private:
  size_t reads_ = 0;
};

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
  // The same records whether the bytes come whole or in pieces.
  TrickleSource pieces(text);
  UFileRecord piecewise(pieces);
  piecewise.SetDelemiter(separator);
  for (SInt32 n = 0; n < 64 && reader.ReadNextRecord(); ++n) {
    if (!piecewise.ReadNextRecord() || piecewise.GetCountItem() != reader.GetCountItem())
      std::abort();
    for (SInt32 k = 0; k < reader.GetCountItem(); ++k) {
      (void)reader.GetItemArray1(k);
      if (piecewise.Item(k) != reader.Item(k)) std::abort();
    }
  }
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
