#include "database/BaseFilesCheck.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "database/QWRecord.h"
#include "database/RecordsScan.h"
#include "platform/Files.h"

namespace {

SInt32 ImageBufferBytes() {
  SInt32 size = kRecordMinSize;
  for (SInt32 id = 1; id <= kBaseFieldCount; ++id) size += BaseFieldID2Len(id);
  return size;
}

// A memo link as the image stores it: decimal digits; 0 for none.
SInt32 LinkOf(const UInt8* image, SInt32 fieldID) {
  SInt32 length = 0;
  const UInt8* bytes = FieldBytes(image, fieldID, &length);
  char text[32];
  length = std::min<SInt32>(length, SInt32(sizeof text) - 1);
  std::memcpy(text, bytes, size_t(length));
  text[length] = 0;
  return SInt32(std::strtol(text, nullptr, 10));
}

// 10000 as "10,000".
std::string Counted(SInt32 n, const char* one, const char* many) {
  std::string digits = std::to_string(n < 0 ? -SInt64(n) : SInt64(n)), text;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
    text += digits[i];
  }
  return (n < 0 ? "-" : "") + text + " " + (n == 1 ? one : many);
}

}  // namespace

BaseFilesCheck BaseFilesCheck::Measure(SInt16 recordsRef, SInt32 firstPos, SInt32 memoLength) {
  BaseFilesCheck check;
  SInt32 eof = 0;
  if ((check.error = GetEOF(recordsRef, &eof)) != noErr) return check;
  RecordsScan scan(recordsRef, firstPos, eof, ImageBufferBytes());
  SInt32 pos = firstPos, size = 0;
  const UInt8* image = nullptr;
  SInt32 end = firstPos;
  while (scan.Next(&pos, &image, &size)) {
    ++check.images;
    end = pos + size;
    if (memoLength < 0 || (image[1] & kRecordDeleted)) continue;
    for (SInt32 id : {kFieldImage, kFieldNote}) {
      const SInt32 link = LinkOf(image, id);
      if (link != 0 && (link < 0 || link >= memoLength)) {
        ++check.linksOutside;
        break;
      }
    }
  }
  check.error = scan.Error();
  check.strayBytes = eof > end ? eof - end : 0;
  return check;
}

bool BaseFilesCheck::Matches(const TBasePrefix& prefix) const {
  return error == noErr && strayBytes == 0 && linksOutside == 0 && images == prefix.allRecords;
}

std::string BaseFilesCheck::Describe(const TBasePrefix& prefix) const {
  if (error != noErr) return "its records file cannot be read.";
  if (images != prefix.allRecords)
    return "its header counts " + Counted(prefix.allRecords, "record", "records") +
           ", but the file holds " + Counted(images, "readable record", "readable records") + ".";
  if (strayBytes != 0)
    return "its records file ends in " + Counted(strayBytes, "byte", "bytes") +
           " that are no record.";
  return Counted(linksOutside, "record refers", "records refer") +
         " to a note or picture past the end of the memo file.";
}
