// Big-endian reading and writing of stored records, field by field. Every stored record
// goes through these; a reader never reads past the bytes it was given.
#pragma once
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <vector>

namespace be {

inline uint16_t GetU16(const uint8_t* p) { return uint16_t((p[0] << 8) | p[1]); }
inline int16_t GetS16(const uint8_t* p) { return int16_t(GetU16(p)); }
inline uint32_t GetU32(const uint8_t* p) {
  return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}
inline int32_t GetS32(const uint8_t* p) { return int32_t(GetU32(p)); }
inline uint64_t GetU64(const uint8_t* p) { return (uint64_t(GetU32(p)) << 32) | GetU32(p + 4); }
inline float GetF32(const uint8_t* p) {
  uint32_t u = GetU32(p);
  float f;
  std::memcpy(&f, &u, 4);
  return f;
}
inline double GetF64(const uint8_t* p) {
  uint64_t u = GetU64(p);
  double d;
  std::memcpy(&d, &u, 8);
  return d;
}

inline void PutU16(uint8_t* p, uint16_t v) {
  p[0] = uint8_t(v >> 8);
  p[1] = uint8_t(v);
}
inline void PutU32(uint8_t* p, uint32_t v) {
  p[0] = uint8_t(v >> 24);
  p[1] = uint8_t(v >> 16);
  p[2] = uint8_t(v >> 8);
  p[3] = uint8_t(v);
}
inline void PutU64(uint8_t* p, uint64_t v) {
  PutU32(p, uint32_t(v >> 32));
  PutU32(p + 4, uint32_t(v));
}
inline void PutF32(uint8_t* p, float f) {
  uint32_t u;
  std::memcpy(&u, &f, 4);
  PutU32(p, u);
}
inline void PutF64(uint8_t* p, double d) {
  uint64_t u;
  std::memcpy(&u, &d, 8);
  PutU64(p, u);
}

// Appends fields to a growing byte vector.
class Writer {
 public:
  explicit Writer(std::vector<uint8_t>& out) : out_(out) {}
  void U8(uint8_t v) { out_.push_back(v); }
  void S8(int8_t v) { out_.push_back(uint8_t(v)); }
  void U16(uint16_t v) { PutU16(Grow(2), v); }
  void S16(int16_t v) { U16(uint16_t(v)); }
  void U32(uint32_t v) { PutU32(Grow(4), v); }
  void S32(int32_t v) { U32(uint32_t(v)); }
  void F32(float v) { PutF32(Grow(4), v); }
  void F64(double v) { PutF64(Grow(8), v); }
  void Bytes(const void* p, size_t n) {
    if (n) std::memcpy(Grow(n), p, n);
  }
  void Zeros(size_t n) { out_.insert(out_.end(), n, 0); }
  // A length-prefixed string in a fixed slot of `slot` bytes (length byte included), zero-padded.
  void PString(const unsigned char* s, size_t slot) {
    size_t len = s ? std::min<size_t>(s[0], slot - 1) : 0;
    U8(uint8_t(len));
    Bytes(s + 1, len);
    Zeros(slot - 1 - len);
  }
  size_t size() const { return out_.size(); }

 private:
  uint8_t* Grow(size_t n) {
    out_.resize(out_.size() + n);
    return out_.data() + out_.size() - n;
  }
  std::vector<uint8_t>& out_;
};

// Reads fields from a byte span. Reading past the end sets a sticky failure and yields zeros,
// so a record reader checks ok() once at the end.
class Reader {
 public:
  Reader(const void* data, size_t size) : p_(static_cast<const uint8_t*>(data)), size_(size) {}
  explicit Reader(std::span<const uint8_t> s) : Reader(s.data(), s.size()) {}
  uint8_t U8() { return Take(1) ? p_[pos_ - 1] : 0; }
  int8_t S8() { return int8_t(U8()); }
  uint16_t U16() { return Take(2) ? GetU16(p_ + pos_ - 2) : 0; }
  int16_t S16() { return int16_t(U16()); }
  uint32_t U32() { return Take(4) ? GetU32(p_ + pos_ - 4) : 0; }
  int32_t S32() { return int32_t(U32()); }
  float F32() { return Take(4) ? GetF32(p_ + pos_ - 4) : 0.0f; }
  double F64() { return Take(8) ? GetF64(p_ + pos_ - 8) : 0.0; }
  bool Bytes(void* dst, size_t n) {
    if (!Take(n)) {
      if (n) std::memset(dst, 0, n);
      return false;
    }
    if (n) std::memcpy(dst, p_ + pos_ - n, n);
    return true;
  }
  bool Skip(size_t n) { return Take(n); }
  // A length-prefixed string in a slot of `slot` bytes; the length is clamped to the slot.
  void PString(unsigned char* dst, size_t slot) {
    uint8_t raw[256] = {0};
    Bytes(raw, slot);
    size_t len = std::min<size_t>(raw[0], slot - 1);
    dst[0] = uint8_t(len);
    std::memcpy(dst + 1, raw + 1, len);
  }
  bool ok() const { return ok_; }
  size_t pos() const { return pos_; }
  size_t remaining() const { return size_ - pos_; }

 private:
  bool Take(size_t n) {
    if (!ok_ || n > size_ - pos_) {
      ok_ = false;
      return false;
    }
    pos_ += n;
    return true;
  }
  const uint8_t* p_;
  size_t size_;
  size_t pos_ = 0;
  bool ok_ = true;
};

}  // namespace be
