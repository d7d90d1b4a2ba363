#include "foundation/ButtonClasses.h"

#include "foundation/CMButton.h"
#include "foundation/CPopButtons.h"
#include "foundation/CScroller.h"
#include "foundation/CSplitterPane.h"
#include "foundation/CWellView.h"
#include "foundation/LCloseabaleWindow.h"
#include "foundation/LPictControl.h"
#include "platform/Layout.h"

namespace {

template <class T>
void Register() {
  RegisterClass<T>(T::class_ID);
}

}  // namespace

void RegisterButtonClasses() {
  Register<CMButton>();
  Register<CPopTextButton>();
  Register<CPopTextSpecialButton>();
  Register<CPopPaneButton>();
  Register<CVTextPopup>();
  Register<CVPanePopup>();
  Register<LPictControl>();
  Register<CWellView>();
  Register<CWellViewClip>();
  Register<CScroller>();
  Register<CScroll>();
  Register<CSplitterPane>();
  Register<LCloseabaleWindow>();
}
