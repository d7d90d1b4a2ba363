#include "inspectors/InspectorClasses.h"

#include "document/CTesseDoc.h"
#include "document/DocumentDialogs.h"
#include "foundation/CLabelListBox.h"
#include "framework/Layout.h"
#include "inspectors/CBPane.h"
#include "inspectors/CBarInfo.h"
#include "inspectors/CCounter.h"
#include "inspectors/CLabelList.h"
#include "inspectors/CLabelType.h"
#include "inspectors/CQAPane.h"
#include "inspectors/CQuickAddress.h"

namespace {

// Controls measure themselves in the system font that the maker sets up.
template <class T>
Pane* MakeDialog(LayoutStream& stream) {
  UseSystemFontText();
  return new T(stream);
}

template <class T>
LayoutClassEntry DialogClass(const char* name) {
  return LayoutClassEntry{T::class_ID, name, &MakeDialog<T>};
}

// The document's own format, edited in place; no name check.
MessageT RunLabelTypeOnDocument(CTesseDoc* document, void* record) {
  return DialogLabelType(document, static_cast<TLabel*>(record),
                         kLabelTypeEdit);
}

}  // namespace

void RegisterInspectorClasses() {
  static const LayoutClassEntry kClasses[] = {
      DialogClass<CBarInfo>("CBarInfo"),
      DialogClass<CCounter>("CCounter"),
      DialogClass<CQuickAddress>("CQuickAddress"),
      DialogClass<CLabelType>("CLabelType"),
      DialogClass<CLabelList>("CLabelList"),
      LAYOUT_CLASS(CBPane),
      LAYOUT_CLASS(CQAPane),
      LAYOUT_CLASS(CLabelListBox),
  };
  RegisterClasses(kClasses);
}

void InstallInspectorDialogs() {
  DocumentDialogs::AddStarter(30116, DialogBarInfo);
  DocumentDialogs::AddStarter(30117, DialogCountSpecs);
  DocumentDialogs::AddStarter(30119, DialogQuickAddress);
  DocumentDialogs::AddRunner(12914, RunLabelTypeOnDocument);
  DocumentDialogs::SetLabelDialogs(DialogLabelType, DialogLabelList);
}
