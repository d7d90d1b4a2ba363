/*
 * Runs the barcode settings dialog for the selected barcodes or, when the selection gives none,
 * for the barcode tool's template. SetData copies one set of settings into the dialog and its
 * controls. From then on each control message updates that working copy, sets a change bit for the
 * setting and redraws the sample. On OK, GetData writes only the settings with a change bit into
 * each target, so barcodes that differ in other settings keep their own values.
 */
#include "inspectors/CBarInfo.h"

#include <vector>

#include "document/CTesseDoc.h"
#include "document/DocumentTool.h"
#include "foundation/NumericFields.h"
#include "frames/CFBarCode.h"
#include "frames/FrameKinds.h"
#include "framework/DialogHandler.h"
#include "framework/Layout.h"
#include "inspectors/CBPane.h"
#include "inspectors/FrameSettingsTarget.h"
#include "platform/MacRoman.h"

namespace {

constexpr ResIDT kBarInfoControls = 160;
enum : PaneIDT {
  kSymbology = 1603,
  kSample = 1604,
  kDataCaption = 1605,
  kData = 1606,
  kCheckOutside = 1610,
  kWidth = 1612,
  kHeight = 1613,
  kGap = 1614,
  kCheckDigit = 1615,
  kAngle = 1617,
  kBearer = 1618,
  kPrefix = 1630,
  kText = 1700,
  kLeadingDigit = 1710,
  kStartStop = 1730,
};
// The check boxes' messages.
enum : MessageT {
  kTextMessage = 100,
  kLeadingDigitMessage = 110,
  kCheckOutsideMessage = 10,
  kStartStopMessage = 130,
  kCheckDigitMessage = 15,
  kBearerMessage = 18,
};

// The controls whose state the symbology decides, in the order of the rows below.
constexpr PaneIDT kStatusPanes[] = {kData,  kDataCaption,  kWidth,        kHeight,
                                    kGap,   kText,         kLeadingDigit, kCheckOutside,
                                    kStartStop, kCheckDigit, kBearer,     kPrefix};
// Per symbology 1 to 15, per control above: '1' shown and enabled, '0' shown and disabled,
// 's' shown, 'h' hidden and disabled, '-' left as it is.
constexpr const char* kStatusRows[] = {
    "1s000000000h",  // 1 POSTNET
    "0h000000000h",  // 2 FIM A
    "0h000000000h",  // 3 FIM B
    "0h000000000h",  // 4 FIM C
    "-h010000000h",  // 5 horizontal bars
    "1s110100011h",  // 6 Interleaved 2 of 5
    "1s111100110h",  // 7 Code 39
    "1s110000010h",  // 8 Code 128
    "1s110110000h",  // 9 UPC-A
    "1s110110000h",  // 10 UPC-E
    "1s110100000h",  // 11 EAN-13
    "1s110100000h",  // 12 EAN-8
    "1s11h1000001",  // 13 ISBN
    "1s110100000h",  // 14 ISSN
    "1s110100010h",  // 15 Codabar
};

// A missing pane is skipped. 's' shows the pane but leaves its enabled state alone, and '-' falls
// to the default and touches nothing.
void ApplyStatus(Pane* pane, char status) {
  if (!pane) return;
  switch (status) {
    case '1': pane->Show(); pane->Enable(); break;
    case '0': pane->Show(); pane->Disable(); break;
    case 's': pane->Show(); break;
    case 'h': pane->Hide(); pane->Disable(); break;
    default: break;
  }
}

void SetEnabled(Pane* pane, bool on) {
  if (!pane) return;
  if (on)
    pane->Enable();
  else
    pane->Disable();
}

// The changed settings of `from` written into `to`.
void PatchBarInfo(const TBarInfo& from, UInt32 changes, TBarInfo* to) {
  using C = CBarInfo;
  // The first byte is the text's length, and the one added copies that byte too: a text of 5
  // characters copies 6 bytes.
  if (changes & C::kChangeData) std::copy(from.data, from.data + from.data[0] + 1, to->data);
  if (changes & C::kChangeHeight) to->barHeight = from.barHeight;
  // One field sets both widths, so they share a change bit and travel together.
  if (changes & C::kChangeWidth) {
    to->narrowWidth = from.narrowWidth;
    to->spaceWidth = from.spaceWidth;
  }
  if (changes & C::kChangeGap) to->charGap = from.charGap;
  if (changes & C::kChangeAngle) to->angle = from.angle;
  if (changes & C::kChangeSymbology) to->symbology = from.symbology;
  if (changes & C::kChangeText) to->showText = from.showText;
  if (changes & C::kChangeLeadingDigit) to->outerLeadingDigit = from.outerLeadingDigit;
  if (changes & C::kChangeCheckOutside) to->outerCheckDigit = from.outerCheckDigit;
  if (changes & C::kChangeStartStop) to->showStartStop = from.showStartStop;
  if (changes & C::kChangeCheckDigit) to->checkChar = from.checkChar;
  if (changes & C::kChangeBearer) to->bearerBars = from.bearerBars;
  if (changes & C::kChangePrefix) to->isbnPrefix = from.isbnPrefix;
}

// Lets two settings be compared by their stored form: they count as equal when they would be
// written alike.
std::vector<uint8_t> BarInfoBytes(const TBarInfo& info) {
  std::vector<uint8_t> bytes;
  WriteBarInfo(info, bytes);
  return bytes;
}

}  // namespace

CBarInfo::CBarInfo(LayoutStream& stream) : C3DDialogBox(stream) {}

// The sample pane is looked up once and kept. The text field gets its listener here separately
// from the controls linked by the resource list.
void CBarInfo::FinishCreateSelf() {
  C3DDialogBox::FinishCreateSelf();
  itsSample = FindPane<CBPane>(kSample);
  LinkListenerToControls(this, this, kBarInfoControls);
  if (auto* data = FindPane<C3DEditField>(kData)) data->AddListener(this);
}

CIntField* CBarInfo::IntField(PaneIDT id) { return FindPane<CIntField>(id); }

// Number fields are asked through CIntField, other controls through the plain pane value. A pane
// that isn't there reads as 0.
SInt32 CBarInfo::ValueOf(PaneIDT id) {
  if (CIntField* field = IntField(id)) return field->GetValue();
  Pane* pane = FindPaneByID(id);
  return pane ? pane->GetValue() : 0;
}

void CBarInfo::SetData(const TBarInfo& info) {
  // Filling the controls may send messages. While this is false ListenToMessage drops them, so
  // values put in here don't count as the user's changes.
  itsReady = false;
  itsBarInfo = info;
  itsChanges = 0;
  auto setLong = [this](PaneIDT id, SInt32 value) {
    if (CIntField* field = IntField(id)) field->SetLong(value, 0);
  };
  auto setValue = [this](PaneIDT id, SInt32 value) {
    if (Pane* pane = FindPaneByID(id)) pane->SetValue(value);
  };
  if (auto* data = FindPane<C3DEditField>(kData)) data->SetDescriptor(info.data);
  setLong(kAngle, SInt32(info.angle));
  setValue(kSymbology, info.symbology);
  // Width and gap are stored in quarters of the field's unit: 12 shows as 3. The division drops a
  // remainder, so 14 shows as 3 too, but the stored 14 survives unless the field is edited. Height
  // goes the other way: 18.5 shows as 74.
  setLong(kWidth, info.narrowWidth / 4);
  setLong(kHeight, SInt32(info.barHeight * 4));
  setLong(kGap, info.charGap / 4);
  setValue(kText, info.showText);
  setValue(kLeadingDigit, info.outerLeadingDigit);
  setValue(kCheckOutside, info.outerCheckDigit);
  setValue(kStartStop, info.showStartStop);
  setValue(kCheckDigit, info.checkChar);
  setValue(kBearer, info.bearerBars);
  setValue(kPrefix, info.isbnPrefix);
  // Comes after the controls are filled, because for ISBN it reads the prefix back from its
  // control.
  FindControlsStatus();
  ShowSample();
  if (auto* data = FindPane<C3DEditField>(kData)) {
    data->SelectAll();
    SetLatentSub(data);
  }
  itsReady = true;
}

void CBarInfo::FindControlsStatus() {
  const SInt16 symbology = itsBarInfo.symbology;
  // The table has rows for 1 to 15 only, so any other value must leave before the row is looked
  // up.
  if (symbology < kBarPostnet || symbology > kBarCodabar) {
    ApplyStatus(FindPaneByID(kGap), 's');
    ApplyStatus(FindPaneByID(kPrefix), 'h');
    return;
  }
  // Symbology 7, Code 39, takes row 6, "1s111100110h": its sixth character enables the text box,
  // the seventh disables the leading digit box and the last hides the prefix.
  const char* row = kStatusRows[symbology - 1];
  for (size_t i = 0; i < std::size(kStatusPanes); ++i)
    ApplyStatus(FindPaneByID(kStatusPanes[i]), row[i]);
  // The prefix shown is taken over and marked as changed even if the user never touches it, so a
  // barcode switched to ISBN gets the prefix the dialog shows.
  if (symbology == kBarISBN) {
    itsBarInfo.isbnPrefix = UInt8(ValueOf(kPrefix));
    itsChanges |= kChangePrefix;
  }
}

void CBarInfo::TextOptionChanged() {
  const bool on = itsBarInfo.showText != 0;
  const bool upc = itsBarInfo.symbology == kBarUPC_A || itsBarInfo.symbology == kBarUPC_E;
  const bool code39 = itsBarInfo.symbology == kBarCode39;
  // For other symbologies these three boxes don't depend on the text being on, so they keep the
  // state they have. Turning the text off disables all three whatever the symbology.
  if (on && !upc && !code39) return;
  SetEnabled(FindPaneByID(kLeadingDigit), on && upc);
  SetEnabled(FindPaneByID(kCheckOutside), on && upc);
  SetEnabled(FindPaneByID(kStartStop), on && code39);
}

void CBarInfo::EditChanged(PaneIDT field) {
  switch (field) {
    case kData: {
      if (auto* data = FindPane<C3DEditField>(kData)) data->GetDescriptor(itsBarInfo.data);
      itsChanges |= kChangeData;
      break;
    }
    case kWidth:
      // The inverse of SetData's division: 3 in the field stores 12, for bars and spaces alike.
      itsBarInfo.narrowWidth = itsBarInfo.spaceWidth = int16_t(ValueOf(kWidth) * 4);
      itsChanges |= kChangeWidth;
      break;
    case kHeight:
      itsBarInfo.barHeight = ValueOf(kHeight) * 0.25;
      itsChanges |= kChangeHeight;
      break;
    case kGap:
      itsBarInfo.charGap = int16_t(ValueOf(kGap) * 4);
      itsChanges |= kChangeGap;
      break;
    case kAngle: itsChanges |= kChangeAngle; break;  // taken on OK
    default: break;
  }
}

void CBarInfo::ListenToMessage(MessageT message, void* param) {
  if (!itsReady) return;
  // For the check boxes param points to the new value, and null counts as off. An edit message's
  // param is a pane ID instead, so this value is not used there.
  const UInt8 value = param ? UInt8(*static_cast<SInt32*>(param) != 0) : 0;
  switch (message) {
    // The symbology and prefix controls send their own pane ID as the message, and the new value
    // is read from the control.
    case kSymbology:
      itsBarInfo.symbology = int16_t(ValueOf(kSymbology));
      itsChanges |= kChangeSymbology;
      FindControlsStatus();
      break;
    case msg_EditChanged:
      if (param) EditChanged(*static_cast<PaneIDT*>(param));
      break;
    case kPrefix:
      itsBarInfo.isbnPrefix = UInt8(ValueOf(kPrefix));
      itsChanges |= kChangePrefix;
      break;
    case kTextMessage:
      itsBarInfo.showText = value;
      itsChanges |= kChangeText;
      TextOptionChanged();
      break;
    case kLeadingDigitMessage:
      itsBarInfo.outerLeadingDigit = value;
      itsChanges |= kChangeLeadingDigit;
      break;
    case kCheckOutsideMessage:
      itsBarInfo.outerCheckDigit = value;
      itsChanges |= kChangeCheckOutside;
      break;
    case kStartStopMessage:
      itsBarInfo.showStartStop = value;
      itsChanges |= kChangeStartStop;
      break;
    case kCheckDigitMessage:
      itsBarInfo.checkChar = value;
      itsChanges |= kChangeCheckDigit;
      break;
    case kBearerMessage:
      itsBarInfo.bearerBars = value;
      itsChanges |= kChangeBearer;
      break;
    // Messages not handled here go to the base class and return at once, so they neither mark a
    // rebuild nor redraw the sample.
    default: C3DDialogBox::ListenToMessage(message, param); return;
  }
  itsBarInfo.rebuild = 1;
  ShowSample();
}

void CBarInfo::ShowSample() {
  if (!itsSample) return;
  itsSample->SetBarInfo(itsBarInfo);
  itsSample->Refresh();
}

void CBarInfo::GetData(TBarInfo* info) {
  // The angle is brought into 0 to 359: 450 becomes 90, and -90, which stays -90 after the
  // remainder, becomes 270.
  if (itsChanges & kChangeAngle) {
    const SInt32 angle = ValueOf(kAngle) % 360;
    itsBarInfo.angle = angle < 0 ? angle + 360 : angle;
  }
  // The change bits are not cleared, so this can be called once for every target.
  PatchBarInfo(itsBarInfo, itsChanges, info);
}

MessageT DialogBarInfo(CTesseDoc* document) {
  if (!document) return msg_Cancel;
  FrameSettingsTarget target(document, kBarcodeTool, {kFrameBarCode, kFrameCounter, kFrameField});
  DocumentTool* tool = document->GetTool(kBarcodeTool);
  TBarInfo* templ = tool ? tool->GetBarTemplate() : nullptr;
  // The first selected frame supplies the values shown. If it isn't a CFBarCode the template is
  // used, and with neither there is nothing to edit.
  auto* frame = target.FromSelection() ? dynamic_cast<CFBarCode*>(target.Frames().front()) : nullptr;
  if (!frame && !templ) return msg_Cancel;
  DialogHandler handler(kBarInfoLayout, document);
  auto* dialog = dynamic_cast<CBarInfo*>(handler.GetDialog());
  if (!dialog) return msg_Cancel;
  dialog->SetData(frame ? frame->GetBarInfo() : *templ);
  if (handler.RunModal() != msg_OK) {
    target.Cancel();
    return msg_Cancel;
  }
  // The template changes only when it was the one shown; editing a selected barcode leaves it
  // alone.
  if (!frame) dialog->GetData(templ);
  target.Apply([dialog](CFUndef* each) {
    auto* barcode = dynamic_cast<CFBarCode*>(each);
    if (!barcode) return false;
    // Starts from this frame's own settings, so what the user left alone stays as it was in each
    // frame.
    TBarInfo info = barcode->GetBarInfo();
    dialog->GetData(&info);
    // A frame whose settings come out the same is not set again.
    if (BarInfoBytes(info) == BarInfoBytes(barcode->GetBarInfo())) return false;
    barcode->SetBarCodeInfo(&info);
    return true;
  });
  return msg_OK;
}
