// The bulk-mail presort. Mail-sort keys are a blank, the ZIP code (13) and the State (4);
// keys still beginning with the blank are unmarked and sort before every marked key, whose
// first character names its group: '0' five-digit ZIP groups, '1' three-digit groups, '2'
// States (rearranged to State then ZIP), '3' the rest.
#include <cstring>
#include <string>
#include <vector>

#include "database/BaseProgress.h"
#include "database/QWBase.h"

namespace {

constexpr int kZipAt = 1;
constexpr int kStateAt = 14;
constexpr int kGroupSize = 10;

bool Unmarked(const ENTRY& e) { return e.key[0] == ' '; }

std::string ZipPrefix(const ENTRY& e, int n) { return std::string(e.key + kZipAt, size_t(n)); }

std::string StatePrefix(const ENTRY& e) { return std::string(e.key + kStateAt, 2); }

bool Matches(const ENTRY& e, const unsigned char* prefix, short n) {
  switch (n) {
    case 5:
    case 3: return std::memcmp(e.key + kZipAt, prefix + 1, size_t(n)) == 0;
    case 2:
    case 22: return std::memcmp(e.key + kStateAt, prefix + 1, 2) == 0;
    default: return true;
  }
}

char MarkFor(short n) {
  switch (n) {
    case 5: return '0';
    case 3: return '1';
    case 2: return '2';
    default: return '3';
  }
}

}  // namespace

void CQWBase::MarkRecord(const unsigned char* prefix, short n) {
  CQWBaseWorking busy(kBaseTextPresort2, true);
  // Marked keys sort behind every unmarked one, so the unmarked keys are gathered first and
  // marked afterwards.
  std::vector<ENTRY> marked;
  ENTRY e;
  if (n == 5 || n == 3) {
    // ZIP groups lie together: start at the group's first key and stop behind its last.
    e.key[0] = ' ';
    std::memcpy(e.key + 1, prefix + 1, size_t(n));
    e.key[1 + n] = 0;
    e.sequence = 0;
    for (int r = itsIndex.locate_key(&e); r != -2 && Unmarked(e) && Matches(e, prefix, n);
         r = itsIndex.next_key(&e))
      marked.push_back(e);
  } else {
    itsIndex.first_key();
    while (itsIndex.next_key(&e) == 1 && Unmarked(e))
      if (Matches(e, prefix, n)) marked.push_back(e);
  }
  for (ENTRY& entry : marked) {
    itsIndex.delete_key(&entry);
    if (n == 2) {
      char state[5], zip[14];
      std::memcpy(state, entry.key + kStateAt, 4);
      std::memcpy(zip, entry.key + kZipAt, 13);
      std::memcpy(entry.key + 1, state, 4);
      std::memcpy(entry.key + 5, zip, 13);
    }
    entry.key[0] = MarkFor(n);
    itsIndex.add_updated_key(&entry);
  }
}

void CQWBase::MailProxod(short n) {
  CQWBaseWorking busy(kBaseTextPresort1, true);
  if (n == 2) {
    ENTRY first;
    for (;;) {
      itsIndex.first_key();
      if (itsIndex.next_key(&first) != 1 || !Unmarked(first)) return;
      std::string state = StatePrefix(first);
      int count = 1;
      ENTRY e;
      while (itsIndex.next_key(&e) == 1 && Unmarked(e))
        if (StatePrefix(e) == state) ++count;
      Str255 prefix = {2, UInt8(state[0]), UInt8(state[1])};
      MarkRecord(prefix, count >= kGroupSize ? 2 : 22);
    }
  }
  std::string group;
  int count = 0;
  ENTRY e;
  itsIndex.first_key();
  while (itsIndex.next_key(&e) == 1 && Unmarked(e)) {
    std::string zip = ZipPrefix(e, n);
    count = zip == group ? count + 1 : 1;
    group = zip;
    if (count < kGroupSize) continue;
    Str255 prefix;
    prefix[0] = UInt8(n);
    std::memcpy(prefix + 1, group.data(), size_t(n));
    MarkRecord(prefix, n);
    // The keys before the group stay as they were; the walk goes on behind it.
    ENTRY next;
    next.key[0] = ' ';
    std::memcpy(next.key + 1, group.data(), size_t(n));
    next.key[1 + n] = 0;
    next.sequence = 0;
    count = 0;
    group.clear();
    if (itsIndex.locate_key(&next) == -2) return;
    if (!Unmarked(next)) return;
    group = ZipPrefix(next, n);
    count = 1;
  }
}

void CQWBase::Presort() {
  MailProxod(5);
  MailProxod(3);
  if (itsSort.mailSort == 2) MailProxod(2);
  const unsigned char blank[] = {1, ' '};
  MarkRecord(blank, 0);
}
