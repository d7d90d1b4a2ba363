// A story laid out into the test host's frame, with a port to measure in, for the layout,
// drawing, caret and re-layout tests.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/QuickDraw.h"
#include "text/CharWidths.h"
#include "text/ParagraphBlocks.h"

class LayoutTest : public ::testing::Test {
 public:
  // The sum of the widths of the characters in Liberation Sans (font 21), as the platform
  // gives them, independently of the engine.
  static double Width(const std::string& text, SInt16 size = 12, SInt16 face = 0) {
    const double* widths = CharWidthTable(21, size, face);
    double sum = 0;
    for (unsigned char c : text) sum += widths[c];
    return sum;
  }

 protected:
  void SetUp() override {
    ASSERT_TRUE(host.IsReady());
    port = NewImagePort(1, 1);
    SetPort(port);
    Frame(Rect{0, 0, 400, 200});
  }
  void TearDown() override {
    SetPort(nullptr);
    DisposePort(port);
  }

  CLTxtMng& story() { return host.story(); }
  void Frame(const Rect& r) { host.frame.rect = r; }
  // Changes the sheet "Normal", which every paragraph here uses.
  void Normal(const std::function<void(TSheetStruct&)>& change) {
    TSheetStruct sheet;
    host.doc.sheets.GetSheetStruct1(0, sheet);
    change(sheet);
    host.doc.sheets.SetItemAt(host.doc.sheets.FindShIndex(0), sheet);
  }
  std::vector<TTextLayout> Lay(const std::vector<ParagSpec>& paragraphs) {
    PutStory(host, paragraphs);
    host.Layout();
    return host.Lines();
  }
  std::vector<TTextLayout> Lay(const std::string& text) { return Lay({ParagSpec{text}}); }

  TextTestHost host;
  GrafPtr port = nullptr;
};

// What a line record says about its characters, for tables of expected lines.
struct LineChars {
  SInt32 paragraph;
  UInt16 first;
  SInt16 count;
  friend bool operator==(const LineChars&, const LineChars&) = default;
  friend std::ostream& operator<<(std::ostream& os, const LineChars& l) {
    return os << "{" << l.paragraph << ", " << l.first << ", " << l.count << "}";
  }
};

inline std::vector<LineChars> CharsOf(const std::vector<TTextLayout>& lines) {
  std::vector<LineChars> out;
  for (const TTextLayout& l : lines) out.push_back({l.paragraph, l.first, l.count});
  return out;
}

inline void PrintTo(const TTextLayout& l, std::ostream* os) {
  *os << "{p" << l.paragraph << " v" << l.leftV << " h" << l.leftH << "-" << l.rightH << " first "
      << l.first << " count " << l.count << " h" << l.height << " d" << l.descent << " w" << l.width
      << " s" << l.spaces << (l.hyphenated ? " H" : "") << (l.styled ? " S" : "")
      << (l.hasTab ? " T" : "") << "}";
}
