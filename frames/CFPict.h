// The picture frame (kind 7): a rectangle frame showing a picture, pasted or imported from a
// file, scaled by two percentages, panned, fitted to the frame and turned by an angle of its
// own on top of the frame's. The picture's bytes stay parked in the document's swap file as
// much as they can; only the handle in use is held while the frame draws.
#pragma once
#include <string>

#include "frames/CFRect.h"
#include "frames/PictureBlocks.h"
#include "platform/Pictures.h"

class EPSPrintRun;

class CFPict : public CFRect {
 public:
  CFPict();
  ~CFPict() override;

  SInt16 GetFrameType() override;
  short GetActualPOLY(POLY& list, SInt16 capacity) override;
  short MakeActualPOLY(POLY& list, SInt16 capacity, UInt8 grow) override;
  void DrawContents() override;
  CUndefTask* ResizeTask(CUndefTool* tool, SInt16 handle) override;
  void SetPenMode(UInt8 xorMode) override;
  short Read(SInt16 refNum, SInt32 position) override;
  short Write(SInt16 refNum, SInt32 position) override;
  SInt32 GetSize() override;
  short MouseDown() override;
  void Invalid(UInt8 mark, UInt8 keepClip) override;
  void Undo() override;
  short CopyFrame(CFUndef* other) override;
  short LoadSwap(SInt16 refNum, SInt32 position) override;
  short SaveSwap(SInt16 refNum, SInt32 position) override;
  // Makes a picture current: which 0 the one the angles call for, 1 the unrotated picture, 2
  // the turned copy. 0 when a picture is current.
  virtual short Load(UInt8 which);

  // Binds the frame to a file and imports it; 1 when the file cannot be found or imported.
  short SetFSSpec(const FSSpec& file, UInt8 embed);
  // Takes the picture (owned from now on) and parks it; with reset the placement is reset.
  // 1 for a null picture.
  short SetPictHandle(PicHandle picture, UInt8 reset);
  // Frees the pictures and the pixel cache; with release also gives back the parked blocks.
  void UnLoad(UInt8 release);
  // Sets fit to frame (turning it on sets the picture angle to 0); returns the old value.
  UInt8 SetScale(UInt8 fit);
  void SetPosition(SInt16 dh, SInt16 dv);
  // Changes both scales by a percentage of themselves; no scale falls below 10.
  void SetScaleHVDelta(SInt16 dh, SInt16 dv);
  // Keeps the pixel cache between drawings (exclusive-or drawing, panning); the old setting.
  UInt8 SetConv2Pix(UInt8 keep);
  // No movie service here: always 0, and a Command-click pans.
  short DisplayMovie();

  // A rectangle r scaled by the two percentages about its top-left, kept inside 16 bits.
  void ScalePictRect(Rect& r) const;
  // The rectangle the current picture is drawn into, and its four corners.
  short MakeViewRect(Rect& view, ERect& corners, UInt8 toScreen);
  // The frame's angle plus the picture angle, whole degrees, reduced modulo 360.
  SInt16 EffectiveAngle() const;

  PictureBlock& GetPictureBlock() { return itsPict; }
  const RotationBlock& GetRotationBlock() const { return itsRotation; }
  // The picture in use and the unrotated one, when in memory (the frame keeps them).
  PicHandle GetCurrentPicture() const { return itsCurrent; }
  PicHandle GetUnrotatedPicture() const { return itsUnrotated; }
  void SetViewChanged() { itsViewChanged = 1; }
  UInt8 IsViewChanged() const { return itsViewChanged; }
  // The cached text-wrap outline: a count and up to 23 points.
  const POLY& GetCachedOutline() const { return itsOutline; }

  // A pixel cache is refused beyond this many bytes.
  static constexpr SInt64 kMaxPixelCacheBytes = SInt64(64) << 20;
  static constexpr SInt16 kCachedOutlinePoints = 23;

 protected:
  void CFPictX();
  short LoadFile(UInt8 park);
  short LoadTMP(UInt8 which);
  void PurgeImage();
  // Parks the current picture; its offset, or -1 when it could not be parked.
  SInt32 Save2TMPFile(SInt32& size);
  void Park();
  bool IsNewRotated() const;
  void MakeRotateParam();
  short RotatePict();
  short NewRotatePict();
  void DrawPict();
  RgnHandle MakeClip(const ERect& corners);
  short Image2Pix(UInt8 disposeAfter);
  short Pict2Pix(UInt8 disposeAfter);
  // Whether a pixel cache of `bytes` cannot be had (after the low-memory alert).
  bool PixelCacheMemoryShort(SInt64 bytes);
  void DisposePixelCache();
  // The opaque pixels of the current picture as a region in page points; null when none.
  RgnHandle PictureRegion();
  // Mode-3 printing (PostScript pass-through).
  void PrintPostScript(const Rect& view);
  // A transparent picture re-rendered through pixels, so that its white stays out; false when
  // no copy could be made.
  bool DrawReRendered(const Rect& into);
  void DrawClippedToFrame(const Rect& into);
  short PrintEPS();
  // Whether the EPS file is where the frame says, or was found by name for this print run.
  bool FindEPSFile(EPSPrintRun* run);
  // The clip path and transform that place an EPS file whose bounding box is `box`.
  void MakePostStrEPS(std::string& text, const Rect& box);
  // The clip path (sent at once with `send`) and transform of a drawn picture; `drawInto` is
  // where the picture is drawn for them.
  void MakePostStrPict(std::string& text, Rect& drawInto, UInt8 send);

  PictureBlock itsPict;
  RotationBlock itsRotation;
  POLY itsOutline;
  PicHandle itsUnrotated = nullptr;
  PicHandle itsRotated = nullptr;
  PicHandle itsCurrent = nullptr;
  GWorldPtr itsPixelCache = nullptr;
  SInt16 itsCopyMode = 0;
  UInt8 itsKeepPixelCache = 0;
  UInt8 itsViewChanged = 0;
  // The picture state before the change in work.
  float itsUndoScaleH = 100.0f;
  float itsUndoScaleV = 100.0f;
  Point itsUndoPan{};
  UInt8 itsUndoFit = 0;
  UInt8 itsUndoPrint = 1;
  UInt8 itsUndoShow = 1;
  SInt16 itsUndoAngle = 0;
};
