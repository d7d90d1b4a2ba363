// The LDIF file reader: streams a file an entry at a time. Lines may end in CR LF or LF (the
// last one in nothing); a line that begins with a space goes on the one before; comments are
// left out. Entries before the "version: 1" line are not taken.
#pragma once
#include <string>
#include <vector>

#include "addressbook/exchange/ExchangeReader.h"
#include "addressbook/exchange/LineReader.h"

class CImportLDIF : public ExchangeReader {
 public:
  CImportLDIF(ByteSource& source, const TExchangeContext& context)
      : lines_(source), context_(context) {}

  // Whether the file begins, after comments and blank lines, with "version: 1".
  bool ReadHeader() override;
  EReadResult ReadRecord(TExchangeRecord& record) override;
  OSErr Error() const override { return lines_.Error(); }
  EReadProblem Problem() const override { return problem_; }
  SInt32 ProblemLine() const override { return entryLine_; }

 private:
  // The next line with its continuations; false at the end.
  bool NextLine(std::string& line);
  // The next line that is no comment; false at the end.
  bool NextContent(std::string& line);

  LineReader lines_;
  TExchangeContext context_;
  std::string ahead_;  // a line read ahead
  bool haveAhead_ = false;
  SInt32 aheadLine_ = 0;   // its line number
  SInt32 lineNumber_ = 0;  // of the line NextLine gave last
  SInt32 entryLine_ = 0;   // of the entry's "dn" line
  SInt32 nextDNLine_ = 0;
  EReadProblem problem_ = EReadProblem::none;
  bool overlong_ = false;
  bool headerRead_ = false;
  bool header_ = false;
  std::vector<std::string> entry_;
  std::string nextDN_;  // the "dn" line that ended the entry before
};
