// spell_tool walk DICT FILE: imports the text file FILE as a story and walks the whole story
// against the dictionary DICT as the spelling check does with every word skipped, printing each
// word the walk reports (UTF-8), one a line. Exit status 1 when the file cannot be read or the
// dictionary opened, 2 on bad arguments.
#include <cstdio>
#include <string>

#include "foundation/TextImport.h"
#include "platform/MacRoman.h"
#include "platform/Memory.h"
#include "platform/QuickDraw.h"
#include "support/TextTestHost.h"
#include "text/UserDictionary.h"

int main(int argc, char** argv) {
  if (argc != 4 || std::string(argv[1]) != "walk") {
    std::fprintf(stderr, "usage: spell_tool walk DICT FILE\n");
    return 2;
  }
  FSSpec file;
  Handle text = nullptr;
  if (FSMakeFSSpecFromPath(argv[3], &file) != noErr || ImpDropText(&file, &text) != noErr) {
    std::fprintf(stderr, "spell_tool: %s cannot be read\n", argv[3]);
    return 1;
  }
  GrafPtr port = NewImagePort(1, 1);
  SetPort(port);
  int status = 0;
  {
    TextTestHost host(Rect{0, 0, 30000, 30000});
    host.story().ImportText(text, 1);
    host.Layout();
    host.SetCaret(TLayPos{0, 0});
    if (FSMakeFSSpecFromPath(argv[2], &gDictFile.spec) == noErr && host.story().StartSpell(1)) {
      Str255 word;
      while (host.story().SpellWord(word) == 0)
        std::printf("%s\n", MacRomanToUtf8(PToStd(word)).c_str());
      host.story().EndSpell();
    } else {
      std::fprintf(stderr, "spell_tool: %s: the dictionary cannot be opened\n", argv[2]);
      status = 1;
    }
  }
  DisposeHandle(text);
  SetPort(nullptr);
  DisposePort(port);
  return status;
}
