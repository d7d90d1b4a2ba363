/*
 * Hands the layout class tables to RegisterClasses, building each from the rows of one shared list
 * through a macro defined just before the list is included. Every row names a C++ class as a
 * template argument, so a class added to the list needs its header included here.
 */
#include "foundation/FoundationClasses.h"

#include "foundation/C3DCaption.h"
#include "foundation/C3DDialogTab.h"
#include "foundation/CDOtherValue.h"
#include "foundation/CFontPopups.h"
#include "foundation/CLabelListBox.h"
#include "foundation/CMButton.h"
#include "foundation/CPopButtons.h"
#include "foundation/CScroller.h"
#include "foundation/CSplitterPane.h"
#include "foundation/CTextEditView.h"
#include "foundation/CToolButton.h"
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
  // `#T` records the class's name as spelled in the row, so renaming a class also changes the
  // registered name.
  static const LayoutClassEntry kClasses[] = {
#define FOUNDATION_CLASS(T, id, make, ...) LayoutClassRow<T>(id, #T, make),
#include "resources/LayoutClassTable.def"
  };
  RegisterClasses(kClasses);
}

void RegisterAll3DClasses() {
  // These rows carry no maker of their own: each uses kMakeNew.
  static const LayoutClassEntry kClasses[] = {
#define THEME_TAKEOVER(T, frameworkID) LayoutClassRow<T>(frameworkID, #T, kMakeNew),
#include "resources/LayoutClassTable.def"
  };
  RegisterClasses(kClasses);
}
