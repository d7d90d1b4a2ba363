#include "support/BarcodeDescription.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "frames/CFBarCode.h"
#include "frames/CFCounter.h"
#include "frames/CFField.h"
#include "platform/MacRoman.h"

namespace testsupport {

namespace {

constexpr const char* kFamilyKeys[] = {"data", "sym",     "barcoded", "field",  "align",  "font",
                                       "pt",   "counter", "prefix",   "suffix", "barcode"};

bool Number(const std::string& text, long* value) {
  char* end = nullptr;
  *value = std::strtol(text.c_str(), &end, 10);
  return !text.empty() && *end == '\0';
}

bool ParseCounter(const std::string& value, TCounter& c) {
  long n[5];
  char tail = 0;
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

// The barcode record and the counter are gathered and given to the frame once.
bool Apply(CFBarCode& frame, const std::string& key, const std::string& value, TBarInfo& bar,
           TCounter& counter) {
  long n = 0;
  if (key == "data") return StdToP(value, bar.data), true;
  if (key == "prefix") return StdToP(value, counter.prefix), true;
  if (key == "suffix") return StdToP(value, counter.suffix), true;
  if (key == "counter") return ParseCounter(value, counter);
  if (key == "barcode") {
    // SYMBOLOGY:DATA, the symbology by its code.
    const size_t colon = value.find(':');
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
  if (keys.empty()) return true;
  auto* family = dynamic_cast<CFBarCode*>(&frame);
  if (!family) {
    *error = "not a barcode, counter or merge-field frame: " + keys.front().first;
    return false;
  }
  TBarInfo bar = family->GetBarInfo();
  auto* counterFrame = dynamic_cast<CFCounter*>(family);
  TCounter counter = counterFrame ? counterFrame->GetCounter() : TCounter();
  for (const auto& [key, value] : keys) {
    if (!Apply(*family, key, value, bar, counter)) {
      *error = "bad value: " + key + "=" + value;
      return false;
    }
  }
  family->SetBarCodeInfo(&bar);
  if (counterFrame) counterFrame->SetCounterInfo(&counter);
  return true;
}

}  // namespace testsupport
