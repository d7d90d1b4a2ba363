#include "support/EditScript.h"

#include <cstdio>
#include <fstream>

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

}  // namespace

EditScript::EditScript(TextTestHost& host) : host_(host), story_(host) {
  beeps_ = SysBeepCount();
  alerts_ = HeadlessAlerts().shown.size();
  host_.Layout();
  host_.SetCaret(TLayPos{});
}

long EditScript::Number(std::istringstream& in) {
  long n = 0;
  if (!(in >> n)) throw ScriptError("a number is missing");
  return n;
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
  const bool edits =
      command == "type" || command == "key" || command == "cut" || command == "paste";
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
