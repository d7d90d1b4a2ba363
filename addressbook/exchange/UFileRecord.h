// The delimited-text reader: the records of a text file one at a time, each split into its items
// as RFC 4180 reads them with any of the six separators. An item opening with '"' runs to its
// closing quote, "" inside it is one quote, and separators and line ends inside belong to it.
// Lines end at CR, LF or CR LF; empty lines are passed over; a UTF-8 byte-order mark is dropped.
// Memory grows with the longest record only: the items of one record share one buffer.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "addressbook/exchange/ByteSource.h"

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
  // Record n, counted from 1; false when the file has fewer.
  bool ReadRecord(SInt32 n);
  SInt32 GetCurrRecord() const { return itsCurrRecord; }

  SInt32 GetCountItem() const { return SInt32(itsStarts.size()); }
  // Item n from 0, zero-terminated; the empty text when out of range.
  const char* GetItemArray1(SInt32 n) const;
  std::string_view Item(SInt32 n) const;
  // Whether the last record was longer than kMaxExchangeLine (its items are cut there).
  bool Overlong() const { return itsOverlong; }
  OSErr Error() const { return itsSource.Error(); }

 private:
  bool Fill();
  bool NextByte(char& c);
  void SkipByteOrderMark();
  void Append(char c);
  void EndItem();

  ByteSource& itsSource;
  std::string itsBuff;  // bytes read and not yet split
  size_t itsPos = 0;
  bool itsEnded = false;
  bool itsAtStart = true;          // a byte-order mark may come next
  std::string itsItems;            // the record's items, each followed by a zero byte
  std::vector<size_t> itsStarts;   // where each item starts in itsItems
  size_t itsRecordSize = 0;        // bytes of the record's items, counted to the limit
  bool itsOverlong = false;
  SInt32 itsCurrRecord = 0;
  short itsDelemiterIndex = 1;
  bool itsDelLastSpace = false;
};
