/*
 * Decides whether the bytes of a document file agree with its header and with each other, and
 * returns null or the text of the first fault found. CheckDocFile first settles the length and the
 * place of each section, because the later checks read at those offsets. The fixed blocks, pages,
 * texts and frames follow in that order: CheckPages and CheckTexts collect the page ids and text
 * numbers that CheckFrames looks up. The link check comes last, once the frames are all in one
 * map.
 */
#include "document/DocFileCheck.h"

#include <cmath>
#include <set>
#include <unordered_map>

#include "document/CColor.h"
#include "document/CPages.h"
#include "document/TDocState.h"
#include "document/TFrameAtr.h"
#include "document/TMem.h"
#include "document/TPageAtr.h"
#include "document/TPref.h"
#include "document/TPrintSettings.h"
#include "foundation/TLabel.h"
#include "frames/FrameKinds.h"

namespace {

constexpr SInt32 kFixedEnd = 452;
constexpr SInt32 kPageSectionStart = SInt32(kFixedEnd + kColorTableSize);  // 1060

// The range [offset, offset + size) lies within [low, high).
bool Within(int64_t offset, int64_t size, int64_t low, int64_t high) {
  // The arguments are 64 bits wide, so the sum of two 32-bit header values cannot wrap and pass as
  // a small number.
  return size >= 0 && offset >= low && offset + size <= high;
}

// NaN and the infinities are refused as well as negative values.
bool IsMeasure(double v) { return std::isfinite(v) && v >= 0; }

const char* CheckFixedBlocks(std::span<const uint8_t> bytes) {
  // The reader covers the bytes from the end of the header to the colour table. The four blocks
  // lie there one after the other, so the reads below must keep this order.
  be::Reader r(bytes.data() + kTDocHeaderSize, size_t(kFixedEnd) - kTDocHeaderSize);
  TPref pref;
  TDocState state;
  TLabel label;
  TPrintSettings print;
  if (!ReadTPref(r, &pref)) return "the document defaults do not read";
  if (!ReadTDocState(r, &state)) return "the document state does not read";
  if (!ReadTLabel(r, &label)) return "the label format is not sound";
  if (!ReadTPrintSettings(r, &print)) return "the print settings do not read";
  if (label.width < 1 || label.height < 1) return "the label is under one point";
  if (state.pageWidth < 1 || state.pageHeight < 1) return "the page is under one point";
  // The product is taken in 32 bits: 200 columns by 200 rows make 40000, which is refused.
  if (state.columns < 0 || state.rows < 0 || SInt32(state.columns) * state.rows > 32767)
    return "the label positions are out of range";
  // A working area past the 16-bit view keeps less pasteboard: only a negative one is wrong.
  if (pref.pasteboardWidthPercent < 0 || pref.pasteboardHeightPercent < 0)
    return "the pasteboard is less than none";
  if (!IsMeasure(print.overlap)) return "the tile overlap is not a measure";
  be::Reader colors(bytes.data() + kFixedEnd, kColorTableSize);
  // Each read moves the reader on by one colour, so the whole table is walked even though the
  // colours themselves are not kept.
  for (SInt16 i = 0; i < kDocColorCount; ++i) {
    DocColor color;
    if (!ReadDocColor(colors, &color)) return "a colour name is too long";
  }
  return nullptr;
}

const char* CheckPages(std::span<const uint8_t> bytes, const TDocHeader& h,
                       std::set<SInt32>* pageIds) {
  // This bound comes first, as the count is multiplied and used as a loop limit below.
  if (h.pageCount < 1 || h.pageCount > CPages::kMaxPages) return "the page count is out of range";
  // The section is a 4-byte size followed by the page records, so its length is 4 more than the
  // records take.
  if (h.pageLength != 4 + h.pageCount * kPageAtrSize)
    return "the page section's length disagrees with the page count";
  if (be::GetS32(bytes.data() + h.pageOffset) != h.pageCount * kPageAtrSize)
    return "the page section's count disagrees with the page count";
  for (SInt32 i = 0; i < h.pageCount; ++i) {
    const TPageAtr page = GetPageAtr(bytes.data() + h.pageOffset + 4 + i * kPageAtrSize);
    // The insertion fails for an id already in the set; the ids that go in are kept for
    // CheckFrames.
    if (page.pageId < 0 || !pageIds->insert(page.pageId).second) return "a page id is not unique";
    for (const TGuideLine& guide : page.guides)
      if (guide.orientation > 2) return "a guide has no orientation";
  }
  return nullptr;
}

// Linked-text chains: every link names a frame that links back, and no chain comes back on
// itself.
const char* CheckLinks(const std::unordered_map<UInt16, TFrameAtr>& frames) {
  for (const auto& [number, entry] : frames) {
    // 0 means no link. If frame 3 names 5 as next, frame 5 must exist and name 3 as previous.
    if (entry.next) {
      auto it = frames.find(entry.next);
      if (it == frames.end() || it->second.previous != number) return "a link is not mirrored";
    }
    if (entry.previous) {
      auto it = frames.find(entry.previous);
      if (it == frames.end() || it->second.next != number) return "a link is not mirrored";
    }
  }
  for (const auto& [number, entry] : frames) {
    UInt16 at = entry.next;
    for (size_t steps = 0; at; ++steps) {
      // Frames 3 to 5 and back to 3 stop here when the walk meets its starting number. The step
      // limit ends the walk in any case.
      if (at == number || steps > frames.size()) return "a linked-text chain is a cycle";
      // The loop above has shown that each next names a frame in the map, so at() finds it.
      at = frames.at(at).next;
    }
  }
  return nullptr;
}

const char* CheckFrames(std::span<const uint8_t> bytes, const TDocHeader& h,
                        const std::set<SInt32>& pageIds, const std::set<UInt16>& texts) {
  // Frame records may lie only between the end of the page section and the start of the frame
  // array.
  const SInt32 recordsStart = h.pageOffset + h.pageLength;
  std::unordered_map<UInt16, TFrameAtr> frames;
  for (SInt32 i = 0; i < h.frameCount; ++i) {
    const TFrameAtr entry =
        GetFrameAtrFromStream(bytes.data() + h.frameArrayOffset + i * kFrameAtrSize);
    // Links refer to frames by number, so a number may occur once only; emplace reports a repeated
    // one by failing.
    if (entry.mem.number == 0 || !frames.emplace(entry.mem.number, entry).second)
      return "a frame number is 0 or used twice";
    if (!Within(entry.mem.offset, entry.mem.size, recordsStart, h.frameArrayOffset))
      return "a frame's record lies outside the frame section";
    if (!FindFrameKind(entry.kind)) return "a frame is of an unknown kind";
    if (entry.place > kPlaceDeleted) return "a frame lies in an unknown place";
    // A deleted frame is dropped on reading, so no chain may lead through it.
    if (entry.place == kPlaceDeleted && (entry.previous || entry.next))
      return "a deleted frame is in a linked-text chain";
    // The page id is compared only for frames placed on a page; for the other places it is not
    // looked at.
    if (entry.place == kPlaceOnPage && !pageIds.count(entry.pageId))
      return "a frame names an unknown page";
    // A text number of 0 means the frame has no text.
    if (entry.textNumber && !texts.count(entry.textNumber)) return "a frame names an unknown text";
  }
  // Links can point to entries further on in the array, so they are checked only after the loop
  // has read them all.
  return CheckLinks(frames);
}

// Each text block's paragraph array lies in the text section before the block array, and each
// paragraph before its array.
const char* CheckTexts(std::span<const uint8_t> bytes, const TDocHeader& h,
                       std::set<UInt16>* numbers) {
  // The text section begins where the frame array ends.
  const SInt32 textStart = h.frameArrayOffset + h.frameArraySize;
  for (SInt32 i = 0; i < h.textCount; ++i) {
    const TMem block = GetTMemFromStream(bytes.data() + h.textArrayOffset + i * kTMemSize);
    if (block.number == 0 || !numbers->insert(block.number).second)
      return "a text number is 0 or used twice";
    // The array must also hold a whole number of entries, since the loop below divides its size by
    // the entry size.
    if (!Within(block.offset, block.size, textStart, h.textArrayOffset) ||
        block.size % kTMemSize != 0)
      return "a text's paragraph array lies outside the text section";
    // A new set for each text: paragraph numbers must differ within one text but may recur in
    // another.
    std::set<UInt16> paragraphs;
    for (SInt32 p = 0; p < block.size / kTMemSize; ++p) {
      const TMem parag = GetTMemFromStream(bytes.data() + block.offset + p * kTMemSize);
      if (parag.number == 0 || !paragraphs.insert(parag.number).second)
        return "a paragraph number is 0 or used twice";
      // The upper bound is the start of this text's own array, so a paragraph can neither overlap
      // that array nor follow it.
      if (!Within(parag.offset, parag.size, textStart, block.offset))
        return "a paragraph lies outside the text section";
    }
  }
  return nullptr;
}

}  // namespace

const char* CheckDocFile(std::span<const uint8_t> bytes, const TDocHeader& h) {
  const int64_t length = int64_t(bytes.size());
  // The header's own claims are compared first, as they need no reading of the rest.
  if (h.complete != 1) return "the file was not finished";
  if (h.length != length) return "the stored length is not the file's";
  // The file must reach past the colour table and the 4-byte size that opens the page section,
  // which are read without a further length check.
  if (length < kPageSectionStart + 4) return "the file is too short";
  if (h.colorOffset != kFixedEnd || h.pageOffset != kPageSectionStart)
    return "the colours or the pages are not in their place";
  if (h.frameCount < 0 || h.textCount < 0) return "a count is negative";
  // The products are taken in 64 bits, so a huge count cannot wrap round to match a small size.
  if (int64_t(h.frameArraySize) != int64_t(h.frameCount) * kFrameAtrSize ||
      int64_t(h.textArraySize) != int64_t(h.textCount) * kTMemSize)
    return "an array's size disagrees with its count";
  // The sections follow each other; the text array ends the file.
  if (!Within(h.pageOffset, h.pageLength, kPageSectionStart, length) ||
      !Within(h.frameArrayOffset, h.frameArraySize, h.pageOffset + int64_t(h.pageLength), length) ||
      !Within(h.textArrayOffset, h.textArraySize,
              h.frameArrayOffset + int64_t(h.frameArraySize), length) ||
      h.textArrayOffset + int64_t(h.textArraySize) != length)
    return "a section lies outside the file or out of order";
  if (const char* fault = CheckFixedBlocks(bytes)) return fault;
  std::set<SInt32> pageIds;
  if (const char* fault = CheckPages(bytes, h, &pageIds)) return fault;
  std::set<UInt16> texts;
  if (const char* fault = CheckTexts(bytes, h, &texts)) return fault;
  // Frames come last, since they refer to both the page ids and the text numbers gathered above.
  return CheckFrames(bytes, h, pageIds, texts);
}
