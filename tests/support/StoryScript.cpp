#include "support/StoryScript.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

#include "platform/Files.h"
#include "platform/MacRoman.h"
#include "platform/Memory.h"

namespace {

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

}  // namespace

std::string StoryScript::Text(std::istringstream& in) { return Utf8ToMacRoman(Path(in)); }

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
  } else if (command == "sheet") {
    Sheet(in);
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

void StoryScript::Sheet(std::istringstream& in) {
  std::string key;
  in >> key;
  CSheet& sheets = host_.doc.sheets;
  TSheetStruct normal;
  sheets.GetSheetStruct1(0, normal);
  if (key == "tab") {
    auto free = std::find_if(normal.tabs.stops.begin(), normal.tabs.stops.end(),
                             [](const TTabStop& t) { return t.position < 0; });
    if (free == normal.tabs.stops.end()) throw ScriptError("sixteen tab stops already");
    const long pos = Number(in), kind = Number(in), fill = Number(in);
    *free = TTabStop{SInt16(pos), UInt8(kind), UInt8(fill)};
    normal.tabs.tabsSet = 1;
  } else if (key == "above" || key == "below") {
    TRulers& rule = key == "above" ? normal.above : normal.below;
    rule.on = 1;
    rule.penWidth = SInt16(Number(in));
    rule.lineStyle = SInt16(Number(in));
    rule.color = SInt16(Number(in));
    rule.position = SInt16(Number(in));
  } else if (key == "space") {
    normal.parag.spaceBefore = SInt16(Number(in));
    normal.parag.spaceAfter = SInt16(Number(in));
  } else if (key == "leading") {
    normal.parag.leading = SInt16(Number(in));
    normal.parag.stepLeading = SInt16(Number(in));
  } else if (key == "indent") {
    normal.parag.leftIndent = SInt16(Number(in));
    normal.parag.rightIndent = SInt16(Number(in));
    normal.parag.firstIndent = SInt16(Number(in));
  } else {
    throw ScriptError("unknown sheet value " + key);
  }
  sheets.SetItemAt(sheets.FindShIndex(0), normal);
}

void StoryScript::RunFile(const std::string& path) {
  std::ifstream lines(path);
  if (!lines) throw ScriptError("cannot read " + path);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    try {
      Run(line);
    } catch (const ScriptError& e) {
      throw ScriptError("line " + std::to_string(number) + ": " + e.message());
    }
  }
}
