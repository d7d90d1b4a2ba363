// The desktop's address book from outside bytes: the input's NUL-separated parts are the
// contacts' vCard texts as the contacts service gives them; the groups are read and named as
// categories, and every person is made a record.
#include <array>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "addressbook/exchange/CImportAddressBook.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> cards(1);
  for (size_t i = 0; i < size; ++i) {
    if (data[i] == 0)
      cards.emplace_back();
    else
      cards.back().push_back(char(data[i]));
  }
  CImportAddressBook book(std::move(cards));
  std::array<PSlot<32>, kCategoryCount> names{};
  book.GetUserCategories(names);
  for (const PSlot<32>& name : names)
    if (name[0] > 31) __builtin_trap();
  TExchangeRecord record;
  for (SInt32 i = 0; i < book.GetRecordCount() && i < 64; ++i) book.GetRecordData(i, names, record);
  return 0;
}
