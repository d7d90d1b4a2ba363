/*
 * Maps rows of delimited text to records. MatchHeader works out which column holds which field
 * from a row of names; ReadRecord uses the columns already in the context, skips header rows and
 * empty records, and reports a faulty row as badRecord so that the caller can go on with the next.
 */
#include "addressbook/exchange/CImportText.h"

#include "addressbook/exchange/ExchangeText.h"
#include "database/FieldCatalogue.h"
#include "platform/MacRoman.h"

namespace {

constexpr size_t kTextFieldMax = 255;

bool ImportedFields(const TExchangeRecord& record) {
  for (SInt32 id = 1; id <= kBaseFieldCount; ++id)
    if (!record[id].empty()) return true;
  return false;
}

// A name with its spaces out and its letters in capitals.
std::string NameKey(std::string_view macRoman) {
  // Underscores and tabs go too: "first_name" and "First Name" both become "FIRSTNAME".
  std::string key;
  for (char c : macRoman)
    if (c != ' ' && c != '\t' && c != '_') key += char(MacRomanUpper(UInt8(c)));
  return key;
}

}  // namespace

CImportText::CImportText(ByteSource& source, const TExchangeContext& context)
    : itsReader(source), itsContext(context) {
  itsReader.SetDelemiter(context.textSeparator);
  itsReader.SetDelLastSpace(true);
}

std::string CImportText::ItemText(const UFileRecord& reader, SInt32 item) {
  return TextFromFile(reader.Item(item), reader.Utf8() ? ECharset::utf8 : ECharset::latin1);
}

bool CImportText::MatchHeader(const UFileRecord& reader, const TExchangeContext& context,
                              TextColumns& columns) {
  columns.fill(0);
  std::array<std::string, kBaseFieldCount + 1> names, userNames;
  for (SInt32 id = 1; id <= kBaseFieldCount; ++id) {
    // Such a field keeps an empty name, which the matching below passes over.
    if (gBaseFieldAttr[size_t(id - 1)].orderV6 <= 0) continue;  // not imported from text
    Str255 name;
    BaseFieldID2Name(short(id), name, false, false);
    names[size_t(id)] = NameKey(PToStd(name));
    if (id >= kFieldUser1 && id < kFieldUser1 + kUserFieldCount)
      userNames[size_t(id)] = NameKey(context.userFieldNames[size_t(id - kFieldUser1)]);
  }
  SInt32 values = 0, matched = 0;
  for (SInt32 k = 0; k < reader.GetCountItem(); ++k) {
    const std::string key = NameKey(ItemText(reader, k));
    if (key.empty()) continue;
    ++values;
    for (SInt32 id = 1; id <= kBaseFieldCount; ++id) {
      // A field keeps its first column; a repeated heading does not replace it but still counts
      // among the values.
      if (columns[size_t(id)] != 0 || names[size_t(id)].empty()) continue;
      if (key == names[size_t(id)] || key == userNames[size_t(id)]) {
        columns[size_t(id)] = SInt16(k + 1);
        ++matched;
        break;
      }
    }
  }
  // Of five filled headings three must match, of four two. `columns` may be partly filled even
  // when the answer is false.
  return matched > 0 && matched * 2 >= values;
}

EReadResult CImportText::ReadRecord(TExchangeRecord& record) {
  for (;;) {
    if (!itsReader.ReadNextRecord())
      return Error() != noErr ? EReadResult::failed : EReadResult::end;
    // Set before header rows are skipped, so a header row fixes the width that later rows may not
    // exceed.
    if (itsWidth < 0) itsWidth = itsReader.GetCountItem();
    if (itsReader.GetCurrRecord() <= itsContext.textHeaderRows) continue;
    itsProblem = EReadProblem::none;
    // The first problem found is the one reported; extra fields are looked at only when the row is
    // otherwise sound.
    if (itsReader.NotText())
      itsProblem = EReadProblem::notText;
    else if (itsReader.Unterminated())
      itsProblem = EReadProblem::unterminatedQuote;
    else if (itsReader.Overlong())
      itsProblem = EReadProblem::tooBig;
    else if (itsReader.GetCountItem() > itsWidth)
      itsProblem = EReadProblem::extraFields;
    if (itsProblem != EReadProblem::none) {
      itsProblemLine = itsReader.GetLine();
      return EReadResult::badRecord;
    }
    const ECharset charset = itsReader.Utf8() ? ECharset::utf8 : ECharset::latin1;
    record = TExchangeRecord();
    for (SInt32 id = 1; id <= kBaseFieldCount; ++id) {
      SInt16 column = itsContext.textColumns[size_t(id)];
      // Columns count from 1 and items from 0, hence the `column - 1` below. A row shorter than
      // the column leaves the field empty, and the picture is never taken from text.
      if (column <= 0 || column > itsReader.GetCountItem() || id == kFieldImage) continue;
      std::string value = TextFromFile(itsReader.Item(column - 1), charset);
      if (id == kFieldDate)
        value = PackedDateFromFile(value, itsContext.dateOrder);
      else if (id != kFieldNote && value.size() > kTextFieldMax)
        value.resize(kTextFieldMax);
      record[id] = std::move(value);
    }
    // A row with nothing in the mapped columns is passed over silently and the loop reads the
    // next.
    if (ImportedFields(record)) return EReadResult::record;
  }
}
