// What the database's export asks of every exchange format's writer: the file's text around
// the records, and one record's text.
#pragma once
#include <string>

#include "addressbook/exchange/TExchangeRecord.h"
#include "platform/MacTypes.h"

class ExchangeWriter {
 public:
  virtual ~ExchangeWriter() = default;
  virtual void WriteHeader(std::string& out) {}
  // Appends the record's text; row is its 1-based place in the exported list.
  virtual void WriteRecord(const TExchangeRecord& record, SInt32 row, std::string& out) = 0;
  virtual void WriteFooter(std::string& out) {}
};
