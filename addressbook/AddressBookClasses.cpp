#include "addressbook/AddressBookClasses.h"

#include "addressbook/CBulkMail.h"
#include "addressbook/CDImportImage.h"
#include "addressbook/CDataEntryOptions.h"
#include "addressbook/CExportDB.h"
#include "addressbook/CFieldBox.h"
#include "addressbook/CFindAll.h"
#include "addressbook/CImportBox.h"
#include "addressbook/CImportDB.h"
#include "addressbook/CLabelPreview.h"
#include "addressbook/CMemoTextView.h"
#include "addressbook/CPicture.h"
#include "addressbook/CQWBaseWnd.h"
#include "addressbook/CQWBrowser.h"
#include "addressbook/CQWDateText.h"
#include "addressbook/CQWEditText.h"
#include "addressbook/CQWPictureText.h"
#include "addressbook/CQWShowCR.h"
#include "addressbook/CQWStateText.h"
#include "addressbook/CQWPreference.h"
#include "addressbook/CQWZipText.h"
#include "addressbook/CQuery.h"
#include "addressbook/CReportDB.h"
#include "addressbook/CSetCtg.h"
#include "addressbook/CSortCrit.h"
#include "addressbook/CSrchFlds.h"
#include "addressbook/CUserCategories.h"
#include "addressbook/CUserFields.h"
#include "addressbook/CViewCtg.h"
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
      // the database dialogs and the sample-record editor
      LAYOUT_CLASS(CDataEntryOptions), LAYOUT_CLASS(CQuery), LAYOUT_CLASS(CSortCrit),
      LAYOUT_CLASS(CBulkMail), LAYOUT_CLASS(CViewCtg), LAYOUT_CLASS(CSetCtg),
      LAYOUT_CLASS(CUserCategories), LAYOUT_CLASS(CUserFields), LAYOUT_CLASS(CExportDB),
      LAYOUT_CLASS(CReportDB), LAYOUT_CLASS(CImportDB), LAYOUT_CLASS(CFindAll),
      LAYOUT_CLASS(CSrchFlds), LAYOUT_CLASS(CQWPreference), LAYOUT_CLASS(CLabelPreview),
  };
  RegisterClasses(kClasses);
}
