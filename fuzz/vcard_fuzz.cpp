// vCard files from outside bytes: read a card at a time, each card written again.
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "addressbook/exchange/CImportVCard.h"
#include "addressbook/exchange/CVCard.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  StringSource source(std::string_view(reinterpret_cast<const char*>(data), size));
  CImportVCard reader(source, TExchangeContext());
  TExchangeRecord record;
  std::string out;
  for (EReadResult r = reader.ReadRecord(record);
       r == EReadResult::record || r == EReadResult::badRecord; r = reader.ReadRecord(record))
    if (r == EReadResult::record) CVCard::WriteVCard(record, out);
  return 0;
}
