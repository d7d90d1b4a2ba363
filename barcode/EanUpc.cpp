/*
 * Draws the EAN and UPC family from one set of digit widths. Each drawing function checks the
 * data's length and digits, inserts the computed check digit between number and add-on, places the
 * text, then moves a pen from guard to guard across the symbol. Text and bars are positioned
 * separately, so their module offsets and the shift for an outside leading digit must agree.
 * Widths are counted in modules by separate formulas that have to match what the pen draws. ISBN
 * and ISSN only add a prefix and then take the EAN-13 path.
 */
#include "barcode/EanUpc.h"

#include "barcode/BarGeometry.h"

namespace {

// The number sets and their choice by digit are those of ISO/IEC 15420 (EAN/UPC).
// Module widths of number set A (space, bar, space, bar) by digit; set C draws the same widths
// as bar, space, bar, space, and set B is set C mirrored.
constexpr uint8_t kSetAWidths[10][4] = {{3, 2, 1, 1}, {2, 2, 2, 1}, {2, 1, 2, 2}, {1, 4, 1, 1},
                                        {1, 1, 3, 2}, {1, 2, 3, 1}, {1, 1, 1, 4}, {1, 3, 1, 2},
                                        {1, 2, 1, 3}, {3, 1, 1, 2}};
// Number sets of EAN-13 digits 2 to 7 by the leading digit.
constexpr const char* kEan13Parity[10] = {"AAAAAA", "AABABB", "AABBAB", "AABBBA", "ABAABB",
                                          "ABBAAB", "ABBBAA", "ABABAB", "ABABBA", "ABBABA"};
// Number sets of the six UPC-E digits (number system 0) by the check digit.
constexpr const char* kUpcEParity[10] = {"BBBAAA", "BBABAA", "BBAABA", "BBAAAB", "BABBAA",
                                         "BAABBA", "BAAABB", "BABABA", "BABAAB", "BAABAB"};
constexpr const char* kAddOn2Parity[4] = {"AA", "AB", "BA", "BB"};
constexpr const char* kAddOn5Parity[10] = {"BBAAA", "BABAA", "BAABA", "BAAAB", "ABBAA",
                                           "AABBA", "AAABB", "ABABA", "ABAAB", "AABAB"};
// Entry 0 serves ISSN; ISBN picks its entry by the isbnPrefix byte.
constexpr const char* kIsbnPrefixes[3] = {"977", "978", "979"};

constexpr char kSetC = 'C';

int Digit(char c) { return c - '0'; }

// Must pass before any digit is used: Digit, the table lookups and the fixed substr positions
// below do no checking of their own. The lengths leave out the check digit, so EAN-13 accepts 12
// digits alone, 14 with a two-digit add-on and 17 with a five-digit one.
bool ValidDigits(const std::string& s, std::initializer_list<size_t> lengths) {
  return std::find(lengths.begin(), lengths.end(), s.size()) != lengths.end() && AllDigits(s);
}

// Draws EAN/UPC elements left to right from a pen position.
class EanPen {
 public:
  EanPen(const TBarInfo& info, const BarTextRoom& room, BarSymbol& out)
      : info_(info),
        room_(room),
        out_(out),
        m_(info.narrowWidth),
        s_(info.spaceWidth),
        v_(info.origin.v),
        x_(info.origin.h),
        H_(InchesToDots(info.barHeight)) {}

  // Guards and gaps move by narrowWidth, whereas the light elements inside a digit move by
  // spaceWidth through Space.
  void Advance(int modules) { x_ += modules * m_; }

  // One digit in number set 'A', 'B' or 'C'.
  void DrawEAN_13Symbol(int digit, char set, bool addOn, bool text) {
    int32_t top = v_, height = H_;
    // Text shortens the digit bars at the bottom by the text room, while guards keep full height.
    // An add-on carries its text above, so its bars also start lower; taking the top room off the
    // height as well keeps their lower edge level with the main digits, apart from rounding.
    if (text) {
      height = int32_t(H_ - room_.bottom * gPrintRes);
      if (addOn) {
        top = int32_t(v_ + room_.top * gPrintRes);
        height = int32_t(height - room_.top * gPrintRes);
      }
    }
    const uint8_t* w = kSetAWidths[digit];
    if (set == 'A') {
      // The comma operators fix the order, which matters because each call moves the pen. Digit 0
      // takes widths 3, 2, 1, 1 in sets A and C, beginning with a space in A and a bar in C, and
      // 1, 1, 2, 3 from a space in set B: seven modules each time.
      Space(w[0]), Bar(w[1], top, top + height), Space(w[2]), Bar(w[3], top, top + height);
    } else if (set == kSetC) {
      Bar(w[0], top, top + height), Space(w[1]), Bar(w[2], top, top + height), Space(w[3]);
    } else {
      Space(w[3]), Bar(w[2], top, top + height), Space(w[1]), Bar(w[0], top, top + height);
    }
  }

  // n guard bars one module wide, two modules apart, at full height.
  void DrawTermBarsE(int n) {
    // After the last bar the pen moves only past the bar itself, so two bars take 3 modules and
    // three take 5.
    for (int i = 0; i < n; ++i) {
      out_.VerticalLine(x_, v_, v_ + H_, m_);
      x_ += (i + 1 < n ? 2 : 1) * m_;
    }
  }
  void CentreGuard() { Advance(1), DrawTermBarsE(2), Advance(1); }

  // Expects two or five digits: any length other than 2 is handled as five. A five-digit add-on
  // takes 10 modules of gap, 4 of start pattern, 35 of digits and 8 of separators, the 57 that the
  // width formulas add.
  void DrawEANSupplement(const std::string& digits, bool text) {
    Advance(10);
    DrawSupplStartSymbl(text);
    // The add-on has no check digit in its bars; the choice of number sets carries the check
    // instead. For "53", 53 % 4 = 1 selects "AB".
    const char* parity = digits.size() == 2
                             ? kAddOn2Parity[(10 * Digit(digits[0]) + Digit(digits[1])) % 4]
                             : kAddOn5Parity[AddOn5Checksum(digits)];
    for (size_t i = 0; i < digits.size(); ++i) {
      DrawEAN_13Symbol(Digit(digits[i]), parity[i], true, text);
      if (i + 1 < digits.size()) Advance(1), AddOnBar(1, text), Advance(1);
    }
    if (digits.size() == 2) Advance(1);
  }

 private:
  static int AddOn5Checksum(const std::string& d) {
    // For "51999" this is 3 * 23 + 9 * 10 = 159, so 9, which selects "AABAB".
    return (3 * (Digit(d[0]) + Digit(d[2]) + Digit(d[4])) + 9 * (Digit(d[1]) + Digit(d[3]))) % 10;
  }
  void DrawSupplStartSymbl(bool text) {
    AddOnBar(1, text), Advance(2), AddOnBar(2, text), Advance(2);
  }

  void Space(int modules) { x_ += modules * s_; }
  void Bar(int modules, int32_t top, int32_t bottom) {
    out_.VerticalLine(x_, top, bottom, modules * m_);
    x_ += modules * m_;
  }
  // A bar of the add-on's start pattern or separator; the pen stays at its left edge.
  void AddOnBar(int modules, bool text) {
    if (text)
      out_.VerticalLine(x_, int32_t(v_ + room_.top * gPrintRes),
                        int32_t(v_ + (info_.barHeight - room_.bottom) * gPrintRes), modules * m_);
    else
      out_.VerticalLine(x_, v_, v_ + H_, modules * m_);
  }

  // The pen keeps references to info and out, so both must outlive it; the text room is copied.
  const TBarInfo& info_;
  BarTextRoom room_;
  BarSymbol& out_;
  int32_t m_, s_, v_, x_, H_;
};

// Places human-readable digits in cells of a group.
class EanText {
 public:
  // `outsideDigits`: the symbology may print its leading digit left of the symbol.
  EanText(const TBarInfo& info, BarSymbol& out, bool outsideDigits = true)
      : out_(out),
        m_(info.narrowWidth),
        h_(info.origin.h),
        L_(outsideDigits && info.outerLeadingDigit ? 10 * info.narrowWidth : 0),
        T_(info.textSize * gPrintRes),
        mainBaseline_(int32_t(info.origin.v + gPrintRes * (info.barHeight + info.textSize / 2))),
        addOnBaseline_(int32_t(info.origin.v + T_)) {}

  void Main(const std::string& digits, double startModules, int32_t cell) {
    Group(digits, h_ + L_ + startModules * m_, cell, mainBaseline_);
  }
  void AddOn(const std::string& digits, double startModules) {
    // Five digits of 7 modules with four separators of 2 span 43 modules, which is 8.6 per digit.
    double cell = (digits.size() == 2 ? 7.0 : 8.6) * m_;
    Group(digits, h_ + L_ + startModules * m_, cell, addOnBaseline_);
  }
  // A digit at the far left of the symbol, at h.
  void OutsideLeft(const std::string& digit, double sizeFactor) {
    out_.Text(digit, h_, 0, mainBaseline_, int32_t(sizeFactor * T_), TextAnchor::kLeft);
  }
  // A digit whose right edge stands `modules` into the (shifted) symbol.
  void OutsideRight(const std::string& digit, double modules) {
    out_.Text(digit, h_ + L_ + modules * m_, 0, mainBaseline_, int32_t(0.8 * T_),
              TextAnchor::kRight);
  }

 private:
  void Group(const std::string& digits, double start, double cell, int32_t baseline) {
    for (size_t k = 0; k < digits.size(); ++k)
      out_.Text(digits.substr(k, 1), start + k * cell, cell, baseline, int32_t(T_));
  }

  BarSymbol& out_;
  // L_ is the 10-module shift that makes way for an outside leading digit. It must equal the pen's
  // Advance(10) in the drawing functions, or the text would no longer stand under its bars. h_
  // stays unshifted, since the outside digit itself goes there.
  int32_t m_, h_, L_;
  double T_;
  int32_t mainBaseline_, addOnBaseline_;
};

// The check digit goes between number and add-on: "978030640615" followed by "52", with check 7,
// becomes "978030640615752". Every index into the result counts from there, so an EAN-13 add-on
// starts at 13.
std::string WithCheck(const std::string& data, size_t numberLength, char check) {
  return data.substr(0, numberLength) + check + data.substr(numberLength);
}

void DrawEAN_13HRT(const TBarInfo& info, const std::string& d, BarSymbol& out) {
  EanText text(info, out);
  int32_t cell = 41 * info.narrowWidth / 6;
  // Offsets are in modules from the first guard bar. The left digits begin after 3 guard modules
  // and the right ones after 3 + 42 + 5 = 50; each text group starts one module further in.
  text.Main(d.substr(1, 6), 4, cell);
  text.Main(d.substr(7, 6), 51, cell);
  if (d.size() > 13) text.AddOn(d.substr(13), 110);
  if (info.outerLeadingDigit) text.OutsideLeft(d.substr(0, 1), 1.0);
}

void DrawHRT(const TBarInfo& info, const std::string& d, BarSymbol& out) {
  EanText text(info, out);
  int32_t cell = 34 * info.narrowWidth / 5;
  // Only the ten middle digits stand under the bars. The first starts at 11, past the guard's 3
  // modules and the leading digit's 7, because the outermost digits have full-height bars and are
  // printed outside if at all.
  text.Main(d.substr(1, 5), 11, cell);
  text.Main(d.substr(6, 5), 51, cell);
  if (d.size() > 12) text.AddOn(d.substr(12), 110);
  if (info.outerLeadingDigit) text.OutsideLeft(d.substr(0, 1), 0.8);
  if (info.outerCheckDigit) text.OutsideRight(d.substr(11, 1), 105);
}

void DrawHRTE(const TBarInfo& info, const std::string& d, BarSymbol& out) {
  EanText text(info, out);
  text.Main(d.substr(0, 6), 4, 41 * info.narrowWidth / 6);
  if (d.size() > 7) text.AddOn(d.substr(7), 65);
  // The data holds no number system digit, so the "0" that ExpandUPC_E assumes is printed
  // literally.
  if (info.outerLeadingDigit) text.OutsideLeft("0", 0.8);
  if (info.outerCheckDigit) text.OutsideRight(d.substr(6, 1), 61);
}

void DrawEAN_8HRT(const TBarInfo& info, const std::string& d, BarSymbol& out) {
  // EAN-8 has no outside digit and its pen does not advance for one, so the shift is turned off
  // whatever outerLeadingDigit says.
  EanText text(info, out, false);
  text.Main(d.substr(0, 4), 4, 7 * info.narrowWidth);
  text.Main(d.substr(4, 4), 36, 7 * info.narrowWidth);
  if (d.size() > 8) text.AddOn(d.substr(8), 80);
}

// UPC-A, EAN-13, ISBN and ISSN are sized by the data's length alone (n digits, an ISBN's or
// ISSN's prefix included), whether the data is valid or not.
int64_t UpcAWidth(const TBarInfo& info, size_t n) {
  int32_t modules = 95;
  if (info.showText) {
    if (info.outerLeadingDigit) modules = 105;
    // Room for an outside check digit is added only without an add-on, as n < 12 admits UPC-A's 11
    // digits but not 13 or 16. With text and both outside digits, 11 digits give 115 modules.
    if (info.outerCheckDigit && n < 12) modules += 10;
  }
  // 13 and 14 are UPC-A and EAN-13 with a two-digit add-on; 16 and 17, their five-digit forms,
  // fall in the next branch.
  if (n == 13 || n == 14)
    modules += 32;
  else if (n > 14)
    modules += 57;
  return int64_t(modules) * info.narrowWidth;
}

}  // namespace

char EanCheckDigit(std::string_view digits, int firstWeight) {
  int sum = 0, weight = firstWeight;
  for (char c : digits) {
    sum += Digit(c) * weight;
    // Swaps 1 and 3, so firstWeight must be one of them. Callers pass 1 for 12 digits and 3 for 11
    // or 7, which makes the last digit weigh 3 in each case.
    weight = 4 - weight;
  }
  // "978030640615" from weight 1 sums to 93 and gives 7. The outer remainder turns 10 into 0 when
  // the sum is a multiple of ten.
  return char('0' + (10 - sum % 10) % 10);
}

std::string ExpandUPC_E(std::string_view d) {
  std::string s(d);
  // The sixth digit tells where the zeros were dropped: "123450" becomes "01200000345", "123453"
  // becomes "01230000045" and "123456" becomes "01234500006". Six characters are required and
  // later ones are ignored, so data with an add-on can be passed whole.
  switch (d[5]) {
    case '0':
    case '1':
    case '2': return "0" + s.substr(0, 2) + s[5] + "0000" + s.substr(2, 3);
    case '3': return "0" + s.substr(0, 3) + "00000" + s.substr(3, 2);
    case '4': return "0" + s.substr(0, 4) + "00000" + s[4];
    default: return "0" + s.substr(0, 5) + "0000" + s[5];
  }
}

bool DrawEAN_13BarCode(const TBarInfo& info, const BarTextRoom& room, BarSymbol& out) {
  std::string data = BarData(info);
  // Set before validation, so a caller gets a width even when false is returned.
  out.width = UpcAWidth(info, data.size());
  if (!ValidDigits(data, {12, 14, 17})) return false;
  std::string d = WithCheck(data, 12, EanCheckDigit(data.substr(0, 12), 1));
  EanPen pen(info, room, out);
  bool text = info.showText;
  if (text) {
    DrawEAN_13HRT(info, d, out);
    if (info.outerLeadingDigit) pen.Advance(10);
  }
  pen.DrawTermBarsE(2);
  // The leading digit has no bars of its own; it is expressed by which of the next six digits use
  // set A or B.
  const char* parity = kEan13Parity[Digit(d[0])];
  for (int i = 1; i <= 6; ++i) pen.DrawEAN_13Symbol(Digit(d[i]), parity[i - 1], false, text);
  pen.CentreGuard();
  for (int i = 7; i <= 12; ++i) pen.DrawEAN_13Symbol(Digit(d[i]), kSetC, false, text);
  pen.DrawTermBarsE(2);
  if (d.size() > 13) pen.DrawEANSupplement(d.substr(13), text);
  return true;
}

bool DrawUPC_ABarCode(const TBarInfo& info, const BarTextRoom& room, BarSymbol& out) {
  std::string data = BarData(info);
  out.width = UpcAWidth(info, data.size());
  if (!ValidDigits(data, {11, 13, 16})) return false;
  std::string d = WithCheck(data, 11, EanCheckDigit(data.substr(0, 11), 3));
  EanPen pen(info, room, out);
  bool text = info.showText;
  if (text) {
    DrawHRT(info, d, out);
    if (info.outerLeadingDigit) pen.Advance(10);
  }
  pen.DrawTermBarsE(2);
  // Drawn with text off, as is the check digit, so that these bars reach guard height beside the
  // shortened ones.
  pen.DrawEAN_13Symbol(Digit(d[0]), 'A', false, false);
  for (int i = 1; i <= 5; ++i) pen.DrawEAN_13Symbol(Digit(d[i]), 'A', false, text);
  pen.CentreGuard();
  for (int i = 6; i <= 10; ++i) pen.DrawEAN_13Symbol(Digit(d[i]), kSetC, false, text);
  pen.DrawEAN_13Symbol(Digit(d[11]), kSetC, false, false);
  pen.DrawTermBarsE(2);
  if (d.size() > 12) pen.DrawEANSupplement(d.substr(12), text);
  return true;
}

bool DrawUPC_EBarCode(const TBarInfo& info, const BarTextRoom& room, BarSymbol& out) {
  std::string data = BarData(info);
  // Here, and in EAN-8, invalid data returns before the width is set, unlike EAN-13 and UPC-A.
  if (!ValidDigits(data, {6, 8, 11})) return false;
  int32_t modules = 51;
  if (info.showText) {
    if (info.outerLeadingDigit) modules = 61;
    if (info.outerCheckDigit && data.size() == 6) modules += 10;
  }
  modules += data.size() == 8 ? 32 : data.size() == 11 ? 57 : 0;
  out.width = int64_t(modules) * info.narrowWidth;
  char check = EanCheckDigit(ExpandUPC_E(data), 3);
  std::string d = WithCheck(data, 6, check);
  EanPen pen(info, room, out);
  bool text = info.showText;
  if (text) {
    DrawHRTE(info, d, out);
    if (info.outerLeadingDigit) pen.Advance(10);
  }
  pen.DrawTermBarsE(2);
  // The check digit, computed on the expanded number, appears only as this pattern. For "123456"
  // the expansion sums to 45, the check is 5 and the sets are "BAABBA".
  const char* parity = kUpcEParity[Digit(check)];
  for (int i = 0; i < 6; ++i) pen.DrawEAN_13Symbol(Digit(d[i]), parity[i], false, text);
  // The closing guard is a space and three bars, 6 modules; with 3 for the opening guard and 42
  // for the digits that makes the 51 counted above.
  pen.Advance(1);
  pen.DrawTermBarsE(3);
  if (d.size() > 7) pen.DrawEANSupplement(d.substr(7), text);
  return true;
}

bool DrawEAN_8BarCode(const TBarInfo& info, const BarTextRoom& room, BarSymbol& out) {
  std::string data = BarData(info);
  if (!ValidDigits(data, {7, 9, 12})) return false;
  // 67 modules are two guards of 3, a centre of 5 and eight digits of 7; an add-on brings 32 or 57
  // more.
  out.width = int64_t(data.size() == 7 ? 67 : data.size() == 9 ? 99 : 124) * info.narrowWidth;
  std::string d = WithCheck(data, 7, EanCheckDigit(data.substr(0, 7), 3));
  EanPen pen(info, room, out);
  bool text = info.showText;
  if (text) DrawEAN_8HRT(info, d, out);
  pen.DrawTermBarsE(2);
  for (int i = 0; i < 4; ++i) pen.DrawEAN_13Symbol(Digit(d[i]), 'A', false, text);
  pen.CentreGuard();
  for (int i = 4; i < 8; ++i) pen.DrawEAN_13Symbol(Digit(d[i]), kSetC, false, text);
  pen.DrawTermBarsE(2);
  if (d.size() > 8) pen.DrawEANSupplement(d.substr(8), text);
  return true;
}

bool Draw_ISSN_ISN_BarCode(const TBarInfo& info, const BarTextRoom& room, BarSymbol& out) {
  uint8_t prefix = info.symbology == kBarISSN ? 0 : info.isbnPrefix;
  // A prefix byte that names no prefix is invalid data, not a read past the table.
  bool drawn = false;
  if (prefix < std::size(kIsbnPrefixes)) {
    TBarInfo copy = info;
    // With the three prefix digits in front, 9, 11 or 14 data digits reach the lengths EAN-13
    // accepts. The check digit is computed there, over the prefix too.
    StdToP(kIsbnPrefixes[prefix] + BarData(info), copy.data);
    drawn = DrawEAN_13BarCode(copy, room, out);
  }
  // Set outside the branch so that a rejected prefix byte still leaves a width; the 3 stands for
  // the prefix.
  out.width = UpcAWidth(info, size_t(info.data[0]) + 3);
  return drawn;
}

// Height of an EAN/UPC rectangle at res: the digits under the bars add the text room.
int64_t EanHeight(const TBarInfo& info, int16_t res, const BarTextRoom& room) {
  // Both parts are scaled by res, not by the drawing resolution, so the height can be asked for
  // another device.
  int64_t bars = InchesToDots(info.barHeight, res);
  return info.showText ? SaturatedDots(room.bottom * res + double(bars)) : bars;
}
