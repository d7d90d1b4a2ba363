// The 16-byte entry of every numbered list, and its stored image.
//
// Entry arrays are kept in memory in their stored big-endian layout, because they are written
// to document files and parked in the swap file as plain blocks. The 4-byte data field of an
// image therefore cannot hold a pointer: it holds a key of the item-data table below (0 = null).
#pragma once
#include <cstdint>

#include "platform/MacTypes.h"

struct TMem {
  Handle data = nullptr;  // the item's block (the frame directory keeps its frame object here)
  UInt16 number = 0;      // 1 to 65535, unique in its list; 0 none
  SInt32 size = 0;        // byte length of the data as last stored
  SInt32 offset = 0;      // where the stored data lies in the swap file or document file
  UInt8 flags = 0;
  UInt8 spare = 0;
};

enum : UInt8 {
  kTMInMemory = 0x01,
  kTMChanged = 0x02,
  kTMHasSwap = 0x04,
  kTMPinned = 0x08,
  kTMKept = 0x10,
  kTMListBits = 0xE0,  // defined by each kind of list; copied along with an item
};

constexpr SInt32 kTMemSize = 16;
constexpr SInt32 kTMemNumberOffset = 4;
constexpr SInt32 kTMemFlagsOffset = 14;

// The image keeps the data field as a key of the item-data table.
void PutTMem(uint8_t* image, const TMem& entry);
TMem GetTMem(const uint8_t* image);
// An image that came from outside (a stream or file): its data field is ignored.
TMem GetTMemFromStream(const uint8_t* image);
// The image as it goes into a stream: the data field is written as 0.
void PutTMemForStream(uint8_t* image, const TMem& entry);

// Live item data by 32-bit key. A pointer keeps its key until it is forgotten.
namespace itemdata {
uint32_t KeyOf(const void* data);    // registers the pointer when needed; 0 for null
uint32_t FindKey(const void* data);  // 0 when the pointer is not registered
void* DataOf(uint32_t key);          // null for 0 or a forgotten key
void Forget(const void* data);       // call when the data is disposed
}  // namespace itemdata
