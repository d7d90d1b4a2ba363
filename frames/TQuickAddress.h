// The address block's settings (24 bytes stored, 23 meaningful): the two skip bytes, the shown
// and new-line flags of its ten address fields, and whether a POSTNET symbol of the record's
// postal digits stands above the block.
#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/MacTypes.h"

constexpr size_t kQuickAddressSize = 24;
constexpr short kQuickAddressFields = 10;

struct TQuickAddress {
  UInt8 closeUp = 1;    // a hidden field takes no horizontal room
  UInt8 skipEmpty = 1;  // an empty field starts no line, hidden fields leave no trace
  // Salutation, FirstName, LastName, Title, Company, Street, City, State, ZipCode, Country.
  UInt8 shown[kQuickAddressFields] = {1, 1, 1, 1, 1, 1, 0, 1, 1, 1};
  UInt8 newLine[kQuickAddressFields] = {1, 0, 0, 1, 1, 1, 0, 1, 0, 0};
  UInt8 postal = 1;  // kept equal to the frame's barcoded byte
  UInt8 pad = 0;

  bool operator==(const TQuickAddress&) const = default;
};

// The field id of address field i (0 to 9): the catalogue's ids 2 to 11.
short QuickAddressFieldID(short i);

void WriteQuickAddress(const TQuickAddress& record, std::vector<uint8_t>& out);
// Nothing when the bytes are fewer than 24.
std::optional<TQuickAddress> ReadQuickAddress(std::span<const uint8_t> bytes);
