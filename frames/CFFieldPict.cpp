#include "frames/CFFieldPict.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "database/FieldCatalogue.h"
#include "database/MergeContext.h"
#include "foundation/FileUtils.h"
#include "foundation/UText.h"
#include "frames/FrameKinds.h"
#include "platform/Folders.h"
#include "platform/MacRoman.h"
#include "platform/Resources.h"

namespace {

constexpr SInt16 kPrintingTexts = 4010;
constexpr SInt16 kMissingPictureText = 6;

// A device, a pipe or a huge file is no picture file. Nothing is opened to find out.
bool IsPictureSizedFile(const std::filesystem::path& path) {
  std::error_code error;
  if (path.empty() || !std::filesystem::is_regular_file(path, error)) return false;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  return !error && size <= std::uintmax_t(CFFieldPict::kMaxPictureFileBytes);
}

}  // namespace

CFFieldPict::CFFieldPict() {
  itsPlace.barcoded = 0;
  itsFrameInfo.fieldID = kFieldImagePath;
  itsPict.embed = 0;
}

SInt16 CFFieldPict::GetFrameType() { return kFrameFieldPict; }

void CFFieldPict::SetBasePreview(UInt8 show) {
  CFPict::SetBasePreview(show);
  itsRefresh = 1;
}

void CFFieldPict::GetTextString(UInt8* out) {
  if (ShowsValues())
    GetMergeContext().GetField(itsFrameInfo.fieldID, out);
  else
    BaseFieldID2Name(itsFrameInfo.fieldID, out, true, true);
}

short CFFieldPict::PathToFSSpec(SInt16 vRefNum, SInt32 dirID, const UInt8* path, FSSpec* spec) {
  const std::string text(reinterpret_cast<const char*>(path + 1), path[0]);
  OSErr result;
  if (text.find('/') != std::string::npos) {
    std::filesystem::path posix(MacRomanToUtf8(text));
    if (posix.is_relative()) {
      std::filesystem::path folder;
      result = PathForFolderID(dirID, &folder);
      if (result != noErr) return result;
      posix = folder / posix;
    }
    result = FSMakeFSSpecFromPath(posix, spec);
  } else {
    result = FSMakeFSSpec(vRefNum, dirID, path, spec);
  }
  if (result != noErr) return result;
  const std::filesystem::path found = FSSpecToPath(*spec);
  std::error_code error;
  if (std::filesystem::is_directory(found, error)) return 1;
  return IsPictureSizedFile(found) ? short(noErr) : short(fnfErr);
}

PicHandle CFFieldPict::MakeNamePict() {
  Str255 text;
  GetTextString(text);
  if (ShowsValues()) GetIndString(text, kPrintingTexts, kMissingPictureText);
  GrafPtr kept;
  GetPort(&kept);
  GrafPtr port = NewImagePort(8, 8);
  if (!port) return nullptr;
  SetPort(port);
  UText::Save();
  SetTextAttr(21, 12, bold, srcOr, nullptr, false);
  FontInfo metrics;
  GetFontInfo(&metrics);
  const Rect frame{0, 0, 12, SInt16(std::max<short>(1, StringWidth(text)))};
  PicHandle picture = OpenPicture(&frame);
  ClipRect(&frame);
  MoveTo(0, metrics.ascent);
  DrawString(text);
  ClosePicture();
  UText::Restore();
  SetPort(kept);
  DisposePort(port);
  return picture;
}

short CFFieldPict::TakeNamePict() {
  UnLoad(1);
  itsPict.kind = kPictPicture;
  itsPict.embed = 0;
  itsPict.fileType = FourCC("PICT");
  itsPict.hasFile = 0;
  SetPictHandle(MakeNamePict(), 0);
  return 1;
}

short CFFieldPict::GetBasePicture() {
  short result = 0;
  if (ShowsValues()) {
    Str255 path;
    GetTextString(path);
    SInt16 vRefNum = 0;
    SInt32 dirID = 0;
    FSSpec file;
    result = FindApplicationFolder(&vRefNum, &dirID);
    if (result == noErr) result = PathToFSSpec(vRefNum, dirID, path, &file);
    if (result == noErr && itsPict.hasFile && IsEqualFSSpec(&file, &itsPict.file)) return result;
    if (result == noErr) {
      UnLoad(1);
      SetFSSpec(file, 0);
      return result;
    }
    itsRefresh = 1;
  }
  if (!itsRefresh) return result;
  TakeNamePict();
  itsRefresh = 0;
  return 1;
}

short CFFieldPict::Load(UInt8 which) {
  short result = GetBasePicture();
  const bool placeholders = itsDocument && itsDocument->PrintsPlaceholders();
  if (itsPrinting && !placeholders && result != 0) {
    UnLoad(1);
    itsRefresh = 1;
    return result;
  }
  result = CFPict::Load(which);
  if (result != 0) itsRefresh = 1;
  return result;
}
