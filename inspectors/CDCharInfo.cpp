/*
 * Edits the character settings of the text being edited or of the selected frames, with a sample
 * that follows the controls, and applies only what was changed. DialogCharInfoBegin gathers a
 * TCharInfo from the text or the arrow tool, SetDData shows it and keeps a copy as opened, and the
 * control messages add bits to `changes`. OK reads the controls again, adds bits for boxes that
 * differ from the opened state and sends the record, which DialogCharInfoEnd applies to text or
 * frames. Code that sets controls turns listening off around it, so its changes don't pass for the
 * user's.
 */
#include "inspectors/CDCharInfo.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "document/CCurrPage.h"
#include "document/CTesseDoc.h"
#include "foundation/CFontPopups.h"
#include "foundation/CPopButtons.h"
#include "foundation/InputMenus.h"
#include "foundation/NumericFields.h"
#include "frames/CFText.h"
#include "frames/FrameInfo.h"
#include "framework/Layout.h"
#include "framework/Window.h"
#include "inspectors/FramePrSamples.h"
#include "inspectors/TextDialogTargets.h"
#include "platform/MacRoman.h"
#include "platform/Menus.h"
#include "platform/Sound.h"
#include "text/AddStruct.h"
#include "text/CLTxtMng.h"
#include "tools/CFrameTool.h"
#include "tools/CTextTool.h"

namespace {

// The numbers matter as a range: ListenToMessage gives HandleBox everything from -5056 down to
// -5067 except OK, which lies between them.
enum : MessageT {
  kShadeStepped = -5052,
  kSizeStepped = -5053,
  kColorChosen = -5054,
  kFontChosen = -5055,
  kPlainClicked = -5056,
  kCharOK = -5057,
  kBoldClicked = -5058,  // to -5062: italic, underline, outline, shadow
  kOutlineClicked = -5061,
  kShadowClicked = -5062,
  kEmbossClicked = -5063,
  kEngraveClicked = -5064,
  kSmallCapsClicked = -5065,
  kSubscriptClicked = -5066,
  kSuperscriptClicked = -5067,
};

constexpr SInt16 kMinAmount = -500, kMaxAmount = 500;
constexpr SInt16 kMinBaseline = -36, kMaxBaseline = 36;
constexpr SInt16 kMinSize = 6, kMaxSize = 400;
constexpr SInt16 kEffectColorIndex = 13;  // the emboss and engrave copy, counted from 0
constexpr unsigned char kSampleText[] = "\016 Text Example ";

// The ten boxes Plain excludes.
constexpr PaneIDT kStyleBoxes[] = {
    CDCharInfo::kBoldBox,      CDCharInfo::kBoldBox + 1,     CDCharInfo::kBoldBox + 2,
    CDCharInfo::kOutlineBox,   CDCharInfo::kShadowBox,       CDCharInfo::kEmbossBox,
    CDCharInfo::kEngraveBox,   CDCharInfo::kSmallCapsBox,    CDCharInfo::kSubscriptBox,
    CDCharInfo::kSuperscriptBox};

// The two markers of a value that differs within the selection. Don't use it for the baseline or
// the kern amount, where -1 is an ordinary value; those are compared with their own marker.
bool IsMixed(SInt32 value) { return value == kCharMixed || value == -1; }

// An empty field is how a mixed value is shown, since a number would claim that the whole
// selection has it.
void ShowNumber(Pane* pane, SInt32 value, bool empty) {
  if (!pane) return;
  Str255 text = {0};
  if (!empty) StdToP(std::to_string(value), text);
  pane->SetDescriptor(text);
}

// A field's number when the user edited it; else `otherwise`.
SInt32 EditedNumber(Pane* pane, SInt32 otherwise) {
  // Reading a field the user never touched would turn a blank, mixed one into a number, so the
  // value passed in is kept.
  auto* field = dynamic_cast<CIntField*>(pane);
  return field && field->ChangedField() ? field->GetValue() : otherwise;
}

}  // namespace

// Packs the flags into a word, flag i as bit i: flags 0 and 2 give 1 + 4 = 5. With `boxesOnly` the
// flags beyond the five face boxes are left out.
SInt16 FaceWord(const TCharInfo& info, bool boxesOnly) {
  SInt16 face = 0;
  const size_t count = boxesOnly ? kFaceBoxes : kFaceFlags;
  for (size_t i = 0; i < count; ++i)
    if (info.face[i]) face = SInt16(face | (1 << i));
  return face;
}

CDCharInfo::CDCharInfo(LayoutStream& stream) : CDialogBox(stream) {}

Pane* CDCharInfo::CreateCDCharInfoStream(LayoutStream& stream) {
  UseSystemFontText();
  return new CDCharInfo(stream);
}

void CDCharInfo::FinishCreateSelf() {
  CDialogBox::FinishCreateSelf();
  itsFont = FindPane<CFontPopupMenu>(kFontPopup);
  if (itsFont && itsFont->GetMacMenuH())
    itsFont->SetMaxValue(CountMenuItems(itsFont->GetMacMenuH()));
  // Size and shade have no negative values; the amount and baseline fields keep their sign, as
  // their ranges go below 0.
  for (PaneIDT id : {kShadeField, kSizeField})
    if (auto* field = FindPane<CIntField>(id)) field->SetSign(false);
  LinkListenerToControls(this, this, kCharInfoLayout);
}

SInt32 CDCharInfo::BoxValue(PaneIDT id) {
  Pane* box = FindPaneByID(id);
  return box ? box->GetValue() : 0;
}

void CDCharInfo::SetBox(PaneIDT id, SInt32 value) {
  if (Pane* box = FindPaneByID(id)) box->SetValue(value);
}

void CDCharInfo::SetDData(const TCharInfo& info) {
  StopListening();
  itsInfo = info;
  // Cleared before the copy is taken, so both records start without changes and itsOpened can
  // serve as the base for later comparisons.
  itsInfo.changes = 0;
  itsOpened = itsInfo;
  if (itsFont) itsFont->SetInitialValue(short(info.font));
  // One field serves both kerning and tracking, and the record's `tracking` flag decides which of
  // them it is called.
  if (Pane* caption = FindPaneByID(kAmountCaption)) {
    Str255 text;
    StdToP(info.tracking ? "Track Amount:" : "Kern Amount:", text);
    caption->SetDescriptor(text);
  }
  ShowNumber(FindPaneByID(kAmountField), info.amount, info.amount == kCharMixed);
  ShowNumber(FindPaneByID(kBaselineField), info.baseline, info.baseline == kBaselineMixed);
  ShowNumber(FindPaneByID(kSizeField), info.size, IsMixed(info.size));
  ShowNumber(FindPaneByID(kShadeField), info.shade, IsMixed(info.shade));
  if (auto* popup = FindPane<CVPanePopup>(kColorPopup)) popup->SetPaneValue(info.color);
  SetBox(kPlainBox, info.plain);
  for (size_t i = 0; i < kFaceBoxes; ++i) SetBox(PaneIDT(kBoldBox + i), info.face[i]);
  SetBox(kEmbossBox, info.emboss);
  SetBox(kEngraveBox, info.engrave);
  SetBox(kSmallCapsBox, info.smallCaps);
  SetBox(kSubscriptBox, info.subscript);
  SetBox(kSuperscriptBox, info.superscript);
  // These settings belong to text alone; ApplyFrameMode doesn't set them, so their boxes can't be
  // used for frames.
  if (!info.textMode) {
    for (PaneIDT id : {kSmallCapsBox, kSubscriptBox, kSuperscriptBox, kEmbossBox, kEngraveBox})
      if (Pane* box = FindPaneByID(id)) box->Disable();
  }
  StartListening();
  Refresh();
}

// Gives the size in range even while the user is typing: a field that reads 2 counts as 6.
SInt16 CDCharInfo::ReadSize() {
  Pane* field = FindPaneByID(kSizeField);
  if (!field) return itsInfo.size;
  return SInt16(std::clamp<SInt32>(field->GetValue(), kMinSize, kMaxSize));
}

SInt16 CDCharInfo::ReadShade() {
  Pane* field = FindPaneByID(kShadeField);
  if (!field) return itsInfo.shade;
  return SInt16(std::clamp<SInt32>(field->GetValue(), 0, 100));
}

// Moves a field by one and stops at the ends of its range, so size 400 stepped up stays 400. A
// direction of 0 counts as up. Listening is off during the change, so the caller must set the
// change bit itself.
void CDCharInfo::StepField(PaneIDT id, SInt32 direction) {
  auto* field = FindPane<CIntField>(id);
  if (!field) return;
  const bool size = id == kSizeField;
  const SInt32 stepped = std::clamp<SInt32>(field->GetValue() + (direction < 0 ? -1 : 1),
                                            size ? kMinSize : 0, size ? kMaxSize : 100);
  StopListening();
  field->SetLong(stepped, kDescriptorRefresh);
  StartListening();
}

void CDCharInfo::UnCheckOther() {
  StopListening();
  for (PaneIDT id : kStyleBoxes) SetBox(id, 0);
  StartListening();
}

// True when all ten style boxes are off, which is the condition for Plain.
bool CDCharInfo::IsUnCheckOther() {
  return std::none_of(std::begin(kStyleBoxes), std::end(kStyleBoxes),
                      [this](PaneIDT id) { return BoxValue(id) != 0; });
}

// Plain is derived from the other boxes: turning off the last of them turns it on, and turning on
// one of them turns it off.
void CDCharInfo::UpdatePlainState() {
  StopListening();
  SetBox(kPlainBox, IsUnCheckOther() ? 1 : 0);
  StartListening();
}

// Applies the rules about which boxes exclude each other after a click and records the matching
// change bit. Boxes switched off here as a side effect may get no bit; SetInternalStructure finds
// those later by comparing with the opened state.
void CDCharInfo::HandleBox(MessageT message) {
  StopListening();
  switch (message) {
    case kPlainClicked:
      itsInfo.changes |= FACECH;
      // Plain is set, not toggled, so clicking it while it is on leaves it on.
      SetBox(kPlainBox, 1);
      // UnCheckOther turns listening off and on by itself, so this pair is closed first.
      StartListening();
      UnCheckOther();
      return;
    case kOutlineClicked:
    case kShadowClicked:
      itsInfo.changes |= FACECH;
      SetBox(kEmbossBox, 0);
      SetBox(kEngraveBox, 0);
      break;
    case kEmbossClicked:
    case kEngraveClicked: {
      const bool emboss = message == kEmbossClicked;
      // The effect also chooses colour 1 for the text below, so the colour counts as changed along
      // with it.
      itsInfo.changes |= (emboss ? EMBOSS : ENGRAVE) | COLORCH;
      for (PaneIDT id : {emboss ? PaneIDT(kEngraveBox) : PaneIDT(kEmbossBox), PaneIDT(kOutlineBox),
                         PaneIDT(kShadowBox)})
        SetBox(id, 0);
      if (auto* popup = FindPane<CVPanePopup>(kColorPopup)) popup->SetPaneValue(1);
      itsInfo.color = 1;
      break;
    }
    case kSmallCapsClicked:
      itsInfo.changes |= SCAPSCH;
      SetBox(kPlainBox, 0);
      break;
    case kSubscriptClicked:
    case kSuperscriptClicked:
      itsInfo.changes |= SCRIPTCH;
      // Subscript and superscript exclude each other and share one change bit.
      SetBox(message == kSubscriptClicked ? kSuperscriptBox : kSubscriptBox, 0);
      break;
    default: itsInfo.changes |= FACECH; break;  // bold, italic, underline
  }
  StartListening();
  UpdatePlainState();
}

void CDCharInfo::ListenToMessage(MessageT message, void* param) {
  if (!IsListening()) return;
  const SInt32 number = param ? *static_cast<SInt32*>(param) : 0;
  switch (message) {
    case msg_EditChanged:
      switch (param ? *static_cast<PaneIDT*>(param) : 0) {
        case kShadeField: itsInfo.changes |= SHADECH; break;
        case kSizeField:
          itsInfo.changes |= SIZECH;
          // DrawSmpleString looks at itsInfo.size to see whether the size is still mixed, so a
          // typed size must be stored at once or the sample would stay at 12.
          itsInfo.size = ReadSize();
          break;
        // The same field sets a different bit depending on whether the dialog opened for a range
        // of text or not.
        case kAmountField: itsInfo.changes |= itsInfo.tracking ? TRACKCH : KERNCH; break;
        case kBaselineField: itsInfo.changes |= BASELINECH; break;
        default: return;
      }
      break;
    case kShadeStepped:
      StepField(kShadeField, number);
      itsInfo.changes |= SHADECH;
      // Stored here because SetInternalStructure takes a field's number only if the field reports
      // an edit, and otherwise falls back on this value.
      itsInfo.shade = ReadShade();
      break;
    case kSizeStepped:
      StepField(kSizeField, number);
      itsInfo.changes |= SIZECH;
      itsInfo.size = ReadSize();
      break;
    case kColorChosen:
      itsInfo.changes |= COLORCH;
      if (auto* popup = FindPane<CVPanePopup>(kColorPopup)) itsInfo.color = popup->GetPaneValue();
      break;
    case kFontChosen:
      itsInfo.changes |= FONTCH;
      if (itsFont) itsInfo.font = itsFont->GetFontValue();
      break;
    // Leaves without the Refresh below, as a successful Confirm has closed the window.
    case kCharOK: Confirm(); return;
    default:
      if (message <= kPlainClicked && message >= kSuperscriptClicked && message != kCharOK) {
        HandleBox(message);
        break;
      }
      CDialogBox::ListenToMessage(message, param);
      return;
  }
  Refresh();
}

// Brings the record up to date with the controls before it is sent. Numbers the user didn't edit
// keep the record's value, and the flags are compared with the opened state to catch boxes that
// other boxes switched off.
void CDCharInfo::SetInternalStructure() {
  itsInfo.amount = SInt16(EditedNumber(FindPaneByID(kAmountField), itsInfo.amount));
  itsInfo.baseline = SInt16(EditedNumber(FindPaneByID(kBaselineField), itsInfo.baseline));
  itsInfo.size = SInt16(EditedNumber(FindPaneByID(kSizeField), itsInfo.size));
  itsInfo.shade = SInt16(EditedNumber(FindPaneByID(kShadeField), itsInfo.shade));
  if (auto* popup = FindPane<CVPanePopup>(kColorPopup)) itsInfo.color = popup->GetPaneValue();
  itsInfo.plain = UInt8(BoxValue(kPlainBox));
  for (size_t i = 0; i < kFaceBoxes; ++i) itsInfo.face[i] = UInt8(BoxValue(PaneIDT(kBoldBox + i)));
  const std::pair<UInt8 TCharInfo::*, PaneIDT> flags[] = {
      {&TCharInfo::smallCaps, kSmallCapsBox}, {&TCharInfo::subscript, kSubscriptBox},
      {&TCharInfo::superscript, kSuperscriptBox}, {&TCharInfo::emboss, kEmbossBox},
      {&TCharInfo::engrave, kEngraveBox}};
  // Runs parallel to `flags`, so entry i here is the change bit of flag i; both must be kept in
  // the same order.
  const UInt16 bits[] = {SCAPSCH, SCRIPTCH, SCRIPTCH, EMBOSS, ENGRAVE};
  for (size_t i = 0; i < std::size(flags); ++i) {
    itsInfo.*flags[i].first = UInt8(BoxValue(flags[i].second));
    if (itsInfo.*flags[i].first != itsOpened.*flags[i].first) itsInfo.changes |= bits[i];
  }
  if (itsFont && (itsInfo.changes & FONTCH)) itsInfo.font = itsFont->GetFontValue();
  // When Plain is newly on, each script, small capitals or effect flag that was on at opening is
  // cleared and marked as changed, so that it is removed from the text too.
  if (!itsOpened.plain && itsInfo.plain) {
    itsInfo.changes |= FACECH;
    for (size_t i = 0; i < std::size(flags); ++i) {
      if (!(itsOpened.*flags[i].first)) continue;
      itsInfo.*flags[i].first = 0;
      itsInfo.changes |= bits[i];
    }
  }
  itsInfo.amount = std::clamp(itsInfo.amount, kMinAmount, kMaxAmount);
  itsInfo.baseline = std::clamp(itsInfo.baseline, kMinBaseline, kMaxBaseline);
  // A mixed size or shade skips the clamp, which would turn its marker into an ordinary number.
  if (!IsMixed(itsInfo.size)) itsInfo.size = std::clamp(itsInfo.size, kMinSize, kMaxSize);
  if (!IsMixed(itsInfo.shade)) itsInfo.shade = std::clamp<SInt16>(itsInfo.shade, 0, 100);
}

void CDCharInfo::Confirm() {
  SetInternalStructure();
  // This points into the dialog, so whoever receives the record may follow it only while the
  // dialog exists.
  itsInfo.opened = &itsOpened;
  if (itsInfo.textMode) {
    if (CTextTool* tool = TextToolEditing(itsInfo.document, itsInfo.frameNumber)) tool->FocusDraw(1);
  }
  // On success the window is gone.
  TCharInfo sent = itsInfo;
  // The record sent is a local copy for that reason, and no member may be used after this call.
  SendTextDialogRecord(*this, kCharInfoLayout, &sent);
}

// --- The swatch and the sample ---

void CDCharInfo::Draw(RgnHandle region) {
  CDialogBox::Draw(region);
  if (!IsVisible() || !FocusDraw()) return;
  DrawColor();
  DrawSample();
}

// Takes the shade from its field and not from the record, so the swatch follows a number as it is
// typed.
void CDCharInfo::DrawColor() {
  Rect swatch;
  Pane* pane = FindPaneByID(kColorSwatch);
  if (!pane || !pane->CalcPortFrameRect(swatch)) return;
  DrawColorSwatch(itsInfo.document, itsInfo.color, ReadShade(), swatch);
}

void CDCharInfo::DrawSample() {
  Rect area;
  Pane* pane = FindPaneByID(kSamplePane);
  if (!pane || !pane->CalcPortFrameRect(area)) return;
  InsetRect(&area, 3, 3);
  RgnHandle saved = NewRgn();
  GetClip(saved);
  PenState pen;
  GetPenState(&pen);
  RGBColor fore;
  GetForeColor(&fore);
  GrafPtr port;
  GetPort(&port);
  // The sample changes the port's font, size and face, so they are kept here and put back below,
  // together with the pen, colour and clip, for whatever is drawn next in the port.
  const short font = GetPortTextFont(port), size = GetPortTextSize(port);
  const Style face = GetPortTextFace(port);
  BackColor(whiteColor);
  EraseRect(&area);
  ClipRect(&area);
  PenNormal();
  DrawSmpleString(area);
  TextFont(font);
  TextSize(size);
  TextFace(face);
  RGBForeColor(&fore);
  SetPenState(&pen);
  SetClip(saved);
  DisposeRgn(saved);
}

void CDCharInfo::DrawSmpleString(Rect area) {
  const TTextPrefs prefs = itsInfo.document ? itsInfo.document->GetTextPrefs() : TTextPrefs{};
  // A mixed size has no single value to show, so the sample uses 12.
  const SInt16 shown = IsMixed(itsInfo.size) ? 12 : ReadSize();
  const bool smallCaps = BoxValue(kSmallCapsBox) != 0;
  Str255 text;
  std::memcpy(text, kSampleText, sizeof(kSampleText));
  if (smallCaps)
    for (int i = 1; i <= text[0]; ++i) text[i] = UInt8(std::toupper(text[i]));
  // Small capitals are shown as capitals at a percentage of the size: with 75 in the preferences,
  // size 12 is drawn at 9.
  const SInt16 size = smallCaps ? SInt16(shown * prefs.smallCaps / 100) : shown;
  TextFont(itsFont ? itsFont->GetFontValue() : short(itsInfo.font));
  TextSize(size);
  SInt16 face = 0;
  for (size_t i = 0; i < kFaceBoxes; ++i)
    if (BoxValue(PaneIDT(kBoldBox + i))) face = SInt16(face | (1 << i));
  TextFace(Style(face));
  // Tracking shows in the sample only after the user changes it; a kerning amount doesn't affect
  // it.
  const bool tracked = (itsInfo.changes & TRACKCH) != 0;
  const SInt16 tracking = tracked ? SInt16(std::clamp<SInt32>(
                                        EditedNumber(FindPaneByID(kAmountField), itsInfo.amount),
                                        kMinAmount, kMaxAmount))
                                  : 0;
  // The tracking is added once for each of the 14 characters, so 2 widens the text by 28 pixels,
  // and the text is centred by that full width.
  const SInt16 width = SInt16(StringWidth(text) + tracking * text[0]);
  const SInt16 center = SInt16((area.left + area.right) / 2);
  const SInt16 baseline = SInt16(area.top + (area.bottom - area.top) / 2 + 4);
  const SInt16 start = SInt16(center - width / 2);
  ForeColor(blackColor);
  // Rules on both sides of the text mark its normal baseline, against which a raised or lowered
  // sample can be judged.
  MoveTo(SInt16(area.left + 3), SInt16(baseline + 1));
  LineTo(SInt16(start - 2), SInt16(baseline + 1));
  MoveTo(SInt16(start + width + 2), SInt16(baseline + 1));
  LineTo(SInt16(area.right - 3), SInt16(baseline + 1));
  // Vertical coordinates grow downward, so superscript subtracts: size 12 at 33 percent moves up
  // 12 * 33 / 100 = 3 pixels. Only the text moves; the rules are already drawn.
  SInt16 y = baseline;
  if (BoxValue(kSuperscriptBox)) y = SInt16(y - shown * prefs.superscript / 100);
  if (BoxValue(kSubscriptBox)) y = SInt16(y + shown * prefs.subscript / 100);
  const bool emboss = BoxValue(kEmbossBox) != 0, engrave = BoxValue(kEngraveBox) != 0;
  const SInt16 shade = ReadShade();
  // The copy of emboss and engrave, then the text, each shifted as its effect asks.
  const auto drawAt = [&](SInt16 x, const unsigned char* chars, short count) {
    // The copy must be drawn first, so that the text covers it. For emboss the copy sits at the
    // point and the text 2 left and 1 up; for engrave the two places are swapped.
    if (emboss || engrave) {
      UseFrameColor(itsInfo.document, SInt16(kEffectColorIndex + 1), 100);
      MoveTo(emboss ? x : SInt16(x - 2), emboss ? y : SInt16(y - 1));
      DrawText(chars, 0, count);
    }
    UseFrameColor(itsInfo.document, itsInfo.color, shade);
    MoveTo(emboss ? SInt16(x - 2) : x, emboss ? SInt16(y - 1) : y);
    DrawText(chars, 0, count);
  };
  if (!tracked) {
    drawAt(start, text + 1, text[0]);
    return;
  }
  // Tracked text is drawn one character at a time, each advancing by its own width plus the
  // tracking.
  SInt16 x = start;
  for (int i = 1; i <= text[0]; ++i) {
    drawAt(x, text + i, 1);
    x = SInt16(x + CharWidth(text[i]) + tracking);
  }
}

// --- Begin and End ---

namespace {

// The face flags of a face word; Plain when it is 0 and no script, small capitals or effect is set.
void SplitFace(TCharInfo& info, SInt16 face) {
  // A mixed face says nothing about any single flag, so the flags and Plain stay as they were.
  if (IsMixed(face)) return;
  for (size_t i = 0; i < kFaceFlags; ++i) info.face[i] = (face >> i) & 1;
  info.plain = face == 0 && !info.subscript && !info.superscript && !info.smallCaps &&
               !info.emboss && !info.engrave;
}

TCharInfo GatherTextMode(CTesseDoc* document, CTextTool& tool) {
  TCharInfo info;
  const TChars& chars = tool.GetTextAttributes().chars;
  info.textMode = 1;
  info.frameNumber = EditedFrameNumber(document);
  // The sign of superSub holds the script, positive for subscript and negative for superscript; a
  // mixed value sets neither box.
  info.subscript = chars.superSub > 0 && chars.superSub != kBaselineMixed;
  info.superscript = chars.superSub < 0 && chars.superSub != kBaselineMixed;
  info.smallCaps = chars.smallCaps > 0;
  info.font = chars.font;
  info.size = chars.size;
  info.color = chars.color;
  info.shade = chars.shade;
  // With a range of text selected the amount is its tracking, otherwise it is kerning.
  info.tracking = HasTextRange(document, info.frameNumber) ? 1 : 0;
  info.amount = info.tracking ? chars.tracking : chars.kerning;
  // A mixed baseline is shown as 0; the text keeps its own baselines unless the user edits the
  // field, as only then is BASELINECH set.
  info.baseline = chars.baseline == kBaselineMixed ? 0 : chars.baseline;
  info.emboss = chars.effect1 > 0;
  info.engrave = chars.effect2 > 0;
  // Called last, because Plain depends on the script, small capitals and effect flags set above.
  SplitFace(info, chars.face);
  return info;
}

TCharInfo GatherFrameMode(CTesseDoc* document) {
  TCharInfo info;
  auto* arrow = dynamic_cast<CFrameTool*>(document->GetTool(kArrowTool));
  if (!arrow) return info;
  FrameInfo frame;
  FBITS bits;
  arrow->GetFrameInfo(frame, bits);
  info.color = frame.textColor;
  info.shade = frame.textShade;
  info.font = frame.font;
  info.size = frame.size;
  SplitFace(info, frame.face);
  return info;
}

// Writes the changed settings into the text tool's attributes and then has the tool apply them,
// with a mask naming which fields count and a word naming which face bits changed.
void ApplyTextMode(const TCharInfo& info, CTesseDoc* document, CTextTool& tool) {
  TChars& chars = tool.EditTextAttributes().chars;
  UInt16 mask = info.changes;
  if (mask & SCRIPTCH) chars.superSub = info.subscript ? 1 : info.superscript ? -1 : 0;
  if (mask & SCAPSCH) chars.smallCaps = info.smallCaps;
  if (mask & FONTCH) chars.font = SInt16(info.font);
  if (mask & SIZECH) chars.size = info.size;
  if (mask & COLORCH) chars.color = info.color;
  if (mask & SHADECH) chars.shade = info.shade;
  if (mask & BASELINECH) chars.baseline = info.baseline;
  if (mask & EMBOSS) chars.effect1 = info.emboss;
  if (mask & ENGRAVE) chars.effect2 = info.engrave;
  if (mask & (TRACKCH | KERNCH)) {
    // The selection decides, as the story does.
    const bool range = HasTextRange(document, info.frameNumber);
    (range ? chars.tracking : chars.kerning) = info.amount;
    // The mask must name the field that was just written, so the bit set when the dialog was used
    // is replaced by the one that fits the selection now.
    mask = UInt16((mask & ~(TRACKCH | KERNCH)) | (range ? TRACKCH : KERNCH));
  }
  const SInt16 face = FaceWord(info, true);
  const SInt16 opened = info.opened ? FaceWord(*info.opened, true) : face;
  // Exclusive or leaves the boxes that differ: opened with 1 (bold) and now 3 (bold and italic)
  // gives 2, italic alone. Without an opened record nothing counts as changed.
  const SInt16 changedFace = SInt16((face ^ opened) & 0x1F);
  // The story takes a face of 0 for Plain, which also drops scripts, small capitals and
  // effects: without Plain only the changed boxes go, each set or removed.
  const bool faceOnly = (mask & FACECH) && !info.plain;
  // A box clicked on and off again ends where it began, so the face is left out.
  if (faceOnly && changedFace == 0) mask = UInt16(mask & ~FACECH);
  // When the last box went off but Plain isn't on, 0 would be taken for Plain, so kFaceClearBits
  // is passed in its place.
  if (mask & FACECH) chars.face = faceOnly && face == 0 ? SInt16(kFaceClearBits) : face;
  tool.SetCharInfo(SInt16(mask), changedFace);
  // Puts the real face back after the call, since the attributes may hold kFaceClearBits until
  // then.
  if (mask & FACECH) chars.face = face;
}

// Sets the changed font, size, colour, shade and face on each selected frame, then refreshes the
// tool's status and records one undo for the whole selection.
void ApplyFrameMode(const TCharInfo& info, CTesseDoc* document, CFrameTool& arrow) {
  const SInt16 boxes = FaceWord(info, true);
  const SInt16 changedFace =
      SInt16((boxes ^ (info.opened ? FaceWord(*info.opened, true) : boxes)) & 0x1F);
  arrow.DrawSelected(0);
  for (SInt16 i = 0; i < arrow.GetSelectedCount(); ++i) {
    CFUndef* frame = arrow.GetSelectedFrame(i);
    if (!frame) continue;
    frame->Invalid(1, 0);
    if (info.changes & FONTCH) frame->SetFont(SInt16(info.font));
    if (info.changes & SIZECH) frame->SetSize(info.size);
    if (info.changes & COLORCH) frame->SetColor(info.color, 3);
    if (info.changes & SHADECH) frame->SetShade(info.shade, 3);
    if (info.changes & FACECH) {
      // Only the boxes the user changed: condense and extend, which have none, stay.
      FrameInfo now;
      frame->GetFrameInfo(now);
      const SInt16 kept = IsMixed(now.face) ? 0 : now.face;
      // With 33 in the frame and bold (1) switched off, 33 & ~1 leaves 32, so the bit without a
      // box survives. Plain clears the whole word.
      frame->SetFontStyle(info.plain ? SInt16(0) : SInt16((kept & ~changedFace) | (boxes & changedFace)), 0);
    }
  }
  arrow.ChangeStatusTool1();
  arrow.ChangeStatusTool2();
  arrow.MakeUndo(kUndoChange);
  if (CCurrPage* page = document->GetCurrPage()) page->UpdateInvalidFrame(0, 0, 0);
  arrow.DrawSelected(0);
}

}  // namespace

MessageT DialogCharInfoBegin(CTesseDoc* document) {
  if (!document) return msg_Cancel;
  CTextTool* tool = TextToolOf(document);
  // The current tool decides the mode: the text tool gives text mode, any other tool the arrow
  // tool's frames.
  TCharInfo info = document->GetCurrentToolNumber() == kTextTool && tool
                       ? GatherTextMode(document, *tool)
                       : GatherFrameMode(document);
  info.document = document;
  return DialogCharInfoRun(&info, document);
}

MessageT DialogCharInfoRun(TCharInfo* info, Commander* super) {
  // Loaded before the window is built, because FinishCreateSelf takes the popup's limit from the
  // number of items in its menu.
  LoadFontMenu(kFontMenuID, true);
  auto* dialog = dynamic_cast<CDCharInfo*>(Window::CreateWindow(kCharInfoLayout, super));
  if (!dialog) return msg_Cancel;
  dialog->SetDData(*info);
  ShowTextDialog(*dialog, CDCharInfo::kSizeField);
  // Says only that the dialog was opened; the settings are applied later by DialogCharInfoEnd.
  return msg_OK;
}

bool DialogCharInfoEnd(CTesseDoc* document, void* record) {
  const auto& info = *static_cast<const TCharInfo*>(record);
  if (info.textMode) {
    // The text tool must still be editing the frame the settings were gathered from; otherwise it
    // beeps, changes nothing and returns false.
    CTextTool* tool = TextToolEditing(document, info.frameNumber);
    if (!tool) {
      SysBeep(1);
      return false;
    }
    if (info.changes) ApplyTextMode(info, document, *tool);
    return true;
  }
  auto* arrow = dynamic_cast<CFrameTool*>(document->GetTool(kArrowTool));
  // Frame mode likewise needs the arrow tool current with something selected at the time of OK.
  if (document->GetCurrentToolNumber() != kArrowTool || !arrow || arrow->GetSelectedCount() == 0) {
    SysBeep(1);
    return false;
  }
  // Kerning, tracking, baseline, scripts and effects are the text's own.
  if (info.changes & (FONTCH | SIZECH | COLORCH | SHADECH | FACECH))
    ApplyFrameMode(info, document, *arrow);
  return true;
}
