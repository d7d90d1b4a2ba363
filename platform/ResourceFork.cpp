/*
 * Converts between a list of resource records and the bytes of a resource fork. Encoding groups
 * the records by type, builds data, types, references and names in separate buffers, and joins
 * them once their sizes, and so their offsets, are known. Decoding checks each offset and length
 * against the span it points into before reading there. Both directions fill the caller's output
 * only after the checks have passed, and both drop resChanged, which has meaning only in memory.
 */
#include "platform/ResourceFork.h"

#include <map>

#include "platform/BigEndian.h"

namespace {

constexpr uint32_t kDataStart = 256;
constexpr uint32_t kMapHeaderSize = 28;
constexpr uint32_t kTypeEntrySize = 8;
constexpr uint32_t kRefEntrySize = 12;
constexpr uint32_t kMaxDataOffset = 0xFFFFFF;

// Resource indexes grouped by type, types in order of first appearance.
std::vector<std::pair<ResType, std::vector<size_t>>> GroupByType(
    const std::vector<ResourceRecord>& resources) {
  // The map gives each type's position in groups, so groups keeps first-appearance order while the
  // map sorts by type code.
  std::vector<std::pair<ResType, std::vector<size_t>>> groups;
  std::map<ResType, size_t> where;
  for (size_t i = 0; i < resources.size(); ++i) {
    auto [it, fresh] = where.emplace(resources[i].type, groups.size());
    if (fresh) groups.push_back({resources[i].type, {}});
    groups[it->second].second.push_back(i);
  }
  return groups;
}

}  // namespace

OSErr EncodeResourceFork(const std::vector<ResourceRecord>& resources,
                         std::vector<uint8_t>* bytes) {
  auto groups = GroupByType(resources);
  std::vector<uint8_t> data, names, refs;
  std::vector<uint32_t> dataOffsets(resources.size());
  be::Writer dw(data);
  for (size_t i = 0; i < resources.size(); ++i) {
    const auto& r = resources[i];
    // Checked before each append, since only a resource's start has to fit in 24 bits; the last
    // one may run past that limit.
    if (data.size() > kMaxDataOffset || r.data.size() > UINT32_MAX - 4) return addResFailed;
    dataOffsets[i] = uint32_t(data.size());
    dw.U32(uint32_t(r.data.size()));
    dw.Bytes(r.data.data(), r.data.size());
  }
  uint32_t typeListSize = 2 + kTypeEntrySize * uint32_t(groups.size());
  std::vector<uint8_t> types;
  be::Writer tw(types), rw(refs), nw(names);
  tw.U16(uint16_t(groups.size() - 1));  // 0xFFFF for an empty map
  for (const auto& [type, members] : groups) {
    // References follow the type entries directly. With two types of 3 and 1 resources the type
    // list takes 2 + 2 * 8 = 18 bytes, so their references start at 18 and 18 + 3 * 12 = 54.
    uint32_t refOffset = typeListSize + uint32_t(refs.size());
    if (refOffset > 0xFFFF || members.size() > 0x10000) return addResFailed;
    tw.U32(type);
    tw.U16(uint16_t(members.size() - 1));
    tw.U16(uint16_t(refOffset));
    for (size_t i : members) {
      const auto& r = resources[i];
      rw.S16(r.id);
      if (r.name.empty()) {
        rw.S16(-1);
      } else {
        // The name offset is read back as a signed 16-bit number in which a negative value means
        // no name, so it must stay within 0x7FFF.
        if (names.size() > 0x7FFF || r.name.size() > 255) return addResFailed;
        rw.U16(uint16_t(names.size()));
        nw.U8(uint8_t(r.name.size()));
        nw.Bytes(r.name.data(), r.name.size());
      }
      uint32_t attrsAndOffset = (uint32_t(r.attributes & ~resChanged) << 24) | dataOffsets[i];
      rw.U32(attrsAndOffset);
      rw.U32(0);
    }
  }
  // For the two types above this is 28 + 18 + 48 = 94, counted from the map's start.
  uint32_t nameListOffset = kMapHeaderSize + typeListSize + uint32_t(refs.size());
  if (nameListOffset > 0xFFFF) return addResFailed;
  uint32_t mapLength = nameListOffset + uint32_t(names.size());
  uint32_t mapOffset = kDataStart + uint32_t(data.size());

  bytes->clear();
  be::Writer w(*bytes);
  auto header = [&] {
    w.U32(kDataStart);
    w.U32(mapOffset);
    w.U32(uint32_t(data.size()));
    w.U32(mapLength);
  };
  header();
  w.Zeros(kDataStart - 16);
  w.Bytes(data.data(), data.size());
  header();
  w.Zeros(8);  // next map, file reference, attributes
  w.U16(uint16_t(kMapHeaderSize));
  w.U16(uint16_t(nameListOffset));
  w.Bytes(types.data(), types.size());
  w.Bytes(refs.data(), refs.size());
  w.Bytes(names.data(), names.size());
  return noErr;
}

// Decodes in place first, then copies each span into its record, so the result no longer depends
// on bytes.
OSErr DecodeResourceFork(std::span<const uint8_t> bytes, std::vector<ResourceRecord>* resources) {
  std::vector<ResourceRecord> records;
  std::vector<std::span<const uint8_t>> data;
  if (OSErr err = DecodeResourceForkInPlace(bytes, &records, &data)) return err;
  for (size_t i = 0; i < records.size(); ++i)
    records[i].data.assign(data[i].begin(), data[i].end());
  *resources = std::move(records);
  return noErr;
}

OSErr DecodeResourceForkInPlace(std::span<const uint8_t> bytes,
                                std::vector<ResourceRecord>* resources,
                                std::vector<std::span<const uint8_t>>* dataOf) {
  be::Reader hr(bytes);
  // Held in 64 bits so that the sums of two 32-bit values below cannot wrap and pass the size
  // check.
  uint64_t dataOffset = hr.U32(), mapOffset = hr.U32(), dataLength = hr.U32(), mapLength = hr.U32();
  if (!hr.ok() || dataOffset + dataLength > bytes.size() || mapOffset + mapLength > bytes.size() ||
      mapLength < kMapHeaderSize + 2)
    return mapReadErr;
  auto data = bytes.subspan(size_t(dataOffset), size_t(dataLength));
  auto map = bytes.subspan(size_t(mapOffset), size_t(mapLength));
  uint32_t typeListOffset = be::GetU16(map.data() + 24);
  uint32_t nameListOffset = be::GetU16(map.data() + 26);
  if (typeListOffset + 2 > map.size() || nameListOffset > map.size()) return mapReadErr;
  auto typeList = map.subspan(typeListOffset);
  auto nameList = map.subspan(nameListOffset);
  // The stored value is the count less one, so 0xFFFF wraps to 0 here and stands for an empty map.
  uint32_t typeCount = (be::GetU16(typeList.data()) + 1) & 0xFFFF;
  if (2 + uint64_t(typeCount) * kTypeEntrySize > typeList.size()) return mapReadErr;

  std::vector<ResourceRecord> result;
  std::vector<std::span<const uint8_t>> resultData;
  for (uint32_t t = 0; t < typeCount; ++t) {
    const uint8_t* entry = typeList.data() + 2 + t * kTypeEntrySize;
    ResType type = be::GetU32(entry);
    uint32_t count = uint32_t(be::GetU16(entry + 4)) + 1;
    uint32_t refOffset = be::GetU16(entry + 6);
    // The type list span runs to the end of the map, so it covers the references as well as the
    // type entries.
    if (refOffset + uint64_t(count) * kRefEntrySize > typeList.size()) return mapReadErr;
    for (uint32_t i = 0; i < count; ++i) {
      be::Reader rr(typeList.data() + refOffset + i * kRefEntrySize, kRefEntrySize);
      ResourceRecord rec;
      rec.type = type;
      rec.id = rr.S16();
      int32_t nameOffset = rr.S16();
      uint32_t attrsAndOffset = rr.U32();
      rec.attributes = uint8_t(attrsAndOffset >> 24) & ~resChanged;
      uint32_t offset = attrsAndOffset & kMaxDataOffset;
      if (nameOffset >= 0) {
        if (uint32_t(nameOffset) >= nameList.size()) return mapReadErr;
        uint8_t len = nameList[size_t(nameOffset)];
        if (uint32_t(nameOffset) + 1 + len > nameList.size()) return mapReadErr;
        rec.name.assign(reinterpret_cast<const char*>(nameList.data()) + nameOffset + 1, len);
      }
      if (uint64_t(offset) + 4 > data.size()) return mapReadErr;
      uint32_t length = be::GetU32(data.data() + offset);
      // The check above ensures offset + 4 fits, so this subtraction cannot go below zero; adding
      // length to the offset instead could wrap in 32 bits.
      if (length > data.size() - offset - 4) return mapReadErr;
      resultData.push_back(data.subspan(offset + 4, length));
      result.push_back(std::move(rec));
    }
  }
  *resources = std::move(result);
  *dataOf = std::move(resultData);
  return noErr;
}
