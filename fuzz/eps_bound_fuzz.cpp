// EPS files from outside: the bounding-box parsers over the bytes, then the file read as an EPS
// (a DOS binary header picks its PostScript section), its box found both ways and its
// placeholder preview recorded.
#include <span>

#include "FuzzSupport.h"
#include "frames/EPSPostScript.h"
#include "platform/QuickDraw.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::span<const uint8_t> bytes(data, size);
  Rect box;
  scan(bytes, box);
  GetBBox(bytes, box);
  EPSBoundOf(bytes, box);
  FSSpec spec = fuzzsupport::WriteScratch("art.eps", data, size);
  std::vector<uint8_t> postScript;
  ReadEPSFile(spec, postScript);
  EPSFReadBound(spec, box);
  GetBoundingBox(spec, box);
  GrafPtr saved;
  GetPort(&saved);
  GrafPtr port = NewImagePort(16, 16);
  SetPort(port);
  KillPicture(EPSImport(spec));
  SetPort(saved);
  DisposePort(port);
  return 0;
}
