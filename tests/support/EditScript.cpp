#include "support/EditScript.h"

#include <cstdio>
#include <fstream>
#include <stdexcept>

#include "framework/AlertPresenter.h"
#include "platform/Events.h"
#include "platform/MacRoman.h"
#include "platform/Sound.h"

namespace {

struct KeyName {
  const char* name;
  char code;
};
constexpr KeyName kKeyNames[] = {{"return", 13}, {"enter", 3},  {"backspace", 8}, {"delete", 127},
                                 {"left", 28},   {"right", 29}, {"up", 30},       {"down", 31}};

// UTF-8 with the backslash and the bytes below 32 as \xNN.
std::string EscapedText(const std::string& macRoman) {
  std::string out;
  for (const char c : MacRomanToUtf8(macRoman)) {
    if (c == '\\' || (static_cast<unsigned char>(c) < 32)) {
      char code[8];
      std::snprintf(code, sizeof code, "\\x%02X", static_cast<unsigned char>(c));
      out += code;
    } else {
      out += c;
    }
  }
  return out;
}

// Splits FIND/WITH/FLAGS (FIND/FLAGS without a replacement) into the request.
TFindText FindRequest(const std::string& line, bool withReplacement) {
  TFindText request;
  std::string rest = line;
  std::string find, with, flags;
  const size_t first = rest.find('/');
  if (withReplacement) {
    if (first == std::string::npos) throw ScriptError("FIND/WITH/FLAGS expected");
    find = rest.substr(0, first);
    rest = rest.substr(first + 1);
    const size_t last = rest.rfind('/');
    with = last == std::string::npos ? rest : rest.substr(0, last);
    if (last != std::string::npos) flags = rest.substr(last + 1);
  } else {
    const size_t last = rest.rfind('/');
    find = last == std::string::npos ? rest : rest.substr(0, last);
    if (last != std::string::npos) flags = rest.substr(last + 1);
  }
  const auto put = [](const std::string& text, unsigned char(&out)[256]) {
    const std::string roman = Utf8ToMacRoman(text);
    if (roman.size() > 255) throw ScriptError("a find text holds at most 255 characters");
    out[0] = static_cast<unsigned char>(roman.size());
    roman.copy(reinterpret_cast<char*>(out + 1), roman.size());
  };
  put(find, request.find);
  put(with, request.replace);
  for (const char f : flags) {
    if (f == 'w') {
      request.wholeWord = 1;
    } else if (f == 'c') {
      request.ignoreCase = 1;
    } else {
      throw ScriptError(std::string("unknown find flag ") + f);
    }
  }
  return request;
}

std::string RestOfLine(std::istringstream& in) {
  std::string text;
  std::getline(in, text);
  if (!text.empty() && text[0] == ' ') text.erase(0, 1);
  return text;
}

}  // namespace

EditScript::EditScript(TextTestHost& host) : host_(host), story_(host) {
  beeps_ = SysBeepCount();
  alerts_ = HeadlessAlerts().shown.size();
  host_.Layout();
  host_.SetCaret(TLayPos{});
}

long EditScript::Number(std::istringstream& in) {
  std::string word;
  if (!(in >> word)) throw ScriptError("a number is missing");
  try {
    size_t used = 0;
    const bool hex = word.rfind("0x", 0) == 0 || word.rfind("0X", 0) == 0;
    const long n = std::stol(word, &used, hex ? 16 : 10);
    if (used != word.size()) throw ScriptError("not a number: " + word);
    return n;
  } catch (const std::logic_error&) {
    throw ScriptError("not a number: " + word);
  }
}

void EditScript::Attribute(std::istringstream& in) {
  std::string name;
  in >> name;
  const SInt16 value = SInt16(Number(in));
  TestTextTool& tool = host_.tool;
  if (!tool.hasValues) host_.doc.sheets.GetSheetStruct1(0, tool.values);
  tool.hasValues = true;
  TChars& chars = tool.values.chars;
  CLTxtMng& story = host_.story();
  if (name == "font") {
    chars.font = value;
    story.SetFont(value);
  } else if (name == "size") {
    chars.size = value;
    story.SetSize(value);
  } else if (name == "face" || name == "plain") {
    chars.face = SInt16(value & ~(kFaceSetBits | kFaceClearBits));
    story.SetFontStyle(value, name == "plain");
  } else if (name == "color") {
    chars.color = value;
    story.SetTextColor(value, 3);
  } else if (name == "shade") {
    chars.shade = value;
    story.SetShade(value, 3);
  } else if (name == "tracking") {
    chars.tracking = value;
    story.SetTracking(value);
  } else if (name == "smallcaps") {
    chars.smallCaps = value;
    story.SetSmallCaps(value);
  } else if (name == "subscript") {
    chars.superSub = value;
    story.SetSubscript(value);
  } else if (name == "baseline") {
    chars.baseline = value;
    story.SetBaseLine(value);
  } else if (name == "leading") {
    story.SetLeading(value);
  } else if (name == "align") {
    story.SetAligment(value);
  } else {
    throw ScriptError("unknown attribute " + name);
  }
}

void EditScript::CharInfo(std::istringstream& in) {
  const long mask = Number(in);
  const long faces = Number(in);
  TestTextTool& tool = host_.tool;
  if (!tool.hasValues) host_.doc.sheets.GetSheetStruct1(0, tool.values);
  tool.hasValues = true;
  host_.story().SetCharInfo(SInt16(mask), SInt16(faces));
}

void EditScript::Find(UInt8 mode, std::istringstream& in) {
  host_.story().FindReplaceText(mode, FindRequest(RestOfLine(in), mode != 0));
}

std::string EditScript::Runs(long index) {
  if (index < 0 || index >= host_.story().GetCount()) throw ScriptError("no such paragraph");
  const TLayPos caret = host_.Caret();
  CLTxtMng& story = host_.story();
  story.LoadParag(SInt32(index));
  std::string out;
  for (const AddStruct& run : story.GetRuns()) {
    char head[64];
    std::snprintf(head, sizeof head, "run %u %u 0x%X", run.first, run.end, run.mask);
    out += head;
    SInt16 values[12];
    const SInt16 n = run.PackValues(values);
    for (SInt16 i = 0; i < n; ++i) out += " " + std::to_string(values[i]);
    out += "\n";
  }
  SInt16 overrideMask = 0;
  if (const UInt16 at = story.GetOverrideOffset())
    overrideMask = paragblock::OverrideWord(story.GetParagBlock() + at, 0);
  out += "override 0x" + [&] {
    char hex[8];
    std::snprintf(hex, sizeof hex, "%X", UInt16(overrideMask));
    return std::string(hex);
  }() + (story.GetTabOffset() ? " tabs\n" : "\n");
  story.PlaceCaret(caret);
  return out;
}

TLayPos EditScript::Position(std::istringstream& in) {
  const long p = Number(in);
  const long c = Number(in);
  if (p < 0 || p >= host_.story().GetCount() || c < 0 || c > 65535)
    throw ScriptError("no such position");
  return TLayPos{SInt32(p), UInt16(c)};
}

void EditScript::Press(char c, UInt16 modifiers) {
  EventRecord event;
  event.what = keyDown;
  event.message = static_cast<unsigned char>(c);
  event.modifiers = modifiers;
  host_.story().DoKeyDown(event);
}

void EditScript::Key(std::istringstream& in) {
  std::string name, word;
  in >> name;
  UInt16 modifiers = 0;
  while (in >> word) {
    if (word == "shift") {
      modifiers |= shiftKey;
    } else if (word == "cmd") {
      modifiers |= cmdKey;
    } else {
      throw ScriptError("unknown modifier " + word);
    }
  }
  for (const KeyName& key : kKeyNames) {
    if (name == key.name) return Press(key.code, modifiers);
  }
  throw ScriptError("unknown key " + name);
}

void EditScript::Clicks(long n, const TLayPos& pos) {
  CLTxtMng& story = host_.story();
  host_.SetCaret(pos);
  host_.tool.clicks = SInt16(n);
  UInt16 first = 0, last = 0;
  story.FindWordFromClick(first, last, SInt16(n));
  const SInt32 parag = story.GetCurrParag();
  if (first < last) {
    host_.Select(TLayPos{parag, first}, TLayPos{parag, last});
  } else {
    // A click on a non-word character gives a reversed range: the caret goes before it.
    host_.SetCaret(TLayPos{parag, last});
  }
}

void EditScript::Run(const std::string& line, std::string& out) {
  std::istringstream in(line);
  std::string command;
  if (!(in >> command) || command[0] == '#') return;
  CLTxtMng& story = host_.story();
  const bool edits = command == "type" || command == "key" || command == "cut" ||
                     command == "paste" || command == "attr" || command == "charinfo" ||
                     command == "replace" || command == "replaceall";
  if (edits) host_.TakeUndo();
  if (command == "import") {
    story_.Run(line);
    host_.Layout();
    host_.SetCaret(TLayPos{});
  } else if (command == "type") {
    std::string text;
    std::getline(in, text);
    if (!text.empty() && text[0] == ' ') text.erase(0, 1);
    for (const char c : Utf8ToMacRoman(text)) Press(c, 0);
  } else if (command == "key") {
    Key(in);
  } else if (command == "caret") {
    host_.tool.clicks = 1;
    host_.SetCaret(Position(in));
  } else if (command == "select") {
    host_.tool.clicks = 1;
    const TLayPos start = Position(in);
    host_.Select(start, Position(in));
  } else if (command == "clicks") {
    const long n = Number(in);
    if (n < 2 || n > 4) throw ScriptError("clicks takes 2, 3 or 4");
    Clicks(n, Position(in));
  } else if (command == "copy") {
    story.MakeSaveBlock();
  } else if (command == "cut") {
    if (story.MakeSaveBlock()) Press(127, 0);
  } else if (command == "paste") {
    story.PasteSaveBlock();
    host_.Layout();
  } else if (command == "undo") {
    host_.Undo();
  } else if (command == "attr") {
    Attribute(in);
  } else if (command == "charinfo") {
    CharInfo(in);
  } else if (command == "find") {
    Find(0, in);
  } else if (command == "replace") {
    Find(1, in);
  } else if (command == "replaceall") {
    Find(2, in);
  } else if (command == "runs") {
    out += Runs(Number(in));
  } else if (command == "dump") {
    out += Dump();
  } else {
    story_.Run(line);
    host_.Layout();
  }
}

void EditScript::RunFile(const std::string& path, std::string& out) {
  std::ifstream file(path);
  if (!file) throw ScriptError("cannot read " + path);
  std::string line;
  for (int number = 1; std::getline(file, line); ++number) {
    try {
      Run(line, out);
    } catch (const ScriptError& e) {
      throw ScriptError("line " + std::to_string(number) + ": " + e.message());
    }
  }
}

std::string EditScript::State() {
  // Reading the texts moves the paragraph in work: the caret is read first and put back.
  const TLayPos caret = host_.Caret();
  std::string out;
  const std::vector<std::string> texts = host_.Texts();
  for (size_t i = 0; i < texts.size(); ++i) {
    const std::string& text = texts[i];
    out += "para " + std::to_string(i) + " " +
           EscapedText(text.empty() ? text : text.substr(0, text.size() - 1)) + "\n";
  }
  CLTxtMng& story = host_.story();
  story.LoadParag(caret.parag);
  out += "caret " + std::to_string(caret.parag) + " " + std::to_string(caret.pos) + "\n";
  TLayPos start, end;
  if (story.GetSelection(start, end)) {
    out += "selection " + std::to_string(start.parag) + " " + std::to_string(start.pos) + " " +
           std::to_string(end.parag) + " " + std::to_string(end.pos) + "\n";
  } else {
    out += "selection none\n";
  }
  return out;
}

std::string EditScript::Dump() {
  std::string out = State();
  const long beeps = SysBeepCount();
  out += "beeps " + std::to_string(beeps - beeps_) + "\n";
  beeps_ = beeps;
  const std::vector<AlertRequest>& shown = HeadlessAlerts().shown;
  for (; alerts_ < shown.size(); ++alerts_)
    out += "alert " + std::to_string(shown[alerts_].alertId) + " " +
           MacRomanToUtf8(shown[alerts_].text) + "\n";
  return out;
}
