// The delimited-text reader of the exchange table: each record of the file (UFileRecord) gives
// the fields whose column the context names. A record is read as UTF-8 when it is valid UTF-8,
// else as Latin-1. Records without a value in any imported column are no records. A record with
// a quote never closed, bytes no text holds, more fields than the file's first row, or more
// bytes than a record holds is passed over, its line and problem kept.
#pragma once
#include <array>

#include "addressbook/exchange/ExchangeReader.h"
#include "addressbook/exchange/UFileRecord.h"

// By field id, the file column (from 1) of that name; 0 for none.
using TextColumns = std::array<SInt16, kBaseFieldCount + 1>;

class CImportText : public ExchangeReader {
 public:
  // Reads with the context's separator and columns, trailing spaces removed, passing over the
  // context's header rows.
  CImportText(ByteSource& source, const TExchangeContext& context);

  EReadResult ReadRecord(TExchangeRecord& record) override;
  OSErr Error() const override { return itsReader.Error(); }
  EReadProblem Problem() const override { return itsProblem; }
  SInt32 ProblemLine() const override { return itsProblemLine; }

  // The record's items as the program's text: UTF-8 when they all are, else Latin-1.
  static std::string ItemText(const UFileRecord& reader, SInt32 item);
  // Whether the record the reader holds names the columns: at least half of its values, and one
  // at least, are names of fields a text file imports (case and spaces aside; user fields by
  // the context's names too). `columns` then gives each named field its column.
  static bool MatchHeader(const UFileRecord& reader, const TExchangeContext& context,
                          TextColumns& columns);

 private:
  UFileRecord itsReader;
  TExchangeContext itsContext;
  SInt32 itsWidth = -1;  // fields of the file's first row
  EReadProblem itsProblem = EReadProblem::none;
  SInt32 itsProblemLine = 0;
};
