/*
 * Compiles the bodies of three help resource types into their stored bytes. Each compiler reads
 * words and numbers from the body until its end and writes to `out`. TopicOrder and LinkTable
 * write as they read, while StyleTable collects its runs first because their count precedes them.
 */
#include "resources/HelpTypes.h"

#include <map>

namespace rescomp {

namespace {

struct StyleRun {
  long start = 0;
  long font = 0;
  long size = 12;
  uint8_t face = 0;
  long color[3] = {0, 0, 0};
};

// The bits are QuickDraw's style bits. "plain" is 0 and is merged with the others, so it does not
// clear a face given earlier.
uint8_t FaceBit(Body& body, const std::string& word) {
  static const std::map<std::string, uint8_t> kFaces = {
      {"plain", 0}, {"bold", 1}, {"italic", 2}, {"underline", 4}};
  if (!kFaces.count(word)) body.Fail("a face is plain, bold, italic or underline");
  return kFaces.at(word);
}

// The settings in braces after `run START`.
void ReadRunSettings(Body& body, StyleRun& run) {
  // Settings may come in any order and may be left out, keeping StyleRun's defaults. A repeated
  // one replaces the earlier value, except `face`, which adds to it.
  body.Open();
  while (!body.NextIs(Token::kClose)) {
    const std::string word = body.Word();
    if (word == "font") {
      run.font = body.Number(0, 32767);
    } else if (word == "size") {
      run.size = body.Number(1, 127);
    } else if (word == "face") {
      run.face |= FaceBit(body, body.Word());
    } else if (word == "color") {
      for (long& c : run.color) c = body.Number(0, 65535);
    } else {
      body.Fail("expected font, size, face or color");
    }
  }
  body.Close();
}

}  // namespace

void TopicOrder(Body& body, be::Writer& out) {
  if (body.AtEnd()) body.FailAtNext("a topic order needs at least one topic");
  while (!body.AtEnd()) out.S16(int16_t(body.Number(-32768, 32767)));
}

void StyleTable(Body& body, be::Writer& out) {
  std::vector<StyleRun> runs;
  while (!body.AtEnd()) {
    if (body.Word() != "run") body.Fail("expected run");
    StyleRun run;
    run.start = body.Number(0, 32767);
    // The first run has to start at 0, and equal starts are refused along with falling ones.
    if (runs.empty() ? run.start != 0 : run.start <= runs.back().start)
      body.Fail("runs start at 0 and rise");
    ReadRunSettings(body, run);
    runs.push_back(run);
  }
  if (runs.size() > 0x7FFF) body.Fail("too many runs");
  out.U16(uint16_t(runs.size()));
  for (const StyleRun& run : runs) {
    out.U32(uint32_t(run.start));
    // Leading is about a quarter of the size, in whole numbers: size 12 gives 12 + 14 / 4 = 15.
    out.U16(uint16_t(run.size + (run.size + 2) / 4));  // line height with leading
    out.U16(uint16_t(run.size));                       // ascent
    out.U16(uint16_t(run.font));
    out.U8(run.face);
    out.U8(0);
    out.U16(uint16_t(run.size));
    for (long c : run.color) out.U16(uint16_t(c));
  }
}

void LinkTable(Body& body, be::Writer& out) {
  // An empty body is accepted, unlike in TopicOrder: a topic without links gives a resource of no
  // bytes.
  while (!body.AtEnd()) {
    if (body.Word() != "link") body.Fail("expected link");
    const long topic = body.Number(-32768, 32767);
    const long offset = body.Number(0, 32767);
    out.U32(0);
    out.S16(int16_t(topic));
    out.U16(uint16_t(offset));
  }
}

}  // namespace rescomp
