// dict_tool: makes, reads and changes a user dictionary file. Words are UTF-8.
//   dict_tool build WORDLIST DICT   a new dictionary of the list's words (one a line); prints
//                                   "stored N skipped M"
//   dict_tool look DICT             reads words and prints WORD<TAB>RESULT (lookup only)
//   dict_tool add DICT WORD...      prints WORD<TAB>RESULT for each, then closes the dictionary
//   dict_tool del DICT WORD...      the same for deleting
//   dict_tool suggest DICT WORD     prints the suggestion list, one word a line
//   dict_tool dump DICT             prints each page's resource number and its words
// Exit status 1 when the dictionary cannot be made or opened.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "platform/MacRoman.h"
#include "platform/Memory.h"
#include "platform/Resources.h"
#include "text/UserDictionary.h"

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: dict_tool build WORDLIST DICT | look DICT | add DICT WORD... | "
               "del DICT WORD... | suggest DICT WORD | dump DICT\n");
  return 2;
}

bool ToWord(const std::string& utf8, Str255 word) {
  std::string text = Utf8ToMacRoman(utf8);
  if (text.size() > 255) return false;
  StdToP(text, word);
  return true;
}

bool Open(const char* path) {
  if (FSMakeFSSpecFromPath(path, &gDictFile.spec) == noErr && OpenDictFile(1)) return true;
  std::fprintf(stderr, "%s: the dictionary cannot be opened\n", path);
  return false;
}

int Build(const char* list, const char* path) {
  std::ifstream in(list);
  FSSpec spec;
  OSErr err = in ? FSMakeFSSpecFromPath(path, &spec) : OSErr(fnfErr);
  if (err == noErr || err == fnfErr) {
    FSpDelete(&spec);
    FSpCreateResFile(&spec, kDictCreator, kDictFileType, 0);
    err = ResError();
  }
  if (err) {
    std::fprintf(stderr, "%s: the dictionary cannot be made (%d)\n", path, err);
    return 1;
  }
  if (!Open(path)) return 1;
  long stored = 0, skipped = 0;
  std::string line;
  while (std::getline(in, line)) {
    Str255 word;
    bool added = ToWord(line, word) && AddDictWord(word) == 0;
    (added ? stored : skipped)++;
  }
  CloseDictFile(1);
  std::printf("stored %ld skipped %ld\n", stored, skipped);
  return 0;
}

int Change(const char* path, const std::vector<std::string>& words,
           short (*change)(ConstStr255Param)) {
  if (!Open(path)) return 1;
  for (const std::string& w : words) {
    Str255 word;
    std::printf("%s\t%d\n", w.c_str(), ToWord(w, word) ? change(word) : -1);
  }
  CloseDictFile(1);
  return 0;
}

int Look(const char* path) {
  if (!Open(path)) return 1;
  std::string line;
  while (std::getline(std::cin, line)) {
    Str255 word;
    std::printf("%s\t%d\n", line.c_str(), ToWord(line, word) ? FindDictWord(word, kDictLook) : -1);
  }
  CloseDictFile(1);
  return 0;
}

int Suggest(const char* path, const std::string& w) {
  if (!Open(path)) return 1;
  Str255 word;
  if (ToWord(w, word)) FindDictWord(word, kDictSuggestMissing);
  for (SInt16 i = 0; i < gWordList.count; ++i)
    std::printf("%s\n", MacRomanToUtf8(PToStd(gWordList.words[i])).c_str());
  CloseDictFile(1);
  return 0;
}

int Dump(const char* path) {
  FSSpec spec;
  SInt16 ref = FSMakeFSSpecFromPath(path, &spec) == noErr ? FSpOpenResFile(&spec, fsRdPerm)
                                                          : kResFileNotOpened;
  if (ref == kResFileNotOpened) {
    std::fprintf(stderr, "%s: the dictionary cannot be opened\n", path);
    return 1;
  }
  std::vector<std::pair<SInt16, std::vector<std::string>>> pages;
  for (SInt16 i = 1; i <= Count1Resources(kDictPageType); ++i) {
    Handle h = Get1IndResource(kDictPageType, i);
    SInt16 id;
    GetResInfo(h, &id, nullptr, nullptr);
    pages.emplace_back(
        id, DictPageWords(id, reinterpret_cast<const uint8_t*>(*h), size_t(GetHandleSize(h))));
  }
  std::sort(pages.begin(), pages.end());
  for (const auto& [id, words] : pages) {
    std::printf("%d", id);
    for (const std::string& w : words) std::printf("\t%s", MacRomanToUtf8(w).c_str());
    std::printf("\n");
  }
  CloseResFile(ref);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return Usage();
  std::string command = argv[1];
  std::vector<std::string> rest(argv + 3, argv + argc);
  if (command == "build" && argc == 4) return Build(argv[2], argv[3]);
  if (command == "look" && argc == 3) return Look(argv[2]);
  if (command == "add" && argc >= 4) return Change(argv[2], rest, AddDictWord);
  if (command == "del" && argc >= 4) return Change(argv[2], rest, DelDictWord);
  if (command == "suggest" && argc == 4) return Suggest(argv[2], argv[3]);
  if (command == "dump" && argc == 3) return Dump(argv[2]);
  return Usage();
}
