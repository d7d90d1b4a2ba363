/*
 * Carries paragraph settings from the text tool to a modeless dialog and back.
 * DialogParagraphInfoBegin fills a record from the edited story and DialogParagraphInfoRun opens
 * the window on it; on OK the window reads its controls into its copy and sends that off, and
 * DialogParagraphInfoEnd writes it to the text tool. Measures stay in points in the record, and
 * the unit only scales what the fields show. Leading has two special values throughout: 0 is
 * automatic, and a negative one means no value to show or apply.
 */
#include "inspectors/CDParagraphInfo.h"

#include <algorithm>
#include <cmath>

#include "document/CTesseDoc.h"
#include "foundation/NumericFields.h"
#include "foundation/TextCompare.h"
#include "foundation/Numbers.h"
#include "framework/Layout.h"
#include "framework/Window.h"
#include "inspectors/TextDialogTargets.h"
#include "platform/MacRoman.h"
#include "platform/Sound.h"
#include "text/CLTxtMng.h"
#include "tools/CTextTool.h"

namespace {

constexpr MessageT kParagraphOK = -5059;
constexpr MessageT kUnitsChosen = -5061;
// A Pascal string: the octal 004 is the length of the four letters after it.
constexpr unsigned char kAutoText[] = "\004auto";

// The five measures shown in the record's unit, with their fields.
struct Measure {
  PaneIDT id;
  double TParagraphInfo::*value;
};
constexpr Measure kMeasures[] = {
    {CDParagraphInfo::kLeftField, &TParagraphInfo::leftIndent},
    {CDParagraphInfo::kRightField, &TParagraphInfo::rightIndent},
    {CDParagraphInfo::kFirstField, &TParagraphInfo::firstIndent},
    {CDParagraphInfo::kBeforeField, &TParagraphInfo::spaceBefore},
    {CDParagraphInfo::kAfterField, &TParagraphInfo::spaceAfter},
};

SInt16 WholePoint(double value) {
  // Drops the fraction toward zero, then clamps so that the cast cannot overflow: 12.9 gives 12,
  // -3.7 gives -3 and 40000 gives 32767.
  return SInt16(std::clamp(std::trunc(value), -32768.0, 32767.0));
}

}  // namespace

CDParagraphInfo::CDParagraphInfo(LayoutStream& stream) : CDialogBox(stream) {}

Pane* CDParagraphInfo::CreateCDParagraphInfoStream(LayoutStream& stream) {
  UseSystemFontText();
  return new CDParagraphInfo(stream);
}

void CDParagraphInfo::FinishCreateSelf() {
  CDialogBox::FinishCreateSelf();
  // Negative leading is reserved for "no value", so the field takes no sign.
  if (auto* leading = FindPane<CIntField>(kLeadingField)) leading->SetSign(false);
  LinkListenerToControls(this, this, kParagraphInfoLayout);
}

void CDParagraphInfo::ShowMeasures() {
  const double points = GetUnitsConst(itsInfo.units);
  for (const Measure& m : kMeasures)
    if (auto* field = FindPane<CFloatField>(m.id))
      field->SetFloat(itsInfo.*m.value, points, kDescriptorRefresh);
}

void CDParagraphInfo::ShowLeading() {
  auto* field = FindPane<CFloatField>(kLeadingField);
  if (!field) return;
  itsAutoLeading = itsInfo.leading == 0;
  if (itsAutoLeading) {
    field->SetDescriptor(kAutoText);
  } else if (itsInfo.leading < 0) {
    const Str255 empty = {0};
    field->SetDescriptor(empty);
  } else {
    // The factor is 1 because leading is shown in points whatever unit the pop-up holds; this is
    // also why it is not in kMeasures.
    field->SetFloat(itsInfo.leading, 1, kDescriptorRefresh);
  }
}

void CDParagraphInfo::SetDData(const TParagraphInfo& info) {
  // ListenToMessage returns at once while listening is off, so filling the controls is not taken
  // for typing or for a choice of unit.
  StopListening();
  itsInfo = info;
  ShowMeasures();
  ShowLeading();
  if (Pane* popup = FindPaneByID(kUnitsPopup)) popup->SetValue(info.units);
  if (Pane* popup = FindPaneByID(kAlignPopup)) popup->SetValue(info.alignment);
  if (Pane* box = FindPaneByID(kFlag1Box)) box->SetValue(info.flag1 ? 1 : 0);
  if (Pane* box = FindPaneByID(kFlag2Box)) box->SetValue(info.flag2 ? 1 : 0);
  StartListening();
}

void CDParagraphInfo::LeadingTyped() {
  auto* field = FindPane<CFloatField>(kLeadingField);
  if (!field) return;
  Str255 text;
  field->GetDescriptor(text);
  // An emptied field is not a typed 0.
  itsAutoLeading = text[0] > 0 && field->GetValue() == 0 && !EqualString(text, kAutoText, false, false);
  // Only a typed zero gets past here and is replaced by the word. A hand-typed "auto" leaves the
  // flag false, but SetInternalStructure reads that text as 0, which is automatic leading too.
  if (!itsAutoLeading) return;
  StopListening();
  field->SetDescriptor(kAutoText);
  StartListening();
}

void CDParagraphInfo::ChangeUnits() {
  Pane* popup = FindPaneByID(kUnitsPopup);
  if (!popup) return;
  // Edited fields were typed in the old unit, so they must be turned into points with the old
  // factor before units changes. With a factor of 72, a typed 2 is kept as 144 points and then
  // shown again in the new unit. Unedited measures keep their exact record value and gain no
  // rounding from the display.
  const double old = GetUnitsConst(itsInfo.units);
  for (const Measure& m : kMeasures) {
    auto* field = FindPane<CFloatField>(m.id);
    if (field && field->ChangedField()) itsInfo.*m.value = field->GetFloat(old);
  }
  itsInfo.units = SInt16(popup->GetValue());
  StopListening();
  ShowMeasures();
  StartListening();
}

void CDParagraphInfo::SetInternalStructure() {
  const double points = GetUnitsConst(itsInfo.units);
  for (const Measure& m : kMeasures) {
    auto* field = FindPane<CFloatField>(m.id);
    if (field && field->ChangedField()) itsInfo.*m.value = field->GetFloat(points);
  }
  auto* leading = FindPane<CFloatField>(kLeadingField);
  // The flag is tested first because the field then holds a word, not a number.
  if (itsAutoLeading) {
    itsInfo.leading = 0;
  } else if (leading && leading->ChangedField()) {
    Str255 text;
    leading->GetDescriptor(text);
    itsInfo.leading = double(std::strtod(PToStd(text).c_str(), nullptr));
  }
  // A negative leading passes through unclamped so that DialogParagraphInfoEnd can still recognise
  // it; a typed 2000 becomes 1080.
  if (itsInfo.leading >= 0) itsInfo.leading = std::clamp(itsInfo.leading, 0.0, kMaxLeading);
  if (Pane* box = FindPaneByID(kFlag1Box)) itsInfo.flag1 = UInt8(box->GetValue());
  if (Pane* box = FindPaneByID(kFlag2Box)) itsInfo.flag2 = UInt8(box->GetValue());
  if (Pane* popup = FindPaneByID(kUnitsPopup)) itsInfo.units = SInt16(popup->GetValue());
  if (Pane* popup = FindPaneByID(kAlignPopup)) itsInfo.alignment = SInt16(popup->GetValue());
}

void CDParagraphInfo::ListenToMessage(MessageT message, void* param) {
  if (!IsListening()) return;
  if (message == msg_EditChanged && param && *static_cast<PaneIDT*>(param) == kLeadingField) {
    LeadingTyped();
  } else if (message == kUnitsChosen) {
    ChangeUnits();
  } else if (message == kParagraphOK) {
    SetInternalStructure();
    // The receiver gets the address of a copy, so nothing it writes there reaches itsInfo.
    TParagraphInfo sent = itsInfo;
    SendTextDialogRecord(*this, kParagraphInfoLayout, &sent);
  } else {
    CDialogBox::ListenToMessage(message, param);
  }
}

MessageT DialogParagraphInfoBegin(CTesseDoc* document) {
  const UInt16 frame = EditedFrameNumber(document);
  CTextTool* tool = TextToolOf(document);
  if (!tool || frame == 0) return msg_Cancel;
  tool->RestoreSTextFrame();
  TParagraph parag;
  StoryOf(document).SetParStruct(parag, 0);
  TParagraphInfo info;
  info.leftIndent = parag.leftIndent;
  info.rightIndent = parag.rightIndent;
  info.firstIndent = parag.firstIndent;
  info.leading = parag.leading;
  info.spaceBefore = parag.spaceBefore;
  info.spaceAfter = parag.spaceAfter;
  info.flag1 = parag.keepWithNext;
  info.flag2 = parag.keepTogether;
  info.alignment = parag.alignment;
  info.units = 2;
  // The window is modeless and the user may move to another frame before OK;
  // DialogParagraphInfoEnd uses this number to find out.
  info.frameNumber = frame;
  return DialogParagraphInfoRun(&info, document);
}

MessageT DialogParagraphInfoRun(TParagraphInfo* info, Commander* super) {
  auto* dialog = dynamic_cast<CDParagraphInfo*>(Window::CreateWindow(kParagraphInfoLayout, super));
  if (!dialog) return msg_Cancel;
  dialog->SetDData(*info);
  ShowTextDialog(*dialog, CDParagraphInfo::kLeftField);
  // Says only that the window was opened. The user's OK arrives later as a message to the dialog.
  return msg_OK;
}

bool DialogParagraphInfoEnd(CTesseDoc* document, void* record) {
  const auto& info = *static_cast<const TParagraphInfo*>(record);
  CTextTool* tool = TextToolEditing(document, info.frameNumber);
  if (!tool) {
    SysBeep(1);
    return false;
  }
  // A reference into the tool's own attributes: the assignments below edit them in place, and
  // SetParagInfo follows once they are complete.
  TParagraph& parag = tool->EditTextAttributes().parag;
  parag.leftIndent = WholePoint(info.leftIndent);
  parag.rightIndent = WholePoint(info.rightIndent);
  parag.firstIndent = WholePoint(info.firstIndent);
  // A leading that was shown empty and left so is negative, and the attributes then keep the
  // leading they have.
  if (info.leading >= 0) parag.leading = WholePoint(info.leading);
  parag.spaceBefore = WholePoint(info.spaceBefore);
  parag.spaceAfter = WholePoint(info.spaceAfter);
  parag.keepWithNext = info.flag1;
  parag.keepTogether = info.flag2;
  parag.alignment = info.alignment;
  tool->SetParagInfo();
  return true;
}
