// The program's one clipboard, made by the application over its swap file. It holds copied
// frames (their clipboard records in the swap file after a picture of them) or copied styled
// text (its own paragraphs), and exchanges plain text and pictures with the system clipboard
// ('TEXT' and 'PICT', platform/Scrap.h): its own content goes there when the program is
// suspended, and what another program put there is taken in when it resumes.
#pragma once
#include <vector>

#include "platform/Memory.h"
#include "platform/Pictures.h"
#include "platform/QuickDraw.h"
#include "text/CLTxtMng.h"

class CFUndef;
class CTesseDoc;
class CTFileMng;

class CClipboard : public CLTxtMng {
 public:
  enum : SInt16 { kNoContent = 0, kFrameContent = 1, kTextContent = 2 };
  enum : SInt32 { kScrapPicture = 1, kScrapText = 2 };

  // Takes in what the system clipboard holds when it is first used after the start or a
  // resume, not at once: a read of the system clipboard waits on its owner, and neither the
  // start nor a return to the program should.
  explicit CClipboard(CTFileMng* swap);
  ~CClipboard() override;
  CClipboard(const CClipboard&) = delete;
  CClipboard& operator=(const CClipboard&) = delete;

  // Copies n frames of the document's current page; 1 when n is 0 or the swap file is not
  // ready (nothing changes then).
  short CopyFrame(CFUndef* const* frames, short n, CTesseDoc* document);
  // Copies the selected text of the document's working story; 0.
  short CopyText(CTesseDoc* document);
  // Pastes the system clipboard's text and picture when it holds any, else the own content.
  void PasteData(CTesseDoc* document);
  // 0 when something was pasted, 1 when not.
  short PasteFrame(CTesseDoc* document);
  short PastePict(CTesseDoc* document);
  short PasteText(CTesseDoc* document);
  // Can the clipboard paste this kind: 1 text, 0 frames, else anything.
  bool IsClipbord(short kind);
  // Forgets the content; with `system` the system clipboard is cleared too.
  void EmptyClipboard(bool system);

  void ImportSelf();
  // The system clipboard taken in unless that was done since the start or the last resume.
  void ImportIfDue();
  bool IsImportDue() const { return itsImportDue; }
  void ExportSelf();
  // The program loses and gains the focus: the own content goes to the system clipboard, and
  // comes back only from a system clipboard that changed since, taken in at its first use.
  void Suspend();
  void Resume();
  // The number of flavours on the system clipboard.
  void ScrapConverted();
  // Draws into the current port what the clipboard holds: its text line by line in font 3,
  // size 9, 12 pixels apart from y = 20, then its picture at its own size 8 pixels in.
  void DrawSelf();

  SInt16 GetContent() const { return itsContent; }
  // Counts the changes of the content, so that its view knows when to draw it again.
  UInt32 GetChanges() const { return itsChanges; }
  SInt32 GetScrapFlags() const { return itsScrapFlags; }
  SInt16 GetFlavorCount() const { return itsFlavorCount; }
  // The union of the copied frames' rectangles (points), which the picture shows.
  const Rect& GetBound() const { return itsBound; }
  // A copy of the clipboard's picture (the caller's); null when there is none.
  PicHandle CopyPicture();

 private:
  void MakeBound(CFUndef* const* frames, short n);
  void MakePict(CFUndef* const* frames, short n, CTesseDoc* document);
  // 0 when the picture (1) or text (2) is in memory, read back from the swap file if needed.
  short LoadItsHandle(SInt32 kind);
  // Empties the swap file: cut to nothing, no free blocks.
  void SetPos();
  // The flavour into the picture or text block; the system's result.
  OSStatus GetDataFromScrap(OSType type);
  void ImportText2LOCAL();
  // The paste point: the mouse inside the page view, else its visible top-left (page points).
  Point PastePoint(CTesseDoc* document);
  // The visible area of the page view in page points.
  Rect VisibleArea(CTesseDoc* document);
  // A new frame of the kind, selected alone, with a rectangle at the visible area's top-left
  // cut to it; null when the page is full.
  CFUndef* NewFrameAtTop(CTesseDoc* document, SInt16 kind, Rect r);

  // One copied frame: its number, its record's place in the swap file and its kind.
  struct FrameEntry {
    UInt16 number;
    SInt32 offset;
    UInt8 kind;
  };

  CTFileMng* itsSwap;
  std::vector<FrameEntry> itsFrames;
  Handle itsPict = nullptr;
  SInt32 itsPictLength = 0;
  SInt32 itsPictOffset = -1;
  Handle itsText = nullptr;
  SInt32 itsTextLength = 0;
  SInt32 itsTextOffset = -1;
  SInt16 itsContent = kNoContent;
  SInt32 itsScrapFlags = 0;
  SInt16 itsFlavorCount = 0;
  Rect itsBound{};
  // The system clipboard's change count after the own export; 0 before any.
  UInt32 itsExportedChange = 0;
  bool itsExported = false;
  bool itsImportDue = true;
  UInt32 itsChanges = 0;
};

// The application's clipboard; null while there is none.
CClipboard* GetClipboard();
void SetClipboard(CClipboard* clipboard);
