// story_tool SCRIPT OUT: runs SCRIPT on a new story (one empty paragraph), writes the story
// with Write(file, 0) into OUT and prints "entries OFFSET COUNT" (where its entry array went).
// Script lines, UTF-8, numbers decimal or 0x hex:
//   import FILE                        FILE's text in front of the story (ImportText, replace)
//   add TEXT                           a new last paragraph holding TEXT
//   apply P FROM TO MASK FACEMODE V... an attribute request on paragraph P (AddNew)
//   insert P POS TEXT                  TEXT inserted at POS, the runs shifted
//   delete P FROM TO                   FROM to TO removed, the carriage return kept, runs shifted
//   field P POS ID LEN                 a merge field anchored at POS, then the fields refreshed
//   page P POS FORMAT                  a page-number field anchored at POS, then refreshed
//   export FILE                        the story's characters into FILE (ExportText)
//   read FILE OFFSET COUNT             the story read back from a written FILE as the document
//                                      reader reads it
//   styles P                           per character of P, what GetStyleAt gives
// A damaged story or a line that cannot be run: a message and exit status 1.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Files.h"
#include "platform/MacRoman.h"
#include "platform/Memory.h"
#include "support/TextTestHost.h"

namespace {

class ScriptError {
 public:
  explicit ScriptError(std::string message) : message_(std::move(message)) {}
  const std::string& message() const { return message_; }

 private:
  std::string message_;
};

// A file opened for writing from its start; type and creator follow its name.
class OutFile {
 public:
  explicit OutFile(const std::string& path) {
    FSSpec spec;
    const OSErr named = FSMakeFSSpecFromPath(path, &spec);
    if (named != noErr && named != fnfErr) throw ScriptError("cannot name " + path);
    FSpDelete(&spec);
    OSType type = 0, creator = 0;
    TypeCreatorForName(spec.name, &type, &creator);
    if (FSpCreate(&spec, creator, type, 0) != noErr || FSpOpenDF(&spec, fsRdWrPerm, &ref_) != noErr)
      throw ScriptError("cannot create " + path);
  }
  ~OutFile() { FSClose(ref_); }
  OutFile(const OutFile&) = delete;
  OutFile& operator=(const OutFile&) = delete;
  SInt16 ref() const { return ref_; }

 private:
  SInt16 ref_ = 0;
};

std::vector<uint8_t> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ScriptError("cannot read " + path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class StoryScript {
 public:
  void Run(const std::string& line);
  void WriteStory(const std::string& path);

 private:
  long Number(std::istringstream& in);
  // The rest of the line after one blank: a path as it stands, a text as Mac Roman.
  static std::string Path(std::istringstream& in);
  static std::string Text(std::istringstream& in) { return Utf8ToMacRoman(Path(in)); }
  // Makes paragraph P the paragraph in work.
  void Paragraph(long index);
  void Import(const std::string& path);
  void Read(const std::string& path, long offset, long count);
  void Styles(long index);

  TextTestHost host_;
};

long StoryScript::Number(std::istringstream& in) {
  std::string word;
  if (!(in >> word)) throw ScriptError("a number is missing");
  char* end = nullptr;
  const long value = std::strtol(word.c_str(), &end, 0);
  if (*end != '\0') throw ScriptError("not a number: " + word);
  return value;
}

std::string StoryScript::Path(std::istringstream& in) {
  if (in.peek() == ' ') in.get();
  std::string rest;
  std::getline(in, rest);
  return rest;
}

void StoryScript::Paragraph(long index) {
  if (host_.story().SetCurrParagInd(SInt32(index)) != 0)
    throw ScriptError("paragraph " + std::to_string(index) + " cannot be loaded");
}

void StoryScript::Run(const std::string& line) {
  std::istringstream in(line);
  std::string command;
  if (!(in >> command)) return;
  CLTxtMng& story = host_.story();
  if (command == "import") {
    Import(Path(in));
  } else if (command == "add") {
    const std::string text = Text(in);
    story.AddData(0);
    story.InsertBlockCh(0, text.data(), UInt16(text.size()));
  } else if (command == "apply") {
    const long p = Number(in), from = Number(in), to = Number(in), mask = Number(in),
               faceMode = Number(in);
    std::vector<SInt16> values;
    while (in >> std::ws && !in.eof()) values.push_back(SInt16(Number(in)));
    values.resize(12);
    Paragraph(p);
    story.AddNew(UInt16(from), UInt16(to), SInt16(mask), values.data(), UInt8(faceMode));
  } else if (command == "insert") {
    const long p = Number(in), pos = Number(in);
    const std::string text = Text(in);
    Paragraph(p);
    const UInt16 count = story.GetCharCount();
    story.InsertBlockCh(UInt16(pos), text.data(), UInt16(text.size()));
    story.CharWasInserted(UInt16(pos), UInt16(story.GetCharCount() - count));
  } else if (command == "delete") {
    const long p = Number(in), from = Number(in), to = Number(in);
    Paragraph(p);
    const UInt16 count = story.GetCharCount();
    story.DeleteItemCh(UInt16(from), UInt16(to), 1);
    story.CharWasDeleted(UInt16(from), UInt16(count - story.GetCharCount()));
  } else if (command == "field") {
    const long p = Number(in), pos = Number(in), id = Number(in), length = Number(in);
    Paragraph(p);
    story.InsertField(UInt16(pos), SInt16(id), SInt16(length));
    story.CorrectInsertedField(0);
  } else if (command == "page") {
    const long p = Number(in), pos = Number(in), format = Number(in);
    Paragraph(p);
    story.SetInsertPage(SInt16(format), UInt16(pos));
    story.CorrectInsertedField(0);
  } else if (command == "export") {
    OutFile out(Path(in));
    if (story.ExportText(out.ref()) != 0) throw ScriptError("the export failed");
  } else if (command == "read") {
    std::string path;
    in >> path;
    const long offset = Number(in), count = Number(in);
    Read(path, offset, count);
  } else if (command == "styles") {
    Styles(Number(in));
  } else {
    throw ScriptError("unknown command " + command);
  }
  story.UnloadAllData(0);
}

void StoryScript::Import(const std::string& path) {
  const std::vector<uint8_t> bytes = ReadFile(path);
  const std::string text = Utf8ToMacRoman(std::string(bytes.begin(), bytes.end()));
  Handle h = nullptr;
  PtrToHand(text.data(), &h, Size(text.size()));
  const short result = host_.story().ImportText(h, 1);
  DisposeHandle(h);
  if (result != 0) throw ScriptError("the import failed: " + std::to_string(result));
}

void StoryScript::Read(const std::string& path, long offset, long count) {
  const short result = host_.ReadStory(ReadFile(path), SInt32(offset), SInt32(count));
  if (result != 0) throw ScriptError(path + ": damaged story (" + std::to_string(result) + ")");
}

void StoryScript::Styles(long index) {
  CLTxtMng& story = host_.story();
  Paragraph(index);
  for (UInt16 pos = 0; pos < story.GetCharCount(); ++pos) {
    if (!story.GetStyleAt(pos)) {
      std::printf("%u none\n", pos);
      continue;
    }
    const CLTxtMng::CurrentStyle& s = story.GetCurrStyle();
    std::printf("%u field %d %d page %d chars %d %d %d %d %d %d %d %d %d %d effect %d run %u %u\n",
                pos, s.fieldID, s.fieldLength, s.pageFormat, s.superSub, s.smallCaps, s.font,
                s.size, s.face, s.color, s.shade, s.kerning, s.tracking, s.baseline, s.effect,
                s.runStart, s.runEnd);
  }
}

void StoryScript::WriteStory(const std::string& path) {
  OutFile out(path);
  CLTxtMng& story = host_.story();
  if (story.Write(out.ref(), 0) != 0) throw ScriptError("the story could not be written");
  std::printf("entries %d %d\n", int(story.GetSaved().offset), int(story.GetCount()));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: story_tool SCRIPT OUT\n");
    return 2;
  }
  try {
    StoryScript script;
    std::ifstream lines(argv[1]);
    if (!lines) throw ScriptError(std::string("cannot read ") + argv[1]);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
      try {
        script.Run(line);
      } catch (const ScriptError& e) {
        throw ScriptError("line " + std::to_string(number) + ": " + e.message());
      }
    }
    script.WriteStory(argv[2]);
  } catch (const ScriptError& e) {
    std::fprintf(stderr, "story_tool: %s\n", e.message().c_str());
    return 1;
  }
  return 0;
}
