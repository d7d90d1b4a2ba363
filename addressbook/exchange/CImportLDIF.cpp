/*
 * Reads LDIF in layers: NextLine joins continuations, NextContent drops comments, and ReadRecord
 * collects lines from one "dn" up to a blank line or the next "dn" and hands them to CLDIF. Two
 * things are carried between calls: the line read ahead and a "dn" line that closed the entry
 * before it.
 */
#include "addressbook/exchange/CImportLDIF.h"

#include "addressbook/exchange/CLDIF.h"
#include "addressbook/exchange/ExchangeText.h"

namespace {

bool IsDNLine(std::string_view line) { return StartsWithNoCase(line, "dn:"); }

}  // namespace

bool CImportLDIF::NextLine(std::string& line) {
  if (!haveAhead_) {
    if (!lines_.Next(ahead_)) return false;
    aheadLine_ = lines_.Line();
  }
  line.swap(ahead_);
  lineNumber_ = aheadLine_;
  // Taken before the loop reads on, while the reader's flag still belongs to this line.
  overlong_ = lines_.Overlong();
  haveAhead_ = false;
  while (lines_.Next(ahead_)) {
    if (ahead_.empty() || ahead_[0] != ' ') {
      haveAhead_ = true;
      aheadLine_ = lines_.Line();
      break;
    }
    // Once too long, further continuations are read but not added, which bounds the memory used.
    overlong_ = overlong_ || lines_.Overlong() || line.size() + ahead_.size() > kMaxExchangeLine;
    if (!overlong_) line.append(ahead_, 1);
  }
  return true;
}

bool CImportLDIF::NextContent(std::string& line) {
  // Comments are tested after joining, so a comment's continuation lines go with it.
  while (NextLine(line))
    if (line.empty() || line[0] != '#') return true;
  return false;
}

bool CImportLDIF::ReadHeader() {
  if (headerRead_) return header_;
  headerRead_ = true;
  std::string line;
  while (NextContent(line)) {
    if (line.empty()) continue;
    if (StartsWithNoCase(line, "version:")) header_ = Trim(std::string_view(line).substr(8)) == "1";
    return header_;
  }
  return false;
}

EReadResult CImportLDIF::ReadRecord(TExchangeRecord& record) {
  if (!ReadHeader()) return EReadResult::end;
  std::string line;
  entry_.clear();
  if (!nextDN_.empty()) {
    entry_.push_back(std::move(nextDN_));
    entryLine_ = nextDNLine_;
  }
  nextDN_.clear();
  bool damaged = false;
  while (NextContent(line)) {
    if (entry_.empty()) {
      if (IsDNLine(line)) {  // lines before an entry's "dn" are not taken
        entry_.push_back(line);
        entryLine_ = lineNumber_;
      }
      // Assigned rather than accumulated: an overlong line before the entry must not count against
      // it.
      damaged = overlong_;
      continue;
    }
    if (line.empty()) break;
    if (IsDNLine(line)) {  // a second entry without the blank line before it
      nextDN_.swap(line);
      nextDNLine_ = lineNumber_;
      break;
    }
    damaged = damaged || overlong_;
    // A damaged entry is still read to its end, so the next call starts at a new one.
    if (!damaged) entry_.push_back(line);
  }
  if (Error() != noErr) return EReadResult::failed;  // the entry read so far is not taken
  if (entry_.empty()) return EReadResult::end;
  problem_ = damaged ? EReadProblem::tooBig : EReadProblem::damaged;
  if (damaged || !CLDIF::ParseEntry(entry_, context_, record)) return EReadResult::badRecord;
  return EReadResult::record;
}
