#include "foundation/TextField.h"

#include <algorithm>

#include "foundation/Numbers.h"
#include "framework/TextEditView.h"
#include "framework/ThemePainter.h"
#include "framework/Window.h"
#include "platform/Clock.h"
#include "platform/MacRoman.h"
#include "platform/Sound.h"

namespace {

constexpr UInt32 kCaretTicks = 30;
constexpr short kTextInset = 2;

bool IsPrintable(UInt8 ch) { return ch >= 32 && ch != kDeleteChar; }

}  // namespace

TextField::TextField(LayoutStream& stream)
    : Pane(stream), Commander(Commander::GetDefaultCommander()), traits_(stream.ReadTextTraits()) {
  std::string text = stream.ReadPString();
  maxChars_ = stream.ReadS16();
  InitField(text);
}

TextField::TextField(const PaneInfo& info, const TextTraits& traits, const std::string& text,
                     SInt16 maxChars, Commander* super)
    : Pane(info), Commander(super), traits_(traits), maxChars_(maxChars) {
  InitField(text);
}

void TextField::InitField(const std::string& text) {
  maxChars_ = std::clamp<SInt16>(maxChars_, 0, 255);
  text_ = text.substr(0, size_t(maxChars_));
  selStart_ = selEnd_ = anchor_ = SInt16(text_.size());
}

// One text clipboard for the fields and the multi-line text views.
std::string& TextField::Clipboard() { return TextEditView::Clipboard(); }

// ---- Text and selection ----

void TextField::SetText(const std::string& text) {
  text_ = text.substr(0, size_t(maxChars_));
  selStart_ = selEnd_ = anchor_ = SInt16(text_.size());
  scroll_ = 0;
  Refresh();
}

StringPtr TextField::GetDescriptor(Str255 outDescriptor) const {
  StdToP(text_, outDescriptor);
  return outDescriptor;
}

void TextField::SetDescriptor(ConstStr255Param descriptor) { SetText(PToStd(descriptor)); }

SInt32 TextField::GetValue() const {
  Str255 text;
  SInt32 value = 0;
  ZorStringToNum(GetDescriptor(text), &value);
  return value;
}

void TextField::SetValue(SInt32 value) { SetText(std::to_string(value)); }

void TextField::SetSelection(SInt16 start, SInt16 end) {
  SInt16 size = SInt16(text_.size());
  selStart_ = std::clamp<SInt16>(std::min(start, end), 0, size);
  selEnd_ = std::clamp<SInt16>(std::max(start, end), 0, size);
  anchor_ = selStart_;
  Refresh();
}

// ---- Editing ----

void TextField::ReplaceSelection(const std::string& text) {
  size_t room = size_t(maxChars_) - (text_.size() - size_t(selEnd_ - selStart_));
  std::string inserted = text.substr(0, room);
  text_.replace(size_t(selStart_), size_t(selEnd_ - selStart_), inserted);
  selStart_ = selEnd_ = anchor_ = SInt16(selStart_ + inserted.size());
  ScrollToCaret();
}

void TextField::TypeChar(UInt8 ch) {
  if (text_.size() - size_t(selEnd_ - selStart_) >= size_t(maxChars_)) {
    SysBeep(1);
    return;
  }
  ReplaceSelection(std::string(1, char(ch)));
  UserChangedText();
}

void TextField::DeleteBackward() {
  if (selStart_ == selEnd_) {
    if (selStart_ == 0) return;
    --selStart_;
  }
  ReplaceSelection("");
  UserChangedText();
}

void TextField::DeleteForward() {
  if (selStart_ == selEnd_) {
    if (selEnd_ >= SInt16(text_.size())) return;
    ++selEnd_;
  }
  ReplaceSelection("");
  UserChangedText();
}

void TextField::MoveCaret(SInt16 to, bool extend) {
  to = std::clamp<SInt16>(to, 0, SInt16(text_.size()));
  if (extend) {
    selStart_ = std::min(anchor_, to);
    selEnd_ = std::max(anchor_, to);
  } else {
    selStart_ = selEnd_ = anchor_ = to;
  }
  ScrollToCaret();
}

Boolean TextField::HandleKeyPress(const EventRecord& keyEvent) {
  UInt8 ch = UInt8(keyEvent.message & charCodeMask);
  bool shift = keyEvent.modifiers & shiftKey;
  if (keyEvent.modifiers & cmdKey) return Commander::HandleKeyPress(keyEvent);
  SInt16 caret = selStart_ == anchor_ ? selEnd_ : selStart_;
  switch (ch) {
    case kBackspaceChar: DeleteBackward(); break;
    case kDeleteChar: DeleteForward(); break;
    case kLeftArrowChar:
      MoveCaret(shift || selStart_ == selEnd_ ? SInt16(caret - 1) : selStart_, shift);
      break;
    case kRightArrowChar:
      MoveCaret(shift || selStart_ == selEnd_ ? SInt16(caret + 1) : selEnd_, shift);
      break;
    case kUpArrowChar:
    case kHomeChar: MoveCaret(0, shift); break;
    case kDownArrowChar:
    case kEndChar: MoveCaret(SInt16(text_.size()), shift); break;
    default:
      if (!IsPrintable(ch)) return Commander::HandleKeyPress(keyEvent);
      TypeChar(ch);
      break;
  }
  caretOn_ = true;
  caretTick_ = TickCount();
  RedrawNow();
  return true;
}

Boolean TextField::ObeyCommand(CommandT command, void* param) {
  switch (command) {
    case cmd_Cut:
    case cmd_Copy:
      if (selStart_ == selEnd_) return true;
      Clipboard() = text_.substr(size_t(selStart_), size_t(selEnd_ - selStart_));
      if (command == cmd_Copy) return true;
      ReplaceSelection("");
      break;
    case cmd_Paste: ReplaceSelection(Clipboard()); break;
    case cmd_Clear:
      if (selStart_ == selEnd_) return true;
      ReplaceSelection("");
      break;
    case cmd_SelectAll:
      SelectAll();
      RedrawNow();
      return true;
    default: return Commander::ObeyCommand(command, param);
  }
  RedrawNow();
  return true;
}

void TextField::FindCommandStatus(CommandT command, Boolean& outEnabled, Boolean& outUsesMark,
                                  UInt16& outMark, Str255 outName) {
  switch (command) {
    case cmd_Cut:
    case cmd_Copy:
    case cmd_Clear: outEnabled = selStart_ != selEnd_; break;
    case cmd_Paste: outEnabled = !Clipboard().empty(); break;
    case cmd_SelectAll: outEnabled = !text_.empty(); break;
    default: Commander::FindCommandStatus(command, outEnabled, outUsesMark, outMark, outName);
  }
}

// ---- Target and caret ----

void TextField::BeTarget() {
  StartIdling();
  caretOn_ = true;
  caretTick_ = TickCount();
  RedrawNow();
}

void TextField::DontBeTarget() {
  StopIdling();
  caretOn_ = false;
  RedrawNow();
}

void TextField::SpendTime(const EventRecord&) {
  if (TickCount() - caretTick_ < kCaretTicks) return;
  caretOn_ = !caretOn_;
  caretTick_ = TickCount();
  RedrawNow();
}

// ---- Drawing ----

void TextField::AlignTextEditRects() {
  CalcLocalFrameRect(viewRect_);
  if (hasBox_)
    InsetRect(&viewRect_, kTextInset + 1, 1);
  else
    InsetRect(&viewRect_, kTextInset, 0);
}

void TextField::DrawBox() {
  if (!hasBox_) return;
  Rect frame;
  CalcLocalFrameRect(frame);
  DrawThemeEditTextFrame(&frame, IsEnabled() && IsActive());
}

void TextField::DrawSelf() {
  Rect frame;
  CalcLocalFrameRect(frame);
  RGBColor white = GetThemeColor(ThemeColor::Field);
  RGBBackColor(&white);
  EraseRect(&frame);
  DrawBox();
  DrawText();
}

void TextField::DrawText() {
  AlignTextEditRects();
  RgnHandle savedClip = NewRgn();
  GetClip(savedClip);
  Rect clip = viewRect_;
  ClipRect(&clip);
  bool active = IsEnabled() && IsActive();
  traits_.Apply();
  FontInfo info;
  GetFontInfo(&info);
  short height = short(info.ascent + info.descent);
  short top = short(viewRect_.top + (viewRect_.bottom - viewRect_.top - height) / 2);
  short left = short(viewRect_.left - scroll_);
  if (IsTarget() && selStart_ != selEnd_) {
    Rect sel{top, short(left + TextWidthTo(selStart_)), short(top + height),
             short(left + TextWidthTo(selEnd_))};
    RGBColor hilite = GetThemeColor(active ? ThemeColor::Accent : ThemeColor::Frame);
    RGBForeColor(&hilite);
    PaintRect(&sel);
  }
  for (size_t i = 0; i < text_.size(); ++i) {
    bool selected = IsTarget() && SInt16(i) >= selStart_ && SInt16(i) < selEnd_;
    RGBColor ink = selected ? GetThemeColor(ThemeColor::Field)
                   : active ? traits_.color
                            : GetThemeColor(ThemeColor::DisabledText);
    RGBForeColor(&ink);
    MoveTo(short(left + TextWidthTo(SInt16(i))), short(top + info.ascent));
    DrawChar(UInt8(text_[i]));
  }
  if (IsTarget() && caretOn_ && selStart_ == selEnd_) {
    RGBColor ink = traits_.color;
    RGBForeColor(&ink);
    short x = short(left + TextWidthTo(selStart_));
    MoveTo(x, top);
    LineTo(x, short(top + height - 1));
  }
  SetClip(savedClip);
  DisposeRgn(savedClip);
}

short TextField::TextWidthTo(SInt16 offset) const {
  return ::TextWidth(text_.data(), 0, std::clamp<SInt16>(offset, 0, SInt16(text_.size())));
}

SInt16 TextField::OffsetAt(SInt16 h) const {
  traits_.Apply();
  short x = short(h - viewRect_.left + scroll_);
  for (SInt16 i = 0; i < SInt16(text_.size()); ++i) {
    short mid = short((TextWidthTo(i) + TextWidthTo(SInt16(i + 1))) / 2);
    if (x < mid) return i;
  }
  return SInt16(text_.size());
}

void TextField::ScrollToCaret() {
  if (!FocusDraw()) return;
  AlignTextEditRects();
  traits_.Apply();
  short width = short(viewRect_.right - viewRect_.left);
  short caretX = TextWidthTo(selStart_ == anchor_ ? selEnd_ : selStart_);
  if (caretX - scroll_ > width - 1) scroll_ = short(caretX - width + 1);
  if (caretX - scroll_ < 0) scroll_ = caretX;
  if (TextWidthTo(SInt16(text_.size())) <= width) scroll_ = 0;
}

void TextField::RedrawNow() {
  if (IsVisible() && FocusDraw()) DrawSelf();
}

void TextField::ClickSelf(const MouseDownEvent& event) {
  if (!IsTarget()) SwitchTarget(this);
  if (!FocusDraw()) return;
  AlignTextEditRects();
  MoveCaret(OffsetAt(event.whereLocal.h), event.macEvent.modifiers & shiftKey);
  RedrawNow();
  while (StillDown()) {
    if (!FocusDraw()) break;
    Point pt;
    GetMouse(&pt);
    SInt16 at = OffsetAt(pt.h);
    if (at != (selStart_ == anchor_ ? selEnd_ : selStart_)) {
      MoveCaret(at, true);
      RedrawNow();
    }
  }
}
