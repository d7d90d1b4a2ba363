// The counter frame's numbering record (546 bytes stored, or 528 in the earlier form) and the
// line it produces: prefix, the number for the label being drawn, suffix.
#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/MacTypes.h"

constexpr size_t kCounterSize = 546;
constexpr size_t kOldCounterSize = 528;
constexpr SInt32 kCounterForm = -1;  // the first word of a record in the 546-byte form

struct TCounter {
  SInt32 form = 0;
  Str255 prefix = {0};
  Str255 suffix = {0};
  SInt32 start = 1;
  SInt32 step = 1;
  SInt32 repeat = 1;   // labels that show the same value
  SInt32 padding = 0;  // 0 none, 1 leading zeros, other positive values leading blanks
  SInt32 width = 3;    // characters of the number when padded
  UInt8 counting = 0;  // producing the line advances the counter
  UInt8 pad = 0;
  SInt32 index = 0;      // advances so far
  SInt32 countdown = 0;  // labels left before the next advance
};

// Field by field, big-endian, in the 546-byte form with the form word set.
void WriteCounter(const TCounter& counter, std::vector<uint8_t>& out);
// The 546-byte form when the first word is kCounterForm (all 546 bytes needed), otherwise the
// 528-byte form with its 16-bit numbers widened; nothing when the bytes are too few.
std::optional<TCounter> ReadCounter(std::span<const uint8_t> bytes);
// How many bytes ReadCounter needs for a record starting with these four bytes.
size_t CounterRecordSize(std::span<const uint8_t, 4> first);

// The value of the index-th advance, start + step x index, without overflow.
int64_t CounterValue(const TCounter& counter);
// Prefix, padded number and suffix, cut at 255 characters. The number's width is bounded by
// the room the prefix leaves; a negative number keeps its sign in the first place.
void CounterLine(const TCounter& counter, Str255 out);
// One printed label: true when the counter moved to its next value. A repeat below 1 counts
// as 1.
bool AdvanceCounter(TCounter& counter);
