#include "addressbook/AddressBookClasses.h"

#include "addressbook/CDImportImage.h"
#include "addressbook/CFieldBox.h"
#include "addressbook/CImportBox.h"
#include "addressbook/CMemoTextView.h"
#include "addressbook/CPicture.h"
#include "addressbook/CQWBaseWnd.h"
#include "addressbook/CQWBrowser.h"
#include "addressbook/CQWDateText.h"
#include "addressbook/CQWEditText.h"
#include "addressbook/CQWPictureText.h"
#include "addressbook/CQWShowCR.h"
#include "addressbook/CQWStateText.h"
#include "addressbook/CQWZipText.h"
#include "foundation/CScroller.h"
#include "framework/Layout.h"

void RegisterAllQWClasses() {
  static const LayoutClassEntry kClasses[] = {
      LAYOUT_CLASS(CQWBaseWnd), LAYOUT_CLASS(CQWBrowser), LAYOUT_CLASS(CQWShowCR),
      LAYOUT_CLASS(CQWShowAR),  LAYOUT_CLASS(CQWShowFR),  LAYOUT_CLASS(CScroller),
      LAYOUT_CLASS(CFieldBox),  LAYOUT_CLASS(CImportBox), LAYOUT_CLASS(CQWEditText),
      LAYOUT_CLASS(CQWDateText), LAYOUT_CLASS(CQWZipText), LAYOUT_CLASS(CQWStateText),
      LAYOUT_CLASS(CQWNumText), LAYOUT_CLASS(CQWPictureText),
      LAYOUT_CLASS(CPicture),   LAYOUT_CLASS(CMemoTextView), LAYOUT_CLASS(CDImportImage),
  };
  RegisterClasses(kClasses);
}
