#include "foundation/ButtonClasses.h"

#include "foundation/CFontPopups.h"
#include "foundation/CMButton.h"
#include "foundation/CPopButtons.h"
#include "foundation/CScroller.h"
#include "foundation/CSplitterPane.h"
#include "foundation/CVPopups.h"
#include "foundation/CWellView.h"
#include "foundation/IconButtons.h"
#include "foundation/LAScrollerNotBorder.h"
#include "foundation/LCloseabaleWindow.h"
#include "foundation/LPictControl.h"
#include "foundation/StdButtons.h"
#include "framework/Layout.h"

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
  Register<CFontPopupMenu>();
  Register<CPopupMenu>();
  Register<CGDPopup>();
  Register<CVTextEdPop>();
  Register<CVPaneRect>();
  Register<CBWIcon>();
  Register<CStdButton>();
  Register<CStdTextButton>();
  Register<CCicnButton>();
  Register<CStdLiveControl>();
  Register<CTButton>();
  Register<CButton>();
  Register<LPictControl>();
  Register<CWellView>();
  Register<CWellViewClip>();
  Register<CScroller>();
  Register<CScroll>();
  Register<LAScrollerNotBorder>();
  Register<CVScroll>();
  Register<CSplitterPane>();
  Register<LCloseabaleWindow>();
}
