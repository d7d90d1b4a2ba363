// spell_dialog DICT FILE: imports the text file FILE as a story and runs the spelling check of
// the whole story against the dictionary DICT in the real spelling dialog; when the check ends
// it prints the story, a paragraph a line (UTF-8). Exit status 1 when the file cannot be read,
// 2 on bad arguments or without a display.
#include <cstdio>
#include <string>

#include "app/AllClasses.h"
#include "foundation/TextImport.h"
#include "framework/Application.h"
#include "platform/MacRoman.h"
#include "platform/Memory.h"
#include "platform/QuickDraw.h"
#include "support/TextTestHost.h"
#include "text/UserDictionary.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: spell_dialog DICT FILE\n");
    return 2;
  }
  if (!StartScreen()) {
    std::fprintf(stderr, "spell_dialog: no display\n");
    return 2;
  }
  FSSpec file;
  Handle text = nullptr;
  if (FSMakeFSSpecFromPath(argv[2], &file) != noErr || ImpDropText(&file, &text) != noErr) {
    std::fprintf(stderr, "spell_dialog: %s cannot be read\n", argv[2]);
    return 1;
  }
  RegisterAllClasses();
  Application app;
  Commander::SwitchTarget(&app);
  // The story is laid out and highlighted in a port of its own, as in a document's view.
  GrafPtr port = NewImagePort(1, 1);
  SetPort(port);
  {
    TextTestHost host(Rect{0, 0, 30000, 30000});
    host.doc.commander = &app;
    host.tool.port = port;
    // The new paragraphs go in front of the story's empty one, which goes.
    host.story().ImportText(text, 1);
    host.story().DeleteDataIndex(host.story().GetCount() - 1, 1);
    host.Layout();
    host.SetCaret(TLayPos{0, 0});
    FSMakeFSSpecFromPath(argv[1], &gDictFile.spec);
    host.story().Spell(1);
    for (std::string paragraph : host.Texts()) {
      if (!paragraph.empty()) paragraph.pop_back();  // the carriage return
      std::printf("%s\n", MacRomanToUtf8(paragraph).c_str());
    }
  }
  DisposeHandle(text);
  SetPort(nullptr);
  DisposePort(port);
  return 0;
}
