// The data-entry options (layout 180), a tabbed dialog: the default value of every field (panel
// 1, editor = the field's editor id - 2681), the fill order and the field the record list shows
// (panel 2: list 203, pop-up 210 on menu 234), the date order (panel 3: 301 month first, 302 day
// first) and fast-find entry (panel 4: 401 off, 402 on). Switching fast-find entry moves Last
// Name (on, after alert 246) or First Name (off) to the front of the fill order.
#pragma once
#include <array>

#include "database/BaseConfig.h"
#include "foundation/C3DDialogTab.h"

class QWBaseWindowDocument;

class CDataEntryOptions : public C3DDialogTab {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CDataEntryOptions;
  static constexpr ResIDT kLayoutID = 180;
  static constexpr SInt32 kEditorOffset = 2681;  // a field's editor id minus its pane id here
  static constexpr SInt16 kFastEntryAlert = 246;
  enum : PaneIDT {
    kDateDefault = 121,
    kFillOrder = 203,
    kListField = 210,
    kMonthFirst = 301,
    kDayFirst = 302,
    kFastEntryOff = 401,
    kFastEntryOn = 402,
  };
  enum : MessageT {
    msg_MonthFirst = 39401,
    msg_DayFirst = 39402,
    msg_FastEntryOff = 39403,
    msg_FastEntryOn = 39404,
  };
  // The default-value editors Tab and Shift-Tab step through, in turn.
  static constexpr std::array<PaneIDT, 16> kTabOrder = {122, 123, 124, 125, 126, 127, 129, 130,
                                                        131, 133, 132, 137, 139, 136, 138, 135};

  explicit CDataEntryOptions(LayoutStream& stream);

  // The editors validate and send their keys for this document (none: they just type).
  void SetDocument(QWBaseWindowDocument* doc) { itsDoc = doc; }
  void SetData(const TBaseData& cfg);
  // Default values, date order, fast-find entry, fill order, sort fields, list-field item.
  void GetData(TBaseData& cfg);
  // Moves the target from the editor `from` to the next (or previous) one of kTabOrder, its
  // text selected; nothing from an editor outside the list.
  void RotateTarget(bool forward, PaneIDT from);

  Boolean HandleKeyPress(const EventRecord& keyEvent) override;
  void ListenToMessage(MessageT message, void* param) override;
  void FindCommandStatus(CommandT command, Boolean& outEnabled, Boolean& outUsesMark,
                         UInt16& outMark, Str255 outName) override;

 protected:
  void FinishCreateSelf() override;

 private:
  // The radio button `chosen` on switches `other` off; whether it is on.
  bool ChooseOne(PaneIDT chosen, PaneIDT other);
  void ShowDateDefaultIn(SInt8 order);
  void FastEntryChanged(bool on);
  SInt32 FillCount() const;

  QWBaseWindowDocument* itsDoc = nullptr;
  TBaseSort itsSort;
  SInt8 itsDateOrder = 0;  // the order the Date default is shown in
};

// The entry at `position` (from 0) of the 25-entry signed list takes `fieldID` (switched on);
// the field's old place takes that entry, sign and all. Nothing when the field is not listed.
void SwapOrder(SInt32* list, SInt32 position, SInt32 fieldID);

MessageT DialogDataEntryOptions(Commander* super, TBaseData& cfg);
