// What the harnesses of a frame record's tail share: a frame of one kind read from the common
// part of a record as the program writes it followed by a tail from outside bytes, written
// again, and drawn on a page of its own while designed, previewed and printed.
#pragma once
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "FuzzSupport.h"
#include "OneFramePage.h"
#include "frames/CFUndef.h"
#include "platform/Files.h"

namespace fuzzsupport {

inline std::vector<uint8_t> WrittenRecord(CFUndef& frame) {
  FSSpec spec = WriteScratch("written", nullptr, 0);
  SInt16 refNum = 0;
  if (FSpOpenDF(&spec, fsRdWrPerm, &refNum) != noErr) return {};
  const bool written = frame.Write(refNum, 0) == noErr;
  FSClose(refNum);
  std::ifstream in(FSSpecToPath(spec), std::ios::binary);
  std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  return written ? bytes : std::vector<uint8_t>{};
}

inline bool ReadRecord(CFUndef& frame, const std::vector<uint8_t>& record) {
  FSSpec spec = WriteScratch("record", record.data(), record.size());
  SInt16 refNum = 0;
  if (FSpOpenDF(&spec, fsRdPerm, &refNum) != noErr) return false;
  const bool read = frame.Read(refNum, 0) == noErr;
  FSClose(refNum);
  return read;
}

// A new frame of the kind read from a fresh frame's common part and `tail`; null when that
// record does not read. What reads must write a record that reads back to the same record.
template <class Frame>
std::unique_ptr<Frame> FrameWithTail(const uint8_t* tail, size_t size) {
  static const std::vector<uint8_t> common = [] {
    Frame fresh;
    std::vector<uint8_t> record = WrittenRecord(fresh);
    record.resize(std::min(record.size(), size_t(kFrameRecordBaseSize)));
    return record;
  }();
  std::vector<uint8_t> record = common;
  record.insert(record.end(), tail, tail + size);
  auto frame = std::make_unique<Frame>();
  if (!ReadRecord(*frame, record)) return nullptr;
  const std::vector<uint8_t> again = WrittenRecord(*frame);
  Frame copy;
  if (!ReadRecord(copy, again) || WrittenRecord(copy) != again) __builtin_trap();
  return frame;
}

// Designed, previewed, then printed twice (a counter advances) on a page of its own.
inline void DrawEveryWay(CFUndef& frame) {
  OneFramePage page(1, 1);
  frame.SetDocument(&page);
  GrafPtr saved;
  GetPort(&saved);
  GrafPtr port = NewImagePort(200, 200);
  SetPort(port);
  frame.ScaleFRI(1);
  frame.Draw(0);
  frame.SetBasePreview(1);
  frame.Draw(0);
  frame.SetPrinter(1, 0, Point{0, 0});
  frame.Draw(0);
  frame.Draw(0);
  frame.SetPrinter(0, 0, Point{0, 0});
  frame.SetBasePreview(0);
  SetPort(saved);
  DisposePort(port);
  frame.SetDocument(nullptr);
}

}  // namespace fuzzsupport
