#include "app/AllClasses.h"

#include "app/CDataBrowser.h"
#include "app/CHelpTopics.h"
#include "app/CPPView.h"
#include "app/CStdMenuButton.h"
#include "app/CTextEdit.h"
#include "app/CQIPane.h"
#include "app/CQuickiTunes.h"
#include "app/CTesseAppWnd.h"
#include "app/CiTunesBrowser.h"
#include "app/CiTunesPlayList.h"
#include "database/DatabaseClasses.h"
#include "document/DocumentClasses.h"
#include "foundation/C3DMode.h"
#include "foundation/CFontPopups.h"
#include "foundation/CPopButtons.h"
#include "foundation/CScroller.h"
#include "foundation/CSplitterPane.h"
#include "foundation/CTextEditView.h"
#include "foundation/CVPopups.h"
#include "foundation/CVScroll.h"
#include "foundation/CWellView.h"
#include "foundation/DialogBoxes.h"
#include "foundation/EditFields.h"
#include "foundation/FoundationClasses.h"
#include "foundation/IconButtons.h"
#include "foundation/LAScrollerNotBorder.h"
#include "foundation/LCloseabaleWindow.h"
#include "foundation/LPictControl.h"
#include "foundation/StdButtons.h"
#include "frames/CDBezierInfo.h"
#include "framework/FrameworkClasses.h"
#include "framework/Layout.h"
#include "inspectors/InspectorClasses.h"
#include "text/CDSpellCheck.h"
#include "text/CSTable.h"
#include "text/CSpellEdit.h"
#include "tools/CAddrBookPalette.h"
#include "tools/CLeadingPalette.h"
#include "tools/CPictButton.h"
#include "tools/CToolPalette4.h"
#include "tools/CToolPalette5.h"
#include "tools/CTools.h"
#include "tools/CTrackPalette.h"

void RegisterAllPPClasses() {
  RegisterFrameworkClasses();
  static const LayoutClassEntry kClasses[] = {
      LAYOUT_CLASS(CStdButton),
      LAYOUT_CLASS(CWellView),
      LAYOUT_CLASS(CDataBrowser),
      LAYOUT_CLASS(CStdTextButton),
      LAYOUT_CLASS(CTesseAppWnd),
      LAYOUT_CLASS(CCicnButton),
      LAYOUT_CLASS(LPictControl),
      LAYOUT_CLASS(CScroll),
      LAYOUT_CLASS(CiTunesBrowser),
      LAYOUT_CLASS(CSplitterPane),
      LAYOUT_CLASS(CPopupMenu),
      LAYOUT_CLASS(LAScrollerNotBorder),
      LAYOUT_CLASS(LCloseabaleWindow),
      LAYOUT_CLASS(CWellViewClip),
      LAYOUT_CLASS(CQuickiTunes),
      LAYOUT_CLASS(CQIPane),
      LAYOUT_CLASS(CiTunesPlayList),
      LAYOUT_CLASS(CStdMenuButton),
      LAYOUT_CLASS(CStdLiveControl),
      LAYOUT_CLASS(CPPView),
      LAYOUT_CLASS(CHelpTopics),
      LAYOUT_CLASS(CTextEdit),
      LAYOUT_CLASS(CTButton),
      LAYOUT_CLASS(CButton),
      LAYOUT_CLASS(CTextEditView),
      LAYOUT_CLASS(CLeadingPalette),
      LAYOUT_CLASS(CToolPalette4),
      LAYOUT_CLASS(CToolPalette5),
      LAYOUT_CLASS(CAddrBookPalette),
      LAYOUT_CLASS(CPictButton),
      LAYOUT_CLASS(CTrackPalette),
      // Controls measure themselves in the system font set up by this maker.
      LayoutClassEntry{CDBezierInfo::class_ID, "CDBezierInfo", &CDBezierInfo::CreateFromStream},
  };
  RegisterClasses(kClasses);
}

void InitDLGClass() {
  static const LayoutClassEntry kClasses[] = {
      LAYOUT_CLASS(CBWIcon),
      // Controls measure themselves in the system font set up by this maker.
      LayoutClassEntry{CDialogBox::class_ID, "CDialogBox", &CDialogBox::CreateFromStream},
  };
  RegisterClasses(kClasses);
}

void InitDLGClassShV() {
  static const LayoutClassEntry kClasses[] = {
      LAYOUT_CLASS(CFontPopupMenu), LAYOUT_CLASS(CVTextPopup), LAYOUT_CLASS(CVPanePopup),
      LAYOUT_CLASS(CVPaneRect),     LAYOUT_CLASS(CVTextEdPop), LAYOUT_CLASS(CGDPopup),
      LAYOUT_CLASS(CVScroll),       LAYOUT_CLASS(CEditPaste),
      LAYOUT_CLASS(CSTable),        LAYOUT_CLASS(CSpellEdit),
      // Controls measure themselves in the system font set up by this maker.
      LayoutClassEntry{CDSpellCheck::class_ID, "CDSpellCheck", &CDSpellCheck::CreateFromStream},
  };
  RegisterClasses(kClasses);
}

void RegisterAllClasses(const UpperClassRegistrars& upper) {
  RegisterAllPPClasses();
  if (upper.registerAllQWClasses) upper.registerAllQWClasses();
  RegisterVqmClasses();
  if (upper.registerDialogClasses) upper.registerDialogClasses();
  RegisterInspectorClasses();
  InitDLGClass();
  InitDLGClassShV();
  C3DMode::Init3D();
  RegisterAll3DClasses();
  // Classes whose own registrars come with parts not built yet.
  RegisterFoundationClasses();
  RegisterDatabaseClasses();
  RegisterDocumentClasses();
  CTools::InitToolPalette();
}
