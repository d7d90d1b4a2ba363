/*
 * Edits a working copy of a paragraph's tab stops and indents, held in itsState and exposed
 * through State(). SetDData fills it, messages from the controls change it, and Confirm writes it
 * to the story, so closing without OK leaves the text as it was. A stop with a negative position
 * is free, and searches and counts rely on that sign. itsPosition, itsFill and itsKind hold what
 * ReadControls last found, so it has to run before they are used.
 */
#include "inspectors/CDTabs.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "document/CTesseDoc.h"
#include "foundation/NumericFields.h"
#include "foundation/Numbers.h"
#include "foundation/TextCompare.h"
#include "frames/CFText.h"
#include "framework/Layout.h"
#include "framework/Window.h"
#include "inspectors/CRuleView.h"
#include "inspectors/TextDialogTargets.h"
#include "platform/MacRoman.h"
#include "platform/Sound.h"
#include "text/CLTxtMng.h"
#include "tools/CTextTool.h"

namespace {

enum : MessageT {
  kTabsOK = -5061,
  kFillChosen = -5064,
  kKindChosen = -5063,
  kClearAll = -5066,
  kScrollRight = -5067,
  kScrollLeft = -5068,
  kUpdateTab = -5079,
  kDeleteTab = -5080,
  kAddTab = -5081,
};
constexpr SInt16 kScrollButtonStep = 30;
constexpr SInt16 kFillOther = 4;  // the fill pop-up's item that empties the field
constexpr UInt8 kKindBits = 0x07;
constexpr unsigned char kNoneText[] = "\004None";
// What fill items 1 to 3 put in the field.
constexpr unsigned char kDotsText[] = "\001.";
constexpr unsigned char kDashesText[] = "\001-";
constexpr const unsigned char* kFillTexts[] = {kNoneText, kDotsText, kDashesText};

// Clamping comes before the narrowing, so 40000 gives 32767 rather than a wrapped value; the cast
// then drops any fraction.
SInt16 Points16(double value) { return SInt16(std::clamp(value, -32768.0, 32767.0)); }

}  // namespace

CDTabs::CDTabs(LayoutStream& stream) : CDialogBox(stream) {}

Pane* CDTabs::CreateCDTabsStream(LayoutStream& stream) {
  UseSystemFontText();
  return new CDTabs(stream);
}

void CDTabs::FinishCreateSelf() {
  CDialogBox::FinishCreateSelf();
  itsRuler = FindPane<CRuleView>(kRuler);
  if (itsRuler) itsRuler->SetDialog(this);
  if (auto* field = FindPane<CIntField>(kPositionField)) field->SetSign(false);
  LinkListenerToControls(this, this, kTabsLayout);
}

void CDTabs::SetDData(CTesseDoc* document) {
  itsDoc = document;
  itsState = TTabsState{};
  CTextTool* tool = TextToolOf(document);
  CFText* frame = tool ? tool->GetTextFrame() : nullptr;
  if (frame) {
    // The story is bound to the tool's frame again before it is read, so that the tabs and indents
    // below belong to this frame.
    tool->RestoreSTextFrame();
    itsFrameNumber = frame->GetFrameNumber();
    Rect area;
    frame->GetFillTextArea(area);
    itsState.width = SInt16(area.right - area.left);
    CLTxtMng& story = StoryOf(document);
    story.SetTabs(itsState.tabs);
    TParagraph parag;
    story.SetParStruct(parag, 0);
    itsState.leftIndent = parag.leftIndent;
    itsState.firstIndent = parag.firstIndent;
    // The state keeps the right margin as a distance from the left edge, the paragraph as an
    // indent from the right: a width of 300 and an indent of 20 give 280. Confirm turns it back.
    itsState.rightMargin = SInt16(itsState.width - parag.rightIndent);
  } else {
    TLabel label;
    document->GetTLabel(&label);
    itsState.width = itsState.rightMargin = Points16(label.width);
  }
  // Without tabs of its own the paragraph's sheet is treated as empty: each stop is marked free,
  // so the count is 0 and AddOneTab fills the first slot.
  if (!itsState.tabs.tabsSet)
    for (TTabStop& stop : itsState.tabs.stops) stop.position = -1;
  CountStops();
  if (itsRuler) itsRuler->SetScrollUnit(SPoint32{12, 0});
  if (Pane* fill = FindPaneByID(kFillField)) fill->SetDescriptor(kNoneText);
  if (itsRuler) itsRuler->Refresh();
}

void CDTabs::CountStops() {
  itsState.count = SInt16(std::count_if(itsState.tabs.stops.begin(), itsState.tabs.stops.end(),
                                        [](const TTabStop& stop) { return stop.position >= 0; }));
}

void CDTabs::ReadControls() {
  const double points = GetUnitsConst(itsDoc ? itsDoc->GetPref().rulerUnit : 2);
  if (auto* field = FindPane<CFloatField>(kPositionField)) {
    Str255 text;
    field->GetDescriptor(text);
    // The field is in the ruler's unit and the state in points, cut to whole ones: at 72 points to
    // the unit, 1.3 gives 93.6 and is kept as 93. Text that does not start with a number reads as
    // 0, which AddOneTab and UpdateCurTab turn down.
    itsPosition = Points16(std::trunc(std::strtod(PToStd(text).c_str(), nullptr) * points));
  }
  itsFill = ' ';
  if (Pane* fill = FindPaneByID(kFillField)) {
    Str255 text;
    fill->GetDescriptor(text);
    // An empty field, or "None" in any letter case, leaves the fill a space. Otherwise the first
    // character counts; it is at index 1 because byte 0 of a Pascal string is its length.
    if (text[0] > 0 && !EqualString(text, kNoneText, false, false)) itsFill = text[1];
  }
  itsKind = PopupKind();
}

SInt16 CDTabs::PopupKind() {
  Pane* popup = FindPaneByID(kKindPopup);
  // Pop-up items count from 1 and kinds from 0, so item 3 is kind 2; without the pop-up the kind
  // is 0.
  return popup ? SInt16(std::clamp<SInt32>(popup->GetValue() - 1, 0, 2)) : 0;
}

void CDTabs::ShowPosition(SInt16 position) {
  auto* field = FindPane<CFloatField>(kPositionField);
  if (!field) return;
  // If the field were set while listening, its change message would run UpdateCurTab and write the
  // position back into the selected item.
  StopListening();
  field->SetFloat(position, GetUnitsConst(itsDoc ? itsDoc->GetPref().rulerUnit : 2), kDescriptorDrawNow);
  StartListening();
}

SInt16 CDTabs::IsInterval(SInt16 position) {
  // The tolerance is fixed on screen, so in points it depends on the view's scale.
  const SInt16 near = itsDoc ? itsDoc->UnscaleHor(5) : 5;
  for (SInt16 i = 0; i < kMaxTabStops; ++i) {
    const SInt16 at = itsState.tabs.stops[size_t(i)].position;
    // The first match in array order wins, not the nearest: with a tolerance of 5 and stops at 100
    // and then 104, position 103 finds the one at 100.
    if (at >= 0 && std::abs(at - position) <= near) return i;
  }
  return -1;
}

bool CDTabs::AddOneTab() {
  CountStops();
  auto free = std::find_if(itsState.tabs.stops.begin(), itsState.tabs.stops.end(),
                           [](const TTabStop& stop) { return stop.position < 0; });
  if (free == itsState.tabs.stops.end()) {
    SysBeep(1);
    return false;
  }
  ReadControls();
  // A position must lie strictly inside the text width and away from other stops: with a width of
  // 300, both 0 and 300 are refused. This refusal is silent, while a full array beeps.
  if (itsPosition <= 0 || itsPosition >= itsState.width || IsInterval(itsPosition) >= 0) return false;
  itsState.tabs.tabsSet = 1;
  free->position = itsPosition;
  // The low three bits alone hold the kind; the rest of the byte is kept, so 0x0A with kind 1
  // becomes 0x09.
  free->kind = UInt8((free->kind & ~kKindBits) | (itsKind & kKindBits));
  free->fill = itsFill;
  CountStops();
  if (itsRuler) itsRuler->RedrawUp();
  return true;
}

// An index outside the array is ignored, so the ruler's negative and "nothing" selection codes do
// no harm here. tabsSet stays as it is even when the last stop goes; ClearAll is what resets it.
void CDTabs::FreeStop(SInt16 index) {
  if (index < 0 || index >= kMaxTabStops) return;
  itsState.tabs.stops[size_t(index)].position = -1;
  CountStops();
}

void CDTabs::DelOneTab() {
  ReadControls();
  const SInt16 index = IsInterval(itsPosition);
  if (index < 0) return;
  FreeStop(index);
  if (itsRuler) itsRuler->RedrawUp();
}

void CDTabs::UpdateCurTab(SInt16 flag) {
  ReadControls();
  // The range test comes before the selection is looked at, so it holds for the indents and the
  // margin as well as for stops.
  if (!itsRuler || itsPosition <= 0 || itsPosition >= itsState.width) return;
  const SInt16 selected = itsRuler->GetSelected();
  // Selections 0 to 15 are stops and the negative codes are indents; nothing selected or an empty
  // place changes nothing and skips the redraw.
  if (selected >= 0 && selected < kMaxTabStops) {
    TTabStop& stop = itsState.tabs.stops[size_t(selected)];
    if (stop.position < 0) return;
    stop.kind = UInt8((stop.kind & ~kKindBits) | (itsKind & kKindBits));
    stop.fill = itsFill;
    if (flag == 0) stop.position = itsPosition;
  } else if (selected == kRuleFirstIndent) {
    itsState.firstIndent = itsPosition;
  } else if (selected == kRuleLeftIndent) {
    itsState.leftIndent = itsPosition;
  } else if (selected == kRuleRightMargin) {
    itsState.rightMargin = itsPosition;
  } else {
    return;
  }
  itsRuler->RedrawUp();
}

void CDTabs::ChooseFill() {
  Pane* popup = FindPaneByID(kFillPopup);
  Pane* field = FindPaneByID(kFillField);
  if (!popup || !field) return;
  const SInt32 item = popup->GetValue();
  // The field changes quietly here; ListenToMessage calls UpdateCurTab afterwards, once, when the
  // new text is in place. Item 4 empties the field, which reads as a space until a character is
  // typed.
  StopListening();
  if (item == kFillOther) {
    const Str255 empty = {0};
    field->SetDescriptor(empty);
  } else if (item >= 1 && item <= 3) {
    // Items count from 1, so item 2 takes kFillTexts[1], the dot.
    field->SetDescriptor(kFillTexts[item - 1]);
  }
  StartListening();
}

void CDTabs::ClearAll() {
  itsState.tabs.tabsSet = 0;
  for (TTabStop& stop : itsState.tabs.stops) stop.position = -1;
  itsState.count = 0;
  if (!itsRuler) return;
  // The selection is dropped because it may be the index of a stop just freed. The indents are
  // left alone.
  itsRuler->SetSelected(kRuleNothing);
  itsRuler->RedrawUp();
}

void CDTabs::Confirm() {
  // Only into the frame the dialog was opened on, and only while the text tool edits it.
  CTextTool* tool = TextToolEditing(itsDoc, itsFrameNumber);
  // A refusal leaves the dialog open with its values, so OK can be tried again once the frame is
  // being edited.
  if (!tool) {
    SysBeep(1);
    return;
  }
  CLTxtMng& story = StoryOf(itsDoc);
  TParagraph present;
  // The paragraph is read afresh rather than remembered from opening, so settings changed
  // meanwhile survive and just the three indents are replaced.
  story.SetParStruct(present, 0);
  const SInt16 rightIndent = SInt16(itsState.width - itsState.rightMargin);
  if (present.leftIndent != itsState.leftIndent || present.rightIndent != rightIndent ||
      present.firstIndent != itsState.firstIndent) {
    TParagraph& parag = tool->EditTextAttributes().parag;
    parag = present;
    parag.leftIndent = itsState.leftIndent;
    parag.rightIndent = rightIndent;
    parag.firstIndent = itsState.firstIndent;
    tool->SetParagInfo();
    // The story is bound to the frame again after the paragraph change, before the tabs are stored
    // through it.
    tool->RestoreSTextFrame();
  }
  story.SetParagTabs(itsState.tabs);
  DoClose();
}

void CDTabs::ListenToMessage(MessageT message, void* param) {
  // This test is what makes StopListening work for ShowPosition and ChooseFill.
  if (!IsListening()) return;
  switch (message) {
    case msg_EditChanged:
    case kUpdateTab: UpdateCurTab(0); return;
    case kAddTab: AddOneTab(); return;
    case kDeleteTab: DelOneTab(); return;
    case kScrollLeft:
    case kScrollRight:
      if (itsRuler) itsRuler->ScrollBy(message == kScrollLeft ? -kScrollButtonStep : kScrollButtonStep);
      return;
    case kClearAll: ClearAll(); return;
    case kFillChosen:
      ChooseFill();
      UpdateCurTab(0);
      return;
    case kKindChosen:
      // The ruler learns the new kind even when no stop is selected and UpdateCurTab has nothing
      // to change.
      if (itsRuler) itsRuler->SetCurrentKind(PopupKind());
      UpdateCurTab(0);
      return;
    case kTabsOK: Confirm(); return;
    default: CDialogBox::ListenToMessage(message, param);
  }
}

MessageT DialogTabsBegin(CTesseDoc* document) {
  if (!document) return msg_Cancel;
  if (CTextTool* tool = TextToolOf(document); tool && tool->GetTextFrame()) tool->RestoreSTextFrame();
  return DialogTabsRun(document, document);
}

MessageT DialogTabsRun(CTesseDoc* document, Commander* super) {
  // A window that cannot be made or is of another class gives null, reported as a cancel.
  auto* dialog = dynamic_cast<CDTabs*>(Window::CreateWindow(kTabsLayout, super));
  if (!dialog) return msg_Cancel;
  dialog->SetDData(document);
  ShowTextDialog(*dialog, CDTabs::kPositionField);
  return msg_OK;
}
