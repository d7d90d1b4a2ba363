// The desktop's address book as records of the database: each contact's vCard (from
// platform/SystemContacts.h) read by the vCard reader, then mapped as the address book import
// maps a person: names, job title, organization, the work address (else the primary one), the
// phones by their labels (HOME, WORK, CELL, FAX; a number without one of them is left out), the
// work e-mail (else the primary one), the home page, the REV date as creation date, and the
// categories named like the contact's groups. Every other field stays empty.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "addressbook/exchange/TExchangeRecord.h"
#include "database/BaseConfig.h"

class CImportAddressBook {
 public:
  // Reads the desktop's address book; Available() says whether that worked.
  CImportAddressBook();
  // Works on the cards given (vCard text each), as the address book would give them.
  explicit CImportAddressBook(std::vector<std::string> cards);
  virtual ~CImportAddressBook() = default;

  bool Available() const { return itsAvailable; }
  SInt32 GetRecordCount() const { return SInt32(itsCards.size()); }
  // The address book's groups: every contact's category names, each once, alphabetically.
  const std::vector<std::string>& GetGroupNames() const { return itsGroups; }
  // Names categories 1 to 14 after the first 14 groups (cut to 31 characters); categories
  // beyond the groups keep their names.
  void GetUserCategories(std::array<PSlot<32>, kCategoryCount>& categoryNames) const;
  // The person at `index` from 0, its categories as 14 '0'/'1' from category 1: set where the
  // person's group has the category's name (case counts, accents do not).
  void GetRecordData(SInt32 index, const std::array<PSlot<32>, kCategoryCount>& categoryNames,
                     TExchangeRecord& record) const;

 private:
  void ReadGroups();

  bool itsAvailable = true;
  std::vector<std::vector<std::string>> itsCards;  // unfolded lines between BEGIN and END
  std::vector<std::string> itsGroups;              // Mac Roman
};
