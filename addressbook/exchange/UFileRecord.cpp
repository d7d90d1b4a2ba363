#include "addressbook/exchange/UFileRecord.h"

#include "addressbook/exchange/ExchangeText.h"
#include "addressbook/exchange/LineReader.h"

namespace {

constexpr size_t kReadChunk = 64 << 10;

bool IsRecordEnd(char c) { return c == '\r' || c == '\n'; }

// Control characters no text file holds; tab, form feed and the line ends aside.
bool IsNoText(char c) {
  return UInt8(c) < 0x20 && c != '\t' && c != '\f' && c != '\r' && c != '\n' && c != '\x1A';
}

}  // namespace

UFileRecord::UFileRecord(ByteSource& source) : itsText(source) {}

void UFileRecord::SetFirstRecord() {
  itsText.Rewind();
  itsBuff.clear();
  itsPos = itsMark = 0;
  itsEnded = false;
  itsAfterCR = false;
  itsLineEnds = 0;
  itsRecordLine = 0;
  itsCurrRecord = 0;
  itsItems.clear();
  itsStarts.clear();
}

bool UFileRecord::Fill() {
  if (itsEnded) return false;
  itsBuff.erase(0, itsMark);
  itsPos -= itsMark;
  itsMark = 0;
  size_t old = itsBuff.size();
  itsBuff.resize(old + kReadChunk);
  size_t n = itsText.Read(itsBuff.data() + old, kReadChunk);
  itsBuff.resize(old + n);
  if (n == 0) itsEnded = true;
  return n > 0;
}

inline bool UFileRecord::NextByte(char& c) {
  if (itsPos >= itsBuff.size() && !Fill()) return false;
  c = itsBuff[itsPos++];
  return true;
}

inline void UFileRecord::Append(char c) {
  if (itsRecordSize >= kMaxExchangeLine) {
    itsOverlong = true;
    return;
  }
  ++itsRecordSize;
  itsItems += c;
}

void UFileRecord::EndItem() {
  if (itsDelLastSpace)
    while (itsItems.size() > itsStarts.back() && itsItems.back() == ' ') itsItems.pop_back();
  itsItems += '\0';
}

char UFileRecord::TestDelemiter() {
  SetFirstRecord();
  int counts[5] = {};
  bool quoted = false;
  char c = 0;
  while (NextByte(c)) {
    if (c == '"') quoted = !quoted;
    if (IsRecordEnd(c) && (!quoted || itsPos > kReadChunk)) break;
    for (int k = 0; k < 5 && !quoted; ++k)
      if (c == kDelemiterSymbol[k]) ++counts[k];
  }
  char best = ',';
  int bestCount = 0;
  for (int k = 0; k < 5; ++k) {
    if (counts[k] > bestCount) {
      best = kDelemiterSymbol[k];
      bestCount = counts[k];
    }
  }
  SetFirstRecord();
  return best;
}

void UFileRecord::SetDelemiter(char symbol) {
  itsDelemiterIndex = 0;
  for (short k = 0; k < 6; ++k) {
    if (kDelemiterSymbol[k] == symbol) {
      itsDelemiterIndex = k;
      return;
    }
  }
}

void UFileRecord::SetDelemiter(short number) {
  itsDelemiterIndex = number >= 0 && number < 6 ? number : 0;
}

void UFileRecord::StartRecord() {
  itsItems.clear();
  itsStarts.clear();
  itsStarts.push_back(0);
  itsRecordSize = 0;
  itsOverlong = false;
  itsNotText = false;
}

bool UFileRecord::Split(char c, bool lineOnly) {
  const char separator = GetDelemiter();
  enum class State { start, plain, quoted, quoteInQuoted } state = State::start;
  bool crossed = false;  // a quoted item ran over a line end
  bool quotedCR = false;
  for (bool more = true; more; more = NextByte(c)) {
    if (state == State::quoted) {
      if (c == '"') {
        state = State::quoteInQuoted;
      } else if (IsRecordEnd(c)) {
        if (lineOnly) {
          itsAfterCR = c == '\r';
          ++itsLineEnds;
          break;
        }
        if (c == '\r' || !quotedCR) ++itsLineEnds;
        quotedCR = c == '\r';
        crossed = true;
        // A quote that runs this far is none: the record is its first line.
        if (itsPos - itsMark > kMaxExchangeLine) return false;
        Append(c);
      } else {
        quotedCR = false;
        if (IsNoText(c)) itsNotText = true;
        Append(c);
      }
      continue;
    }
    if (c == separator) {
      EndItem();
      itsStarts.push_back(itsItems.size());
      state = State::start;
    } else if (IsRecordEnd(c)) {
      itsAfterCR = c == '\r';
      ++itsLineEnds;
      break;
    } else if (c == '"' && state != State::plain) {
      if (state == State::quoteInQuoted) Append('"');
      state = State::quoted;
    } else {
      // Text right after a closing quote that came on a later line: that quote opened an item
      // of a record further down.
      if (state == State::quoteInQuoted && crossed) return false;
      if (IsNoText(c)) itsNotText = true;
      Append(c);
      state = State::plain;
    }
  }
  if (state == State::quoted) {
    if (crossed) return false;
    itsUnterminated = true;
  }
  EndItem();
  return true;
}

bool UFileRecord::ReadNextRecord() {
  itsUnterminated = false;
  StartRecord();
  char c = 0;
  for (;;) {  // empty lines, and the LF of a CR LF, are no records
    itsMark = itsPos;
    if (!NextByte(c)) {
      itsStarts.clear();
      return false;
    }
    if (!IsRecordEnd(c)) break;
    if (c == '\r' || !itsAfterCR) ++itsLineEnds;
    itsAfterCR = c == '\r';
  }
  const SInt32 lineEnds = itsLineEnds;
  itsRecordLine = itsLineEnds + 1;
  if (!Split(c, false)) {
    // Read again from the record's first byte, as far as its line goes.
    itsPos = itsMark;
    itsLineEnds = lineEnds;
    StartRecord();
    NextByte(c);
    Split(c, true);
    itsUnterminated = true;
  }
  itsMark = itsPos;
  ++itsCurrRecord;
  return true;
}

bool UFileRecord::ReadRecord(SInt32 n) {
  if (n < 1) return false;
  n += itsSkipped;
  if (n <= itsCurrRecord) SetFirstRecord();
  while (itsCurrRecord < n)
    if (!ReadNextRecord()) return false;
  return true;
}

bool UFileRecord::Utf8() const { return IsValidUtf8(itsItems); }

std::string_view UFileRecord::Item(SInt32 n) const {
  if (n < 0 || n >= GetCountItem()) return {};
  size_t start = itsStarts[size_t(n)];
  size_t end = size_t(n) + 1 < itsStarts.size() ? itsStarts[size_t(n) + 1] : itsItems.size();
  return std::string_view(itsItems).substr(start, end - 1 - start);
}

const char* UFileRecord::GetItemArray1(SInt32 n) const {
  if (n < 0 || n >= GetCountItem()) return "";
  return itsItems.data() + itsStarts[size_t(n)];
}
