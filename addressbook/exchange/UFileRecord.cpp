#include "addressbook/exchange/UFileRecord.h"

#include "addressbook/exchange/LineReader.h"

namespace {

constexpr size_t kReadChunk = 64 << 10;

bool IsRecordEnd(char c) { return c == '\r' || c == '\n'; }

}  // namespace

UFileRecord::UFileRecord(ByteSource& source) : itsSource(source) {}

void UFileRecord::SetFirstRecord() {
  itsSource.Rewind();
  itsBuff.clear();
  itsPos = 0;
  itsEnded = false;
  itsAtStart = true;
  itsCurrRecord = 0;
  itsItems.clear();
  itsStarts.clear();
}

bool UFileRecord::Fill() {
  if (itsEnded) return false;
  itsBuff.erase(0, itsPos);
  itsPos = 0;
  size_t old = itsBuff.size();
  itsBuff.resize(old + kReadChunk);
  size_t n = itsSource.Read(itsBuff.data() + old, kReadChunk);
  itsBuff.resize(old + n);
  if (n == 0) itsEnded = true;
  return n > 0;
}

void UFileRecord::SkipByteOrderMark() {
  itsAtStart = false;
  while (itsBuff.size() - itsPos < 3 && Fill()) {
  }
  if (std::string_view(itsBuff).substr(itsPos, 3) == "\xEF\xBB\xBF") itsPos += 3;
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
  if (itsAtStart) SkipByteOrderMark();
  int counts[5] = {};
  bool quoted = false;
  char c = 0;
  while (NextByte(c)) {
    if (c == '"') quoted = !quoted;
    if (!quoted && IsRecordEnd(c)) break;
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

bool UFileRecord::ReadNextRecord() {
  itsItems.clear();
  itsStarts.clear();
  itsRecordSize = 0;
  itsOverlong = false;
  if (itsAtStart) SkipByteOrderMark();
  const char separator = GetDelemiter();
  char c = 0;
  do {  // empty lines, and the LF of a CR LF, are no records
    if (!NextByte(c)) return false;
  } while (IsRecordEnd(c));
  enum class State { start, plain, quoted, quoteInQuoted } state = State::start;
  itsStarts.push_back(0);
  for (bool more = true; more; more = NextByte(c)) {
    if (state == State::quoted) {
      if (c == '"')
        state = State::quoteInQuoted;
      else
        Append(c);
      continue;
    }
    if (c == separator) {
      EndItem();
      itsStarts.push_back(itsItems.size());
      state = State::start;
    } else if (IsRecordEnd(c)) {
      break;
    } else if (c == '"' && state != State::plain) {
      if (state == State::quoteInQuoted) Append('"');
      state = State::quoted;
    } else {
      Append(c);
      state = State::plain;
    }
  }
  EndItem();
  ++itsCurrRecord;
  return true;
}

bool UFileRecord::ReadRecord(SInt32 n) {
  if (n <= itsCurrRecord) SetFirstRecord();
  while (itsCurrRecord < n)
    if (!ReadNextRecord()) return false;
  return n >= 1;
}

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
