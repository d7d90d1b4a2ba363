// hyphenate: reads words (UTF-8, one a line) and prints each as Hyphenate writes it, with a
// '-' at each hyphenation point. Exit status 1 when the hyphenation tables cannot be loaded.
#include <cstdio>
#include <iostream>
#include <string>

#include "platform/MacRoman.h"
#include "text/Hyphenation.h"

int main() {
  if (!InitHyphen()) {
    std::fprintf(stderr, "hyphenate: the hyphenation tables are missing or damaged\n");
    return 1;
  }
  std::string line;
  while (std::getline(std::cin, line)) {
    Str255 word;
    StdToP(Utf8ToMacRoman(line), word);
    char out[kHyphenatedWordSize];
    Hyphenate(word, out);
    std::cout << MacRomanToUtf8(out) << "\n";
  }
  DisposeHyphen();
  return 0;
}
