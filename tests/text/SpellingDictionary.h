// A user dictionary of a few words for the spelling tests: made as a new file, filled and
// closed, and left as the dictionary the next walk opens.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/MacRoman.h"
#include "platform/Resources.h"
#include "text/UserDictionary.h"

inline void MakeSpellingDictionary(const std::filesystem::path& path,
                                   const std::vector<std::string>& words) {
  FSSpec spec;
  FSMakeFSSpecFromPath(path, &spec);
  FSpCreateResFile(&spec, kDictCreator, kDictFileType, 0);
  ASSERT_EQ(ResError(), noErr);
  gDictFile.spec = spec;
  ASSERT_EQ(OpenDictFile(1), 1);
  for (const std::string& w : words) {
    Str255 word;
    StdToP(w, word);
    ASSERT_EQ(AddDictWord(word), 0) << w;
  }
  CloseDictFile(0);
}

inline std::vector<std::string> SpellingSuggestions() {
  std::vector<std::string> out;
  for (SInt16 i = 0; i < gWordList.count; ++i) out.push_back(PToStd(gWordList.words[i]));
  return out;
}
