// The picture frame's data: taking a picture, parking it in the swap file and reading it back,
// binding to a file, scales, pan, fit, undo and copies.
#include "frames/CFPict.h"

#include <algorithm>
#include <cmath>

#include "foundation/Geometry.h"
#include "frames/FrameKinds.h"
#include "frames/PictureImport.h"
#include "platform/Memory.h"
#include "tools/CResizePictTask.h"

namespace {

// The first test is negated so that a NaN also lands on -32768. Values in range lose their
// fraction: 12.9 gives 12.
SInt16 ClampToShort(double value) {
  if (!(value > -32768.0)) return -32768;
  if (value > 32767.0) return 32767;
  return SInt16(value);
}

UInt8 KindOfFileType(OSType type) {
  if (type == FourCC("MooV")) return kPictMovie;
  if (type == FourCC("EPSF")) return kPictEPS;
  if (type == FourCC("PNTG")) return kPictPaint;
  return kPictPicture;
}

void Kill(PicHandle& picture) {
  KillPicture(picture);
  picture = nullptr;
}

}  // namespace

CFPict::CFPict() { CFPictX(); }

// The parked blocks are not given back here; that takes UnLoad with release set.
CFPict::~CFPict() { UnLoad(0); }

// Sets the pointers to null without disposing of anything, so it must run only on a frame that
// holds no pictures.
void CFPict::CFPictX() {
  itsPict = PictureBlock();
  itsRotation = RotationBlock();
  itsOutline.count = 0;
  itsUnrotated = itsRotated = itsCurrent = nullptr;
  itsPixelCache = nullptr;
  itsCopyMode = 0;
  itsKeepPixelCache = 0;
  itsViewChanged = 0;
  itsUndoScaleH = itsUndoScaleV = 100.0f;
  itsUndoPan = Point();
  itsOutlineStale = 1;
}

SInt16 CFPict::GetFrameType() { return kFramePict; }

// ---- Taking, parking and loading -----------------------------------------------------------

SInt32 CFPict::Save2TMPFile(SInt32& size) {
  size = 0;
  if (!itsCurrent) return -1;
  size = SInt32(GetHandleSize(reinterpret_cast<Handle>(itsCurrent)));
  if (!itsDocument) return -1;
  return itsDocument->SaveHandle(reinterpret_cast<Handle>(itsCurrent), size);
}

// An offset of -1 means nothing was parked. The cached flag then stays 0, and the handle in memory
// must be kept as the only copy.
void CFPict::Park() {
  itsRotation.cached = 0;
  SInt32 size = 0;
  itsRotation.cacheOffset = Save2TMPFile(size);
  itsPict.size = size;
  if (itsRotation.cacheOffset != -1) itsRotation.cached = 1;
}

short CFPict::SetPictHandle(PicHandle picture, UInt8 reset) {
  if (!picture) return 1;
  // The new picture may already be held here: SetFSSpec passes the handle LoadFile has just
  // stored. The tests keep it from being disposed of.
  if (itsUnrotated != picture) KillPicture(itsUnrotated);
  if (itsRotated != picture) KillPicture(itsRotated);
  itsRotated = nullptr;
  itsCurrent = itsUnrotated = picture;
  Rect frame;
  QDGetPictureBounds(picture, &frame);
  itsPict.givenRect = frame;
  // The same size moved to the origin: top 10, left 20, bottom 110, right 220 gives 0, 0, 100,
  // 200.
  itsPict.pictRect = Rect{0, 0, SInt16(frame.bottom - frame.top), SInt16(frame.right - frame.left)};
  Park();
  if (reset) {
    itsPict.fit = 0;
    itsPict.scaleH = itsPict.scaleV = 100.0f;
    itsPict.angle = 0;
    itsPict.embed = 1;
    itsPict.fileType = FourCC("PICT");
    itsPict.hasFile = 0;
    itsPict.kind = kPictPicture;
    itsPict.pan = Point();
  }
  // Zero stands for no turned copy, so IsNewRotated takes a nonzero effective angle as new and
  // NewRotatePict makes the copy.
  itsRotation.rotatedAngle = 0;
  itsRotation.rotatedCached = 0;
  itsCurrent = itsUnrotated;
  NewRotatePict();
  // Handles go only after the turned copy is made from them, and only when parked. An unparked one
  // stays in its member, where Load finds it. With itsCurrent null, a caller must Load before
  // using the picture.
  if (itsRotation.cached) Kill(itsUnrotated);
  if (itsRotation.rotatedCached) Kill(itsRotated);
  itsCurrent = nullptr;
  return 0;
}

short CFPict::SetFSSpec(const FSSpec& file, UInt8 embed) {
  itsPict.file = file;
  FInfo info;
  if (FSpGetFInfo(&file, &info) != noErr) return 1;
  auto bind = [&] {
    itsPict.embed = embed;
    itsPict.fileType = info.fdType;
    itsPict.hasFile = 1;
  };
  bind();
  const short result = LoadFile(0);
  // LoadFile(0) leaves the parking to this call. After a failed import itsCurrent is null and the
  // call returns at once.
  SetPictHandle(itsCurrent, 0);
  // Binding again restores hasFile, which LoadFile clears when the import fails.
  bind();
  return result;
}

short CFPict::LoadFile(UInt8 park) {
  itsPict.kind = kPictPicture;
  itsCurrent = nullptr;
  itsRotation.cached = 0;
  if (!itsPict.hasFile) return 1;
  PicHandle picture = PicImport(itsPict.file, itsPict.fileType);
  itsPict.kind = KindOfFileType(itsPict.fileType);
  if (!picture) {
    // Clearing hasFile keeps later loads from trying the same import again.
    itsPict.kind = kPictNone;
    itsPict.hasFile = 0;
    return 1;
  }
  if (itsUnrotated != picture) KillPicture(itsUnrotated);
  itsUnrotated = itsCurrent = picture;
  if (park) Park();
  return 0;
}

// Returns 0 when read, 1 when the unrotated picture is not parked, 2 when only the turned copy is
// missing, and 4 when there is no document or the read fails. Load acts on 1 and 2 differently.
short CFPict::LoadTMP(UInt8 which) {
  itsCurrent = nullptr;
  if (!itsRotation.cached) return 1;
  SInt32 length = itsPict.size, offset = itsRotation.cacheOffset;
  if (which == 2) {
    if (!itsRotation.rotatedCached) return 2;
    length = itsRotation.rotatedSize;
    offset = itsRotation.rotatedCacheOffset;
  }
  Handle block = nullptr;
  if (!itsDocument || itsDocument->LoadHandle(block, length, offset) != 0) return 4;
  itsCurrent = reinterpret_cast<PicHandle>(block);
  (which == 2 ? itsRotated : itsUnrotated) = itsCurrent;
  return 0;
}

// Looks in memory first, then in the swap file, then in the bound file, and remakes the turned
// copy from the unrotated picture when it is stale or missing.
short CFPict::Load(UInt8 which) {
  // With a kept pixel cache nothing is loaded and itsCurrent may be null despite the 0; the caller
  // draws from the cache.
  if (which == 0 && itsPixelCache && itsKeepPixelCache) return 0;
  if (which != 0) itsKeepPixelCache = 0;
  if (itsPixelCache && !itsKeepPixelCache) DisposePixelCache();
  // A total angle that is a whole number of turns draws the unrotated picture.
  if (which == 0) which = EffectiveAngle() != 0 ? 2 : 1;
  bool rotate = false;
  // A stale turned copy is no use, so the unrotated picture is fetched and turned again below.
  if (which == 2 && IsNewRotated()) {
    which = 1;
    rotate = true;
  }
  // Runs at most twice: the second pass asks for the unrotated picture, for which LoadTMP cannot
  // return 2.
  for (;;) {
    PicHandle held = which == 2 ? itsRotated : itsUnrotated;
    if (held) {
      itsCurrent = held;
      break;
    }
    const short loaded = LoadTMP(which);
    if (loaded == 2) {
      // The turned copy was never parked: make it again from the unrotated picture.
      which = 1;
      rotate = true;
      itsRotation.redo = 1;
      continue;
    }
    // Nothing is parked, so the file is imported and parked. That yields the unrotated picture,
    // which still has to be turned if the turned copy was wanted.
    if (loaded == 1 && LoadFile(1) == 0 && which == 2) {
      rotate = true;
      itsRotation.redo = 1;
    }
    break;
  }
  // The redo flag set above matters: without a reason to turn, NewRotatePict returns 1, which
  // counts as a failure here.
  if (rotate && NewRotatePict() != 0) {
    if (itsCurrent == itsRotated) itsCurrent = nullptr;
    Kill(itsRotated);
    itsCurrent = nullptr;
  }
  return itsCurrent ? 0 : 1;
}

// Handles never purge here: a picture with a parked copy is disposed and read back by Load.
void CFPict::PurgeImage() {
  // A picture without a parked copy is left alone, since disposing of it would lose its only copy
  // in memory.
  if (itsUnrotated && itsCurrent == itsUnrotated && itsRotation.cached) {
    Kill(itsUnrotated);
    itsCurrent = nullptr;
  }
  if (itsRotated && itsRotation.rotatedCached) {
    if (itsCurrent == itsRotated) itsCurrent = nullptr;
    Kill(itsRotated);
  }
}

void CFPict::UnLoad(UInt8 release) {
  // Both members may hold the same handle; clearing one prevents a double dispose.
  if (itsRotated == itsUnrotated) itsRotated = nullptr;
  Kill(itsUnrotated);
  Kill(itsRotated);
  itsCurrent = nullptr;
  DisposePixelCache();
  if (!release) return;
  if (itsDocument && itsRotation.cached)
    itsDocument->SetFreeBlock(itsRotation.cacheOffset, itsPict.size);
  if (itsDocument && itsRotation.rotatedCached)
    itsDocument->SetFreeBlock(itsRotation.rotatedCacheOffset, itsRotation.rotatedSize);
  itsRotation.cached = itsRotation.rotatedCached = 0;
}

// ---- Placement ------------------------------------------------------------------------------

void CFPict::ScalePictRect(Rect& r) const {
  // Sides count as inclusive, hence the 1 added and taken off. From 0 to 100 at 50 percent: 101 *
  // 0.5 - 1 = 49.5, cut to 49; at 100 percent the side stays 100.
  const double width = double(r.right) - r.left + 1, height = double(r.bottom) - r.top + 1;
  r.right = ClampToShort(std::trunc(r.left + double(itsPict.scaleH) * width / 100.0 - 1));
  r.bottom = ClampToShort(std::trunc(r.top + double(itsPict.scaleV) * height / 100.0 - 1));
}

SInt16 CFPict::EffectiveAngle() const {
  // The remainder keeps its sign: 350 + 20 gives 10, and -30 stays -30.
  const long total = TruncToLong(double(itsFrameInfo.geometry.angle) + itsPict.angle);
  return SInt16(total % 360);
}

UInt8 CFPict::SetScale(UInt8 fit) {
  const UInt8 old = itsPict.fit;
  itsPict.fit = fit;
  if (fit) itsPict.angle = 0;
  // Makes IsNewRotated true, so the turned copy is made again at the next load that needs it.
  itsViewChanged = 1;
  return old;
}

void CFPict::SetPosition(SInt16 dh, SInt16 dv) {
  if (itsPict.fit) return;
  // Added as doubles and then clamped, so 32760 + 20 stops at 32767 instead of wrapping to a
  // negative pan.
  itsPict.pan.h = ClampToShort(double(itsPict.pan.h) + dh);
  itsPict.pan.v = ClampToShort(double(itsPict.pan.v) + dv);
}

void CFPict::SetScaleHVDelta(SInt16 dh, SInt16 dv) {
  // Must come before the scales change, because it saves them for Undo.
  Invalid(1, 0);
  // The change is cut to whole percents: scale 50 with dh 5 gives 2.5, so 2, and the scale becomes
  // 52. A small step on a small scale can come to nothing.
  const double changeH = std::trunc(double(itsPict.scaleH) / 100.0 * dh);
  const double changeV = std::trunc(double(itsPict.scaleV) / 100.0 * dv);
  itsPict.scaleH = float(std::max(10.0, double(itsPict.scaleH) + changeH));
  itsPict.scaleV = float(std::max(10.0, double(itsPict.scaleV) + changeV));
  if (changeH != 0 || changeV != 0) {
    itsViewChanged = 1;
    itsOutlineStale = 1;
  }
}

CUndefTask* CFPict::ResizeTask(CUndefTool* tool, SInt16 handle) {
  if (itsFrameInfo.locked) return nullptr;
  auto* task = new CResizePictTask(tool, 2, 1);
  task->SetFrame(this);
  task->SetHandle(handle);
  task->SetShapeKind(GetFrameType());
  if (itsPict.fit) {
    itsViewChanged = 1;
    itsOutlineStale = 1;
  }
  return task;
}

// ---- Undo and copies ------------------------------------------------------------------------

void CFPict::Invalid(UInt8 mark, UInt8 keepClip) {
  // Saved only while itsChanged is clear, so later calls within one change do not overwrite the
  // state from before it.
  if (mark && !itsChanged) {
    itsUndoScaleH = itsPict.scaleH;
    itsUndoScaleV = itsPict.scaleV;
    itsUndoPan = itsPict.pan;
    itsUndoFit = itsPict.fit;
    itsUndoPrint = itsPict.print;
    itsUndoShow = itsPict.show;
    itsUndoAngle = itsPict.angle;
  }
  CFRect::Invalid(mark, keepClip);
}

// Swapping rather than copying means a second Undo brings the change back.
void CFPict::Undo() {
  std::swap(itsPict.scaleH, itsUndoScaleH);
  std::swap(itsPict.scaleV, itsUndoScaleV);
  std::swap(itsPict.pan, itsUndoPan);
  std::swap(itsPict.fit, itsUndoFit);
  std::swap(itsPict.print, itsUndoPrint);
  std::swap(itsPict.show, itsUndoShow);
  std::swap(itsPict.angle, itsUndoAngle);
  itsViewChanged = 1;
  CFRect::Undo();
}

// The copy parks bytes of its own, whether or not this frame's picture has a parked copy.
short CFPict::CopyFrame(CFUndef* other) {
  const short result = CFRect::CopyFrame(other);
  auto* copy = dynamic_cast<CFPict*>(other);
  if (!copy || copy == this) return result;
  // The copy's own blocks must be released before its records are overwritten, while their offsets
  // and sizes are still known.
  copy->UnLoad(1);
  copy->itsPict = itsPict;
  copy->itsRotation = itsRotation;
  copy->itsPict.spare = 0;
  // The copied offsets point to this frame's blocks. Left in place, both frames would free the
  // same blocks.
  copy->itsRotation.rotatedCached = copy->itsRotation.cached = 0;
  copy->itsRotation.rotatedCacheOffset = copy->itsRotation.cacheOffset = -1;
  copy->itsRotation.redo = 1;
  if (Load(1) != 0) return result;
  Handle bytes = reinterpret_cast<Handle>(itsCurrent);
  // HandToHand duplicates the bytes, so the copy owns a handle apart from this frame's, which can
  // then be purged.
  const OSErr copied = HandToHand(&bytes);
  PurgeImage();
  itsCurrent = nullptr;
  if (copied != noErr) return result != noErr ? result : copied;
  // Without reset the scales, pan, fit and angle copied above are kept.
  copy->SetPictHandle(reinterpret_cast<PicHandle>(bytes), 0);
  return result;
}
