/*
 * Ties the four-character codes used in layouts to the classes they create. The two functions are
 * independent of each other and cover separate sets of codes, so a layout that uses both sets
 * needs both calls made before it is read.
 */
#include "foundation/ClassRegistration.h"

#include "foundation/C3DCaption.h"
#include "foundation/C3DDialogTab.h"
#include "foundation/CDOtherValue.h"
#include "foundation/CVCtrlPalette.h"
#include "foundation/NumericFields.h"
#include "foundation/ThemeControls.h"
#include "foundation/ThemePanes.h"
#include "framework/Layout.h"

void RegisterAll3DClasses() {
  RegisterClass<C3DPanel>(FourCC("3Dpa"));
  RegisterClass<C3DFrame>(FourCC("3Dfm"));
  RegisterClass<C3DCaption>(FourCC("3Dca"));
  RegisterClass<C3DStdCDEFButton>(FourCC("3Dpb"));
  RegisterClass<C3DStdCDEFCheckBox>(FourCC("3Dcb"));
  RegisterClass<C3DStdCDEFRadioButton>(FourCC("3Drb"));
  RegisterClass<C3DStdCDEFPopupMenu>(FourCC("3Dpm"));
  // Case matters in these codes: "3DPA" and "3DFM" are other classes than "3Dpa" and "3Dfm" above.
  RegisterClass<CThreeDPanel>(FourCC("3DPA"));
  RegisterClass<CThreeDFrame>(FourCC("3DFM"));
  RegisterClass<C3DEditField>(FourCC("3DED"));
  RegisterClass<C3DWindow>(FourCC("3Dwn"));
  RegisterClass<C3DDialogBox>(FourCC("3Ddg"));
  RegisterClass<C3DStdCDEFTabControl>(FourCC("3DTB"));
  RegisterClass<C3DDialogTab>(FourCC("3Ddt"));
}

void RegisterVqmClasses() {
  RegisterClass<CIntFieldN>(FourCC("CEdI"));
  RegisterClass<CFloatFieldN>(FourCC("CEdF"));
  RegisterClass<CVCtrlPaletteN>(FourCC("Vctl"));
  // Again only the case differs: "CEdI" is CIntFieldN, while "CEDI" is CIntField.
  RegisterClass<CIntField>(FourCC("CEDI"));
  RegisterClass<CFloatField>(FourCC("CEDF"));
  RegisterClass<CVCtrlPalette>(FourCC("vctl"));
  RegisterClass<CDOtherValue>(FourCC("CDOV"));
}
