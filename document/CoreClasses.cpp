/*
 * Builds one table of layout classes from the CORE_CLASS rows of a shared definition file and
 * hands it to the framework in a single call.
 */
#include "document/CoreClasses.h"

#include "document/CDPrintPreview.h"
#include "document/CHorizRule.h"
#include "document/CMidleRule.h"
#include "document/CPPane.h"
#include "document/CPreprintDialog.h"
#include "document/CPrintPreview.h"
#include "document/CTargetEdit.h"
#include "document/CTesseView.h"
#include "document/CTesseWnd.h"
#include "document/CVertRule.h"
#include "document/CWBPopup.h"
#include "document/CWNPopup.h"
#include "document/CWPPopup.h"
#include "document/LSPane.h"
#include "frames/CDBezierInfo.h"
#include "framework/Layout.h"
#include "text/CDSpellCheck.h"
#include "text/CSTable.h"
#include "text/CSpellEdit.h"
#include "tools/CAddrBookPalette.h"
#include "tools/CFindDBField.h"
#include "tools/CFontPalette.h"
#include "tools/CLeadingPalette.h"
#include "tools/CMenuFieldPalette.h"
#include "tools/CPictButton.h"
#include "tools/CSizePalette.h"
#include "tools/CToolPalette1.h"
#include "tools/CToolPalette2.h"
#include "tools/CToolPalette3.h"
#include "tools/CToolPalette4.h"
#include "tools/CToolPalette5.h"
#include "tools/CTrackPalette.h"

void RegisterCoreClasses() {
  // CORE_CLASS is defined just before the include, so each such row of the .def file expands to
  // one table entry holding the class's ID, its name as text from #T, and its maker. The class
  // must be a complete type here, which is why the headers above are needed.
  static const LayoutClassEntry kClasses[] = {
#define CORE_CLASS(T, id, make, ...) LayoutClassRow<T>(id, #T, make),
#include "resources/LayoutClassTable.def"
  };
  RegisterClasses(kClasses);
}
