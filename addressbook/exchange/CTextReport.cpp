/*
 * Writes a record's chosen fields as plain text, padded into columns or wrapped into lines, and
 * computes the resource items for a layout. Text is measured and cut in Mac Roman, one byte to a
 * character, before it becomes UTF-8.
 */
#include "addressbook/exchange/CTextReport.h"

#include <algorithm>

#include "addressbook/exchange/CExportText.h"
#include "platform/MacRoman.h"

namespace {

constexpr short kFirstPromptItem = 32;
constexpr short kLayoutCount = 3;

short LayoutPlace(short layout) { return std::clamp<short>(layout, 0, kLayoutCount - 1); }

}  // namespace

CTextReport::CTextReport(short layout, SInt32 width, std::vector<SInt32> fields,
                         std::vector<SInt32> widest, SInt32 dateOrder)
    : itsLayout(layout),
      itsWidth(std::clamp(width, kReportWidthMin, kReportWidthMax)),
      itsFields(std::move(fields)),
      itsWidest(std::move(widest)),
      itsDateOrder(dateOrder) {}

SInt32 CTextReport::Widest(SInt32 fieldID) const {
  return fieldID >= 0 && size_t(fieldID) < itsWidest.size() ? itsWidest[size_t(fieldID)] : 0;
}

void CTextReport::WriteRecord(const TExchangeRecord& record, std::string& out) const {
  SInt32 line = 0;
  for (SInt32 id : itsFields) {
    if (id < 1 || id > kBaseFieldCount) continue;
    std::string value = CExportText::CleanValue(record, id, itsDateOrder);
    // A value longer than the recorded widest raises it, so the padding below never goes negative.
    SInt32 widest = std::max(Widest(id), SInt32(value.size()));
    if (itsLayout == kReportColumns) {
      out += MacRomanToUtf8(value);
      out.append(size_t(widest + 2) - value.size(), ' ');
      out += '\t';
      continue;
    }
    // The field's widest value decides the break: at width 80, a field of 30 leaves line at 32,
    // and one of 60 would reach 92, so it starts a new line.
    if (line > 0 && line + widest > itsWidth) {
      out += '\n';
      line = 0;
    }
    for (size_t at = 0; at < value.size(); at += size_t(itsWidth)) {
      if (at) out += '\n';
      out += MacRomanToUtf8(value.substr(at, size_t(itsWidth)));
    }
    out += "  ";
    line += widest + 2;
  }
  out += '\n';
  if (itsLayout == kReportSpaced) out += '\n';
}

short CTextReport::PromptItem(short kind, short layout) {
  // Kind 1 gives items 32 to 34 and kind 2 gives 35 to 37; a layout out of range is clamped.
  return short(kFirstPromptItem + (kind == 2 ? kLayoutCount : 0) + LayoutPlace(layout));
}

short CTextReport::NameItem(short kind, short layout) {
  return short(1 + (kind == 2 ? kLayoutCount : 0) + LayoutPlace(layout));
}
