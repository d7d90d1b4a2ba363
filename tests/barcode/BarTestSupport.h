// Helpers of the barcode tests: records, module strings of drawn symbols, and zint's patterns.
#pragma once
#include <set>
#include <sstream>
#include <string>

#include "barcode/BarInfo.h"
#include "barcode/BarSymbol.h"
#include "platform/MacRoman.h"
#include "support/TestSupport.h"

namespace bartest {

inline TBarInfo Record(int16_t symbology, const std::string& data, int16_t module = 4) {
  TBarInfo info;
  info.symbology = symbology;
  StdToP(data, info.data);
  info.narrowWidth = info.spaceWidth = info.charGap = module;
  info.showText = 0;
  info.checkChar = 0;
  info.outerLeadingDigit = info.outerCheckDigit = 0;
  return info;
}

// The dark modules of the symbol from `left`, one character per module of `module` dots.
inline std::string Modules(const BarSymbol& symbol, int32_t left, int32_t module) {
  std::string bits;
  for (const BarBox& box : symbol.bars)
    for (int32_t x = box.left; x < box.right; x += module) {
      size_t i = size_t((x - left) / module);
      if (bits.size() <= i) bits.resize(i + 1, '0');
      bits[i] = '1';
    }
  return bits;
}

// zint's first row of modules for a symbol, without trailing light modules.
inline std::string ZintModules(const std::string& args, int row = 0) {
  std::string out;
  testsupport::RunCommand("zint " + args + " --dump", &out);
  std::istringstream lines(out);
  std::string line;
  for (int i = 0; i <= row; ++i) std::getline(lines, line);
  std::string bits;
  for (char c : line) {
    if (!isxdigit(uint8_t(c))) continue;
    int v = std::stoi(std::string(1, c), nullptr, 16);
    for (int b = 3; b >= 0; --b) bits += (v >> b) & 1 ? '1' : '0';
  }
  while (!bits.empty() && bits.back() == '0') bits.pop_back();
  return bits;
}

inline std::string Trimmed(std::string bits) {
  while (!bits.empty() && bits.back() == '0') bits.pop_back();
  return bits;
}

}  // namespace bartest
