// The desktop's address book: the contacts of the built-in address book of the desktop's
// contacts service, each as a vCard 3.0 text. The service's libraries are loaded by name at run
// time, so the program runs, without an address book, where they are not installed.
#pragma once
#include <string>
#include <vector>

enum class ESystemContacts {
  read,          // the contacts were read (perhaps none)
  noLibraries,   // the service's libraries or one of their functions are missing
  notReachable,  // no session bus, no service, or the address book could not be read
};

// Fills `cards` with every contact's vCard (UTF-8, CR LF line ends); `why` says what failed.
ESystemContacts ReadSystemContacts(std::vector<std::string>* cards, std::string* why = nullptr);
