#include "framework/FrameworkClasses.h"

#include "framework/DialogBox.h"
#include "framework/Layout.h"
#include "framework/LMultiPanelView.h"
#include "framework/Slider.h"
#include "framework/StdControls.h"
#include "framework/TextEditView.h"

void RegisterFrameworkClasses() {
  static const LayoutClassEntry kClasses[] = {
      LAYOUT_CLASS(DialogBox),   LAYOUT_CLASS(Pane),           LAYOUT_CLASS(StdButton),
      LAYOUT_CLASS(StdCheckBox), LAYOUT_CLASS(StdRadioButton), LAYOUT_CLASS(StdPopupMenu),
      LAYOUT_CLASS(View),        LAYOUT_CLASS(Window),         LAYOUT_CLASS(TextEditView),
      LAYOUT_CLASS(LMultiPanelView), LAYOUT_CLASS(Slider),
  };
  RegisterClasses(kClasses);
}
