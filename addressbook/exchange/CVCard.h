// The vCard format: one card read from its lines (versions 2.1, 3.0 and 4.0: RFC 2426 and RFC
// 6350, with the vCard 2.1 encodings and character sets) and one record written as a version
// 3.0 card. Cards of the old form this program once wrote (DATE, SALUTATION, DPOINT, the
// category names as CATEGORIES parameters, a five-part ADR, Mac Roman bytes) are read too.
#pragma once
#include <string>
#include <vector>

#include "addressbook/exchange/ExchangeReader.h"
#include "addressbook/exchange/ExchangeWriter.h"

class CVCard : public ExchangeWriter {
 public:
  // Fills `record` from the lines between BEGIN:VCARD and END:VCARD, as they stand in the file.
  static void ParseVCard(const std::vector<std::string>& lines, const TExchangeContext& context,
                         TExchangeRecord& record);
  // Appends the record as a card: UTF-8, escaped, folded at 75 octets, CR LF line ends.
  static void WriteVCard(const TExchangeRecord& record, std::string& out);

  void WriteRecord(const TExchangeRecord& record, SInt32 row, std::string& out) override {
    WriteVCard(record, out);
  }
};
