// The frame base's stored record: attribute block, placement block, layout polygon, group ids,
// path text length, path text settings and path text. The same record goes to the document
// file, the swap file and the clipboard.
#include <cstring>
#include <vector>

#include "foundation/FileUtils.h"
#include "frames/CFUndef.h"
#include "platform/Memory.h"

namespace {

SInt32 HandleBytes(Handle h) { return h ? GetHandleSize(h) : 0; }

// A polygon handle holds a signed count and at least that many points.
bool IsSoundPolygon(Handle polygon) {
  const SInt32 size = GetHandleSize(polygon);
  if (size < 2) return false;
  const SInt16 count = be::GetS16(reinterpret_cast<const uint8_t*>(*polygon));
  return count >= 0 && 2 + 4 * SInt32(count) <= size;
}

// Reads `count` bytes into a new handle; the handle is null when nothing is to be read.
short ReadPiece(SInt16 refNum, SInt32 count, Handle& piece) {
  piece = nullptr;
  if (count == 0) return noErr;
  piece = NewHandle(count);
  if (!piece) return memFullErr;
  const OSErr err = ReadSome(refNum, *piece, count);
  if (err != noErr) {
    DisposeHandle(piece);
    piece = nullptr;
  }
  return err;
}

std::vector<uint8_t> GroupBytes(Handle groups) {
  std::vector<uint8_t> bytes;
  be::Writer out(bytes);
  const SInt32 count = HandleBytes(groups) / 4;
  for (SInt32 i = 0; i < count; ++i) {
    SInt32 id;
    std::memcpy(&id, *groups + 4 * i, 4);
    out.S32(id);
  }
  return bytes;
}

void StoreGroups(Handle groups) {
  const SInt32 count = HandleBytes(groups) / 4;
  for (SInt32 i = 0; i < count; ++i) {
    const SInt32 id = be::GetS32(reinterpret_cast<const uint8_t*>(*groups + 4 * i));
    std::memcpy(*groups + 4 * i, &id, 4);
  }
}

}  // namespace

SInt32 CFUndef::GetSize() {
  return kFrameRecordBaseSize + HandleBytes(itsPlace.groups) + HandleBytes(itsPlace.layoutPolygon) +
         HandleBytes(itsBezText.text);
}

short CFUndef::Write(SInt16 refNum, SInt32 position) {
  if (position != -1) {
    const OSErr err = SetFPos(refNum, fsFromStart, position);
    if (err != noErr) return err;
  }
  std::vector<uint8_t> record;
  record.reserve(size_t(GetSize()));
  be::Writer out(record);
  WriteFrameInfo(out, itsFrameInfo);
  const SInt32 groupBytes = HandleBytes(itsPlace.groups);
  const SInt32 polygonBytes = HandleBytes(itsPlace.layoutPolygon);
  WriteFramePlacement(out, itsPlace, groupBytes, polygonBytes);
  if (polygonBytes) out.Bytes(*itsPlace.layoutPolygon, size_t(polygonBytes));
  const std::vector<uint8_t> groups = GroupBytes(itsPlace.groups);
  out.Bytes(groups.data(), groups.size());
  const SInt32 textBytes = HandleBytes(itsBezText.text);
  out.S32(textBytes);
  WriteBezTextInfo(out, itsBezText);
  if (textBytes) out.Bytes(*itsBezText.text, size_t(textBytes));
  return WriteSome(refNum, record.data(), SInt32(record.size()));
}

// Every count is checked against the bytes the file still holds before anything is allocated,
// and the frame takes the record only when all of it was read.
short CFUndef::Read(SInt16 refNum, SInt32 position) {
  BaseRecord record;
  const short err = ReadBaseRecord(refNum, position, record);
  if (err == noErr) TakeBaseRecord(record);
  return err;
}

short CFUndef::ReadRecordWithTail(SInt16 refNum, SInt32 position, std::span<uint8_t> tail) {
  BaseRecord record;
  short err = ReadBaseRecord(refNum, position, record);
  if (err != noErr) return err;
  SInt32 mark = 0, end = 0;
  err = GetFPos(refNum, &mark);
  if (err == noErr) err = GetEOF(refNum, &end);
  if (err == noErr && end - mark < SInt32(tail.size())) err = eofErr;
  if (err == noErr) err = ReadSome(refNum, tail.data(), SInt32(tail.size()));
  if (err != noErr) {
    DropBaseRecord(record);
    return err;
  }
  TakeBaseRecord(record);
  return noErr;
}

short CFUndef::ReadBaseRecord(SInt16 refNum, SInt32 position, BaseRecord& record) {
  if (position != -1) {
    const OSErr err = SetFPos(refNum, fsFromStart, position);
    if (err != noErr) return err;
  }
  SInt32 mark = 0, end = 0;
  OSErr err = GetFPos(refNum, &mark);
  if (err == noErr) err = GetEOF(refNum, &end);
  if (err != noErr) return err;
  SInt32 left = end - mark;
  constexpr SInt32 kBlocks = SInt32(kFrameInfoSize + kFramePlacementSize);
  if (left < kBlocks) return eofErr;
  uint8_t blocks[kBlocks];
  err = ReadSome(refNum, blocks, kBlocks);
  if (err != noErr) return err;
  left -= kBlocks;
  be::Reader in(blocks, sizeof(blocks));
  SInt32 groupBytes = 0, polygonBytes = 0;
  if (!ReadFrameInfo(in, record.info)) return paramErr;
  ReadFramePlacement(in, record.place, groupBytes, polygonBytes);
  record.place.layoutPolygon = record.place.groups = nullptr;
  record.bezText.text = nullptr;
  return ReadVariablePieces(refNum, left, polygonBytes, groupBytes, record.place.layoutPolygon,
                            record.place.groups, record.bezText);
}

void CFUndef::TakeBaseRecord(BaseRecord& record) {
  DisposeHandle(itsPlace.layoutPolygon);
  DisposeHandle(itsPlace.groups);
  DisposeHandle(itsBezText.text);
  itsFrameInfo = record.info;
  itsPlace = record.place;
  itsBezText = record.bezText;
  record.place.layoutPolygon = record.place.groups = record.bezText.text = nullptr;
}

void CFUndef::DropBaseRecord(BaseRecord& record) {
  DisposeHandle(record.place.layoutPolygon);
  DisposeHandle(record.place.groups);
  DisposeHandle(record.bezText.text);
  record.place.layoutPolygon = record.place.groups = record.bezText.text = nullptr;
}

short CFUndef::ReadVariablePieces(SInt16 refNum, SInt32 left, SInt32 polygonBytes,
                                  SInt32 groupBytes, Handle& polygon, Handle& groups,
                                  TBezTextInfo& bezText) {
  auto fail = [&](short err) {
    DisposeHandle(polygon);
    DisposeHandle(groups);
    polygon = groups = nullptr;
    return err;
  };
  if (polygonBytes < 0 || groupBytes < 0 || groupBytes % 4 != 0) return paramErr;
  if (SInt64(polygonBytes) + groupBytes + 4 + SInt32(kBezTextInfoSize) > left) return eofErr;
  short err = ReadPiece(refNum, polygonBytes, polygon);
  if (err != noErr) return fail(err);
  if (polygon && !IsSoundPolygon(polygon)) return fail(paramErr);
  err = ReadPiece(refNum, groupBytes, groups);
  if (err != noErr) return fail(err);
  StoreGroups(groups);
  left -= polygonBytes + groupBytes;
  uint8_t tail[4 + kBezTextInfoSize];
  err = ReadSome(refNum, tail, sizeof(tail));
  if (err != noErr) return fail(err);
  left -= SInt32(sizeof(tail));
  be::Reader in(tail, sizeof(tail));
  const SInt32 textBytes = in.S32();
  ReadBezTextInfo(in, bezText);
  if (textBytes < 0) return fail(paramErr);
  if (textBytes > left) return fail(eofErr);
  err = ReadPiece(refNum, textBytes, bezText.text);
  if (err != noErr) return fail(err);
  return noErr;
}

short CFUndef::SaveSwap(SInt16 refNum, SInt32 position) {
  if (position == -1) return 1;
  return Write(refNum, position);
}

short CFUndef::LoadSwap(SInt16 refNum, SInt32 position) {
  if (position == -1) return 1;
  const short result = Read(refNum, position);
  if (result == noErr) itsModified = 0;
  return result;
}

short CFUndef::CopyClipboard(SInt16 refNum, Point& origin) {
  Point& at = itsFrameInfo.geometry.origin;
  const Point kept = at;
  at = Point{SInt16(at.v - origin.v), SInt16(at.h - origin.h)};
  const short result = Write(refNum, -1);
  at = kept;
  return result;
}

short CFUndef::PasteClipboard(SInt16 refNum, Point& origin) {
  const UInt16 number = itsPlace.frameNumber;
  const short result = Read(refNum, -1);
  itsPlace.frameNumber = number;
  if (result != noErr) return result;
  DisposeHandle(itsPlace.layoutPolygon);
  itsPlace.layoutPolygon = nullptr;
  Move(origin, 0, 1);
  ScaleFRI(1);
  Invalid(1, 0);
  return result;
}
