// Dragging the arrow tool's selection: a page at 100 % in a 1000 by 800 page view of a headless
// window, 50 selected frames of five kinds, dragged through 200 scripted mouse steps, once as
// an outline move and once as a live move (the button held still for 30 ticks first). Every
// tracker step is timed, from the end of one step to the end of the next.
//
// The peer is a naive full repaint: the same 50 shapes drawn with plain cairo on an image
// surface of the view's size, cleared and repainted at the new offset for every step.
//
// Prints "p95 outline_move MS" and "p95 live_move MS" (95th percentile of a step), then
// "ratio outline_move OURS_OVER_NAIVE" and "ratio live_move OURS_OVER_NAIVE", each the mean
// step over the naive repaint's mean step. Targets: both percentiles under 16 ms, the outline
// ratio at most 0.25, the live ratio at most 1.5.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <numeric>
#include <vector>

#include "app/AllClasses.h"
#include "document/CTesseDoc.h"
#include "document/CTesseView.h"
#include "framework/Application.h"
#include "framework/Window.h"
#include "frames/CFUndef.h"
#include "frames/FrameKinds.h"
#include "platform/Clock.h"
#include "platform/Events.h"
#include "platform/HeadlessWindowSystem.h"
#include "platform/QuickDraw.h"
#include "support/DocumentPageModel.h"
#include "support/TestDocumentHost.h"
#include "tools/CFrameTool.h"
#include "tools/CFrameToolMoveTask.h"
#include "tools/ToolFactory.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr SInt16 kViewWidth = 1000, kViewHeight = 800;
constexpr int kFrames = 50, kSteps = 200;
constexpr SInt16 kFrameWidth = 60, kFrameHeight = 40;
constexpr SInt16 kKinds[] = {kFrameRect, kFrameRRect, kFrameOval, kFrameLine, kFrameArc};

// The move tracker with a stopwatch on its steps.
class TimedMoveTask : public CFrameToolMoveTask {
 public:
  using CFrameToolMoveTask::CFrameToolMoveTask;
  std::vector<double>* steps = nullptr;

 protected:
  void BeginTrack(Point& start) override {
    CFrameToolMoveTask::BeginTrack(start);
    last_ = Clock::now();
  }
  void FeedBackTrack(SInt16 phase, Point& now, Point old, Point start, SInt16 move,
                     UInt8 after) override {
    CFrameToolMoveTask::FeedBackTrack(phase, now, old, start, move, after);
    if (phase != kTrackKeep || !after) return;
    const auto at = Clock::now();
    steps->push_back(std::chrono::duration<double>(at - last_).count());
    last_ = at;
  }

 private:
  Clock::time_point last_;
};

struct Bench {
  Application app;
  std::unique_ptr<testsupport::TestDocumentHost> host;
  std::unique_ptr<CTesseDoc> doc;
  CTesseView* view = nullptr;
  std::vector<double> outline, live, naive;
};

Bench* gBench = nullptr;

// The frames' page rectangles: a grid of 10 by 5 from (40, 40), 80 by 60 apart.
Rect FrameRect(int i) {
  const SInt16 left = SInt16(40 + (i % 10) * 80), top = SInt16(40 + (i / 10) * 60);
  return Rect{top, left, SInt16(top + kFrameHeight), SInt16(left + kFrameWidth)};
}

void MakeHost(Bench& b, SInt16 width, SInt16 height) {
  b.doc.reset();
  b.host = std::make_unique<testsupport::TestDocumentHost>(b.app, width, height);
  b.doc = std::make_unique<CTesseDoc>(b.host.get());
  b.doc->NameNewDoc();
  const TLabel label = testsupport::DocumentPageModel::PlainFormat(900, 700);
  b.doc->DocSetup(&label, false);
  b.host->GetWindow()->Show();
  b.host->GetWindow()->Select();
  b.view = b.doc->GetPageView();
}

bool SetUpBench(Bench& b) {
  RegisterAllClasses();
  ToolFactory::Install();
  clock_testing::UseVirtualClock(1000);
  Commander::SwitchTarget(&b.app);
  // The window's other panes take their room: size it so that the page view is 1000 by 800.
  MakeHost(b, kViewWidth, kViewHeight);
  if (!b.view) return false;
  const SDimension16 first = b.view->GetFrameSize();
  MakeHost(b, SInt16(2 * kViewWidth - first.width), SInt16(2 * kViewHeight - first.height));
  const SDimension16 size = b.view->GetFrameSize();
  if (size.width != kViewWidth || size.height != kViewHeight) {
    std::fprintf(stderr, "drag_bench: the page view is %d by %d\n", size.width, size.height);
    return false;
  }
  b.doc->SetViewScaleMode(4, false);  // 100 %
  b.view->ScrollImageTo(0, 0, true);
  auto& arrow = *static_cast<CFrameTool*>(b.doc->GetTool(kArrowTool));
  for (int i = 0; i < kFrames; ++i) {
    CFUndef* frame = b.doc->AddFrame(kKinds[i % 5]);
    Rect r = FrameRect(i);
    frame->SetRect(&r);
    FrameInfo info;
    frame->GetFrameInfo(info);
    info.geometry.penWidth = 2;
    info.fillColor = UInt8(2 + i % 6);
    info.fillPattern = 1;
    frame->SetFrameInfo(info);
    frame->ScaleFRI(1);
    arrow.SetSelected(frame, 0);
  }
  b.view->Refresh();
  b.host->GetWindow()->UpdatePort();
  arrow.Select();
  return true;
}

// One drag of the selection through kSteps mouse steps, there and back.
void DragOnce(Bench& b, UInt32 still, std::vector<double>& steps) {
  Headless().Reset();
  const SPoint32 scroll = b.view->GetScrollPosition();
  Rect port;
  b.view->CalcPortFrameRect(port);
  auto global = [&](SInt16 h, SInt16 v) {
    Point p{SInt16(port.top + v - scroll.v), SInt16(port.left + h - scroll.h)};
    b.host->GetWindow()->PortToGlobalPoint(p);
    return p;
  };
  const Rect first = FrameRect(0);
  const SInt16 h0 = SInt16(first.left + 20), v0 = SInt16(first.top + 20);
  UInt32 at = TickCount() + 1;
  Headless().PostMouseDown(global(h0, v0), 0, at);
  at += still;
  for (int i = 1; i <= kSteps; ++i) {
    const int k = i <= kSteps / 2 ? i : kSteps - i;  // out and back
    Headless().PostMouseMove(global(SInt16(h0 + k), SInt16(v0 + k / 2)), ++at);
  }
  Headless().PostMouseUp(global(h0, v0), 0, at + 1);
  EventRecord e;
  while (WaitNextEvent(everyEvent, &e, 5, nullptr) && e.what != mouseDown) {}
  auto& arrow = *static_cast<CFrameTool*>(b.doc->GetTool(kArrowTool));
  TimedMoveTask task(&arrow);
  task.steps = &steps;
  b.view->FocusDraw();
  task.TrackMouse(Point{v0, h0});
  while (Headless().PendingInput() > 0) WaitNextEvent(everyEvent, &e, 5, nullptr);
  b.doc->UpdateInvalidFrame(0, 0, 0);
  b.host->GetWindow()->UpdatePort();
}

void NaiveShape(cairo_t* cr, int i, double dh, double dv) {
  const Rect r = FrameRect(i);
  const double x = r.left + dh, y = r.top + dv, w = kFrameWidth, h = kFrameHeight;
  cairo_new_path(cr);
  switch (FrameKindOutline(kKinds[i % 5])) {
    case FrameOutline::kRoundRect: {
      const double rad = 8;
      cairo_arc(cr, x + w - rad, y + rad, rad, -M_PI / 2, 0);
      cairo_arc(cr, x + w - rad, y + h - rad, rad, 0, M_PI / 2);
      cairo_arc(cr, x + rad, y + h - rad, rad, M_PI / 2, M_PI);
      cairo_arc(cr, x + rad, y + rad, rad, M_PI, 3 * M_PI / 2);
      cairo_close_path(cr);
      break;
    }
    case FrameOutline::kOval:
      cairo_save(cr);
      cairo_translate(cr, x + w / 2, y + h / 2);
      cairo_scale(cr, w / 2, h / 2);
      cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
      cairo_restore(cr);
      break;
    case FrameOutline::kLine:
      cairo_move_to(cr, x, y);
      cairo_line_to(cr, x + w, y + h);
      cairo_set_line_width(cr, 2);
      cairo_set_source_rgb(cr, 0, 0, 0);
      cairo_stroke(cr);
      return;
    case FrameOutline::kArc:
      cairo_save(cr);
      cairo_translate(cr, x, y + h);
      cairo_scale(cr, w, h);
      cairo_move_to(cr, 0, 0);
      cairo_arc(cr, 0, 0, 1, -M_PI / 2, 0);
      cairo_close_path(cr);
      cairo_restore(cr);
      break;
    default: cairo_rectangle(cr, x, y, w, h);
  }
  cairo_set_source_rgb(cr, 0.2 + 0.1 * (i % 6), 0.5, 0.8 - 0.1 * (i % 6));
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 2);
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_stroke(cr);
}

void NaiveDrag(std::vector<double>& steps) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kViewWidth, kViewHeight);
  cairo_t* cr = cairo_create(surface);
  for (int i = 1; i <= kSteps; ++i) {
    const int k = i <= kSteps / 2 ? i : kSteps - i;
    const auto start = Clock::now();
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    for (int f = 0; f < kFrames; ++f) NaiveShape(cr, f, k, k / 2);
    cairo_surface_flush(surface);
    steps.push_back(std::chrono::duration<double>(Clock::now() - start).count());
  }
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
}

double Total(const std::vector<double>& v, size_t from) {
  return std::accumulate(v.begin() + long(from), v.end(), 0.0);
}

void BM_OutlineMove(benchmark::State& state) {
  for (auto _ : state) {
    const size_t from = gBench->outline.size();
    DragOnce(*gBench, 0, gBench->outline);
    state.SetIterationTime(Total(gBench->outline, from));
  }
}
BENCHMARK(BM_OutlineMove)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_LiveMove(benchmark::State& state) {
  for (auto _ : state) {
    const size_t from = gBench->live.size();
    DragOnce(*gBench, CFrameToolMoveTask::kLiveMoveDelay + 5, gBench->live);
    state.SetIterationTime(Total(gBench->live, from));
  }
}
BENCHMARK(BM_LiveMove)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_NaiveRepaint(benchmark::State& state) {
  for (auto _ : state) {
    const size_t from = gBench->naive.size();
    NaiveDrag(gBench->naive);
    state.SetIterationTime(Total(gBench->naive, from));
  }
}
BENCHMARK(BM_NaiveRepaint)->UseManualTime()->Unit(benchmark::kMillisecond);

double Percentile95(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, size_t(std::ceil(0.95 * double(v.size()))) - 1)];
}

double Mean(const std::vector<double>& v) { return v.empty() ? 0 : Total(v, 0) / double(v.size()); }

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  Bench bench;
  gBench = &bench;
  if (!SetUpBench(bench)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  std::printf("p95 outline_move %.3f\n", 1000.0 * Percentile95(bench.outline));
  std::printf("p95 live_move %.3f\n", 1000.0 * Percentile95(bench.live));
  const double naive = Mean(bench.naive);
  if (naive > 0) {
    std::printf("ratio outline_move %.3f\n", Mean(bench.outline) / naive);
    std::printf("ratio live_move %.3f\n", Mean(bench.live) / naive);
  }
  bench.doc.reset();
  bench.host.reset();
  clock_testing::UseRealClock();
  return 0;
}
