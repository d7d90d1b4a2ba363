// Catalogue rows from outside bytes, one a line as the catalogue cuts its text resources: each
// row that scans becomes a format with labels, a size and a rounded or oval shape.
#include <cstdlib>
#include <string_view>

#include "FuzzSupport.h"
#include "app/LabelCatalogue.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  for (size_t start = 0; start <= text.size();) {
    size_t end = std::min(text.find('\r', start), text.size());
    TFormatRow row;
    if (ParseString(text.data() + start, end - start, &row)) {
      TLabel label = RowToTLabel(row);
      if (label.columns < 1 || label.rows < 1 || label.name[0] > 15 || label.width <= 0 ||
          label.height <= 0 || (label.shape != kLabelRoundRect && label.shape != kLabelOval))
        std::abort();
    }
    start = end + 1;
  }
  return 0;
}
