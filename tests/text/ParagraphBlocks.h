// Paragraph blocks for the text tests, written byte by byte here (not by the engine), and put
// into the host's story as they would come from a file.
#pragma once
#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/BigEndian.h"
#include "platform/Memory.h"
#include "support/TextTestHost.h"
#include "text/TSheetStruct.h"

// A run as stored: head, then the packed values of the mask's attribute bits.
struct StoredRun {
  UInt16 first = 0;
  UInt16 end = 0;
  UInt16 mask = 0;
  std::vector<SInt16> values;
  SInt16 fieldID = -1;
  SInt16 fieldLength = -1;
  SInt16 pageFormat = -1;
  friend bool operator==(const StoredRun&, const StoredRun&) = default;
};

struct ParagSpec {
  std::string text{};  // without the closing carriage return
  std::vector<StoredRun> runs{};
  bool override = false;
  bool tabs = false;
  SInt32 sheet = 0;
  size_t slack = 0;
  std::array<SInt16, 11> overrideWords{};  // the override's mask and its ten values
  TTabSheet tabBlock{};

  UInt8 Flags() const {
    return UInt8((runs.empty() ? 0 : 0x20) | (override ? 0x40 : 0) | (tabs ? 0x80 : 0));
  }

  std::vector<uint8_t> Bytes() const {
    std::vector<uint8_t> runBytes;
    be::Writer r(runBytes);
    for (const StoredRun& run : runs) {
      for (SInt16 v : {SInt16(run.first), SInt16(run.end), run.fieldID, run.fieldLength,
                       run.pageFormat, SInt16(run.mask)})
        r.S16(v);
      for (SInt16 v : run.values) r.S16(v);
    }
    std::vector<uint8_t> out;
    be::Writer w(out);
    w.S32(sheet);
    w.U16(UInt16(text.size() + 1));
    w.U16(UInt16(runBytes.size()));
    if (override)
      for (SInt16 word : overrideWords) w.S16(word);
    if (tabs) {
      uint8_t image[kTTabSheetSize];
      WriteTTabSheet(image, tabBlock);
      w.Bytes(image, sizeof image);
    }
    w.Bytes(runBytes.data(), runBytes.size());
    w.Bytes(text.data(), text.size());
    w.U8(13);
    w.Zeros(slack);
    return out;
  }
};

// Inserts the paragraph at `index` and makes it the paragraph in work.
inline void PutParag(TextTestHost& host, SInt32 index, const ParagSpec& spec) {
  const std::vector<uint8_t> bytes = spec.Bytes();
  Handle block = nullptr;
  ASSERT_EQ(PtrToHand(bytes.data(), &block, Size(bytes.size())), noErr);
  CLTxtMng& story = host.story();
  ASSERT_NE(story.InsertData(index, block, 0), 0);
  TMem entry;
  story.GetItem(index, entry);
  entry.flags |= spec.Flags();
  story.SetItem(index, entry);
  ASSERT_FALSE(story.LoadParag(index));
}

// A story of exactly these paragraphs.
inline void PutStory(TextTestHost& host, const std::vector<ParagSpec>& paragraphs) {
  host.NewStory();
  for (size_t i = 0; i < paragraphs.size(); ++i) PutParag(host, SInt32(i), paragraphs[i]);
  host.story().DeleteDataIndex(SInt32(paragraphs.size()), 1);  // the new story's empty one
}

// Reads the runs of a stored block independently of the engine.
inline std::vector<StoredRun> ParseRuns(const uint8_t* runs, size_t length) {
  static const UInt16 kOrder[12] = {0x200, 0x100, 0x80, 0x40, 0x20,   0x10,
                                    0x08,  0x04,  0x02, 0x01, 0x2000, 0x1000};
  std::vector<StoredRun> out;
  be::Reader r(runs, length);
  while (r.remaining() > 0 && r.ok()) {
    StoredRun run;
    run.first = r.U16();
    run.end = r.U16();
    run.fieldID = r.S16();
    run.fieldLength = r.S16();
    run.pageFormat = r.S16();
    run.mask = r.U16();
    for (UInt16 bit : kOrder)
      if (run.mask & bit) run.values.push_back(r.S16());
    out.push_back(run);
  }
  EXPECT_TRUE(r.ok());
  return out;
}

// The runs of the story's paragraph in work, read from its block.
inline std::vector<StoredRun> RunsInWork(CLTxtMng& story) {
  const uint8_t* block = story.GetParagBlock();
  if (!block || story.GetRunOffset() == 0) return {};
  return ParseRuns(block + story.GetRunOffset(), be::GetU16(block + 6));
}
