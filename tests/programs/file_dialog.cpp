// file_dialog open|choose-db|import-db|image|save NAME|save-as NAME|export NAME FORMAT: runs
// one of the program's file dialogs in a real GTK window and prints its reply:
// "good=0|1 replacing=0|1 path=PATH", then "kind=PUBL|TMPL preview=0|1" after save-as and
// "format=N" after export (FORMAT 1 text, 2 vCard, 3 LDIF). Exit status 0 when a file was
// chosen, 1 on a cancel or an error, 2 on bad arguments or without a display.
#include <cstdio>
#include <cstring>
#include <string>

#include "Arguments.h"

#include "foundation/FileDialogs.h"
#include "platform/GtkWindowSystem.h"
#include "platform/MacRoman.h"

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: file_dialog open|choose-db|import-db|image|save NAME|save-as NAME|"
               "export NAME FORMAT\n");
  return 2;
}

std::string TypeText(OSType type) {
  char text[5] = {char(type >> 24), char(type >> 16), char(type >> 8), char(type), 0};
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  std::string what = argv[1];
  bool named = what == "save" || what == "save-as" || what == "export";
  if (argc != (what == "export" ? 4 : named ? 3 : 2)) return Usage();
  long format = kExportText;
  if (what == "export" && !ParseWhole("file_dialog", "the format", argv[3], 1, 3, &format))
    return 2;
  if (!StartGtk()) {
    std::fprintf(stderr, "file_dialog: no display\n");
    return 2;
  }
  Str255 message, name;
  StdToP(what == "export" ? "Export the addresses as:" : "Save the label as:", message);
  StdToP(named ? Utf8ToMacRoman(argv[2]) : "", name);
  StandardFileReply reply;
  OSErr err = noErr;
  OSType kind = 0;
  Boolean preview = 0;
  UInt8 chosenFormat = UInt8(format);
  const OSType labelTypes[] = {FourCC("MVld"), FourCC("MVlt")};
  if (what == "open") {
    err = DoOpenDocument(2, labelTypes, &reply);
  } else if (what == "choose-db") {
    StdToP("Choose a database:", message);
    err = DoChooseDocument(message, 0, nullptr, &reply, true);
  } else if (what == "import-db") {
    StdToP("Choose a file to import addresses from:", message);
    err = DoChooseImportDatabase(message, &reply);
  } else if (what == "image") {
    err = DoQTImportDocument(0, &reply);
  } else if (what == "save") {
    err = DoSaveAsDocument(nullptr, message, name, FourCC("MVld"), &reply);
  } else if (what == "save-as") {
    err = DoCustomSaveAsDocument(nullptr, message, name, &reply, &kind, &preview);
  } else if (what == "export") {
    err = DoExportDatabase(message, name, &reply, &chosenFormat);
  } else {
    return Usage();
  }
  std::printf("good=%d replacing=%d path=%s\n", reply.sfGood ? 1 : 0, reply.sfReplacing ? 1 : 0,
              reply.sfGood ? FSSpecToPath(reply.sfFile).c_str() : "");
  if (what == "save-as" && reply.sfGood)
    std::printf("kind=%s preview=%d\n", TypeText(kind).c_str(), preview ? 1 : 0);
  if (what == "export") std::printf("format=%d\n", chosenFormat);
  std::fflush(stdout);
  if (err != noErr) std::fprintf(stderr, "file_dialog: error %d\n", err);
  return reply.sfGood && err == noErr ? 0 : 1;
}
