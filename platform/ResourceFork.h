// The classic resource-fork layout, read and written as bytes.
//
// Header (16 bytes): data offset, map offset, data length, map length; the data follows at
// offset 256, each resource as a 32-bit length and its bytes. The map: a copy of the header,
// 4 + 2 + 2 spare bytes (next map, file reference, attributes), the type-list and name-list
// offsets (from the map's start); the type list: count - 1, then per type its code, its
// resource count - 1 and its reference-list offset (from the type list's start); a reference
// (12 bytes): id, name offset (-1 none, from the name list's start), attributes, 24-bit data
// offset, 4 spare bytes; the name list: length-prefixed names.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/MacTypes.h"

// Resource attributes.
enum : UInt8 {
  resSysHeap = 64,
  resPurgeable = 32,
  resLocked = 16,
  resProtected = 8,
  resPreload = 4,
  resChanged = 2,
};

struct ResourceRecord {
  ResType type = 0;
  SInt16 id = 0;
  std::string name;  // Mac Roman; empty for none
  UInt8 attributes = 0;
  std::vector<uint8_t> data;
};

// Resources of one type are kept together, in the order they first appear.
// addResFailed when the data or map outgrow the layout's offsets.
OSErr EncodeResourceFork(const std::vector<ResourceRecord>& resources, std::vector<uint8_t>* bytes);
// mapReadErr for bytes whose offsets, counts or lengths do not fit inside them.
OSErr DecodeResourceFork(std::span<const uint8_t> bytes, std::vector<ResourceRecord>* resources);
// The same, each record's data left in `bytes` (which must outlive the records): the records
// come without data, and `dataOf` holds each one's bytes at the record's index.
OSErr DecodeResourceForkInPlace(std::span<const uint8_t> bytes,
                                std::vector<ResourceRecord>* resources,
                                std::vector<std::span<const uint8_t>>* dataOf);
