#include "document/DocumentClasses.h"

#include "document/CTesseView.h"
#include "document/CTesseWnd.h"
#include "framework/Layout.h"

void RegisterDocumentClasses() {
  static const LayoutClassEntry kClasses[] = {LAYOUT_CLASS(CTesseView), LAYOUT_CLASS(CTesseWnd)};
  RegisterClasses(kClasses);
}
