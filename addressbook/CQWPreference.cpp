/*
 * Links the dialog to its controls once the base class has created it.
 */
#include "addressbook/CQWPreference.h"

#include "framework/Layout.h"

CQWPreference::CQWPreference(LayoutStream& stream) : CDialogBox(stream) {}

void CQWPreference::FinishCreateSelf() {
  CDialogBox::FinishCreateSelf();
  LinkListenerToControls(this, this, kLayoutID);
}
