#include "foundation/FoundationClasses.h"

#include "foundation/C3DCaption.h"
#include "foundation/C3DDialogTab.h"
#include "foundation/CDOtherValue.h"
#include "foundation/CFontPopups.h"
#include "foundation/CMButton.h"
#include "foundation/CPopButtons.h"
#include "foundation/CScroller.h"
#include "foundation/CSplitterPane.h"
#include "foundation/CVCtrlPalette.h"
#include "foundation/CVPopups.h"
#include "foundation/CVScroll.h"
#include "foundation/CWellView.h"
#include "foundation/DialogBoxes.h"
#include "foundation/EditFields.h"
#include "foundation/IconButtons.h"
#include "foundation/LAScrollerNotBorder.h"
#include "foundation/LCloseabaleWindow.h"
#include "foundation/LPictControl.h"
#include "foundation/NumericFields.h"
#include "foundation/StdButtons.h"
#include "foundation/ThemeControls.h"
#include "foundation/ThemePanes.h"
#include "framework/Layout.h"

void RegisterFoundationClasses() {
  static const LayoutClassEntry kClasses[] = {
      // Panes, controls, windows and dialogs on the theme.
      LAYOUT_CLASS(C3DPanel),
      LAYOUT_CLASS(C3DFrame),
      LAYOUT_CLASS(C3DCaption),
      LAYOUT_CLASS(C3DStdCDEFButton),
      LAYOUT_CLASS(C3DStdCDEFCheckBox),
      LAYOUT_CLASS(C3DStdCDEFRadioButton),
      LAYOUT_CLASS(C3DStdCDEFPopupMenu),
      LAYOUT_CLASS(CThreeDPanel),
      LAYOUT_CLASS(CThreeDFrame),
      LAYOUT_CLASS(C3DEditField),
      LAYOUT_CLASS(C3DWindow),
      LAYOUT_CLASS(C3DDialogBox),
      LAYOUT_CLASS(C3DStdCDEFTabControl),
      LAYOUT_CLASS(C3DDialogTab),
      // Controls measure themselves in the system font set up by this maker.
      LayoutClassEntry{CDialogBox::class_ID, "CDialogBox", &CDialogBox::CreateFromStream},
      LAYOUT_CLASS(CEditPaste),
      // Numeric fields, arrows and the "Other..." dialog.
      LAYOUT_CLASS(CIntFieldN),
      LAYOUT_CLASS(CFloatFieldN),
      LAYOUT_CLASS(CVCtrlPaletteN),
      LAYOUT_CLASS(CIntField),
      LAYOUT_CLASS(CFloatField),
      LAYOUT_CLASS(CVCtrlPalette),
      LAYOUT_CLASS(CDOtherValue),
      // Buttons, pop-ups, scrollers, splitters and wells.
      LAYOUT_CLASS(CMButton),
      LAYOUT_CLASS(CPopTextButton),
      LAYOUT_CLASS(CPopTextSpecialButton),
      LAYOUT_CLASS(CPopPaneButton),
      LAYOUT_CLASS(CVTextPopup),
      LAYOUT_CLASS(CVPanePopup),
      LAYOUT_CLASS(CFontPopupMenu),
      LAYOUT_CLASS(CPopupMenu),
      LAYOUT_CLASS(CGDPopup),
      LAYOUT_CLASS(CVTextEdPop),
      LAYOUT_CLASS(CVPaneRect),
      LAYOUT_CLASS(CBWIcon),
      LAYOUT_CLASS(CStdButton),
      LAYOUT_CLASS(CStdTextButton),
      LAYOUT_CLASS(CCicnButton),
      LAYOUT_CLASS(CStdLiveControl),
      LAYOUT_CLASS(CTButton),
      LAYOUT_CLASS(CButton),
      LAYOUT_CLASS(LPictControl),
      LAYOUT_CLASS(CWellView),
      LAYOUT_CLASS(CWellViewClip),
      LAYOUT_CLASS(CScroller),
      LAYOUT_CLASS(CScroll),
      LAYOUT_CLASS(LAScrollerNotBorder),
      LAYOUT_CLASS(CVScroll),
      LAYOUT_CLASS(CSplitterPane),
      LAYOUT_CLASS(LCloseabaleWindow),
  };
  RegisterClasses(kClasses);
}
