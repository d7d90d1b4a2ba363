#include "foundation/FoundationClasses.h"

#include "foundation/C3DCaption.h"
#include "foundation/C3DDialogTab.h"
#include "foundation/CDOtherValue.h"
#include "foundation/CMButton.h"
#include "foundation/CPopButtons.h"
#include "foundation/CScroller.h"
#include "foundation/CToolButton.h"
#include "foundation/CVCtrlPalette.h"
#include "foundation/DialogBoxes.h"
#include "foundation/EditFields.h"
#include "foundation/NumericFields.h"
#include "foundation/ThemeControls.h"
#include "foundation/ThemePanes.h"
#include "framework/Layout.h"

namespace {

// The theme-drawn classes that take over the framework's ids; each reads the stream of the
// framework class it replaces.
template <class T>
LayoutClassEntry TakeOver(ClassIDT frameworkID, const char* name) {
  return LayoutClassEntry{frameworkID, name, &MakeFromStream<T>};
}

}  // namespace

void RegisterVqmClasses() {
  static const LayoutClassEntry kClasses[] = {
      LAYOUT_CLASS(CIntFieldN),    LAYOUT_CLASS(CFloatFieldN), LAYOUT_CLASS(CVCtrlPaletteN),
      LAYOUT_CLASS(CIntField),     LAYOUT_CLASS(CFloatField),  LAYOUT_CLASS(CMButton),
      LAYOUT_CLASS(CVCtrlPalette), LAYOUT_CLASS(CDOtherValue),
  };
  RegisterClasses(kClasses);
}

void RegisterAll3DClasses() {
  static const LayoutClassEntry kClasses[] = {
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
      TakeOver<C3DStdCDEFButton>(FourCC("pbut"), "C3DStdCDEFButton"),
      TakeOver<C3DStdCDEFCheckBox>(FourCC("cbox"), "C3DStdCDEFCheckBox"),
      TakeOver<C3DStdCDEFRadioButton>(FourCC("rbut"), "C3DStdCDEFRadioButton"),
      TakeOver<C3DStdCDEFPopupMenu>(FourCC("popm"), "C3DStdCDEFPopupMenu"),
      TakeOver<C3DWindow>(FourCC("wind"), "C3DWindow"),
      TakeOver<C3DDialogBox>(FourCC("dlog"), "C3DDialogBox"),
      TakeOver<C3DEditField>(FourCC("edit"), "C3DEditField"),
      TakeOver<C3DCaption>(FourCC("capt"), "C3DCaption"),
  };
  RegisterClasses(kClasses);
}

void RegisterFoundationClasses() {
  static const LayoutClassEntry kClasses[] = {
      LAYOUT_CLASS(CScroller),
      LAYOUT_CLASS(CPopTextButton),
      LAYOUT_CLASS(CPopPaneButton),
      LAYOUT_CLASS(CPopTextSpecialButton),
      LAYOUT_CLASS(CToolButton),
  };
  RegisterClasses(kClasses);
}
