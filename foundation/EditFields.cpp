/*
 * Draws and runs a text field whose border is a separate C3DPanel lying one pixel outside it in
 * the same superview. Changes of text end in a refresh or in DrawSelf, which paints background,
 * frame, text and focus ring, and which needs FocusDraw to have succeeded first. Typing and
 * pasting set the changed flag and broadcast the pane id, and showing, hiding, enabling or
 * disabling the field is passed on to the panel.
 */
#include "foundation/EditFields.h"

#include "foundation/ColorPenState.h"
#include "foundation/ThemePanes.h"
#include "framework/ThemePainter.h"
#include "framework/View.h"
#include "platform/MacRoman.h"

C3DEditField::C3DEditField(LayoutStream& stream) : TextField(stream) {
  SetHasBox(false);
  // The panel takes the field's frame as it is before the shrinking below, so the frame must be
  // read first. A field 100 wide at left 10 ends up 98 wide at left 11, inside a panel still 100
  // wide.
  PaneInfo info;
  info.paneID = GetPaneID() + kFramePanelOffset;
  info.width = GetFrameSize().width;
  info.height = GetFrameSize().height;
  info.visible = IsVisible() || GetSuperView() == nullptr;
  info.enabled = false;
  info.bindings = GetFrameBinding();
  info.left = GetFrameLocation().h;
  info.top = GetFrameLocation().v;
  info.userCon = GetUserCon();
  info.superView = GetSuperView();
  panel_ = new C3DPanel(info, k3DPanelEditFrame);
  ResizeFrameBy(-2, -2, false);
  MoveBy(1, 1, false);
  PutInside(GetSuperView());  // after the panel, so the field draws on top
}

C3DEditField::~C3DEditField() { delete panel_; }

// ---- Text ----

void C3DEditField::ParamSetDescriptor(ConstStr255Param text, SInt16 mode) {
  std::string s = PToStd(text);
  // Empty text over empty text changes nothing, so no redraw is asked for in any mode.
  if (s.empty() && GetText().empty()) return;
  SetText(s);
  if (mode == kDescriptorRefresh) {
    Refresh();
  } else if (mode == kDescriptorDrawNow) {
    RedrawIfVisible();
  } else {
    DontRefresh();
  }
}

void C3DEditField::DrawInColor(const RGBColor* color, void (C3DEditField::*draw)()) {
  RGBColor fore;
  GetForeColor(&fore);
  // The colour goes into the field's traits and not just the pen, because DrawSelf calls
  // FocusDraw, which applies those traits again.
  TextTraits traits = GetTextTraits();
  if (color)
    SetTextTraits(TextTraits{traits.font, traits.size, traits.face, traits.justification, *color});
  (this->*draw)();
  SetTextTraits(traits);
  RGBForeColor(&fore);
}

void C3DEditField::ForceSetDescriptor(ConstStr255Param text, const RGBColor* color) {
  SetText(PToStd(text));
  // The text is already replaced here; a hidden or unfocusable field only skips the drawing.
  if (!IsVisible() || !FocusDraw()) return;
  DrawInColor(color, &C3DEditField::DrawSelf);
}

void C3DEditField::ForceSetLimitDescriptor(ConstStr255Param text, const RGBColor* color) {
  SetText(PToStd(text));
  if (!IsVisible() || !FocusDraw()) return;
  AlignTextEditRects();
  GetTextTraits().Apply();
  // The clip ends at the text or at the view, whichever comes first: with the view from 4 to 104
  // and text 30 wide, it ends at 34. The traits are applied beforehand so that TextWidth measures
  // in the field's font.
  Rect limit = viewRect_;
  short end = short(viewRect_.left + ::TextWidth(GetText().data(), 0, short(GetText().size())));
  if (end < limit.right) limit.right = end;
  RgnHandle saved = NewRgn();
  GetClip(saved);
  ClipRect(&limit);
  DrawInColor(color, &C3DEditField::DrawText);
  SetClip(saved);
  DisposeRgn(saved);
}

void C3DEditField::ForceDraw() { RedrawIfVisible(); }

void C3DEditField::EraseDescriptor() {
  if (!IsVisible() || !FocusDraw()) return;
  AlignTextEditRects();
  RGBColor white = GetThemeColor(ThemeColor::Field);
  RGBBackColor(&white);
  EraseRect(&viewRect_);
  if (Window* w = GetWindow()) w->ApplyForeAndBackColors();
}

void C3DEditField::GetDescriptorBeforCursor(Str255 outText) const {
  StdToP(GetText().substr(0, size_t(GetSelStart())), outText);
}

void C3DEditField::UserChangedText() {
  // Set before the broadcast, so that a listener asking ChangedField already gets true. The id is
  // a local, so the pointer sent is good only during the call.
  changed_ = true;
  PaneIDT id = GetPaneID();
  BroadcastMessage(msg_EditChanged, &id);
}

Boolean C3DEditField::HandleKeyPress(const EventRecord& keyEvent) {
  // Taken before the key is handled. If the field is gone afterwards, only locals are touched.
  const std::weak_ptr<bool> alive = alive_;
  Boolean handled = TextField::HandleKeyPress(keyEvent);
  if (!alive.expired()) RedrawIfVisible();
  return handled;
}

// ---- Drawing ----

Boolean C3DEditField::FocusDraw() {
  if (!TextField::FocusDraw()) return false;
  GetTextTraits().Apply();
  return true;
}

void C3DEditField::Draw(RgnHandle region) {
  TextField::Draw(region);
  if (Window* w = GetWindow()) w->ApplyForeAndBackColors();
}

// The text sits where it would inside a box, though the field draws none of its own.
void C3DEditField::AlignTextEditRects() {
  SetHasBox(true);
  TextField::AlignTextEditRects();
  SetHasBox(false);
}

void C3DEditField::DrawSelf() {
  if (!IsVisible()) return;
  TColorPenState state;
  GetColorAndPenState(&state);
  Rect frame;
  CalcLocalFrameRect(frame);
  // Measured across, a frame from 0 to 98 gives a panel rectangle from -1 to 99, a theme frame
  // from 1 to 97 and an inside from 2 to 96.
  Rect box = frame;
  InsetRect(&box, -1, -1);  // the frame panel's rectangle
  DrawInSavedState(*this, [&box](const Rect&, bool active) {
    RGBColor white = GetThemeColor(ThemeColor::Field);
    RGBBackColor(&white);
    EraseRect(&box);
    InsetRect(&box, 2, 2);
    DrawThemeEditTextFrame(&box, active);
  });
  // Focus and text traits are set again for the text, after the frame has been drawn in its own
  // state.
  FocusDraw();
  Rect inside = frame;
  InsetRect(&inside, 2, 2);
  RGBColor white = GetThemeColor(ThemeColor::Field);
  RGBBackColor(&white);
  EraseRect(&inside);
  DrawText();
  SetColorAndPenState(&state, true);
  DrawFocusRing();
  if (Window* w = GetWindow()) w->ApplyForeAndBackColors();
}

void C3DEditField::DrawFocusRing() {
  View* super = GetSuperView();
  // The ring is drawn with the superview focused; the FocusDraw at the end returns the focus to
  // the field.
  if (!super || !super->FocusView()) return;
  Rect ring;
  CalcLocalFrameRect(ring);
  InsetRect(&ring, 1, 1);  // around the edit-text frame
  DrawThemeFocusRing(&ring, IsTarget() && IsActive());
  FocusDraw();
}

void C3DEditField::RedrawIfVisible() {
  if (IsVisible() && FocusDraw()) DrawSelf();
}

// ---- States: the frame panel follows the field ----

void C3DEditField::ShowSelf() { panel_->Show(); }

void C3DEditField::HideSelf() { panel_->Hide(); }

void C3DEditField::EnableSelf() {
  panel_->Enable();
  panel_->Refresh();
  Refresh();
}

void C3DEditField::DisableSelf() {
  panel_->Disable();
  panel_->Refresh();
  Refresh();
}

void C3DEditField::ActivateSelf() { Refresh(); }

void C3DEditField::DeactivateSelf() { Refresh(); }

void C3DEditField::BeTarget() {
  if (!IsVisible()) return;
  TextField::BeTarget();
  RedrawIfVisible();
}

void C3DEditField::DontBeTarget() {
  // Unlike BeTarget, this passes the call on even when the field is hidden, so a hidden field can
  // still give up being the target.
  TextField::DontBeTarget();
  RedrawIfVisible();
}

// ---- CEditPaste ----

Boolean CEditPaste::ObeyCommand(CommandT command, void* param) {
  Boolean handled = C3DEditField::ObeyCommand(command, param);
  // The command alone decides: the flag and the broadcast do not depend on whether the paste
  // altered the text.
  if (command == cmd_Paste) {
    MarkChanged();
    PaneIDT id = GetPaneID();
    BroadcastMessage(msg_EditChanged, &id);
  }
  return handled;
}
