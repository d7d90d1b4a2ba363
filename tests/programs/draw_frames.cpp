// Draws described frames (FrameDescription.h) in order on a white page for the tests:
//   draw_frames [--zoom N/D] [--page W,H] [--ps FILE --mode 1|3] [--hit X,Y]... OUT.png FRAME...
// The page is W by H points (612,792 by default) at the zoom, its top-left at pixel (0,0).
// --ps also prints the frames at full size into a one-page PostScript file in that print mode.
// Each --hit prints "hit X,Y I in=B handle=N edge=B" for every frame I (from 1): whether the
// screen point lies in the frame, on which resize handle, and on its edge band.
// --sample ID=VALUE makes VALUE the preview sample of merge field ID; --preview has the frames
// show database values; --labels N prints N labels in the print mode as the print loop does and
// writes a line for each: what each barcode, counter and merge-field frame showed, tab-separated.
// --track SONG|ARTIST|ALBUM|TIME adds a track to the loaded playlist of a shown track browser
// (the first is current); the labels of --labels take the tracks in turn. Kinds 13, 15 and 17 to
// 20 take the keys of FrameDescription.h.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "database/MergeValues.h"
#include "foundation/Geometry.h"
#include "frames/CFBarCode.h"
#include "frames/CFUndef.h"
#include "platform/MacRoman.h"
#include "platform/QuickDraw.h"
#include "support/FakeFrameDocument.h"
#include "support/FrameDescription.h"
#include "support/StandInPlaylist.h"

namespace {

struct Options {
  SInt16 numerator = 1, denominator = 1;
  SInt16 width = 612, height = 792;
  std::string psPath;
  SInt16 printMode = 1;
  std::vector<Point> hits;
  bool preview = false;
  long labels = 0;
  testsupport::StandInPlaylist playlist;
  std::string pngPath;
  std::vector<std::string> frames;
};

int Usage() {
  std::fprintf(stderr,
               "usage: draw_frames [--zoom N/D] [--page W,H] [--ps FILE --mode 1|3] "
               "[--hit X,Y]... [--sample ID=VALUE]... [--track S|A|A|T]... [--preview] "
               "[--labels N] OUT.png FRAME...\n");
  return 2;
}

bool ParsePair(const char* text, char separator, int* a, int* b) {
  char sep = 0;
  return std::sscanf(text, "%d%c%d", a, &sep, b) == 3 && sep == separator;
}

bool ParseOptions(int argc, char** argv, Options* o) {
  int i = 1;
  for (; i < argc && argv[i][0] == '-' && argv[i][1] == '-'; i += 2) {
    const std::string flag = argv[i];
    if (flag == "--preview") {
      o->preview = true;
      --i;
      continue;
    }
    if (i + 1 >= argc) return false;
    const char* value = argv[i + 1];
    int a, b;
    if (flag == "--zoom" && ParsePair(value, '/', &a, &b) && a > 0 && b > 0) {
      o->numerator = SInt16(a);
      o->denominator = SInt16(b);
    } else if (flag == "--page" && ParsePair(value, ',', &a, &b) && a > 0 && b > 0) {
      o->width = SInt16(a);
      o->height = SInt16(b);
    } else if (flag == "--ps") {
      o->psPath = value;
    } else if (flag == "--mode" && (std::string(value) == "1" || std::string(value) == "3")) {
      o->printMode = SInt16(std::atoi(value));
    } else if (flag == "--hit" && ParsePair(value, ',', &a, &b)) {
      o->hits.push_back(Point{SInt16(b), SInt16(a)});
    } else if (flag == "--sample" && std::strchr(value, '=')) {
      Str255 text;
      StdToP(std::strchr(value, '=') + 1, text);
      BaseFieldID2Preview(std::atol(value), 1, text);
    } else if (flag == "--track") {
      o->playlist.tracks.push_back(testsupport::StandInPlaylist::ParseTrack(value));
    } else if (flag == "--labels" && std::atol(value) > 0) {
      o->labels = std::atol(value);
    } else {
      return false;
    }
  }
  if (i >= argc) return false;
  o->pngPath = argv[i++];
  for (; i < argc; ++i) o->frames.push_back(argv[i]);
  return true;
}

void DrawAll(const std::vector<std::unique_ptr<CFUndef>>& frames) {
  for (const auto& frame : frames) frame->Draw(0);
}

// Full size, as the print loop brackets a page.
int Print(const Options& o, testsupport::FakeFrameDocument& document,
          const std::vector<std::unique_ptr<CFUndef>>& frames) {
  GrafPtr screen;
  GetPort(&screen);
  GrafPtr paper = NewPageFilePort(o.psPath, PageFileKind::PostScript, o.width, o.height);
  if (!paper) {
    std::fprintf(stderr, "draw_frames: cannot make %s\n", o.psPath.c_str());
    return 1;
  }
  SetPort(paper);
  document.SetScale(1, 1);
  const Point pageOrigin;
  for (const auto& frame : frames) frame->SetPrinter(1, o.printMode, pageOrigin);
  DrawAll(frames);
  for (const auto& frame : frames) frame->SetPrinter(0, 0, pageOrigin);
  const OSErr err = ClosePageFilePort(paper);
  SetPort(screen);
  document.SetScale(o.numerator, o.denominator);
  for (const auto& frame : frames) frame->ScaleFRI(1);
  if (err != noErr) {
    std::fprintf(stderr, "draw_frames: cannot write %s\n", o.psPath.c_str());
    return 1;
  }
  return 0;
}

// The labels of a print run, drawn one after the other on a scratch page as the print loop
// draws them: every frame prints, counters start their copy at 0.
int PrintLabels(Options& o, const std::vector<std::unique_ptr<CFUndef>>& frames) {
  GrafPtr screen;
  GetPort(&screen);
  GrafPtr paper = NewImagePort(o.width, o.height);
  if (!paper) return 1;
  SetPort(paper);
  const Point pageOrigin;
  for (const auto& frame : frames) frame->SetPrinter(1, o.printMode, pageOrigin);
  for (const auto& frame : frames) frame->ResetFrameForCopyPrint(0);
  for (long label = 0; label < o.labels; ++label) {
    o.playlist.GoToRecord(SInt32(label + 1));
    std::string line;
    for (const auto& frame : frames) {
      frame->Draw(0);
      if (const auto* family = dynamic_cast<const CFBarCode*>(frame.get()))
        line += (line.empty() ? "" : "\t") + PToStd(family->GetBarInfo().data);
    }
    std::printf("%s\n", line.c_str());
  }
  for (const auto& frame : frames) frame->SetPrinter(0, 0, pageOrigin);
  SetPort(screen);
  DisposePort(paper);
  return 0;
}

void PrintHits(const Options& o, const std::vector<std::unique_ptr<CFUndef>>& frames) {
  for (Point hit : o.hits) {
    for (size_t i = 0; i < frames.size(); ++i) {
      CFUndef& frame = *frames[i];
      std::printf("hit %d,%d %zu in=%d handle=%d edge=%d\n", hit.h, hit.v, i + 1,
                  frame.PtInFrame(hit), frame.PtinResizeRect(hit), frame.PtinBoundingRect(hit));
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!ParseOptions(argc, argv, &o)) return Usage();
  GrafPtr port = NewImagePort(SInt16(ScaleLNum(o.width, o.numerator, o.denominator)),
                              SInt16(ScaleLNum(o.height, o.numerator, o.denominator)));
  if (!port) {
    std::fprintf(stderr, "draw_frames: the page is too large\n");
    return 1;
  }
  SetPort(port);
  if (!o.playlist.tracks.empty()) SetMusicTrackSource(&o.playlist);
  testsupport::FakeFrameDocument document;
  document.merge = MergeContext(nullptr, &o.playlist, false);
  document.SetScale(o.numerator, o.denominator);
  std::vector<std::unique_ptr<CFUndef>> frames;
  for (const std::string& description : o.frames) {
    std::string error;
    frames.push_back(testsupport::MakeDescribedFrame(description, document, &error));
    if (!frames.back()) {
      std::fprintf(stderr, "draw_frames: %s\n", error.c_str());
      return 2;
    }
    document.page.push_back(frames.back().get());
    if (o.preview) frames.back()->SetBasePreview(1);
  }
  DrawAll(frames);
  int status = WritePortPNG(port, o.pngPath) == noErr ? 0 : 1;
  if (status) std::fprintf(stderr, "draw_frames: cannot write %s\n", o.pngPath.c_str());
  PrintHits(o, frames);
  if (status == 0 && !o.psPath.empty()) status = Print(o, document, frames);
  if (status == 0 && o.labels) status = PrintLabels(o, frames);
  frames.clear();
  SetMusicTrackSource(nullptr);
  SetPort(nullptr);
  DisposePort(port);
  return status;
}
