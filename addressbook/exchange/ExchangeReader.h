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
  std::vector<SInt32> textFields;                         // field ids in export order
  SInt32 textHeaderRows = 0;  // leading records that name the columns, not people
};

enum class EReadResult {
  record,     // the record was read
  badRecord,  // a damaged record was passed over; reading goes on after it
  end,        // no more records
  failed,     // the file could not be read on; Error() says why
};

// Why a record was passed over; the numbers are the items of STR# 960 that say it.
enum class EReadProblem : short {
  none = 0,
  unterminatedQuote = 1,  // a quote opened and never closed on its line
  extraFields = 2,        // more fields than the first row has
  notText = 3,            // bytes no text file holds
  tooBig = 4,             // longer than a record can hold
  damaged = 5,            // an entry cut short or not of the format
};

class ExchangeReader {
 public:
  virtual ~ExchangeReader() = default;
  // Of the record last passed over (badRecord): why, and the file's line it starts on (0 when
  // the reader does not count lines).
  virtual EReadProblem Problem() const { return EReadProblem::damaged; }
  virtual SInt32 ProblemLine() const { return 0; }
  // Whether the file is of the reader's format at all; nothing is imported from one that is not.
  virtual bool ReadHeader() { return true; }
  virtual EReadResult ReadRecord(TExchangeRecord& record) = 0;
  virtual OSErr Error() const = 0;
};
