// The text engine's layout against Pango's, same font (Liberation Sans 12), same width:
//   layout_65k    a full layout of 650 paragraphs of 100 characters into a frame 400 points wide;
//                 Pango lays out the same paragraphs;
//   keystroke_5k  one character typed in paragraph 25 of a 50-paragraph story (the primitives,
//                 QuickType, the changed line drawn off-screen); Pango sets that paragraph's
//                 text again and draws it;
//   layout_5k     a full layout of the 50-paragraph story;
//   typing_5k     a character typed in paragraph 25 through DoKeyDown, as the text tool sends it;
//   return_5k     a Return there through DoKeyDown.
// After the benchmarks it prints "ratio layout_65k R", "ratio keystroke_5k R" (ours over Pango's)
// and "time keystroke_5k_us N", "time layout_5k_us N", "time typing_5k_us N",
// "time return_5k_us N".
#include <pango/pangocairo.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "platform/QuickDraw.h"
#include "support/TextTestHost.h"

namespace {

constexpr SInt16 kWidth = 400;
constexpr int kParagraphChars = 100;

std::vector<std::string> Paragraphs(int count) {
  std::mt19937 random(650);
  std::vector<std::string> out;
  for (int p = 0; p < count; ++p) {
    std::string text;
    while (text.size() < kParagraphChars) {
      if (!text.empty()) text += ' ';
      const int length = 2 + int(random() % 9);
      for (int i = 0; i < length; ++i) text += char('a' + random() % 26);
    }
    text.resize(kParagraphChars - 1);  // and the carriage return
    out.push_back(text);
  }
  return out;
}

// A story of the paragraphs in the test host's frame, with a port to measure and draw in.
class Story {
 public:
  explicit Story(int paragraphs) : host_(Rect{0, 0, 32000, kWidth}) {
    port_ = NewImagePort(kWidth, 40);
    SetPort(port_);
    host_.tool.current = false;
    CLTxtMng& story = host_.story();
    const std::vector<std::string> texts = Paragraphs(paragraphs);
    for (size_t i = 0; i < texts.size(); ++i) {
      if (i > 0) story.AddData(0);
      story.InsertBlockCh(0, texts[i].data(), UInt16(texts[i].size()));
    }
    story.UnloadAllData(0);
    host_.Layout();
  }
  ~Story() {
    SetPort(nullptr);
    DisposePort(port_);
  }
  TextTestHost& host() { return host_; }

 private:
  TextTestHost host_;
  GrafPtr port_ = nullptr;
};

void BM_Layout(benchmark::State& state) {
  Story story(int(state.range(0)));
  for (auto _ : state) story.host().Layout();
  state.counters["lines"] = double(story.host().frame.data.lines.GetCount());
}
BENCHMARK(BM_Layout)->Name("layout_65k")->Arg(650)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Layout)->Name("layout_5k")->Arg(50)->Unit(benchmark::kMicrosecond);

// Types a character and deletes it again, each a keystroke of its own: the time per
// iteration is that of two keystrokes, halved in the report.
void BM_Keystroke(benchmark::State& state) {
  Story story(50);
  CLTxtMng& text = story.host().story();
  const UInt16 pos = 40;
  const auto redraw = [&]() {
    const SInt32 line = text.GetLayoutIndex(pos, 25);
    text.ShowTextLayout(line, line, 1, 0, 0);
  };
  for (auto _ : state) {
    text.SetCurrParagInd(25);
    text.InsertItemCh(pos, 'x');
    text.CharWasInserted(pos, 1);
    if (!text.QuickType(pos, 0)) story.host().Layout();
    redraw();
    text.DeleteItemCh(pos, pos, 1);
    text.CharWasDeleted(pos, 1);
    if (!text.QuickDel(pos, 0)) story.host().Layout();
    redraw();
  }
  state.SetItemsProcessed(2 * state.iterations());
}
BENCHMARK(BM_Keystroke)->Name("keystroke_5k")->Unit(benchmark::kMicrosecond);

EventRecord KeyEvent(char c) {
  EventRecord event;
  event.what = keyDown;
  event.message = static_cast<unsigned char>(c);
  return event;
}

// A key at character 40 of paragraph 25, then Backspace taking it back, each through DoKeyDown:
// the time per iteration is that of two keys, halved in the report.
void BM_Key(benchmark::State& state) {
  Story story(50);
  story.host().tool.current = true;
  CLTxtMng& text = story.host().story();
  const char key = char(state.range(0));
  for (auto _ : state) {
    story.host().SetCaret(TLayPos{25, 40});
    text.DoKeyDown(KeyEvent(key));
    text.DoKeyDown(KeyEvent(8));
  }
  state.SetItemsProcessed(2 * state.iterations());
}
BENCHMARK(BM_Key)->Name("typing_5k")->Arg('x')->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Key)->Name("return_5k")->Arg(13)->Unit(benchmark::kMicrosecond);

// Pango: one layout per paragraph, 400 points wide, in Liberation Sans 12.
class PangoStory {
 public:
  explicit PangoStory(int paragraphs) : texts_(Paragraphs(paragraphs)) {
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, 40);
    cr_ = cairo_create(surface_);
    font_ = pango_font_description_from_string("Liberation Sans 12px");
    for (size_t i = 0; i < texts_.size(); ++i) {
      PangoLayout* layout = pango_cairo_create_layout(cr_);
      pango_layout_set_font_description(layout, font_);
      pango_layout_set_width(layout, kWidth * PANGO_SCALE);
      pango_layout_set_wrap(layout, PANGO_WRAP_WORD);
      layouts_.push_back(layout);
    }
  }
  ~PangoStory() {
    for (PangoLayout* layout : layouts_) g_object_unref(layout);
    pango_font_description_free(font_);
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
  }
  // Sets every paragraph's text and has Pango break it into lines.
  int LayOutAll() {
    int lines = 0;
    for (size_t i = 0; i < texts_.size(); ++i) lines += LayOut(i, texts_[i]);
    return lines;
  }
  int LayOut(size_t i, const std::string& text) {
    pango_layout_set_text(layouts_[i], text.data(), int(text.size()));
    return pango_layout_get_line_count(layouts_[i]);
  }
  void Draw(size_t i) { pango_cairo_show_layout(cr_, layouts_[i]); }
  std::string& Text(size_t i) { return texts_[i]; }

 private:
  std::vector<std::string> texts_;
  std::vector<PangoLayout*> layouts_;
  cairo_surface_t* surface_ = nullptr;
  cairo_t* cr_ = nullptr;
  PangoFontDescription* font_ = nullptr;
};

void BM_PangoLayout(benchmark::State& state) {
  PangoStory story(int(state.range(0)));
  int lines = 0;
  for (auto _ : state) benchmark::DoNotOptimize(lines = story.LayOutAll());
  state.counters["lines"] = lines;
}
BENCHMARK(BM_PangoLayout)->Name("pango_layout_65k")->Arg(650)->Unit(benchmark::kMicrosecond);

void BM_PangoKeystroke(benchmark::State& state) {
  PangoStory story(50);
  story.LayOutAll();
  for (auto _ : state) {
    std::string text = story.Text(25);
    text.insert(40, 1, 'x');
    story.LayOut(25, text);
    story.Draw(25);
  }
}
BENCHMARK(BM_PangoKeystroke)->Name("pango_keystroke_5k")->Unit(benchmark::kMicrosecond);

// Keeps each benchmark's time per iteration in microseconds as it is reported.
class Recorder : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs)
      times[run.benchmark_name()] = run.GetAdjustedRealTime() *
                                    benchmark::GetTimeUnitMultiplier(benchmark::kMicrosecond) /
                                    benchmark::GetTimeUnitMultiplier(run.time_unit);
  }
  std::map<std::string, double> times;
};

double Find(const std::map<std::string, double>& times, const std::string& prefix) {
  for (const auto& [name, time] : times)
    if (name.rfind(prefix, 0) == 0) return time;
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  Recorder recorder;
  benchmark::RunSpecifiedBenchmarks(&recorder);
  const auto& t = recorder.times;
  const double pangoLayout = Find(t, "pango_layout_65k"), pangoKey = Find(t, "pango_keystroke_5k");
  std::printf("ratio layout_65k %.3f\n", pangoLayout > 0 ? Find(t, "layout_65k") / pangoLayout : 0);
  const double keystroke = Find(t, "keystroke_5k") / 2;  // an iteration types and deletes
  std::printf("ratio keystroke_5k %.3f\n", pangoKey > 0 ? keystroke / pangoKey : 0);
  std::printf("time keystroke_5k_us %.1f\n", keystroke);
  std::printf("time layout_5k_us %.1f\n", Find(t, "layout_5k"));
  std::printf("time typing_5k_us %.1f\n", Find(t, "typing_5k") / 2);
  std::printf("time return_5k_us %.1f\n", Find(t, "return_5k") / 2);
  benchmark::Shutdown();
  return 0;
}
