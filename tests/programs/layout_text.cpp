// layout_text [--width W] [--height H] [--font N] [--size S] [--align A] [--hyphenate]
//             [--style FILE] [--obstacle T,L,B,R]... [--png OUT] [--pdf OUT] TEXTFILE
// Lays TEXTFILE (UTF-8, a paragraph a line) into one frame whose text rectangle is W by H
// points (300 by 30,000 by default) at the page's top-left, in font N (21) at size S (12) with
// alignment A (1 left, 2 centre, 3 right, 4 and 5 justified), flowing round the obstacle
// rectangles; FILE holds story script lines (tests/support/StoryScript.h) run after the text is
// read. Prints one line per line record: PARAGRAPH FIRST COUNT WIDTH HEIGHT DESCENT, with " H"
// after a hyphenated one. --png draws the text rectangle at zoom 1 (a pixel a point) on white
// into a PNG, --pdf into a one-page PDF. Exit status 1 with a message when something fails.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Arguments.h"
#include "platform/QuickDraw.h"
#include "support/StoryScript.h"
#include "text/Hyphenation.h"

namespace {

struct Options {
  SInt16 width = 300, height = 30000, font = 21, size = 12, align = 1;
  bool hyphenate = false;
  std::string style, png, pdf, text;
  std::vector<Rect> obstacles;
};

// A whole number in its range, or the program ends saying which value was wrong.
SInt16 Whole(const char* what, const std::string& word, long low, long high) {
  long value = 0;
  if (!ParseWhole("layout_text", what, word.c_str(), low, high, &value)) std::exit(1);
  return SInt16(value);
}

Rect Obstacle(const std::string& text) {
  std::vector<SInt16> v;
  size_t at = 0;
  while (at <= text.size()) {
    const size_t comma = text.find(',', at);
    v.push_back(Whole("an obstacle's side", text.substr(at, comma - at), -32768, 32767));
    if (comma == std::string::npos) break;
    at = comma + 1;
  }
  if (v.size() != 4) throw ScriptError("an obstacle is T,L,B,R: " + text);
  return Rect{v[0], v[1], v[2], v[3]};
}

Options Parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const auto value = [&]() -> std::string {
      if (i + 1 >= argc) throw ScriptError(arg + " needs a value");
      return argv[++i];
    };
    if (arg == "--width")
      o.width = Whole("the width", value(), 1, 32767);
    else if (arg == "--height")
      o.height = Whole("the height", value(), 1, 32767);
    else if (arg == "--font")
      o.font = Whole("the font", value(), 0, 32767);
    else if (arg == "--size")
      o.size = Whole("the size", value(), 1, 1000);
    else if (arg == "--align")
      o.align = Whole("the alignment", value(), 1, 5);
    else if (arg == "--hyphenate")
      o.hyphenate = true;
    else if (arg == "--style")
      o.style = value();
    else if (arg == "--obstacle")
      o.obstacles.push_back(Obstacle(value()));
    else if (arg == "--png")
      o.png = value();
    else if (arg == "--pdf")
      o.pdf = value();
    else if (!arg.empty() && arg[0] != '-' && o.text.empty())
      o.text = arg;
    else
      throw ScriptError("unknown argument " + arg);
  }
  if (o.text.empty()) throw ScriptError("no text file");
  return o;
}

void SetUpSheet(TextTestHost& host, const Options& o) {
  TSheetStruct normal;
  host.doc.sheets.GetSheetStruct1(0, normal);
  normal.chars.font = o.font;
  normal.chars.size = o.size;
  normal.parag.alignment = o.align;
  host.doc.sheets.SetItemAt(host.doc.sheets.FindShIndex(0), normal);
}

void Draw(TextTestHost& host, GrafPtr port) {
  SetPort(port);
  CLTxtMng& story = host.story();
  story.DrawLayOut(&host.frame, 1);
  SetPort(nullptr);
}

void Print(TextTestHost& host) {
  for (const TTextLayout& line : host.Lines())
    std::printf("%d %u %d %d %d %d%s\n", int(line.paragraph), line.first, line.count, line.width,
                line.height, line.descent, line.hyphenated ? " H" : "");
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const Options o = Parse(argc, argv);
    TextTestHost host(Rect{0, 0, o.height, o.width});
    host.doc.obstacles = o.obstacles;
    host.doc.prefs.hyphenation = o.hyphenate ? 1 : 0;
    if (o.hyphenate && !InitHyphen()) throw ScriptError("the hyphenation tables are missing");
    host.tool.current = false;
    SetUpSheet(host, o);
    StoryScript script(host);
    script.Run("import " + o.text);
    // The import goes in front of the new story's one empty paragraph.
    host.story().DeleteDataIndex(host.story().GetCount() - 1, 1);
    if (!o.style.empty()) script.RunFile(o.style);
    // Layout measures in a port, as drawing does.
    GrafPtr measure = NewImagePort(1, 1);
    SetPort(measure);
    host.Layout();
    SetPort(nullptr);
    DisposePort(measure);
    Print(host);
    if (!o.png.empty()) {
      GrafPtr port = NewImagePort(o.width, o.height);
      if (!port) throw ScriptError("no image of that size");
      Draw(host, port);
      const OSErr written = WritePortPNG(port, o.png);
      DisposePort(port);
      if (written != noErr) throw ScriptError("cannot write " + o.png);
    }
    if (!o.pdf.empty()) {
      GrafPtr port = NewPageFilePort(o.pdf, PageFileKind::PDF, o.width, o.height);
      if (!port) throw ScriptError("cannot create " + o.pdf);
      Draw(host, port);
      if (ClosePageFilePort(port) != noErr) throw ScriptError("cannot write " + o.pdf);
    }
  } catch (const ScriptError& e) {
    std::fprintf(stderr, "layout_text: %s\n", e.message().c_str());
    return 1;
  }
  return 0;
}
