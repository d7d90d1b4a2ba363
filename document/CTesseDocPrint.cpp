// The label document's page in print state, its PostScript file and its preview picture.
#include <cstring>

#include "document/CTesseDoc.h"
#include "document/DocumentPrinter.h"
#include "document/TDocHeader.h"
#include "foundation/FileUtils.h"
#include "foundation/UPixMap.h"
#include "foundation/UZorGWorld.h"
#include "platform/MacRoman.h"
#include "platform/Resources.h"

namespace {

constexpr ResType kPictType = FourCC("PICT");
constexpr SInt16 kPreviewID = 1234;

// Replaces every picture of the file's resource fork by the preview; false when the fork
// cannot be opened or made.
bool StorePreview(const FSSpec& spec, OSType fileType, PicHandle picture) {
  const SInt16 previous = CurResFile();
  SInt16 ref = FSpOpenResFile(&spec, fsRdWrPerm);
  if (ref == kResFileNotOpened) {
    FSpCreateResFile(&spec, kLabelDocCreator, fileType ? fileType : kLabelDocMagic, 0);
    ref = FSpOpenResFile(&spec, fsRdWrPerm);
  }
  if (ref == kResFileNotOpened) return false;
  while (Count1Resources(kPictType) > 0) {
    Handle old = Get1IndResource(kPictType, 1);
    if (!old) break;
    RemoveResource(old);
    DisposeHandle(old);
  }
  Str255 name;
  StdToP("Previw", name);
  Handle data = reinterpret_cast<Handle>(picture);
  AddResource(data, kPictType, kPreviewID, name);
  WriteResource(data);
  const bool written = ResError() == noErr;
  CloseResFile(ref);
  UseResFile(previous);
  return written;
}

}  // namespace

void CTesseDoc::PrepareForPrint(SInt16 mode, SInt16 page, std::optional<MergeContext> merge) {
  // The tools let go of the page the print run unloads, and keep their undo record through it,
  // as through a save.
  if (!itsPrinting) ForEachTool(&DocumentTool::DeactivatePage);
  itsPrinting = 1;
  itsPrintMerge = merge;
  UnloadPage(0);
  LoadPage(page, 1, 1);
  itsCurrPage->PrepareForPrint(mode, page);
}

void CTesseDoc::PrintPage(SInt16) { itsCurrPage->PrintPage(); }

void CTesseDoc::RestoreFromPrint(SInt16 page) {
  itsCurrPage->RestoreFromPrint(page);
  itsPrintMerge.reset();
  itsPrinting = 0;
}

OSErr CTesseDoc::DoSavePostscript(const FSSpec& spec) {
  const SInt16 page = GetCurrPage(0);
  // Another document (a print request's) may have installed or removed its own printer.
  SetPostScriptPrinter(itsPrinter.get());
  const OSErr err = DoSaveAsPostscript(nullptr, &spec, nullptr);
  // Back from print state: the page is laid out at the view's zoom again.
  UnloadPage();
  LoadPage(page, 1, 1);
  itsCurrPage->SetRedrawAllFrame(1);
  itsCurrPage->SetScaleAllFrame();
  InvalidPage();
  return err;
}

short CTesseDoc::SavePict() {
  if (!itsPref.storePreview) return 0;
  const SInt16 page = GetCurrPage(0);
  UnloadPage();
  // The tools see their page leave and come back, not the first page drawn in between: their
  // undo record lives on through a save.
  itsPrinting = 1;
  LoadPage(itsState.firstPageNumber, 1, 1);
  Rect bounds;
  if (itsCurrPage->GetSlotPageId(0) == -1 || GetBoundPG(&bounds, 0) != 0) {
    UnloadPage();
    itsPrinting = 0;
    LoadPage(page, 1, 1);
    return 0;
  }
  PicHandle picture = nullptr;
  if (GWorldPtr world = UZorGWorld::ZorNewGWorld(bounds, 4, 0, nullptr, nullptr)) {
    // The frames' outlines are recorded in the current port: the world's, at 1:1.
    UZorGWorld::BeginDrawing();
    itsCurrPage->PrepareForScale(1, 1, 1);
    itsCurrPage->SetRedrawAllFrame(1);
    const UInt8 guides = itsGuidesShown;
    itsGuidesShown = 0;
    itsCurrPage->DrawFrames(1);
    itsGuidesShown = guides;
    itsCurrPage->RestoreForScale(1);
    UZorGWorld::EndDrawing();
    picture = UZorGWorld::Convert2Pict();
    UZorGWorld::DeleteGWorld(world);
  }
  UnloadPage();
  itsPrinting = 0;
  LoadPage(page, 1, 1);
  itsCurrPage->SetRedrawAllFrame(1);
  if (!picture) return 1;
  const bool stored = StorePreview(itsFileSpec, GetFSpFileType(&itsFileSpec), picture);
  if (!stored) KillPicture(picture);
  return stored ? 0 : 1;
}
