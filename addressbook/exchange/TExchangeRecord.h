// One address as the exchange formats carry it, between a file and the database: each field's
// value in Mac Roman, the Date as the packed YYYYMMDD the records keep, the note with a carriage
// return between its lines, the picture as its file's bytes, and the record's categories by
// name.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "database/FieldCatalogue.h"

struct TExchangeRecord {
  std::array<std::string, kBaseFieldCount + 1> fields;  // by field id; [0] and Categories unused
  std::vector<std::string> categories;

  std::string& operator[](SInt32 fieldID) { return fields[size_t(fieldID)]; }
  const std::string& operator[](SInt32 fieldID) const { return fields[size_t(fieldID)]; }
  bool operator==(const TExchangeRecord&) const = default;
};
