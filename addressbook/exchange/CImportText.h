// The delimited-text reader of the exchange table: each record of the file (UFileRecord) gives
// the fields whose column the context names. A record is read as UTF-8 when it is valid UTF-8,
// else as the Mac Roman bytes it holds. Records without a value in any imported column are no
// records.
#pragma once
#include "addressbook/exchange/ExchangeReader.h"
#include "addressbook/exchange/UFileRecord.h"

class CImportText : public ExchangeReader {
 public:
  // Reads with the context's separator and columns, trailing spaces removed.
  CImportText(ByteSource& source, const TExchangeContext& context);

  EReadResult ReadRecord(TExchangeRecord& record) override;
  OSErr Error() const override { return itsReader.Error(); }

 private:
  UFileRecord itsReader;
  TExchangeContext itsContext;
};
