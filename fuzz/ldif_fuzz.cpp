// LDIF files from outside bytes: read an entry at a time, each entry written again.
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "addressbook/exchange/CImportLDIF.h"
#include "addressbook/exchange/CLDIF.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  StringSource source(std::string_view(reinterpret_cast<const char*>(data), size));
  TExchangeContext context;
  context.userFieldNames = {"Birthday", "..........", "", "", "", ""};
  CImportLDIF reader(source, context);
  if (!reader.ReadHeader()) return 0;
  CLDIF writer;
  TExchangeRecord record;
  std::string out;
  // Only good records are written, and row counts just those: with a bad record between two good
  // ones, the good ones are rows 1 and 2. A bad record does not stop the reading; a result of
  // another kind does.
  SInt32 row = 0;
  for (EReadResult r = reader.ReadRecord(record);
       r == EReadResult::record || r == EReadResult::badRecord; r = reader.ReadRecord(record))
    if (r == EReadResult::record) writer.WriteRecord(record, ++row, out);
  return 0;
}
