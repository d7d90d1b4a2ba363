/*
 * Turns described keys into settings of a barcode, counter or merge-field frame.
 * ApplyBarcodeFamilyKeys copies the frame's barcode record and counter, lets Apply change the
 * copies key by key, and hands them back after the loop, the counter first. The keys barcoded,
 * field and align skip the copies and act on the frame at once, so they stay applied even when a
 * later key is refused. A counter's text is compared last, when the frame has all its settings.
 */
#include "support/BarcodeDescription.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "frames/CFBarCode.h"
#include "frames/CFCounter.h"
#include "frames/CFField.h"
#include "platform/MacRoman.h"

namespace testsupport {

namespace {

// For font and pt, Apply only checks that the value is a whole number; it changes nothing.
constexpr const char* kFamilyKeys[] = {
    "data",   "sym",    "barcoded", "field",  "align", "font",     "pt",    "counter",
    "prefix", "suffix", "barcode",  "narrow", "wide",  "gap",      "barheight", "barangle",
    "opts",   "start",  "step",     "repeat", "pad",   "padwidth", "index", "left",
    "text"};

// The whole text must be one decimal number: "12" passes, "12x" does not. Empty text needs its own
// test, since strtol then stops at the terminator as it does after a good number.
bool Number(const std::string& text, long* value) {
  char* end = nullptr;
  *value = std::strtol(text.c_str(), &end, 10);
  return !text.empty() && *end == '\0';
}

bool ParseCounter(const std::string& value, TCounter& c) {
  long n[5];
  char tail = 0;
  // The extra %c catches trailing text: "1,1,1,0,0" converts five items and passes, "1,1,1,0,0x"
  // converts six and is refused, as are four numbers.
  if (std::sscanf(value.c_str(), "%ld,%ld,%ld,%ld,%ld%c", &n[0], &n[1], &n[2], &n[3], &n[4],
                  &tail) != 5)
    return false;
  c.start = SInt32(n[0]);
  c.step = SInt32(n[1]);
  c.repeat = SInt32(n[2]);
  c.padding = SInt32(n[3]);
  c.width = SInt32(n[4]);
  return true;
}

// "A,B,C,D,E,F,G,H": the barcode record's eight flag bytes, as the dumps print them.
bool ParseOptions(const std::string& value, TBarInfo& bar) {
  int n[8];
  char tail = 0;
  if (std::sscanf(value.c_str(), "%d,%d,%d,%d,%d,%d,%d,%d%c", &n[0], &n[1], &n[2], &n[3], &n[4],
                  &n[5], &n[6], &n[7], &tail) != 8)
    return false;
  // The order of this array is the order of the numbers in opts=, so moving an entry changes the
  // meaning of existing descriptions.
  uint8_t* flags[] = {&bar.showText,      &bar.outerLeadingDigit, &bar.outerCheckDigit,
                      &bar.showStartStop, &bar.checkChar,         &bar.bearerBars,
                      &bar.rebuild,       &bar.isbnPrefix};
  for (size_t i = 0; i < 8; ++i) *flags[i] = uint8_t(n[i]);
  return true;
}

// The numbers of the barcode record and the counter, by key.
bool SetNumberField(const std::string& key, const std::string& value, TBarInfo& bar,
                    TCounter& c) {
  char* end = nullptr;
  const double n = std::strtod(value.c_str(), &end);
  // False does not yet mean a bad value: it is also the answer for a key that is not in the tables
  // below. Apply then tries its other keys, and its own Number test refuses what strtod could not
  // read.
  if (value.empty() || *end != '\0') return false;
  const std::pair<const char*, SInt32*> counts[] = {
      {"start", &c.start},    {"step", &c.step},   {"repeat", &c.repeat}, {"pad", &c.padding},
      {"padwidth", &c.width}, {"index", &c.index}, {"left", &c.countdown}};
  for (const auto& [name, field] : counts)
    if (key == name) return *field = SInt32(n), true;
  const std::pair<const char*, int16_t*> dots[] = {
      {"narrow", &bar.narrowWidth}, {"wide", &bar.spaceWidth}, {"gap", &bar.charGap}};
  // Whole-number fields drop a fraction, so narrow=2.7 stores 2; barheight and barangle are
  // assigned without such a cast.
  for (const auto& [name, field] : dots)
    if (key == name) return *field = int16_t(n), true;
  if (key == "barheight") return bar.barHeight = n, true;
  if (key == "barangle") return bar.angle = n, true;
  return false;
}

// A counter's text="..." must be what its settings show.
bool CounterShows(CFBarCode& frame, const DescribedKeys& keys, std::string* error) {
  for (const auto& [key, value] : keys) {
    if (key != "text") continue;
    UInt8 shown[256] = {0};
    frame.GetTextString(shown);
    // The text is a Pascal string: byte 0 holds the length and the characters start at byte 1.
    const std::string text(reinterpret_cast<const char*>(shown + 1), shown[0]);
    if (text != value) {
      *error = "the counter shows \"" + text + "\", not text=\"" + value + "\"";
      return false;
    }
  }
  return true;
}

// The barcode record and the counter are gathered and given to the frame once.
bool Apply(CFBarCode& frame, const std::string& key, const std::string& value, TBarInfo& bar,
           TCounter& counter) {
  long n = 0;
  if (key == "data") return StdToP(value, bar.data), true;
  if (key == "prefix") return StdToP(value, counter.prefix), true;
  if (key == "suffix") return StdToP(value, counter.suffix), true;
  if (key == "counter") return ParseCounter(value, counter);
  if (key == "opts") return ParseOptions(value, bar);
  if (key == "text") return true;  // checked once the counter has its settings
  if (SetNumberField(key, value, bar, counter)) return true;
  if (key == "barcode") {
    // SYMBOLOGY:DATA, the symbology by its code.
    const size_t colon = value.find(':');
    // Only the first colon separates, so the data may hold colons: "3:A:B" gives symbology 3 and
    // data "A:B".
    if (colon == std::string::npos || !Number(value.substr(0, colon), &n)) return false;
    bar.symbology = SInt16(n);
    return StdToP(value.substr(colon + 1), bar.data), true;
  }
  if (!Number(value, &n)) return false;
  if (key == "sym") bar.symbology = SInt16(n);
  if (key == "barcoded") frame.SetBarFlag(UInt8(n));
  if (key == "field") frame.SetFieldID(SInt16(n));
  if (key == "align") frame.SetAligment(SInt16(n));
  return true;
}

}  // namespace

bool IsBarcodeFamilyKey(const std::string& name) {
  return std::find(std::begin(kFamilyKeys), std::end(kFamilyKeys), name) != std::end(kFamilyKeys);
}

bool ApplyBarcodeFamilyKeys(CFUndef& frame, const DescribedKeys& keys, std::string* error) {
  // Without keys a frame of any kind is accepted, so this test has to come before the cast.
  if (keys.empty()) return true;
  auto* family = dynamic_cast<CFBarCode*>(&frame);
  if (!family) {
    *error = "not a barcode, counter or merge-field frame: " + keys.front().first;
    return false;
  }
  TBarInfo bar = family->GetBarInfo();
  auto* counterFrame = dynamic_cast<CFCounter*>(family);
  // A frame that is no counter gets a scratch one: counter keys are still parsed for it, but their
  // values are dropped.
  TCounter counter = counterFrame ? counterFrame->GetCounter() : TCounter();
  for (const auto& [key, value] : keys) {
    if (!Apply(*family, key, value, bar, counter)) {
      *error = "bad value: " + key + "=" + value;
      return false;
    }
  }
  // A counter's numbering sets its data to what it shows; data= given, as a dump has it, then
  // stands.
  const bool dataGiven = std::any_of(keys.begin(), keys.end(), [](const auto& key) {
    return key.first == "data" || key.first == "barcode";
  });
  if (counterFrame) {
    counterFrame->SetCounterInfo(&counter);
    // The copy in bar was taken before the counter was set, so without this line SetBarCodeInfo
    // would put the old data back.
    if (!dataGiven) std::memcpy(bar.data, family->GetBarInfo().data, sizeof bar.data);
  }
  family->SetBarCodeInfo(&bar);
  return CounterShows(*family, keys, error);
}

}  // namespace testsupport
