// The database's plain-text report of chosen fields: layout 0 in columns (each value padded to
// its field's widest value + 2, then a tab), any other layout as lines wrapped at a width (two
// spaces after each value, a value longer than the width in pieces of the width), layout 2 with
// a blank line after each record. Every record ends in a line feed; the text is UTF-8.
#pragma once
#include <string>
#include <vector>

#include "addressbook/exchange/TExchangeRecord.h"

enum : short { kReportColumns = 0, kReportLines = 1, kReportSpaced = 2 };
// The width a report wraps at stays within these.
constexpr SInt32 kReportWidthMin = 10;
constexpr SInt32 kReportWidthMax = 1000;

class CTextReport {
 public:
  // `fields`: the checked fields in list order; `widest`: by field id, the longest stored value.
  CTextReport(short layout, SInt32 width, std::vector<SInt32> fields,
              std::vector<SInt32> widest, SInt32 dateOrder);

  void WriteRecord(const TExchangeRecord& record, std::string& out) const;

  // STR# 900 item of the save dialog's prompt and STR# 953 item of the name's ending; kind 1
  // a report, 2 a report after a bulk-mail presort.
  static short PromptItem(short kind, short layout);
  static short NameItem(short kind, short layout);

 private:
  SInt32 Widest(SInt32 fieldID) const;

  short itsLayout;
  SInt32 itsWidth;
  std::vector<SInt32> itsFields;
  std::vector<SInt32> itsWidest;
  SInt32 itsDateOrder;
};
