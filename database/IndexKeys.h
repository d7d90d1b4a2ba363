// Keys gathered for an index built at once (CBplus::add_keys): their texts one after another,
// each with its record's position. A key's sequence number follows its place in the order
// added. The first sixteen bytes of every key ride along with it as two numbers, so that
// sorting compares numbers and reads a text only between keys that begin alike.
#pragma once
#include <vector>

#include "platform/MacTypes.h"

class IndexKeys {
 public:
  struct Key {
    const char* text;  // not terminated
    SInt32 length;
    SInt32 recordPos;
    SInt32 added;  // its place in the order added
  };

  void Reserve(size_t count);
  // A key text, cut at a NUL and at 149 characters, as the index keeps it.
  void Add(const char* text, size_t length, SInt32 recordPos);
  size_t size() const { return items_.size(); }
  // The i-th key: in the order added, or after Sort in the index's order.
  Key At(size_t i) const;
  // By text as unsigned bytes, equal texts in the order added; all of it reversed when
  // descending.
  void Sort(bool descending);

 private:
  struct Item {
    UInt64 head[2];  // the first sixteen bytes, big-endian, zero behind a shorter text
    SInt32 added;
    SInt32 recordPos;
    SInt32 offset;  // in texts_
    SInt32 length;
  };
  // Between keys whose first sixteen bytes are alike.
  bool BeforeAlike(const Item& a, const Item& b) const;

  std::vector<char> texts_;
  std::vector<Item> items_;
};
