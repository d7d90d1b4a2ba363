// A view framed as a sunken image well, and the clipboard well, which writes a large faint
// "Clipboard" into itself when there is room for it.
#pragma once
#include "framework/ThemeParts.h"
#include "framework/View.h"

class CWellView : public View {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CWellView;

  explicit CWellView(LayoutStream& stream);

  // The well control's bounds (local coordinates).
  const Rect& GetWellBounds() const { return well_.bounds; }
  void ResizeFrameBy(SInt16 dh, SInt16 dv, Boolean refresh) override;

 protected:
  void DrawSelf() override;

 private:
  ImageWellControl well_;
};

class CWellViewClip : public CWellView {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CWellViewClip;
  static constexpr RGBColor kCaptionColor{0xE2E2, 0xF2F2, 0xF9F9};

  explicit CWellViewClip(LayoutStream& stream) : CWellView(stream) {}

  // The caption's text size in a frame of that size; 0 when none is drawn.
  static SInt16 CaptionSizeFor(SInt16 height, SInt16 width);

 protected:
  void DrawSelf() override;
};
