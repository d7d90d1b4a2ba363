/*
 * Edits a private copy of the document's preferences. SetDData fills the controls from a record,
 * ListenToMessage keeps dependent controls in step, and SetInternalStructure reads the controls
 * back into record_. From there GetData compares the record with the document's old one, stores it
 * and redoes only the layout and drawing that the differences call for, while WriteDefaults saves
 * it to the preferences file and leaves the document alone. The ruler colour is the exception to
 * this path: it goes into record_ as soon as it is chosen.
 */
#include "inspectors/CDPrefView.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "document/CCurrPage.h"
#include "document/CFrames.h"
#include "document/CTesseDoc.h"
#include "document/PrefsFile.h"
#include "document/TDocState.h"
#include "foundation/Alerts.h"
#include "foundation/NumericFields.h"
#include "framework/Layout.h"
#include "platform/BigEndian.h"
#include "platform/Icons.h"
#include "platform/MacRoman.h"
#include "platform/Memory.h"
#include "platform/NativeDialogs.h"
#include "text/Hyphenation.h"

namespace {

constexpr ResIDT kGeneralLayout = 6201;
constexpr MessageT kAutosaveMessage = -5063;
constexpr MessageT kQuotesMessage = -5064;
constexpr MessageT kJustifyMessage = -5067;
constexpr MessageT kRaggedMessage = -5068;
constexpr MessageT kBreakMessage = -5069;
constexpr MessageT kHyphenateMessage = -5070;
constexpr MessageT kRulerColorMessage = -5076;
constexpr MessageT kDefaultsMessage = -5078;
constexpr ResType kPageStateType = FourCC("PGST");
constexpr SInt16 kErrorAlert = 2062;
constexpr SInt16 kFileErrorList = 2061;
constexpr size_t kColorIconEntry = 1;

bool SameColor(const RGBColor& a, const RGBColor& b) {
  return a.red == b.red && a.green == b.green && a.blue == b.blue;
}

// Runs the given writer into a byte vector first, since the size is known only afterwards, then
// copies the bytes to a new handle. The result is null when no handle could be made; otherwise the
// caller must dispose of it.
template <class Write>
Handle RecordHandle(Write write) {
  std::vector<uint8_t> bytes;
  be::Writer w(bytes);
  write(w);
  Handle h = NewHandle(Size(bytes.size()));
  if (h) std::memcpy(*h, bytes.data(), bytes.size());
  return h;
}

}  // namespace

void ReportPrefsWriteError(OSErr err) {
  Str255 name;
  // In MacRoman the bytes D2 and D3 are the opening and closing curly double quotes, put around
  // the file name in the alert.
  std::string quoted("\xD2");
  quoted.append(kPrefsFileName).append("\xD3");
  StdToP(quoted, name);
  DoAlrtMessage1(kErrorAlert, kFileErrorList, GetSTRIndexIO(err), name, nullptr, nullptr);
}

CDPrefView::CDPrefView(LayoutStream& stream) : View(stream) {}

void CDPrefView::FinishCreateSelf() {
  View::FinishCreateSelf();
  LinkListenerToControls(this, this, kGeneralLayout);
  // A percentage of 0 sizes no letter; a step of 0 never scrolls; a tab interval under one
  // point never ends the walk over the default stops.
  const std::pair<PaneIDT, SInt32> kMinimums[] = {
      {kSmallCaps, 1}, {kSuperscript, 1}, {kSubscript, 1}, {kScrollStep, 1}, {kTabInterval, 1}};
  for (auto [id, minimum] : kMinimums) {
    if (auto* field = FindPane<CIntField>(id)) {
      field->SetSign(false);
      // Percentages end at 100; the scroll step and tab interval end at the largest SInt16, the
      // type NumberOf returns.
      field->SetMinMax(minimum, id == kSmallCaps || id == kSuperscript || id == kSubscript ? 100 : 32767);
    }
  }
}

// Integer fields take the number as text. Other panes with the id, such as the unit pop-ups, take
// it as their control value.
void CDPrefView::SetNumber(PaneIDT id, SInt32 value) {
  if (auto* field = FindPane<CIntField>(id))
    field->SetLong(value, 1);
  else if (Pane* pane = FindPaneByID(id))
    pane->SetValue(value);
}

SInt16 CDPrefView::NumberOf(PaneIDT id) {
  auto* field = FindPane<CIntField>(id);
  if (!field) return 0;
  SInt32 value = field->GetValue();
  field->TestMinMax(value);
  // Clamped before narrowing, so a 40000 that got this far gives 32767 and does not wrap to a
  // negative number. A pane that is missing or is no integer field has already returned 0.
  return SInt16(std::clamp<SInt32>(value, -32768, 32767));
}

bool CDPrefView::IsOn(PaneIDT id) {
  Pane* pane = FindPaneByID(id);
  return pane && pane->GetValue() != 0;
}

void CDPrefView::SetOn(PaneIDT id, bool on) {
  if (Pane* pane = FindPaneByID(id)) pane->SetValue(on ? 1 : 0);
}

void CDPrefView::SetDData(const TPref& record) {
  record_ = record;
  // Setting the boxes and buttons below would otherwise bring their messages back to
  // ListenToMessage while the panel is only half filled.
  StopListening();
  SetNumber(kScrollStep, record_.scrollStep);
  // One record value drives two buttons: nonzero turns on the justify button, zero the ragged one.
  SetOn(kJustifyLast, record_.justifyLastLine != 0);
  SetOn(kRaggedLast, record_.justifyLastLine == 0);
  SetOn(kBreakWords, record_.lineBreaking != 0);
  SetOn(kHyphenate, record_.hyphenation != 0);
  SetOn(kEmbedPictures, record_.embedPictures != 0);
  SetNumber(kHorizontalUnit, record_.rulerUnit);
  SetNumber(kVerticalUnit, record_.rulerSecond);
  SetNumber(kSmallCaps, record_.smallCapsPercent);
  SetNumber(kSuperscript, record_.superscriptPercent);
  SetNumber(kSubscript, record_.subscriptPercent);
  SetNumber(kAutosaveMinutes, record_.autosaveMinutes);
  SetNumber(kTabInterval, record_.tabWidth);
  SetNumber(kAreaHeight, record_.pasteboardHeightPercent);
  SetNumber(kAreaWidth, record_.pasteboardWidthPercent);
  SetOn(kGuidesBehind, record_.guidesBehind != 0);
  SetOn(kZoomPerPage, record_.zoomPerPage != 0);
  // The record has no separate autosave switch. Zero minutes means off, so the box is derived from
  // the number, and the quotes box below from smartQuotes in the same way.
  SetOn(kAutosaveBox, record_.autosaveMinutes != 0);
  EnableDisableCapt(record_.autosaveMinutes != 0);
  SetOn(kQuotesBox, record_.smartQuotes != 0);
  SetNumber(kQuotesValue, record_.smartQuotes);
  if (Pane* value = FindPaneByID(kQuotesValue)) record_.smartQuotes ? value->Enable() : value->Disable();
  SetRulerColor(record_.guideColor);
  StartListening();
}

void CDPrefView::SetInternalStructure() {
  record_.scrollStep = NumberOf(kScrollStep);
  // An unticked box stores 0 whatever its field still shows: 10 minutes with the box off is saved
  // as 0.
  record_.autosaveMinutes = IsOn(kAutosaveBox) ? NumberOf(kAutosaveMinutes) : SInt16(0);
  record_.smallCapsPercent = NumberOf(kSmallCaps);
  record_.superscriptPercent = NumberOf(kSuperscript);
  record_.subscriptPercent = NumberOf(kSubscript);
  if (Pane* p = FindPaneByID(kHorizontalUnit)) record_.rulerUnit = SInt16(p->GetValue());
  if (Pane* p = FindPaneByID(kVerticalUnit)) record_.rulerSecond = SInt16(p->GetValue());
  // The ragged button is not read, because it is the opposite of this one.
  record_.justifyLastLine = IsOn(kJustifyLast) ? 1 : 0;
  record_.lineBreaking = IsOn(kBreakWords) ? 1 : 0;
  record_.hyphenation = IsOn(kHyphenate) ? 1 : 0;
  record_.embedPictures = IsOn(kEmbedPictures) ? 1 : 0;
  record_.smartQuotes = IsOn(kQuotesBox) ? NumberOf(kQuotesValue) : SInt16(0);
  record_.guidesBehind = IsOn(kGuidesBehind) ? 1 : 0;
  record_.pasteboardWidthPercent = NumberOf(kAreaWidth);
  record_.pasteboardHeightPercent = NumberOf(kAreaHeight);
  record_.tabWidth = NumberOf(kTabInterval);
  record_.zoomPerPage = IsOn(kZoomPerPage) ? 1 : 0;
}

void CDPrefView::EnableDisableCapt(bool on) {
  for (PaneIDT id : {kAutosaveMinutes, kAutosaveCaption, kMinutesCaption})
    if (Pane* pane = FindPaneByID(id)) on ? pane->Enable() : pane->Disable();
}

void CDPrefView::SetRulerColor(const RGBColor& color) {
  // The swatch's icon kept in memory is recoloured; the application's resources stay.
  if (CIconHandle icon = GetCIcon(kRulerColorIcon);
      icon && *icon && (*icon)->palette.size() > kColorIconEntry)
    (*icon)->palette[kColorIconEntry] = color;
  if (Pane* swatch = FindPaneByID(kRulerColor)) swatch->Refresh();
}

void CDPrefView::ChooseRulerColor() {
  const std::optional<RGBColor> chosen =
      CurrentNativeDialogs().ChooseColor("Select a new ruler color.", record_.guideColor);
  // A cancelled picker returns no colour, and both the record and the swatch stay as they were.
  if (!chosen) return;
  record_.guideColor = *chosen;
  SetRulerColor(record_.guideColor);
}

void CDPrefView::WriteDefaults() {
  // The controls are read first, so the saved defaults are what the panel shows now, even if OK
  // was never clicked.
  SetInternalStructure();
  Str255 name;
  OSErr err = noErr;
  if (Handle pref = RecordHandle([&](be::Writer& w) { WriteTPref(w, record_); })) {
    StdToP("doc pref", name);
    err = SetResourceToPref(pref, kDocPrefsType, kPrefsResourceID, name);
    DisposeHandle(pref);
  }
  // The page state is written only after the preferences went through, so the alert below reports
  // the first error. It is taken from the document, as the panel has no controls for it.
  if (err == noErr && document_) {
    if (Handle state = RecordHandle([&](be::Writer& w) { WriteTDocState(w, document_->GetState()); })) {
      StdToP("doc page setup", name);
      err = SetResourceToPref(state, kPageStateType, kPrefsResourceID, name);
      DisposeHandle(state);
    }
  }
  if (err != noErr) ReportPrefsWriteError(err);
}

void CDPrefView::ListenToMessage(MessageT message, void*) {
  switch (message) {
    case kAutosaveMessage: EnableDisableCapt(IsOn(kAutosaveBox)); break;
    case kQuotesMessage:
      if (Pane* value = FindPaneByID(kQuotesValue)) IsOn(kQuotesBox) ? value->Enable() : value->Disable();
      break;
    case kJustifyMessage:
    case kRaggedMessage:
      StopListening();
      // Both buttons are set from the message and not from their present values, so exactly one is
      // on after a click on either.
      SetOn(kJustifyLast, message == kJustifyMessage);
      SetOn(kRaggedLast, message == kRaggedMessage);
      StartListening();
      break;
    case kBreakMessage:
    case kHyphenateMessage: {
      // The two are never both on; a button turned off by its own click is turned on again.
      StopListening();
      SetOn(kBreakWords, message == kBreakMessage);
      SetOn(kHyphenate, message == kHyphenateMessage);
      StartListening();
      break;
    }
    case kRulerColorMessage: ChooseRulerColor(); break;
    case kDefaultsMessage: WriteDefaults(); break;
    default: break;
  }
}

void CDPrefView::GetData() {
  if (!document_) return;
  SetInternalStructure();
  // This must be a copy taken before the new record is stored, since the comparisons below need
  // the old values.
  const TPref before = document_->GetPref();
  const bool areaChanged = record_.pasteboardWidthPercent != before.pasteboardWidthPercent ||
                           record_.pasteboardHeightPercent != before.pasteboardHeightPercent;
  const bool pageLook = !SameColor(record_.guideColor, before.guideColor) ||
                        record_.guidesBehind != before.guidesBehind;
  if (record_.hyphenation == 0) {
    DisposeHyphen();
  } else if (InitHyphen() == 0) {
    record_.hyphenation = 0;
    record_.lineBreaking = 1;
  }
  if (record_.rulerUnit != before.rulerUnit) document_->UpdateRule(1);
  if (record_.rulerSecond != before.rulerSecond) document_->UpdateRule(2);
  // The calls after this line find the new values in the document.
  document_->GetPrefs() = record_;
  // These settings change the size of letters or where lines end, so text already laid out is no
  // longer right. Changing subscript from 60 to 50 invalidates all text; changing only the guide
  // colour does not, and needs just the page redraw that pageLook asks for.
  const bool reflow = record_.smallCapsPercent != before.smallCapsPercent ||
                      record_.superscriptPercent != before.superscriptPercent ||
                      record_.subscriptPercent != before.subscriptPercent ||
                      record_.justifyLastLine != before.justifyLastLine ||
                      record_.lineBreaking != before.lineBreaking ||
                      record_.hyphenation != before.hyphenation || record_.tabWidth != before.tabWidth;
  if (reflow) SetAutoWatchCursor();
  document_->SetPref2Doc(areaChanged);
  document_->GetCurrPage()->SetRedrawAllFrame(2);
  if (reflow) {
    document_->GetFrames()->SetAllTextInvalid(0, 0);
    document_->GetCurrPage()->UpdateInvalidFrame(0, 0, 0);
    SetArrowCursor();
  }
  if (pageLook) document_->InvalidPage();
  // Set on each OK that has a document, even when no value differs from before.
  document_->SetModified(true);
}
