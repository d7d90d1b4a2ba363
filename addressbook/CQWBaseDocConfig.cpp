// The database document's configuration block: reading, writing and testing it with the
// document's alerts, showing its settings in the view, marking the file damaged, and the
// database preferences (the block at the start of the preferences file's data fork).
#include <cstring>

#include "addressbook/CQWBaseDoc.h"
#include "addressbook/CQWBaseWnd.h"
#include "addressbook/CQWBrowser.h"
#include "database/BaseProgress.h"
#include "document/PrefsFile.h"
#include "foundation/Alerts.h"
#include "foundation/Dates.h"
#include "framework/Control.h"
#include "platform/Menus.h"

namespace {
constexpr short kDocDiskFullAlert = 2065;
constexpr short kDocBaseTooShort = 8;  // the engine's message for a file without a block
}  // namespace

// The leading "::" reaches the engine's function; without it the method would call itself. Only -1
// raises the alert, and the result is passed on in every case.
SInt32 CQWBaseDoc::LoadBaseCfg(SInt16 refNum, TBaseData& cfg) {
  const SInt32 first = ::LoadBaseCfg(refNum, cfg, false);
  if (first == -1) BaseAlrt(nullptr, kDocBaseTooShort);
  return first;
}

// Only a full disk gets an alert here; callers learn of any other error through -1 alone.
SInt32 CQWBaseDoc::SaveBaseCfg(SInt16 refNum, const TBaseData& cfg) {
  const OSErr err = ::SaveBaseCfg(refNum, cfg);
  if (err == dskFulErr) DoAlrt(kDocDiskFullAlert);
  return err == noErr ? kBaseCfgAreaSize : -1;
}

// The result is 0 for a usable block and 1 for a refused one. With messages on, 2 means damaged
// but accepted by the user and 3 means version 17. With messages off, everything but a usable
// block gives 1.
short CQWBaseDoc::TestBaseCfg(const TBaseData& cfg, bool messages) {
  switch (CheckBaseCfg(cfg)) {
    case BaseCfgCheck::usable: return 0;
    case BaseCfgCheck::wrongIdentity:
      if (messages) DoMsg(kMessageList, 2);
      return 1;
    case BaseCfgCheck::damaged:
      return messages && DoWarning(kMessageList, 26) == 1 ? 2 : 1;
    case BaseCfgCheck::version17: return messages ? 3 : 1;
    case BaseCfgCheck::olderVersion:
      if (messages) DoMsg(kMessageList, 3);
      // An older version shows message 3 and then message 30 as well.
      [[fallthrough]];
    case BaseCfgCheck::otherVersion:
      if (messages) DoMsg(kMessageList, 30);
      return 1;
  }
  return 1;
}

// Each entry, indexed by field ID less one, holds the field's place in the fast find; 0 leaves the
// field out.
void CQWBaseDoc::DefaultFFindCfg() {
  itsFFindOrder.fill(0);
  itsFFindOrder[kFieldLastName - 1] = 1;
  itsFFindOrder[kFieldFirstName - 1] = 2;
  itsFFindOrder[kFieldTitle - 1] = 3;
  itsFFindOrder[kFieldCompany - 1] = 4;
}

void CQWBaseDoc::DamageBaseCfg(SInt16 refNum) {
  const UInt8 damaged[4] = {0xFF, 0xFF, 0xFF, 0xFF};
  SInt32 n = 4;
  FSWriteAt(refNum, 0, &n, damaged);
  itsBase->BasePrefix(0, itsCfg.prefix);
  // The block in memory is marked like the file: -1 has all its bits set, as do the 0xFF bytes.
  itsCfg.prefix.damaged = -1;
  if (itsList) {
    itsList->DeleteAllRecord();
    itsList->Refresh();
  }
  SetEmptyData();
}

void CQWBaseDoc::BaseCfg2Wnd(bool menus, bool date) {
  for (int i = 0; i < kCategoryCount; ++i)
    if (Control* box = itsCategoryBoxes[size_t(i)]) box->SetDescriptor(itsCfg.categoryNames[size_t(i)].data());
  if (date) {
    // A whole default block is built just to take its date value; the other defaults of the
    // document stay.
    TBaseData today;
    DefaultBaseCfg(today, false);
    itsCfg.defaultValues[kFieldDate - 1] = today.defaultValues[kFieldDate - 1];
  }
  // Item 0 means no list field was chosen, so last name is used, with ID and item set as a pair.
  if (itsCfg.listFieldItem == 0) {
    itsCfg.listFieldID = kFieldLastName;
    itsCfg.listFieldItem = FieldID2MenuItem(kFieldLastName, 0, kViewSort);
  }
  // The user's field names must be in place before the menu is filled, since its items take their
  // text from the field names.
  UsName2NameBaseFieldID(const_cast<Str31*>(GetUserFieldNames()));
  if (!menus) return;
  MenuHandle menu = GetMenuHandle(kListFieldMenu);
  if (!menu) menu = NewMenu(kListFieldMenu, reinterpret_cast<ConstStr255Param>("\0"));
  while (CountMenuItems(menu) > 0) DeleteMenuItem(menu, 1);
  // Items are appended in the order MenuItem2FieldID counts them, from 1 with offset 0, because
  // SetListField converts a chosen item the same way.
  const SInt32 count = getCountBaseFields(kViewSort);
  for (SInt32 item = 1; item <= count; ++item) {
    Str255 name;
    BaseFieldID2Name(short(MenuItem2FieldID(item, 0, kViewSort)), name, false, true);
    AppendMenuItemText(menu, name);
  }
}

// ---- The database preferences ----

void CQWBaseDoc::InitBasePref() {
  if (sPrefDBDInit) return;
  SInt16 ref = -1;
  bool good = false;
  if (OpenPrefsResFile(fsRdPerm, true, &ref, false) == noErr && ref != -1) {
    SInt32 eof = 0;
    // The tests run in this order so that a file too short for a block is not read at all. They
    // run without messages, as a bad block is simply replaced by defaults.
    good = GetEOF(ref, &eof) == noErr && eof >= kBaseCfgAreaSize &&
           ::LoadBaseCfg(ref, sPrefDBD, false) != -1 && TestBaseCfg(sPrefDBD, false) == 0;
    FSClose(ref);
  }
  if (!good) {
    sPrefDBD = TBaseData{};
    DefaultBaseCfg(sPrefDBD, false);
    WriteBasePref();
    return;
  }
  // Set only after a block was read and passed the test; until then Pref2BaseCfg copies nothing.
  sPrefDBDInit = true;
}

// Returns 0 on success, the error from opening if there is one, and otherwise 1.
short CQWBaseDoc::WriteBasePref() {
  SInt16 ref = -1;
  const OSErr err = OpenPrefsResFile(fsRdWrPerm, true, &ref, false);
  if (err != noErr || ref == -1) return err != noErr ? err : 1;
  const SInt32 written = SaveBaseCfg(ref, sPrefDBD);
  FSClose(ref);
  return written == -1 ? 1 : 0;
}

// Only these settings are taken over; category names, find settings and the view's categories stay
// as they are in cfg.
void CQWBaseDoc::Pref2BaseCfg(TBaseData& cfg) {
  if (!sPrefDBDInit) return;
  const TBaseData& p = sPrefDBD;
  cfg.listFieldID = p.listFieldID;
  cfg.defaultValues = p.defaultValues;
  cfg.exportOrder = p.exportOrder;
  cfg.fillOrder = p.fillOrder;
  cfg.fastFindEntry = p.fastFindEntry;
  cfg.exportSeparator = p.exportSeparator;
  cfg.sort = p.sort;
  cfg.dateFormat = p.dateFormat;
  cfg.listFieldItem = p.listFieldItem;
}
