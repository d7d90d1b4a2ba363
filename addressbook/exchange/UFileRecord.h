// The delimited-text reader: the records of a text file one at a time, each split into its items
// as RFC 4180 reads them with any of the six separators. An item opening with '"' runs to its
// closing quote, "" inside it is one quote, and separators and line ends inside belong to it.
// Lines end at CR, LF or CR LF; empty lines are passed over. The bytes come through TextSource
// (UTF-16 decoded, a byte-order mark dropped). A quote never closed, or closed by another
// record's quote (text right after it), ends at its line's end: the record of that one line is
// marked, and reading goes on with the next line instead of taking the people below into it.
// Memory grows with the longest record only: the items of one record share one buffer.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "addressbook/exchange/TextSource.h"

class UFileRecord {
 public:
  // The separators by number: space, comma, tab, colon, semicolon, and comma with every item
  // in quotes (the menus show number + 1).
  static constexpr char kDelemiterSymbol[6] = {' ', ',', '\t', ':', ';', ','};
  static constexpr short kQuotedComma = 5;

  // Reads `source` from its start; the source must outlive the reader.
  explicit UFileRecord(ByteSource& source);

  // The separator the first line uses most: space, comma, tab, colon and semicolon in this
  // order, a tie going to the earlier, ',' for none. Leaves the reader at the file's start.
  char TestDelemiter();
  // By character: its first place in the table, else space (number 0).
  void SetDelemiter(char symbol);
  // By number: 0 to 5, else space (number 0).
  void SetDelemiter(short number);
  short GetDelemiterNum() const { return itsDelemiterIndex; }
  char GetDelemiter() const { return kDelemiterSymbol[itsDelemiterIndex]; }
  // Set: trailing spaces are removed from every item.
  void SetDelLastSpace(bool on) { itsDelLastSpace = on; }

  void SetFirstRecord();
  // The next record; false at the end of the file.
  bool ReadNextRecord();
  // Record n, counted from 1 after the skipped ones; false when the file has fewer.
  bool ReadRecord(SInt32 n);
  // Leading records ReadRecord passes over (a header row).
  void SetSkippedRecords(SInt32 count) { itsSkipped = count; }
  SInt32 GetCurrRecord() const { return itsCurrRecord; }

  SInt32 GetCountItem() const { return SInt32(itsStarts.size()); }
  // Item n from 0, zero-terminated; the empty text when out of range.
  const char* GetItemArray1(SInt32 n) const;
  std::string_view Item(SInt32 n) const;
  // Whether the last record was longer than kMaxExchangeLine (its items are cut there).
  bool Overlong() const { return itsOverlong; }
  // Whether the last record held a quote that was never closed on its line.
  bool Unterminated() const { return itsUnterminated; }
  // Whether the last record held control characters no text has (a zero byte, say).
  bool NotText() const { return itsNotText; }
  // Whether the last record's items are all UTF-8.
  bool Utf8() const;
  // The file's line on which the last record starts, from 1.
  SInt32 GetLine() const { return itsRecordLine; }
  TextSource::Encoding Encoding() const { return itsText.Detected(); }
  OSErr Error() const { return itsText.Error(); }

 private:
  bool Fill();
  bool NextByte(char& c);
  void Append(char c);
  void EndItem();
  void StartRecord();
  // Splits the record from the byte in c on; with lineOnly a line end inside quotes ends it.
  // False when a quote crossed a line and the record must be read again line-only.
  bool Split(char c, bool lineOnly);

  TextSource itsText;
  std::string itsBuff;  // bytes read; the current record's from itsMark
  size_t itsPos = 0;
  size_t itsMark = 0;
  bool itsEnded = false;
  bool itsAfterCR = false;  // the last line end was a CR: an LF next belongs to it
  SInt32 itsLineEnds = 0;   // line ends read since the start
  SInt32 itsRecordLine = 0;
  bool itsUnterminated = false;
  bool itsNotText = false;
  std::string itsItems;           // the record's items, each followed by a zero byte
  std::vector<size_t> itsStarts;  // where each item starts in itsItems
  size_t itsRecordSize = 0;       // bytes of the record's items, counted to the limit
  bool itsOverlong = false;
  SInt32 itsCurrRecord = 0;
  SInt32 itsSkipped = 0;
  short itsDelemiterIndex = 1;
  bool itsDelLastSpace = false;
};
