/*
 * Reads tab-separated label formats into rows, groups copies of them into categories and converts
 * between rows in inches and labels in points. ReadFile fills LabelsData(), MakeCategories copies
 * those rows into a category list, SetLabelsArray takes ownership of the list, and AddCustom then
 * appends the user's formats to it. The flat rows and the grouped list are separate shared state:
 * lookups by code use the first, item ids the second. Rebuilding the list invalidates row pointers
 * obtained from FindFormatRow.
 */
#include "app/LabelCatalogue.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string_view>

#include "foundation/CDBLabel.h"
#include "foundation/Numbers.h"
#include "foundation/TextCompare.h"
#include "platform/MacRoman.h"
#include "platform/Memory.h"
#include "platform/Printing.h"
#include "platform/Resources.h"

namespace {

constexpr ResType kTextResType = FourCC("TEXT");
constexpr const char* kCatalogueResources[] = {"AveryA4.txt", "AveryUS.txt"};

const char* PaperOfResource(const char* resourceName) {
  return std::string_view(resourceName) == kCatalogueResources[0] ? kA4Paper : kLetterPaper;
}
constexpr unsigned char kCustomName[] = {6, 'C', 'u', 's', 't', 'o', 'm'};
constexpr double kPointsPerInch = 72;

// Returns the pointer by reference so that SetLabelsArray and DisposeLabelsArray can replace it.
// The list it points to is owned here.
TFormatCategories*& Catalogue() {
  static TFormatCategories* list = nullptr;
  return list;
}

void SetText(unsigned char* field, size_t slot, std::string_view text) {
  StdToP(text, field, slot);
}

// The fields of a line between tabs; the last runs to the line's end.
std::vector<std::string_view> SplitTabs(std::string_view line) {
  std::vector<std::string_view> fields;
  for (size_t start = 0;;) {
    size_t tab = line.find('\t', start);
    // Without a further tab, npos is the count and substr stops at the line's end. Neighbouring
    // tabs give an empty field, so later fields keep their positions.
    fields.push_back(line.substr(start, tab == std::string_view::npos ? tab : tab - start));
    if (tab == std::string_view::npos) return fields;
    start = tab + 1;
  }
}

std::string_view Trim(std::string_view s) {
  const char* kSpace = " \r\n\v\f";
  size_t first = s.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(kSpace) - first + 1);
}

bool ParseNumber(std::string_view field, double* value) {
  field = Trim(field);
  if (field.empty()) return false;
  auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), *value);
  // The whole field must be consumed, so "2.5in" fails. from_chars also accepts "inf" and "nan",
  // which is why the value is tested for being finite.
  return ec == std::errc() && end == field.data() + field.size() && std::isfinite(*value);
}

bool ParseCount(std::string_view field, SInt32* value) {
  field = Trim(field);
  // from_chars takes no leading plus sign, so one is removed first.
  if (!field.empty() && field[0] == '+') field.remove_prefix(1);
  if (field.empty()) return false;
  auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), *value);
  // The upper limit lets RowToTLabel narrow the count to SInt16 without loss.
  return ec == std::errc() && end == field.data() + field.size() && *value >= 1 && *value <= 0x7FFF;
}

// Points truncated toward zero to a 16-bit whole number, held inside its range.
SInt16 WholePoints(double points) {
  // Clamped before the cast, since converting a double outside the integer's range is undefined.
  return SInt16(std::clamp(std::trunc(points), -32768.0, 32767.0));
}

// Case counts, diacritical marks do not.
bool SameName(ConstStr255Param a, ConstStr255Param b) { return EqualString(a, b, true, false); }

// Finds the category or appends it. The reference lasts only until the next append, which may move
// the vector's elements.
TFormatCategory& CategoryFor(TFormatCategories& list, ConstStr255Param key) {
  for (TFormatCategory& c : list)
    if (SameName(c.name, key)) return c;
  list.emplace_back();
  std::memcpy(list.back().name, key, size_t(key[0]) + 1);
  return list.back();
}

}  // namespace

std::vector<TFormatRow>& LabelsData() {
  static std::vector<TFormatRow> rows;
  return rows;
}

TFormatCategories* LabelsArray() { return Catalogue(); }

void SetLabelsArray(TFormatCategories* list) {
  // Storing the list already installed must not delete it.
  if (list != Catalogue()) DisposeLabelsArray();
  Catalogue() = list;
}

TFormatCategories* CreatelabelsDatFile(UInt8 grouping) {
  auto list = std::make_unique<TFormatCategories>();
  // Rows may already be there from CataloguePaperOf or an earlier build; without the clearing they
  // would be doubled.
  LabelsData().clear();
  for (const char* name : kCatalogueResources) ReadFile(name);
  MakeCategories(*list, grouping);
  return list.release();
}

void InitCatalogue(UInt8 grouping) {
  if (Catalogue()) return;
  // The list must be installed before AddCustom, which works on the installed list and does
  // nothing without one.
  SetLabelsArray(CreatelabelsDatFile(grouping));
  AddCustom();
}

size_t ReadFile(const char* resourceName) {
  Str255 name;
  StdToP(resourceName, name);
  Handle h = GetNamedResource(kTextResType, name);
  if (!h) return 0;
  std::string_view text(*h, size_t(GetHandleSize(h)));
  size_t added = 0;
  // The <= lets a last line without a carriage return through. A text ending in one yields a final
  // empty line, which ParseString refuses.
  for (size_t start = 0; start <= text.size();) {
    size_t cr = text.find('\r', start);
    size_t end = cr == std::string_view::npos ? text.size() : cr;
    TFormatRow row;
    if (ParseString(text.data() + start, end - start, &row)) {
      row.paper = PaperOfResource(resourceName);
      LabelsData().push_back(row);
      ++added;
    }
    start = end + 1;
  }
  // Released only now because the lines are views into the handle's bytes; the rows hold copies.
  ReleaseResource(h);
  return added;
}

bool ParseString(const char* text, size_t length, TFormatRow* row) {
  std::vector<std::string_view> f = SplitTabs(std::string_view(text, length));
  // Four texts and nine numbers; fields after the thirteenth are ignored.
  if (f.size() < 13) return false;
  for (int i = 0; i < 4; ++i)
    if (f[size_t(i)].empty()) return false;
  std::string_view description = f[2];
  if (description[0] == '"') {
    description.remove_prefix(1);
    if (!description.empty()) description.remove_suffix(1);
  }
  // Filled locally so that a refused line leaves *row untouched.
  TFormatRow r;
  double* measures[] = {&r.labelHeight, &r.labelWidth, &r.cornerRadius};
  for (size_t i = 0; i < 3; ++i)
    if (!ParseNumber(f[4 + i], measures[i])) return false;
  if (!ParseCount(f[7], &r.across) || !ParseCount(f[8], &r.down)) return false;
  double* sheet[] = {&r.topMargin, &r.leftMargin, &r.horizontalPitch, &r.verticalPitch};
  for (size_t i = 0; i < 4; ++i)
    if (!ParseNumber(f[9 + i], sheet[i])) return false;
  if (r.labelHeight <= 0 || r.labelWidth <= 0) return false;
  SetText(r.code, 16, f[0]);
  SetText(r.category, 64, f[1]);
  SetText(r.description, 64, description);
  SetText(r.type, 16, f[3]);
  *row = r;
  return true;
}

// Categories appear in the order of their first row, and rows keep their reading order within
// each.
void MakeCategories(TFormatCategories& list, UInt8 grouping) {
  for (const TFormatRow& row : LabelsData())
    CategoryFor(list, grouping == kGroupByCategory ? row.category : row.type).rows.push_back(row);
}

OSErr AddCustom(std::string* problem) {
  TFormatCategories* list = Catalogue();
  if (!list) return noErr;
  // The old "Custom" goes first, so repeated calls leave just one, again at the end. The
  // comparison ignores case, so a category named "CUSTOM" is removed too.
  std::erase_if(*list, [](const TFormatCategory& c) {
    return EqualString(c.name, kCustomName, false, true);
  });
  TFormatCategory custom;
  std::memcpy(custom.name, kCustomName, sizeof kCustomName);
  OSErr err;
  std::unique_ptr<CDBLabel> formats(GetCDBLabel(&err));
  TLabel label;
  for (SInt32 i = 1; !err && formats->GetLabel(i, &label); ++i)
    custom.rows.push_back(TLabelToRow(label));
  if (err && problem) *problem = formats->Problem();
  // Appended on an error as well, so the category exists even when it has no rows.
  list->push_back(std::move(custom));
  return err;
}

void DisposeLabelsArray() {
  delete Catalogue();
  Catalogue() = nullptr;
}

TLabel RowToTLabel(const TFormatRow& row) {
  if (row.isCustom) return row.custom;
  TLabel t;
  std::memcpy(t.name, row.code, size_t(row.code[0]) + 1);
  t.width = row.labelWidth * kPointsPerInch;
  t.height = row.labelHeight * kPointsPerInch;
  t.topMargin = row.topMargin * kPointsPerInch;
  t.leftMargin = row.leftMargin * kPointsPerInch;
  // A pitch includes the label itself, the gap does not: pitch 2.75 and width 2.625 inches leave
  // 0.125, or 9 points.
  t.verticalGap = (row.verticalPitch - row.labelHeight) * kPointsPerInch;
  t.horizontalGap = (row.horizontalPitch - row.labelWidth) * kPointsPerInch;
  t.columns = SInt16(row.across);
  t.rows = SInt16(row.down);
  t.unit = kUnitPixel;
  t.reserved = 0;
  t.cornerRadius = WholePoints(row.cornerRadius * kPointsPerInch);
  // Half the larger side in whole points, halved as whole numbers: 333 points give 166.
  double larger = std::trunc(std::max(t.width, t.height));
  // A 2.625 x 1 inch label is 189 points wide, half is 94: a radius of 9 gives a rounded
  // rectangle, one of 94 an oval.
  t.shape = std::floor(larger / 2) > t.cornerRadius ? kLabelRoundRect : kLabelOval;
  return t;
}

TFormatRow TLabelToRow(const TLabel& label) {
  TFormatRow row;
  std::memcpy(row.code, label.name, size_t(label.name[0]) + 1);
  row.labelHeight = label.height / kPointsPerInch;
  row.labelWidth = label.width / kPointsPerInch;
  row.cornerRadius = label.cornerRadius / kPointsPerInch;
  row.across = label.columns;
  row.down = label.rows;
  row.topMargin = label.topMargin / kPointsPerInch;
  row.leftMargin = label.leftMargin / kPointsPerInch;
  // The reverse of the gap calculation in RowToTLabel: gap plus label size is the pitch.
  row.horizontalPitch = (label.horizontalGap + label.width) / kPointsPerInch;
  row.verticalPitch = (label.verticalGap + label.height) / kPointsPerInch;
  row.isCustom = true;
  row.custom = label;
  return row;
}

namespace {

std::string UnitNumber(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", value);
  std::string number = text;
  // "1.000" becomes "1." and then "1". The point stops the erasing, so "10.000" keeps the zero of
  // its 10.
  number.erase(number.find_last_not_of('0') + 1);
  if (number.back() == '.') number.pop_back();
  return number;
}

const char* UnitSuffix(short unit) {
  switch (unit) {
    case kUnitInch: return "in";
    case kUnitCentimetre: return "cm";
    case kUnitPica: return "pc";
    default: return "pt";  // pixels are points, and an unknown unit counts points
  }
}

}  // namespace

std::string RowSizeText(const TFormatRow& row) {
  const short unit = row.isCustom ? row.custom.unit : short(kUnitInch);
  // Custom sizes are in points and are divided by the points in their unit; catalogue rows are in
  // inches already.
  const double perUnit = row.isCustom ? GetUnitsConst(unit) : 1.0;
  const double width = row.isCustom ? row.custom.width : row.labelWidth;
  const double height = row.isCustom ? row.custom.height : row.labelHeight;
  return UnitNumber(width / perUnit) + " x " + UnitNumber(height / perUnit) + " " +
         UnitSuffix(unit);
}

SInt32 CountCategories() { return Catalogue() ? SInt32(Catalogue()->size()) : 0; }

SInt32 CountCatalogueItems() {
  SInt32 count = CountCategories();
  if (Catalogue())
    for (const TFormatCategory& c : *Catalogue()) count += SInt32(c.rows.size());
  return count;
}

const TFormatRow* FindFormatRow(SInt32 itemID, const TFormatCategory** category) {
  if (!Catalogue() || itemID <= CountCategories()) return nullptr;
  // With categories of 3 and 4 rows, id 6 gives index 6 - 2 - 1 = 3; passing the first category
  // leaves 0, the second one's first row.
  SInt32 index = itemID - CountCategories() - 1;
  for (const TFormatCategory& c : *Catalogue()) {
    if (index < SInt32(c.rows.size())) {
      if (category) *category = &c;
      return &c.rows[size_t(index)];
    }
    index -= SInt32(c.rows.size());
  }
  return nullptr;
}

bool GetCatalogueTLabel(SInt32 itemID, TLabel* label) {
  const TFormatRow* row = FindFormatRow(itemID);
  if (!row) return true;
  *label = RowToTLabel(*row);
  return false;
}

OSErr AddCatalogueCopy(ConstStr255Param code, std::string* problem) {
  const TFormatRow* found = nullptr;
  // Searches the resource rows only; the test of found keeps the first match.
  for (const TFormatRow& row : LabelsData())
    if (!found && SameName(row.code, code)) found = &row;
  if (!found) {
    *problem = "No catalogue format has the code " + PToStd(code) + ".";
    return fnfErr;
  }
  TLabel label = RowToTLabel(*found);
  std::string name = PToStd(label.name) + "_custom";
  StdToP(name, label.name, sizeof label.name);
  OSErr err;
  std::unique_ptr<CDBLabel> formats(GetCDBLabel(&err));
  if (!err && formats->FindLabel(label)) {
    *problem = "There is already a Label Type with this name!";
    err = dupFNErr;
  }
  if (!err) {
    formats->AddLabel(1, label);
    err = formats->WriteLabel();
  }
  // The duplicate message is kept. *problem must be empty on entry for the file's own reason to be
  // filled in.
  if (err && problem->empty()) *problem = formats->Problem();
  // Let go before AddCustom obtains its own object for the custom formats. An error from that
  // rebuild is not returned.
  formats.reset();
  AddCustom();
  return err;
}

std::string CataloguePaperOf(ConstStr255Param code) {
  // Loads the flat rows without building a category list.
  if (LabelsData().empty())
    for (const char* name : kCatalogueResources) ReadFile(name);
  for (const TFormatRow& row : LabelsData())
    if (!row.isCustom && std::memcmp(row.code, code, size_t(code[0]) + 1) == 0) return row.paper;
  return {};
}
