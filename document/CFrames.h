// The frame directory of one label document: one TFrameAtr for every frame of the document, on
// a page, on the pasteboard or kept for undo. A frame is an object only while it is loaded;
// otherwise its stored record lies in the swap file. The directory makes frames by kind, parks
// and loads them, fills the page-load tables of the pages shown, keeps the linked-text chains
// and where each frame's share of its text ends, and writes the frame section of a document.
#pragma once
#include <array>
#include <set>
#include <vector>

#include "document/CListMng.h"
#include "document/CTFileMng.h"
#include "document/TFrameAtr.h"
#include "platform/MacTypes.h"
#include "text/TLayPos.h"

class CFUndef;
class PageListDocument;

class CFrames : public CListMng {
 public:
  // Room of the page-load tables: as much as the current page's display and group lists.
  static constexpr SInt16 kTableCapacity = 450;
  static constexpr short kFrameAlerts = 4000;

  CFrames(PageListDocument* document, CTFileMng* fileMng);
  ~CFrames() override;  // deletes every loaded frame object

  // --- Frames ---

  // A new frame of the kind; with `registered` it also gets an entry, pinned and changed.
  // Null, and alert 4000/3 for a kind without a class.
  CFUndef* NewFrame(SInt16 kind, UInt8 registered);
  // Removes a frame, its text or chain place and its entry; 1 done (also for null), 0 failed.
  short DeleteFrame(CFUndef* frame);
  CFUndef* LoadFrame(UInt16 number, UInt8 pinMask);
  CFUndef* LoadFrame(UInt8 pinMask);   // the current entry
  CFUndef* GetCFUndef(UInt16 number);  // the loaded object, null when parked
  SInt32 FindFrame(CFUndef* frame);

  const TFrameAtr& GetCurrentAtr() const { return itsFA; }
  SInt32 GetFrameAtr(UInt16 number, TFrameAtr& entry);
  SInt32 SetFrameAtr(UInt16 number, const TFrameAtr& entry);
  SInt32 SetFramePageParam(CFUndef* frame, SInt32 pageId, UInt8 place);
  SInt32 GetSelAtr(UInt16 number, UInt8 which, SInt32& parag, UInt16& pos);
  SInt32 SetSelAtr(UInt16 number, UInt8 which, SInt32 parag, UInt16 pos);
  SInt32 SetSelectTextFrame(CFUndef* frame, UInt8 on);
  SInt32 SetSelect1TextFrame(CFUndef* frame, UInt8 on);
  UInt8 GetSelectTextFrame(CFUndef* frame);
  SInt32 LockFrame(CFUndef* frame, UInt8 on);

  // Parks every loaded frame not pinned, not kept and not on the pasteboard.
  short UnloadAllFrame();
  // Pins every pasteboard entry and unpins all the others.
  void ResetCurrPage() override;
  // After a document is read: loads the pasteboard's frames pinned and hands them over.
  short InitPastboard();
  void ResetFrameForCopyPrint(SInt16 copy);

  // --- Page-load tables ---

  // Loads, pins and places the frames of the two pages shown, moved by their slot's origin.
  // A frame beyond the tables' room stays parked and unmoved.
  void LoadPFrame(const SInt32 pageIds[2], const Point origins[2], UInt8 place, UInt8 pin);
  // Where the parked records of the two pages' frames lie in the swap file, and the texts
  // those frames name: what a page load reads.
  void PageRecords(const SInt32 pageIds[2], UInt8 place, std::vector<CTFileMng::Range>& ranges,
                   std::vector<UInt16>& texts);
  void CorrectArrayFrame();
  void DeleteItemArray(SInt16 slot, SInt16 index);
  SInt16 Frame2Array(CFUndef** list, SInt16 capacity);
  SInt16 GroupFrame2Array(CFUndef** list, SInt16 capacity, SInt16 first);
  SInt16 GetCountPFrame(SInt16 slot) const { return itsCountPFrame[slot]; }

  // --- Linked-text chains (frame numbers; 0 none). Every walk ends after as many steps as
  // the directory has entries, so a damaged chain that loops cannot hold it. ---

  bool TestLinkTextOtherFrame(UInt16 number);
  SInt32 CorrectLinkTextDeleteFrame(UInt16 number);
  SInt32 CorrectLinkTextInsertFrame1(UInt16 after, UInt16 number);
  SInt32 CorrectLinkTextAttachFrame(UInt16 number, UInt16 before);
  // Mode 0 the neighbour, 1 the neighbour when pinned, 2 the nearest pinned one that way.
  UInt16 GetNextLinkTextFrame(UInt8 forward, UInt16 number, UInt8 mode);
  UInt16 GetFirtTextLinkFrame(UInt16 number, UInt8 onlyReflow, UInt8 mode);
  CFUndef* GetFirstCurrTextLinkFrame(UInt16 number);
  CFUndef* FindLastFarmeWithTextAndLoadPage(CFUndef* frame);
  CFUndef* LoadTextFarmeWithLoadPage(UInt16 number);

  // --- Text flow ---

  UInt16 SetNewText(CFUndef* frame, UInt8 pin);
  SInt32 SetTextNumber(UInt16 number, UInt16 text);
  SInt32 SetTextInvalid(UInt16 number);
  void SetAllTextInvalid(UInt8 onlyCurrentPage, UInt16 text);
  void ChangeTextNumber(UInt16 oldText, UInt16 newText);
  SInt32 GetTextParam(UInt16 number, TLayPos& start, TLayPos& end);
  short SetTextParam(UInt16 number, const TLayPos& end);
  short FrameSuperTMain(UInt16 number, UInt8 check);
  // All set (after a page load): each flowing-text frame of the page's display list lays its
  // chain out up to itself; else every marked chain of the page from its first marked frame.
  short MakeTextInLinkFrame(UInt8 all);
  UInt16 GetFrameTextParam(UInt16 number, const TLayPos& pos);
  void TextToolFrameSuperTMain(UInt16 number);

  // --- Store and list overrides ---

  SInt32 GetNewSizeTM() override;
  short SaveTmpData(SInt32 offset) override;
  short LoadTmpData(SInt16 refNum, SInt32 offset) override;
  // The frame section: every record, then the entry array, leaving out frames deleted and kept
  // for undo. A record that cannot be read is written empty with alert 4000/9, and the result
  // is then not 0.
  short Write(SInt16 refNum, SInt32 position) override;
  // The texts named only by frames deleted and kept for undo, which a save leaves out too.
  std::set<UInt16> StoriesOfDeletedFrames();
  // How many entries the last Write stored.
  SInt32 GetSavedCount() const { return itsSaved.size / kFrameAtrSize; }
  // The entry array of a document file, whose bytes were copied into the swap file: numbers
  // must be unique and not 0; every frame comes back parked, and deleted ones are dropped.
  short Read(SInt16 refNum, SInt32 position) override;
  void DisposeTM(TMem& entry) override;
  void SetItem(SInt32 index, const TMem& entry) override;
  void GetItem(SInt32 index, TMem& entry) override;
  using CListMng::UnloadData;
  // Parks the current frame, first marking its entry changed when the frame differs from its
  // parked copy.
  short UnloadData() override;

 private:
  static CFUndef* FrameOf(const TMem& entry) { return reinterpret_cast<CFUndef*>(entry.data); }
  TFrameAtr AtrAt(SInt32 index);
  void PutAtrAt(SInt32 index, const TFrameAtr& entry);
  SInt32 IndexOf(UInt16 number);  // the entry's index without making it current
  void DropDeletedEntries();
  void MarkReflow(UInt16 number, bool invalidate);
  // Sets the next (forward) or previous link of a frame's entry; nothing for 0 or a stranger.
  void SetLink(UInt16 number, UInt8 forward, UInt16 to);
  bool IsPinned(SInt32 index) { return (FlagsAt(index) & kTMPinned) != 0; }
  // Lays a chain out from its first frame needing re-flow; with `all` up to `number`, else on
  // past it while the ends change and later frames are on the page.
  short LayOutChain(UInt16 number, UInt8 all);
  // The stored record of a parked frame, read as plain bytes; false when it cannot be.
  bool ReadStoredRecord(const TFrameAtr& entry, std::vector<uint8_t>& bytes);
  // Writes the current entry's record at the file's mark; false when it cannot be had.
  bool WriteRecord(SInt16 refNum, short& writeResult);
  // Loads entry `index` with the pin mask (a loaded one gets its pinned bit set to it).
  CFUndef* LoadPinned(SInt32 index, UInt8 pinMask);
  SInt16 SlotOf(const TFrameAtr& entry, const SInt32 pageIds[2], UInt8 place) const;
  void PutInTable(SInt16 slot, SInt16 at, CFUndef* frame);
  SInt16 FirstFree(SInt16 slot) const;
  // Walks a chain from `number` one way (mode as GetNextLinkTextFrame), at most as many steps
  // as there are entries; `visit` returns false to stop. The last frame reached.
  template <class Visit>
  UInt16 WalkChain(UInt16 number, UInt8 forward, UInt8 mode, Visit visit);

  PageListDocument* itsDocument;
  TFrameAtr itsFA;

  std::array<std::array<CFUndef*, kTableCapacity>, 2> itsPFrame{};
  std::array<SInt16, 2> itsCountPFrame{};
  std::array<CFUndef*, kTableCapacity> itsGroupPFrame{};
  SInt16 itsCountPGroupFrame = 0;
};
