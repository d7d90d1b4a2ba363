/*
 * Edits one label format in a modal dialog and checks it before handing it back. DialogLabelType
 * works on a copy. SetData fills the fields from it, messages from fields, arrows and pop-ups
 * reach SetInterior, which reads the controls into the working format and redraws the preview, and
 * GetData copies the result out on OK. The free functions then test sizes, paper fit and names,
 * and a refusal runs the dialog again. The working format keeps its lengths in points, so the
 * scale matters only when a field is shown or read.
 */
#include "inspectors/CLabelType.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "document/CPPane.h"
#include "document/CTesseDoc.h"
#include "document/DocumentDialogs.h"
#include "foundation/Alerts.h"
#include "foundation/CDBLabel.h"
#include "foundation/NumericFields.h"
#include "foundation/PStrings.h"
#include "framework/Control.h"
#include "framework/DialogHandler.h"
#include "framework/Layout.h"
#include "inspectors/CLabelList.h"
#include "platform/MacRoman.h"
#include "platform/Printing.h"

namespace {

constexpr ResIDT kLabelTypeControls = 163;
constexpr char kNameClash[] = "There is already a Label Type with this name!";
constexpr PaneIDT kLengthFields[] = {CLabelType::kWidth,         CLabelType::kHeight,
                                     CLabelType::kLeftMargin,    CLabelType::kTopMargin,
                                     CLabelType::kHorizontalGap, CLabelType::kVerticalGap};

TLabel DefaultLabel() {
  TLabel label;
  StdToP("NewName", label.name);
  label.width = 144;
  label.height = 72;
  label.topMargin = 36;
  label.leftMargin = 36;
  label.verticalGap = 18;
  label.horizontalGap = 18;
  label.columns = 1;
  label.rows = 1;
  label.unit = 1;
  label.cornerRadius = 0;
  label.shape = kLabelRectangle;
  return label;
}

// Drops the fraction and limits the value before the cast, as converting a double outside the
// SInt16 range is undefined: 2.9 gives 2 and 40000 gives 32767.
SInt16 ToCount(double value) {
  return SInt16(std::clamp(std::trunc(value), -32768.0, 32767.0));
}

// The field a format cannot be used with, and why in words; 0 when it can be used.
PaneIDT FindBadField(const TLabel& label, std::string* why) {
  struct Check {
    PaneIDT field;
    bool bad;
    const char* text;
  };
  // The lengths use negated comparisons so that a NaN, which fails both > and >=, counts as bad
  // too. The order decides which field is reported when several are wrong.
  const Check checks[] = {
      {CLabelType::kWidth, !(label.width > 0), "The width must be more than 0."},
      {CLabelType::kHeight, !(label.height > 0), "The height must be more than 0."},
      {CLabelType::kColumns, label.columns < 1, "There must be at least 1 column."},
      {CLabelType::kRows, label.rows < 1, "There must be at least 1 row."},
      {CLabelType::kLeftMargin, !(label.leftMargin >= 0), "The left margin cannot be negative."},
      {CLabelType::kTopMargin, !(label.topMargin >= 0), "The top margin cannot be negative."},
      {CLabelType::kHorizontalGap, !(label.horizontalGap >= 0),
       "The horizontal gap cannot be negative."},
      {CLabelType::kVerticalGap, !(label.verticalGap >= 0),
       "The vertical gap cannot be negative."},
  };
  for (const Check& c : checks)
    if (c.bad) {
      *why = c.text;
      return c.field;
    }
  *why = TLabelProblem(label);
  return why->empty() ? 0 : CLabelType::kColumns;
}

// The labels' reach across or down from the paper's edge: margin, labels and the gaps between.
double Reach(double margin, double size, double gap, SInt16 count) {
  // A row of n labels has n - 1 gaps: margin 36, three labels of 144 and gaps of 18 reach 36 + 432
  // + 36 = 504.
  return margin + count * size + (count - 1) * gap;
}

// The field of a format whose labels run off the paper, and why in words; 0 when they fit.
PaneIDT FindOffPaper(const TLabel& label, const Rect& paper, std::string* why) {
  const double across = Reach(label.leftMargin, label.width, label.horizontalGap, label.columns);
  const double down = Reach(label.topMargin, label.height, label.verticalGap, label.rows);
  const SInt32 paperWidth = paper.right - paper.left, paperHeight = paper.bottom - paper.top;
  if (across <= paperWidth && down <= paperHeight) return 0;
  // Across is reported first when both directions overflow. The need is rounded up, so the message
  // never states a number that would fit: 612.3 points on a paper of 612 read as 613.
  const bool wide = across > paperWidth;
  *why = "The labels do not fit on the paper: they need " +
         std::to_string(SInt32(std::ceil(wide ? across : down))) + " points " +
         (wide ? "across" : "down") + ", and the paper is " +
         std::to_string(wide ? paperWidth : paperHeight) + " points " +
         (wide ? "wide." : "high.");
  // Fewer columns can cure the overflow when there are several, so that field is picked; with a
  // single column it is the width.
  if (wide) return label.columns > 1 ? CLabelType::kColumns : CLabelType::kWidth;
  return label.rows > 1 ? CLabelType::kRows : CLabelType::kHeight;
}

void SayTypeNote(const std::string& text) {
  Str255 p;
  StdToP(text, p);
  Alrt(p);
}

// A name another format of the list has, while it is not the name the format came with.
bool NameClashes(const CDBLabel& list, const TLabel& label, ConstStr255Param original) {
  // The original name is let through so that a format can be stored again under its own name. That
  // comparison is exact, capitals included.
  return list.FindLabel(label) > 0 && PToStd(label.name) != PToStd(original);
}

// Mode 255: the format goes to the top of the custom formats file; false, after saying why,
// when it cannot.
bool AddToCustomFormats(const TLabel& label, ConstStr255Param original) {
  OSErr err = noErr;
  std::unique_ptr<CDBLabel> list(GetCDBLabel(&err));
  if (err) {
    SayTypeNote(list->Problem().empty() ? "The custom formats file cannot be opened (" +
                                      std::to_string(err) + ")."
                                : list->Problem());
    return false;
  }
  if (NameClashes(*list, label, original)) {
    SayTypeNote(kNameClash);
    return false;
  }
  // The name test has to come before this, since afterwards the list would hold the new name
  // itself.
  list->AddLabel(1, label);
  if (list->WriteLabel()) {
    SayTypeNote(list->Problem());
    return false;
  }
  return true;
}

}  // namespace

CLabelType::CLabelType(LayoutStream& stream) : CDialogBox(stream), itsLabel(DefaultLabel()) {}

void CLabelType::FinishCreateSelf() {
  CDialogBox::FinishCreateSelf();
  itsPreview = FindPane<CPPane>(kPreview);
  LinkListenerToControls(this, this, kLabelTypeControls);
  for (PaneIDT id : kLengthFields)
    if (CFloatField* f = Field(id)) f->AddListener(this);
  for (PaneIDT id : {kColumns, kRows, kRadius})
    if (CFloatField* f = Field(id)) f->AddListener(this);
}

CFloatField* CLabelType::Field(PaneIDT id) { return FindPane<CFloatField>(id); }

// Maps a length field to its place in the working format, so loading, reading and stepping share
// one path. Null tells StepField that the ID is not a length.
double* CLabelType::LengthOf(PaneIDT id) {
  switch (id) {
    case kWidth: return &itsLabel.width;
    case kHeight: return &itsLabel.height;
    case kLeftMargin: return &itsLabel.leftMargin;
    case kTopMargin: return &itsLabel.topMargin;
    case kHorizontalGap: return &itsLabel.horizontalGap;
    case kVerticalGap: return &itsLabel.verticalGap;
    default: return nullptr;
  }
}

SInt16 CLabelType::MaxRadius() const {
  // The limit of 65534 keeps the half within 32767, which an SInt16 holds. A label of 144 by 72
  // gives 72, and so does a larger side of 145.9, as the fraction goes first.
  return SInt16(SInt32(std::clamp(std::max(itsLabel.width, itsLabel.height), 0.0, 65534.0)) / 2);
}

void CLabelType::SetPrintSpec(PrintSpec* spec) {
  if (itsPreview) itsPreview->SetPrintSpec(spec);
}

void CLabelType::SelectField(PaneIDT id) {
  auto* field = FindPane<C3DEditField>(id);
  if (!field) return;
  field->SelectAll();
  SetLatentSub(field);
  if (IsOnDuty()) SwitchTarget(field);
}

void CLabelType::SetData(const TLabel& label) {
  // Setting the controls may send messages, and SetInterior would then read fields that are not
  // filled yet. ListenToMessage drops everything until the flag is set again.
  itsReady = false;
  if (label.columns != 0 && label.rows != 0) itsLabel = label;
  itsScale = GetUnitsConst(itsLabel.unit);
  if (Pane* name = FindPaneByID(kName)) name->SetDescriptor(itsLabel.name);
  for (PaneIDT id : kLengthFields)
    if (CFloatField* f = Field(id)) f->SetFloat(*LengthOf(id), itsScale, kDescriptorRefresh);
  if (CFloatField* f = Field(kColumns)) f->SetFloat(itsLabel.columns, 1, kDescriptorRefresh);
  if (CFloatField* f = Field(kRows)) f->SetFloat(itsLabel.rows, 1, kDescriptorRefresh);
  if (Pane* units = FindPaneByID(kUnits)) units->SetValue(itsLabel.unit);
  if (Pane* shape = FindPaneByID(kShape)) shape->SetValue(itsLabel.shape);
  SetShapeMinMaxValues();
  if (CFloatField* f = Field(kRadius)) f->SetFloat(itsLabel.cornerRadius, itsScale, kDescriptorRefresh);
  if (Pane* range = FindPaneByID(kRadiusRange)) range->SetValue(itsLabel.cornerRadius);
  EnableRadius(itsLabel.shape == kLabelRoundRect);
  ShowPreview();
  SelectField(kName);
  itsReady = true;
}

void CLabelType::GetData(TLabel* label) {
  SetInterior();
  *label = itsLabel;
}

void CLabelType::SetShapeMinMaxValues() {
  const SInt16 maximum = MaxRadius();
  if (CFloatField* f = Field(kRadius)) f->SetMinMax(0, maximum);
  if (auto* range = FindPane<Control>(kRadiusRange)) {
    range->SetMinValue(0);
    range->SetMaxValue(maximum);
  }
}

void CLabelType::EnableRadius(bool on) {
  for (PaneIDT id : {kRadius, kRadiusRange})
    if (Pane* pane = FindPaneByID(id)) on ? pane->Enable() : pane->Disable();
}

bool CLabelType::ReadChanged(PaneIDT id, double* points) {
  CFloatField* field = Field(id);
  // An untouched field keeps its stored points. The text shown is rounded, so reading it back
  // could shift the length a little each time.
  if (!field || !field->ChangedField()) return false;
  *points = field->GetFloat(itsScale);
  return true;
}

void CLabelType::SetInterior() {
  if (Pane* name = FindPaneByID(kName)) {
    Str255 text{0};
    name->GetDescriptor(text);
    StdToP(PToStd(text).substr(0, 63), itsLabel.name);
  }
  // The lengths are read before the radius, so that a new radius is limited by the new width and
  // height and not by the old ones.
  for (PaneIDT id : kLengthFields) {
    ReadChanged(id, LengthOf(id));
    if (id == kWidth || id == kHeight) SetShapeMinMaxValues();
  }
  if (CFloatField* f = Field(kColumns)) itsLabel.columns = ToCount(f->GetFloat(1));
  if (CFloatField* f = Field(kRows)) itsLabel.rows = ToCount(f->GetFloat(1));
  double radius = 0;
  if (ReadChanged(kRadius, &radius)) {
    // A typed radius above the limit is cut to it: 100 on a label of 144 by 72 becomes 72, which
    // the test below turns into an oval for a rounded rectangle.
    itsLabel.cornerRadius = SInt16(std::clamp(std::trunc(radius), 0.0, double(MaxRadius())));
    if (Pane* range = FindPaneByID(kRadiusRange)) range->SetValue(itsLabel.cornerRadius);
  }
  // Until the user touches the shape or the radius, the stored shape stays, so changing just the
  // name cannot alter it.
  if (itsShapeTouched) {
    Pane* shape = FindPaneByID(kShape);
    itsLabel.shape = shape ? SInt16(shape->GetValue()) : itsLabel.shape;
    // The pop-up is not changed here, so a smaller radius on a later pass brings the rounded
    // rectangle back.
    if (itsLabel.shape == kLabelRoundRect && itsLabel.cornerRadius >= MaxRadius())
      itsLabel.shape = kLabelOval;
  }
  ShowPreview();
}

void CLabelType::ShowPreview() {
  if (!itsPreview) return;
  itsPreview->SetLabel(itsLabel);
  itsPreview->Refresh();
}

// The sign of the ID gives the direction and its absolute value the field: -6313 takes off one
// column, while 6301 adds one point to the width, whatever unit is shown.
void CLabelType::StepField(SInt32 signedID) {
  const PaneIDT id = PaneIDT(std::abs(signedID));
  CFloatField* field = Field(id);
  if (!field) return;
  const double d = signedID < 0 ? -1 : 1;
  if (id == kColumns || id == kRows) {
    const double n = std::trunc(field->GetFloat(1)) + d;
    if (n > 0 && n <= 32767) field->SetFloat(n, 1, kDescriptorDrawNow);
  } else if (id == kRadius) {
    // From the stored value unless typed over: the field shows it rounded.
    const double r = (field->ChangedField() ? field->GetFloat(itsScale) : itsLabel.cornerRadius) + d;
    if (r >= 0 && r <= MaxRadius()) {
      itsLabel.cornerRadius = SInt16(r);
      field->SetFloat(r, itsScale, kDescriptorDrawNow);
      if (auto* range = FindPane<Control>(kRadiusRange)) range->SetValue(SInt32(r));
    }
    // The radius helps to decide between rounded rectangle and oval, so SetInterior has to work
    // out the shape again.
    itsShapeTouched = true;
  } else if (double* length = LengthOf(id)) {
    const double points = (field->ChangedField() ? field->GetFloat(itsScale) : *length) + d;
    if (points > 0) {
      *length = points;
      field->SetFloat(points, itsScale, kDescriptorDrawNow);
      if (id == kWidth || id == kHeight) SetShapeMinMaxValues();
    }
  }
  SetInterior();
}

void CLabelType::ChooseShape() {
  itsShapeTouched = true;
  Pane* shape = FindPaneByID(kShape);
  EnableRadius(shape && shape->GetValue() == kLabelRoundRect);
  SetInterior();
}

void CLabelType::ListenToMessage(MessageT message, void* param) {
  if (!itsReady) return;
  switch (message) {
    case msg_EditChanged:
      if (param && *static_cast<PaneIDT*>(param) == kRadius) itsShapeTouched = true;
      SetInterior();
      return;
    case msg_OK: SetInterior(); break;
    case kArrowMessage:
      if (param) StepField(*static_cast<SInt32*>(param));
      return;
    case kUnits: {
      Pane* units = FindPaneByID(kUnits);
      itsLabel.unit = units ? SInt16(units->GetValue()) : itsLabel.unit;
      // Typed lengths belong to the old unit and must be read with the old scale. After that the
      // scale is replaced and SetData shows the same points in the new unit.
      SetInterior();
      itsScale = GetUnitsConst(itsLabel.unit);
      SetData(itsLabel);
      return;
    }
    case kShape: ChooseShape(); return;
    default: break;
  }
  CDialogBox::ListenToMessage(message, param);
}

MessageT DialogLabelType(Commander* commander, TLabel* label, UInt8 mode) {
  // All edits go to a copy, so Cancel leaves the caller's label alone and label->name remains the
  // original name for the clash tests.
  TLabel local = *label;
  DialogHandler handler(kLabelTypeLayout, commander);
  auto* dialog = dynamic_cast<CLabelType*>(handler.GetDialog());
  if (!dialog) return msg_Cancel;
  if (auto* document = dynamic_cast<CTesseDoc*>(commander))
    dialog->SetPrintSpec(&document->GetPrintSpec());
  const Rect paper = GetSharedPrintSpec().format.paper;
  dialog->SetData(local);
  MessageT result;
  while ((result = handler.RunModal()) == msg_OK) {
    dialog->GetData(&local);
    std::string why;
    PaneIDT bad = FindBadField(local, &why);
    if (!bad) bad = FindOffPaper(local, paper, &why);
    if (bad) {
      SayTypeNote(why);
      dialog->SelectField(bad);
      continue;
    }
    // The file is written after the size and paper tests but before the dialog is left, so a
    // failed write lets the user try again or cancel.
    if (mode == kLabelTypeAddCustom && !AddToCustomFormats(local, label->name)) continue;
    if (mode == kLabelTypeInList) {
      auto* owner = dynamic_cast<CLabelList*>(commander);
      if (owner && owner->GetList() && NameClashes(*owner->GetList(), local, label->name)) {
        SayTypeNote(kNameClash);
        continue;
      }
    }
    break;
  }
  if (result == msg_OK) *label = local;
  return result;
}
