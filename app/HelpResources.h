// Reading the help file's own resources: the topic order ('ordr'), a topic's style runs
// ('styl') and its links ('lnks'). Each reader takes only what the resource's bytes hold and
// says in plain words what did not fit.
#pragma once
#include <string>
#include <vector>

#include "platform/Memory.h"
#include "platform/QuickDraw.h"

constexpr ResType kTopicOrderType = FourCC("ordr");
constexpr ResType kStyleTableType = FourCC("styl");
constexpr ResType kLinkTableType = FourCC("lnks");
constexpr size_t kStyleRunSize = 20;
constexpr size_t kLinkRecordSize = 8;

// A style run as stored: start, line height, ascent, font, face, size, colour.
struct HelpStyleRun {
  SInt32 start = 0;
  SInt16 height = 0;
  SInt16 ascent = 0;
  SInt16 font = 0;
  Style face = normal;
  SInt16 size = 0;
  RGBColor color{0, 0, 0};
};

// A hot link's characters: start up to, not including, end.
struct OffPair {
  SInt16 start = 0;
  SInt16 end = 0;
};

// The runs a 'styl' block holds, no more than its count; starts are clamped to the text's
// length (at most 32767: offsets are 16-bit) and a run not after the one before is left out. `fault` (when given) is set to what
// was wrong, or emptied.
std::vector<HelpStyleRun> ReadStyleRuns(Handle style, size_t textLength,
                                        std::string* fault = nullptr);
// The hot links of a text of that length: each underlined run to the next run's start (the
// text's end for the last); an empty run is no link.
std::vector<OffPair> LinkRanges(const std::vector<HelpStyleRun>& runs, size_t textLength);
// The topic ids of an 'ordr' block (a trailing odd byte is left out).
std::vector<SInt16> ReadTopicOrder(Handle order, std::string* fault = nullptr);
// The number of whole link records of a 'lnks' block, and record n (from 1): false when the
// block holds fewer.
size_t CountLinkRecords(Handle links);
bool ReadLinkRecord(Handle links, size_t n, SInt16* target, SInt16* offset);
