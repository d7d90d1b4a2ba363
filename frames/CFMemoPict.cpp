#include "frames/CFMemoPict.h"

#include "database/FieldCatalogue.h"
#include "database/MergeContext.h"
#include "database/PreferenceResources.h"
#include "database/QWRecord.h"
#include "foundation/Geometry.h"
#include "foundation/UText.h"
#include "frames/FrameKinds.h"
#include "frames/PictureImport.h"
#include "platform/JpegPictures.h"
#include "platform/Memory.h"
#include "platform/Resources.h"

namespace {

constexpr SInt16 kEmptyPicture = 2200;
constexpr SInt16 kSamplePicture = 128;
constexpr ResType kPictType = FourCC("PICT");
// Picture 2200 is 128 points wide; the name sits centred in it on this baseline.
constexpr SInt16 kPlaceholderWidth = 128;
constexpr SInt16 kPlaceholderBaseline = 70;

// A checked picture of its own from a block of picture bytes; the block stays the caller's.
PicHandle PictureOfBlock(Handle block) {
  if (!block || !*block) return nullptr;
  PicHandle picture = nullptr;
  NewPictureFromBytes(reinterpret_cast<const uint8_t*>(*block), size_t(GetHandleSize(block)),
                      &picture);
  return picture;
}

PicHandle ApplicationPicture() {
  Handle resource = GetResource(kPictType, kEmptyPicture);
  PicHandle picture = PictureOfBlock(resource);
  if (resource) ReleaseResource(resource);
  return picture;
}

PicHandle SamplePicture() {
  PreferenceResources* prefs = GetPreferenceResources();
  Handle block = prefs ? prefs->GetResourceFromPref(kPictType, kSamplePicture) : nullptr;
  PicHandle picture = PictureOfBlock(block);
  DisposeHandle(block);
  return picture;
}

}  // namespace

CFMemoPict::CFMemoPict() {
  itsFrameInfo.fieldID = kFieldImage;
  itsFrameInfo.geometry.penWidth = 0;
}

SInt16 CFMemoPict::GetFrameType() { return kFrameMemoPict; }

PicHandle CFMemoPict::MakeNamePict() {
  if (ShowsValues()) return ApplicationPicture();
  Str255 name;
  BaseFieldID2Name(itsFrameInfo.fieldID, name, true, true);
  Rect frame;
  RI2Rect(itsFrameInfo.geometry, frame);
  OffsetRect(&frame, SInt16(-frame.left), SInt16(-frame.top));
  if (EmptyRect(&frame)) frame = Rect{0, 0, 1, 1};
  GrafPtr kept;
  GetPort(&kept);
  GrafPtr port = NewImagePort(8, 8);
  if (!port) return nullptr;
  SetPort(port);
  UText::Save();
  SetTextAttr(21, 12, normal, srcOr, nullptr, false);
  const short width = StringWidth(name);
  PicHandle placeholder = ApplicationPicture();
  PicHandle picture = OpenPicture(&frame);
  ClipRect(&frame);
  if (placeholder) {
    Rect own;
    QDGetPictureBounds(placeholder, &own);
    DrawPicture(placeholder, &own);
    MoveTo(SInt16((kPlaceholderWidth - width) / 2), kPlaceholderBaseline);
  } else {
    const SInt16 height = SInt16(frame.bottom - frame.top);
    MoveTo(SInt16((frame.right - frame.left - width) / 2), SInt16((height - 12) / 2 + 12));
  }
  DrawString(name);
  ClosePicture();
  KillPicture(placeholder);
  UText::Restore();
  SetPort(kept);
  DisposePort(port);
  return picture;
}

PicHandle CFMemoPict::RecordPicture() {
  CQWRecord* record = GetMergeContext().GetRecord();
  if (!record) {
    PicHandle sample = SamplePicture();
    return sample ? sample : ApplicationPicture();
  }
  Handle memo = record->getMemo(itsFrameInfo.fieldID, nullptr, nullptr);
  if (!memo) return nullptr;
  PicHandle picture = JPEGImageToPicture(memo);
  DisposeHandle(memo);
  return picture;
}

short CFMemoPict::GetBasePicture() {
  if (ShowsValues()) {
    if (PicHandle picture = RecordPicture()) {
      // The last record's picture and its parked blocks go first.
      UnLoad(1);
      itsPict.kind = kPictPicture;
      itsPict.hasFile = 0;
      SetPictHandle(picture, 0);
      return 0;
    }
    itsRefresh = 1;
  }
  if (!itsRefresh) return 0;
  TakeNamePict();
  itsRefresh = 0;
  return 1;
}
