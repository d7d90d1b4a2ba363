// What the database's import asks of every exchange format's reader: the next record.
#pragma once
#include <array>
#include <string>

#include "addressbook/exchange/TExchangeRecord.h"
#include "platform/MacTypes.h"

// What a reader knows of the database it reads into: old files wrote dates in the database's
// order and LDIF user fields under the database's names.
struct TExchangeContext {
  SInt32 dateOrder = 0;                                     // 0 month first, 1 day first
  std::array<std::string, kUserFieldCount> userFieldNames;  // Mac Roman; empty when unnamed
};

enum class EReadResult {
  record,     // the record was read
  badRecord,  // a damaged record was passed over; reading goes on after it
  end,        // no more records
  failed,     // the file could not be read on; Error() says why
};

class ExchangeReader {
 public:
  virtual ~ExchangeReader() = default;
  // Whether the file is of the reader's format at all; nothing is imported from one that is not.
  virtual bool ReadHeader() { return true; }
  virtual EReadResult ReadRecord(TExchangeRecord& record) = 0;
  virtual OSErr Error() const = 0;
};
