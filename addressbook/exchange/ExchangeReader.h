// What the database's import asks of every exchange format's reader: the next record.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "addressbook/exchange/TExchangeRecord.h"
#include "platform/MacTypes.h"

// What a reader or writer knows of the database: old files wrote dates in the database's order
// and LDIF user fields under the database's names; delimited text has its separator, the
// column of each field it imports and the fields it exports.
struct TExchangeContext {
  SInt32 dateOrder = 0;                                     // 0 month first, 1 day first
  std::array<std::string, kUserFieldCount> userFieldNames;  // Mac Roman; empty when unnamed
  short textSeparator = 3;  // UFileRecord's separator number (menu item - 1)
  std::array<SInt16, kBaseFieldCount + 1> textColumns{};  // by field id: column from 1, 0 none
  std::vector<SInt32> textFields;                          // field ids in export order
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
