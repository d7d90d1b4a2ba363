/*
 * Redefines a row macro and includes the shared class list, which fills one static table, then
 * hands that table to RegisterClasses.
 */
#include "framework/FrameworkClasses.h"

#include "framework/DialogBox.h"
#include "framework/LMultiPanelView.h"
#include "framework/Layout.h"
#include "framework/Slider.h"
#include "framework/StdControls.h"
#include "framework/TextEditView.h"

void RegisterFrameworkClasses() {
  static const LayoutClassEntry kClasses[] = {
#define FRAMEWORK_CLASS(T, id, make, ...) LayoutClassRow<T>(id, #T, make),
#include "resources/LayoutClassTable.def"
  };
  RegisterClasses(kClasses);
}
