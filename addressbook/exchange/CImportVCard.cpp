/*
 * Reads cards one at a time from a stream of lines: NextCard skips to the next BEGIN and gathers
 * the lines up to the matching END, and ReadRecord then has them parsed or reports a bad card.
 */
#include "addressbook/exchange/CImportVCard.h"

#include "addressbook/exchange/CVCard.h"
#include "addressbook/exchange/ExchangeText.h"

namespace {

bool IsLine(std::string_view line, std::string_view word) { return EqualNoCase(Trim(line), word); }

}  // namespace

bool CImportVCard::NextCard(bool* damaged) {
  itsCard.clear();
  *damaged = false;
  bool begun = false;
  while (!begun && itsLines.Next(itsLine)) begun = IsLine(itsLine, "BEGIN:VCARD");
  if (!begun) return false;
  itsCardLine = itsLines.Line();
  itsProblem = EReadProblem::damaged;
  size_t bytes = 0;
  int depth = 1;
  while (itsLines.Next(itsLine)) {
    if (IsLine(itsLine, "BEGIN:VCARD")) ++depth;
    if (IsLine(itsLine, "END:VCARD") && --depth == 0) return true;
    bytes += itsLine.size();
    // Reading goes on after a limit is passed, since the next call must start beyond this card's
    // END.
    if (itsLines.Overlong() || bytes > kMaxExchangeLine) {
      *damaged = true;
      itsProblem = EReadProblem::tooBig;
    }
    if (depth == 1 && !*damaged) itsCard.push_back(itsLine);
  }
  // A card the file ends inside is cut short: left out, and counted as such.
  *damaged = true;
  if (itsProblem != EReadProblem::tooBig) itsProblem = EReadProblem::damaged;
  // A read error gives false here, which ReadRecord turns into failed rather than badRecord.
  return Error() == noErr;
}

EReadResult CImportVCard::ReadRecord(TExchangeRecord& record) {
  bool damaged = false;
  if (!NextCard(&damaged)) return Error() != noErr ? EReadResult::failed : EReadResult::end;
  if (damaged) return EReadResult::badRecord;
  CVCard::ParseVCard(itsCard, itsContext, record);
  return EReadResult::record;
}
