/*
 * Ties the showing, hiding and activation of the database view to its document. Activation passes
 * the document's edit target to the palettes, registers the document as the active base and
 * rebuilds the merge field menus; hiding and deactivation have the document update its record
 * first. The document pointer may be null and is tested before use.
 */
#include "addressbook/CQWBaseWnd.h"

#include <cstring>

#include "addressbook/QWBaseWindowDocument.h"
#include "database/ActiveBase.h"
#include "database/FieldCatalogue.h"
#include "database/MergeFieldMenus.h"
#include "document/CClipboard.h"
#include "tools/CTools.h"

CQWBaseWnd::CQWBaseWnd(LayoutStream& stream) : View(stream), Commander(GetDefaultCommander()) {
  View::Hide();
}

CQWBaseWnd::~CQWBaseWnd() {
  CTools::SetToolTarget(nullptr);
  // Another database may be the active one by now, and its registration must stay.
  if (itsDoc && UActiveBase::sActiveBase == itsDoc) UActiveBase::SetActiveBaseDoc(nullptr);
}

StringPtr CQWBaseWnd::GetDescriptor(Str255 outDescriptor) const {
  // The length byte is copied with the text: a name of 3 characters takes 4 bytes.
  std::memcpy(outDescriptor, itsDescriptor, size_t(itsDescriptor[0]) + 1);
  return outDescriptor;
}

void CQWBaseWnd::SetDescriptor(ConstStr255Param descriptor) {
  std::memcpy(itsDescriptor, descriptor, size_t(descriptor[0]) + 1);
}

void CQWBaseWnd::Show() {
  View::Show();
  ActivateSelf();
}

void CQWBaseWnd::Hide() {
  if (itsDoc) itsDoc->UpdateRecord(0);
  View::Hide();
  if (itsDoc) itsDoc->CloseFindDialog();
}

void CQWBaseWnd::ActivateSelf() {
  // Show calls this directly, so a view that is shown but not active must leave palettes and menus
  // alone.
  if (!IsActive()) return;
  View::ActivateSelf();
  if (!itsDoc) return;
  itsDoc->ChangeStatusTool(0);
  CTools::SetToolTarget(itsDoc->Get1EditTarget());
  CTools::ShowHideTool(kDatabasePalette, true);
  CTools::EnableDIsable(kShowDisabledA, 0);
  CTools::EnableDIsable(kShowDisabledB, 0);
  CTools::EnableDIsable(kShowEnabled, 1);
  UActiveBase::SetActiveBaseDoc(itsDoc);
  UsName2NameBaseFieldID(const_cast<Str31*>(itsDoc->GetUserFieldNames()));
  RebuildMergeFieldMenus();
}

void CQWBaseWnd::DeactivateSelf() {
  if (itsDoc) itsDoc->UpdateRecord(1);
  if (CClipboard* clipboard = GetClipboard()) clipboard->Resume();
  View::DeactivateSelf();
}

Boolean CQWBaseWnd::CalcStandardBounds(const Rect& bounds) const {
  Rect frame;
  CalcLocalFrameRect(frame);
  return EqualRect(&frame, &bounds);
}

void CQWBaseWnd::DoSetBounds(const Rect& bounds) {
  const SDimension16 size = GetFrameSize();
  // The resize takes differences: a frame 300 wide given a rectangle 340 wide grows by 40.
  ResizeFrameBy(SInt16(bounds.right - bounds.left - size.width),
                SInt16(bounds.bottom - bounds.top - size.height), false);
  if (Pane* pane = FindPaneByID(kRefreshedPane)) pane->Refresh();
}
