// The custom label-formats file from outside bytes, read as the label-type dialogs read it;
// a list read whole is changed, sorted and written back, and must read back equal.
#include <cstdlib>
#include <memory>

#include "FuzzSupport.h"
#include "foundation/CDBLabel.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FSSpec spec = fuzzsupport::WriteScratch("Custom Label Formats.lbf", data, size);
  std::vector<TLabel> written;
  {
    CDBLabel list;
    if (list.OpenLabel(&spec) || list.ReadLabel()) return 0;
    TLabel first;
    if (list.GetLabel(1, &first)) {
      list.AddLabel(list.GetCount() + 1, first);
      list.SortLabel();
      list.DeleteLabel(list.FindLabel(first));
    }
    for (SInt32 i = 1; i <= list.GetCount(); ++i) list.GetLabel(i, &written.emplace_back());
  }
  CDBLabel again;
  if (again.OpenLabel(&spec) || again.ReadLabel() || again.GetCount() != SInt32(written.size()))
    std::abort();
  TLabel back;
  for (SInt32 i = 1; i <= again.GetCount(); ++i)
    if (!again.GetLabel(i, &back) || !(back == written[size_t(i - 1)])) std::abort();
  return 0;
}
