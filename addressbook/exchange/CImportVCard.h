// The vCard file reader: streams a file a card at a time, whatever its line ends and its
// encoding (UTF-8, 8-bit, UTF-16 with or without a byte-order mark). A card nested in another
// (a vCard 2.1 AGENT) is passed over with the card that holds it.
#pragma once
#include <string>
#include <vector>

#include "addressbook/exchange/ExchangeReader.h"
#include "addressbook/exchange/LineReader.h"

class CImportVCard : public ExchangeReader {
 public:
  CImportVCard(ByteSource& source, const TExchangeContext& context)
      : itsLines(source), itsContext(context) {}

  EReadResult ReadRecord(TExchangeRecord& record) override;
  OSErr Error() const override { return itsLines.Error(); }
  EReadProblem Problem() const override { return itsProblem; }
  SInt32 ProblemLine() const override { return itsCardLine; }

 private:
  // The lines of the next card; false when the file holds no more cards. A card the file ends
  // inside comes back damaged.
  bool NextCard(bool* damaged);

  LineReader itsLines;
  TExchangeContext itsContext;
  std::vector<std::string> itsCard;
  std::string itsLine;
  SInt32 itsCardLine = 0;  // the line of the card's BEGIN
  EReadProblem itsProblem = EReadProblem::none;
};
