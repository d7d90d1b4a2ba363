/*
 * Hands the layout registry one table of the label document's pane classes, so that layouts naming
 * them can be built.
 */
#include "document/DocumentClasses.h"

#include "document/CDPrintPreview.h"
#include "document/CHorizRule.h"
#include "document/CMidleRule.h"
#include "document/CPPane.h"
#include "document/CPreprintDialog.h"
#include "document/CPrintPreview.h"
#include "document/CTesseView.h"
#include "document/CTargetEdit.h"
#include "document/CTesseWnd.h"
#include "document/CVertRule.h"
#include "document/CWBPopup.h"
#include "document/CWNPopup.h"
#include "document/CWPPopup.h"
#include "document/LSPane.h"
#include "framework/Layout.h"

void RegisterDocumentClasses() {
  // Most entries come from the macro; CPreprintDialog's is spelled out with its own id, name and
  // stream creator. The table is static, so its entries stay valid after this call returns.
  static const LayoutClassEntry kClasses[] = {
      LAYOUT_CLASS(CTesseView), LAYOUT_CLASS(CTesseWnd), LAYOUT_CLASS(CHorizRule),
      LAYOUT_CLASS(CVertRule),  LAYOUT_CLASS(CMidleRule), LAYOUT_CLASS(CWBPopup),
      LAYOUT_CLASS(CWNPopup),   LAYOUT_CLASS(CWPPopup), LAYOUT_CLASS(CPPane),
      LAYOUT_CLASS(LSPane),     LAYOUT_CLASS(CDPrintPreview), LAYOUT_CLASS(CPrintPreview),
      LAYOUT_CLASS(CTargetEdit), LayoutClassEntry{CPreprintDialog::class_ID, "CPreprintDialog",
                                                  &CPreprintDialog::CreateFromStream}};
  RegisterClasses(kClasses);
}
