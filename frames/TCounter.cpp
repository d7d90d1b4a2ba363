/*
 * Stores, loads and advances the numbering record and builds a label's text from it. The number is
 * worked out from start, step and index on each call, so CounterLine leaves the record alone and
 * AdvanceCounter has to be called separately for each printed label.
 */
#include "frames/TCounter.h"

#include <algorithm>
#include <string>

#include "platform/BigEndian.h"
#include "platform/MacRoman.h"

namespace {

constexpr size_t kMaxLine = 255;

// The number cut or padded to `width` characters; the sign stays in front.
std::string PaddedNumber(int64_t value, SInt32 padding, size_t width) {
  std::string number = std::to_string(value);
  if (padding <= 0) return number;
  const bool negative = value < 0;
  if (width < number.size()) {
    // Keeps the low digits: -1234 at width 3 is cut to 234, then becomes -34.
    std::string cut = number.substr(number.size() - width);
    if (negative && width > 0) cut[0] = '-';
    return cut;
  }
  const char fill = padding == 1 ? '0' : ' ';
  std::string padded = std::string(width - number.size(), fill) + number;
  // Zeros went in front of the sign, so it has to move: -5 at width 4 is 00-5, then 0005, then
  // -005.
  if (negative && padding == 1) {
    padded[width - number.size()] = '0';
    padded[0] = '-';
  }
  return padded;
}

}  // namespace

void WriteCounter(const TCounter& c, std::vector<uint8_t>& out) {
  be::Writer w(out);
  w.S32(kCounterForm);
  w.PString(c.prefix, sizeof(c.prefix));
  w.PString(c.suffix, sizeof(c.suffix));
  for (SInt32 v : {c.start, c.step, c.repeat, c.padding, c.width}) w.S32(v);
  w.U8(c.counting);
  w.U8(c.pad);
  w.S32(c.index);
  w.S32(c.countdown);
}

size_t CounterRecordSize(std::span<const uint8_t, 4> first) {
  return be::GetS32(first.data()) == kCounterForm ? kCounterSize : kOldCounterSize;
}

std::optional<TCounter> ReadCounter(std::span<const uint8_t> bytes) {
  // The sizes add up as 4 + 512 + 20 + 2 + 8 = 546 and 512 + 10 + 2 + 4 = 528.
  if (bytes.size() < 4 || bytes.size() < CounterRecordSize(bytes.first<4>())) return std::nullopt;
  const bool current = CounterRecordSize(bytes.first<4>()) == kCounterSize;
  be::Reader r(bytes);
  TCounter c;
  // The earlier form has no form word and 16-bit numbers.
  auto number = [&] { return current ? r.S32() : SInt32(r.S16()); };
  if (current) c.form = r.S32();
  r.PString(c.prefix, sizeof(c.prefix));
  r.PString(c.suffix, sizeof(c.suffix));
  c.start = number();
  c.step = number();
  c.repeat = number();
  c.padding = number();
  c.width = number();
  c.counting = r.U8();
  c.pad = r.U8();
  c.index = number();
  c.countdown = number();
  if (!r.ok()) return std::nullopt;
  return c;
}

int64_t CounterValue(const TCounter& c) { return int64_t(c.start) + int64_t(c.step) * c.index; }

void CounterLine(const TCounter& c, Str255 out) {
  const std::string prefix = PToStd(c.prefix);
  // A Str255 holds at most 255 characters, so this cannot go below zero.
  const size_t room = kMaxLine - prefix.size();
  const size_t width = size_t(std::clamp<SInt32>(c.width, 0, SInt32(room)));
  std::string line = prefix + PaddedNumber(CounterValue(c), c.padding, width) + PToStd(c.suffix);
  line.resize(std::min(line.size(), kMaxLine));
  StdToP(line, out);
}

bool AdvanceCounter(TCounter& c) {
  // With repeat 3 and countdown 0, three calls return false, false, true, and index rises on the
  // third.
  if (c.countdown <= 0) c.countdown = std::max<SInt32>(c.repeat, 1);
  if (--c.countdown > 0) return false;
  if (c.index < INT32_MAX) ++c.index;
  return true;
}
