/*
 * Decodes big-endian help resources into plain values, with each read bounded by the handle's
 * actual size. A null or empty handle counts as zero bytes, so the readers do not touch its data.
 * ReadStyleRuns yields strictly rising starts, and LinkRanges relies on that order to end a link
 * where the next run begins.
 */
#include "app/HelpResources.h"

#include <algorithm>

#include "platform/BigEndian.h"

namespace {

// Offsets into a topic are 16-bit.
constexpr size_t kMaxHelpOffset = 32767;

size_t SizeOf(Handle h) { return h && *h ? size_t(GetHandleSize(h)) : 0; }

const uint8_t* BytesOf(Handle h) { return reinterpret_cast<const uint8_t*>(*h); }

void SetFault(std::string* fault, const std::string& text) {
  if (fault) *fault = text;
}

HelpStyleRun RunAt(const uint8_t* p) {
  HelpStyleRun run;
  run.start = be::GetS32(p);
  run.height = be::GetS16(p + 4);
  run.ascent = be::GetS16(p + 6);
  run.font = be::GetS16(p + 8);
  // The face is a single byte; byte 11 is not read, and the size follows at 12.
  run.face = Style(p[10]);
  run.size = be::GetS16(p + 12);
  run.color = RGBColor{be::GetU16(p + 14), be::GetU16(p + 16), be::GetU16(p + 18)};
  return run;
}

}  // namespace

std::vector<HelpStyleRun> ReadStyleRuns(Handle style, size_t textLength, std::string* fault) {
  SetFault(fault, "");
  textLength = std::min(textLength, kMaxHelpOffset);
  std::vector<HelpStyleRun> runs;
  const size_t size = SizeOf(style);
  if (size < 2) {
    SetFault(fault, "the style table has no count");
    return runs;
  }
  const size_t count = be::GetU16(BytesOf(style));
  // The first two bytes are the count. A 50-byte block claiming 3 runs holds (50 - 2) / 20 = 2, so
  // two are read and the fault is set.
  const size_t held = (size - 2) / kStyleRunSize;
  if (count > held)
    SetFault(fault, "the style table holds " + std::to_string(held) + " of its " +
                        std::to_string(count) + " runs");
  for (size_t i = 0; i < std::min(count, held); ++i) {
    HelpStyleRun run = RunAt(BytesOf(style) + 2 + i * kStyleRunSize);
    run.start = SInt32(std::clamp<SInt64>(run.start, 0, SInt64(textLength)));
    // Clamping comes first, so with 100 characters the starts 0, 120, 150 become 0, 100, 100 and
    // the third run is dropped. An earlier fault is kept.
    if (!runs.empty() && run.start <= runs.back().start) {
      if (fault && fault->empty()) *fault = "style run " + std::to_string(i + 1) + " is out of order";
      continue;
    }
    runs.push_back(run);
  }
  return runs;
}

std::vector<OffPair> LinkRanges(const std::vector<HelpStyleRun>& runs, size_t textLength) {
  textLength = std::min(textLength, kMaxHelpOffset);
  std::vector<OffPair> links;
  for (size_t i = 0; i < runs.size(); ++i) {
    if (!(runs[i].face & underline)) continue;
    // A run clamped to the text's end gives an empty range here and so no link.
    const SInt32 end = i + 1 < runs.size() ? runs[i + 1].start : SInt32(textLength);
    if (end > runs[i].start) links.push_back(OffPair{SInt16(runs[i].start), SInt16(end)});
  }
  return links;
}

std::vector<SInt16> ReadTopicOrder(Handle order, std::string* fault) {
  SetFault(fault, "");
  std::vector<SInt16> ids;
  const size_t size = SizeOf(order);
  if (size % 2 != 0) SetFault(fault, "the topic order has an odd byte");
  for (size_t i = 0; i + 1 < size; i += 2) ids.push_back(be::GetS16(BytesOf(order) + i));
  return ids;
}

size_t CountLinkRecords(Handle links) { return SizeOf(links) / kLinkRecordSize; }

bool ReadLinkRecord(Handle links, size_t n, SInt16* target, SInt16* offset) {
  if (n < 1 || n > CountLinkRecords(links)) return false;
  // Records count from 1; the first four bytes of each are passed over.
  const uint8_t* p = BytesOf(links) + (n - 1) * kLinkRecordSize;
  *target = be::GetS16(p + 4);
  *offset = be::GetS16(p + 6);
  return true;
}
