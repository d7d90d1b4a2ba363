/*
 * Builds a table of layout classes and passes it to RegisterClasses. Its rows come from the .def
 * file, which is included in the middle of the array with ADDRESSBOOK_CLASS defined as a row
 * maker; the class headers above supply the types those rows name.
 */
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
#include "addressbook/CQWPreference.h"
#include "addressbook/CQWShowCR.h"
#include "addressbook/CQWStateText.h"
#include "addressbook/CQWZipText.h"
#include "addressbook/CQuery.h"
#include "addressbook/CReportDB.h"
#include "addressbook/CSetCtg.h"
#include "addressbook/CSortCrit.h"
#include "addressbook/CSrchFlds.h"
#include "addressbook/CUserCategories.h"
#include "addressbook/CUserFields.h"
#include "addressbook/CViewCtg.h"
#include "framework/Layout.h"

void RegisterAllQWClasses() {
  // #T turns the type's name into text, so a row carries the id, that name and the maker; further
  // macro arguments are dropped here. Being static, the table outlives the call.
  static const LayoutClassEntry kClasses[] = {
#define ADDRESSBOOK_CLASS(T, id, make, ...) LayoutClassRow<T>(id, #T, make),
#include "resources/LayoutClassTable.def"
  };
  RegisterClasses(kClasses);
}
