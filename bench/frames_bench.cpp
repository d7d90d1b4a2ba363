// Printing barcode frames against libzint. Ours: 3,000 Code 128 merge fields whose value
// changes per label, printed in print mode 3 into a PostScript page. libzint: the same data
// encoded and its vector symbol drawn through the platform's port into the same kind of page.
// Each iteration is one page of 3,000 labels, closing the page included.
// After the benchmarks it prints "ratio print_barcode R" (ours over libzint's).
#include <zint.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "BenchTiming.h"
#include "database/FieldCatalogue.h"
#include "database/MergeValues.h"
#include "frames/CFField.h"
#include "platform/MacRoman.h"
#include "platform/QuickDraw.h"

namespace {

constexpr int kLabels = 3000;

std::string LabelData(int label) {
  char text[32];
  std::snprintf(text, sizeof text, "LBL-%06d", label);
  return text;
}

// A PostScript page current while it lives; closed (and written) by Close.
class Page {
 public:
  Page() : path_(std::filesystem::temp_directory_path() / "frames_bench.ps") {
    GetPort(&kept_);
    port_ = NewPageFilePort(path_.string(), PageFileKind::PostScript, 612, 792);
    SetPort(port_);
  }
  void Close() {
    ClosePageFilePort(port_);
    SetPort(kept_);
  }
  ~Page() {
    std::error_code ec;
    std::filesystem::remove(path_, ec);
  }

 private:
  std::filesystem::path path_;
  GrafPtr kept_ = nullptr;
  GrafPtr port_ = nullptr;
};

void BM_Ours(benchmark::State& state) {
  CFField field;
  field.SetFieldID(kFieldCompany);
  field.SetBarFlag(1);
  TBarInfo bar = field.GetBarInfo();
  bar.symbology = kBarCode128;
  field.SetBarCodeInfo(&bar);
  for (auto _ : state) {
    bench::Record("ours print_barcode", state, bench::Time([&] {
                    Page page;
                    field.SetPrinter(1, 3, Point{});
                    for (int label = 0; label < kLabels; ++label) {
                      Str255 value;
                      StdToP(LabelData(label), value);
                      BaseFieldID2Preview(kFieldCompany, 1, value);
                      field.Draw(0);
                    }
                    field.SetPrinter(0, 0, Point{});
                    page.Close();
                  }));
  }
}
BENCHMARK(BM_Ours)
    ->Name("print_barcode")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

void DrawZintSymbol(const zint_vector& vector) {
  for (const zint_vector_rect* r = vector.rectangles; r; r = r->next) {
    const Rect box{short(r->y), short(r->x), short(r->y + r->height), short(r->x + r->width)};
    PaintRect(&box);
  }
  for (const zint_vector_string* s = vector.strings; s; s = s->next) {
    Str255 text;
    StdToP(reinterpret_cast<const char*>(s->text), text);
    TextSize(short(s->fsize));
    MoveTo(short(s->x - StringWidth(text) / 2), short(s->y));
    DrawString(text);
  }
}

void BM_Zint(benchmark::State& state) {
  for (auto _ : state) {
    bench::Record(
        "zint print_barcode", state, bench::Time([&] {
          Page page;
          for (int label = 0; label < kLabels; ++label) {
            zint_symbol* symbol = ZBarcode_Create();
            symbol->symbology = BARCODE_CODE128;
            const std::string data = LabelData(label);
            if (ZBarcode_Encode(symbol, reinterpret_cast<const unsigned char*>(data.data()),
                                int(data.size())) < ZINT_ERROR &&
                ZBarcode_Buffer_Vector(symbol, 0) < ZINT_ERROR)
              DrawZintSymbol(*symbol->vector);
            ZBarcode_Delete(symbol);
          }
          page.Close();
        }));
  }
}
BENCHMARK(BM_Zint)
    ->Name("zint_print_barcode")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  bench::PrintRatios({"print_barcode"}, "zint");
  benchmark::Shutdown();
  return 0;
}
