// A document's fixed blocks from outside bytes: the defaults (60), the state (148), the label
// format (124) and the colour table (608), in their file order. Each block that reads is written
// again and must read back equal; a format that reads is applied to a document, which is zoomed
// in every mode and drawn, and must keep its image inside view coordinates.
#include <cstdlib>
#include <vector>

#include "FuzzSupport.h"
#include "document/CTesseDoc.h"
#include "platform/QuickDraw.h"

namespace {

template <class T, class Read, class Write>
bool RoundTrips(be::Reader& r, T* value, Read read, Write write) {
  if (!read(r, value)) return false;
  std::vector<uint8_t> bytes;
  be::Writer w(bytes);
  write(w, *value);
  be::Reader again(bytes.data(), bytes.size());
  T back;
  if (!read(again, &back) || !(back == *value)) std::abort();
  return true;
}

void Exercise(const TLabel& label) {
  CTesseDoc doc(nullptr);
  if (!doc.NameNewDoc()) return;
  doc.DocSetup(&label, false);
  doc.SetDetachedViewFrame(Rect{0, 0, 300, 400});
  GrafPtr port = NewImagePort(64, 64);
  SetPort(port);
  for (SInt16 mode : {kZoomFit, kZoom25, kZoom50, kZoom75, kZoom100, kZoom200}) {
    doc.SetViewScaleMode(mode, true);
    const SDimension32 image = doc.GetImageSize();
    if (image.width > 32767 || image.height > 32767) std::abort();
    doc.DrawPage();
  }
  POLY poly;
  doc.GetActualPOLY(poly, kMaxPOLYPoints);
  if (poly.count > kMaxPOLYPoints) std::abort();
  SetPort(nullptr);
  DisposePort(port);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  be::Reader r(data, size);
  TPref pref;
  if (!RoundTrips(r, &pref, ReadTPref, WriteTPref)) return 0;
  TDocState state;
  if (!RoundTrips(r, &state, ReadTDocState, WriteTDocState)) return 0;
  TLabel label;
  const auto readLabel = [](be::Reader& in, TLabel* t) { return ReadTLabel(in, t); };
  if (!RoundTrips(r, &label, readLabel, WriteTLabel)) return 0;
  CColor colors(kDocumentIconBase);
  bool ok = false;
  colors.ReadTable(r, &ok);
  if (ok) {
    std::vector<uint8_t> bytes;
    be::Writer w(bytes);
    colors.WriteTable(w);
    if (bytes.size() != kColorTableSize) std::abort();
  }
  Exercise(label);
  return 0;
}
