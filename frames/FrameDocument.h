// What a frame asks of its document: the zoom of the page being edited and the conversions
// between page points and view pixels, the document's colours, the current page's clipping,
// group bounds, alignment and redraw, the view, and the swap file. The label document
// implements it; the frame tests use a fake.
#pragma once
#include "platform/MacTypes.h"
#include "platform/QuickDraw.h"
#include "platform/Regions.h"

class CFUndef;
class CTesseDoc;

class FrameDocument {
 public:
  virtual ~FrameDocument() = default;

  // The current page's zoom: numerator over denominator.
  virtual void GetScale(SInt16* numerator, SInt16* denominator) = 0;
  virtual void SetScale(SInt16 numerator, SInt16 denominator) = 0;

  // Page points to view pixels: value x numerator / denominator on 16-bit values, truncated
  // toward zero; the unscaling ones swap numerator and denominator.
  double ScaleNum(SInt16 value);  // not truncated
  void ScalePoint(Point* point);
  void UnscalePoint(Point* point);
  void ScaleRect(Rect* rect);
  void UnscaleRect(Rect* rect);

  // Colours by table index (colour number - 1), shaded by percent, as the port's foreground
  // (kept as the current colour with `remember`) or background.
  virtual void SetColor(SInt16 index, SInt16 shade, UInt8 remember) = 0;
  virtual void SetBackColor(SInt16 index, SInt16 shade) = 0;
  virtual void GetRGBColor(SInt16 index, RGBColor* color) = 0;

  // The part of a frame visible on screen (the frames above it cut out), as a new region the
  // caller disposes; 0 and a null region for a null frame.
  virtual short MakeFrameClipRgn(CFUndef* frame, RgnHandle& region, UInt8 grow) = 0;
  // The union of the unscaled bounds of the page's frames whose outermost group is `group`.
  virtual void GetGroupFrameRect(SInt32 group, Rect* rect) = 0;
  // Clears the alignment of the page's frames that refer to these frame numbers.
  virtual void ResetAlignAllFrame(UInt16 first, UInt16 second) = 0;
  // Redraws the page's changed frames and clears their marks.
  virtual void UpdateInvalidFrame(UInt8 first, UInt8 second, UInt8 compare) = 0;
  virtual bool IsGuidesShown() = 0;
  // Whether frames of the background page (placement 1) show their edges.
  virtual bool IsBackgroundPageShown() = 0;
  // The page view's frame in its local coordinates, and a region of it to redraw.
  virtual void GetViewFrame(Rect* frame) = 0;
  virtual void InvalViewRgn(RgnHandle region) = 0;

  // The swap file: a block parked at an offset (its length out), loaded back, and freed.
  virtual SInt32 SaveHandle(Handle block, SInt32& length) = 0;
  virtual short LoadHandle(Handle& block, SInt32 length, SInt32 offset) = 0;
  virtual void SetFreeBlock(SInt32 offset, SInt32 length) = 0;

  // The whole document, for the dialogs that work on it; null where there is none.
  virtual CTesseDoc* GetTesseDoc() = 0;
};
