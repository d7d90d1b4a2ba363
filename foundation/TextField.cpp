#include "foundation/TextField.h"

#include <algorithm>

#include "foundation/Numbers.h"
#include "framework/ThemePainter.h"
#include "framework/Window.h"
#include "platform/MacRoman.h"

namespace {

constexpr short kTextInset = 2;

}  // namespace

TextField::TextField(LayoutStream& stream) : EditableText(stream) {
  const std::string text = stream.ReadPString();
  maxChars_ = std::clamp<SInt16>(stream.ReadS16(), 0, 255);
  SetText(text);
}

TextField::TextField(const PaneInfo& info, const TextTraits& traits, const std::string& text,
                     SInt16 maxChars, Commander* super)
    : EditableText(info, traits, super), maxChars_(std::clamp<SInt16>(maxChars, 0, 255)) {
  SetText(text);
}

// ---- Text and selection ----

void TextField::SetText(const std::string& text) {
  EditableText::SetText(text);
  scroll_ = 0;
}

StringPtr TextField::GetDescriptor(Str255 outDescriptor) const {
  StdToP(GetText(), outDescriptor);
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
  GetTextTraits().Apply();
  FontInfo info;
  GetFontInfo(&info);
  short height = short(info.ascent + info.descent);
  short top = short(viewRect_.top + (viewRect_.bottom - viewRect_.top - height) / 2);
  short left = short(viewRect_.left - scroll_);
  if (IsTarget() && GetSelStart() != GetSelEnd()) {
    Rect sel{top, short(left + TextWidthTo(GetSelStart())), short(top + height),
             short(left + TextWidthTo(GetSelEnd()))};
    RGBColor hilite = GetThemeColor(active ? ThemeColor::Accent : ThemeColor::Frame);
    RGBForeColor(&hilite);
    PaintRect(&sel);
  }
  for (size_t i = 0; i < GetText().size(); ++i) {
    bool selected = IsTarget() && SInt16(i) >= GetSelStart() && SInt16(i) < GetSelEnd();
    RGBColor ink = selected ? GetThemeColor(ThemeColor::Field)
                   : active ? GetTextTraits().color
                            : GetThemeColor(ThemeColor::DisabledText);
    RGBForeColor(&ink);
    MoveTo(short(left + TextWidthTo(SInt16(i))), short(top + info.ascent));
    DrawChar(UInt8(GetText()[i]));
  }
  if (CaretShown()) {
    RGBColor ink = GetTextTraits().color;
    RGBForeColor(&ink);
    short x = short(left + TextWidthTo(GetSelStart()));
    MoveTo(x, top);
    LineTo(x, short(top + height - 1));
  }
  SetClip(savedClip);
  DisposeRgn(savedClip);
}

short TextField::TextWidthTo(SInt16 offset) const {
  return ::TextWidth(GetText().data(), 0, std::clamp<SInt16>(offset, 0, SInt16(GetText().size())));
}

SInt16 TextField::OffsetAt(Point local) {
  AlignTextEditRects();
  GetTextTraits().Apply();
  short x = short(local.h - viewRect_.left + scroll_);
  for (SInt16 i = 0; i < SInt16(GetText().size()); ++i) {
    short mid = short((TextWidthTo(i) + TextWidthTo(SInt16(i + 1))) / 2);
    if (x < mid) return i;
  }
  return SInt16(GetText().size());
}

void TextField::ScrollToCaret() {
  if (!FocusDraw()) return;
  AlignTextEditRects();
  GetTextTraits().Apply();
  short width = short(viewRect_.right - viewRect_.left);
  short caretX = TextWidthTo(Caret());
  if (caretX - scroll_ > width - 1) scroll_ = short(caretX - width + 1);
  if (caretX - scroll_ < 0) scroll_ = caretX;
  if (TextWidthTo(SInt16(GetText().size())) <= width) scroll_ = 0;
}

SInt16 TextField::OffsetOnNextLine(int lines) {
  return lines < 0 ? 0 : SInt16(GetText().size());
}
