// The delimited-text writer of the exchange table: one line per record, ended by a line feed,
// holding the context's fields in its order, in UTF-8. Carriage returns, line feeds and tabs in
// a value become spaces, the Date is written in the database's order and the categories as
// fourteen '0' or '1' from category 1. Separator 5 quotes every value; the others quote a value
// that holds the separator or a quote; a quote inside a quoted value is doubled (RFC 4180).
#pragma once
#include "addressbook/exchange/ExchangeReader.h"
#include "addressbook/exchange/ExchangeWriter.h"

class CExportText : public ExchangeWriter {
 public:
  explicit CExportText(const TExchangeContext& context) : itsContext(context) {}

  void WriteRecord(const TExchangeRecord& record, SInt32 row, std::string& out) override;
  // The value as the export and the report write it, in Mac Roman: line ends and tabs as
  // spaces, the Date in `dateOrder`, the categories as 14 '0'/'1', no trailing zero byte.
  static std::string CleanValue(const TExchangeRecord& record, SInt32 fieldID, SInt32 dateOrder);

 private:
  TExchangeContext itsContext;
};
