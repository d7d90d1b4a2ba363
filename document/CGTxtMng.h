// The text-block list of one label document: one entry per text (the story of a text frame or
// of a chain of linked frames, the text of a playlist frame), whose data is that text's
// paragraph entry array. It owns the working paragraph list and binds it to the block in use;
// everything the text engine does to the current text goes through that list.
#pragma once
#include <memory>
#include <set>
#include <vector>

#include "document/CListMng.h"
#include "document/CTFileMng.h"
#include "platform/MacTypes.h"

class CLTxtMng;
class CTextDocHost;

class CGTxtMng : public CListMng {
 public:
  static constexpr UInt8 kSelectedAll = 0x20;  // the whole text is selected

  CGTxtMng(CTextDocHost* document, CTFileMng* fileMng);
  // Deletes the paragraphs of every block in memory, the blocks, then the working list.
  ~CGTxtMng() override;

  // The working paragraph list, bound to the block loaded or bound last.
  CLTxtMng& GetLTxtMng() { return *itsLTxt; }
  void InitLOCAL(const TMem& entry);

  using CListMng::LoadData;
  // Loads the current block and binds it; 0, or 1 leaving the previous binding.
  short LoadData(UInt8 pinMask) override;
  using CListMng::UnloadData;
  // Parks the current block's paragraphs and then the block itself.
  short UnloadData() override;
  // Parks every block's paragraphs, and every block but those sharing a bit with the mask.
  short UnloadAllData(UInt8 keepMask) override;
  void ResetCurrPage() override;
  using CListMng::DeleteData;
  // Deletes the current block's paragraphs and then the block.
  void DeleteData() override;
  // A new block of one empty paragraph; its number (0 on failure).
  UInt16 AddData(UInt8 pin) override;
  short CopyClipboard(SInt16 refNum, UInt16 number) override;
  short PasteClipboard(SInt16 refNum, UInt16& number) override;
  // The text section: each block's paragraphs and paragraph entry array, then the block
  // array. A block that cannot be read is written empty with alert 4000/9 and counted.
  short Write(SInt16 refNum, SInt32 position) override;
  // Write at the mark, leaving out the numbered texts (the stories of frames saved as deleted).
  short WriteLeavingOut(SInt16 refNum, const std::set<UInt16>& leftOut);
  // How many blocks the last write stored.
  SInt32 GetSavedCount() const { return itsSaved.size / kTMemSize; }

  // A copy of paragraphs first to last (all from first when last is below first) of a text,
  // for undo; the copy's number, or 0.
  UInt16 DublicateText(UInt16 number, SInt32 first, SInt32 last);
  // Plain text as paragraphs of a text (0: a new one): split in at its caret, or with `front`
  // in front of its paragraphs. 0, or 1 when the text cannot be loaded or made.
  short ImportText(Handle text, UInt16 number, UInt8 front = 0);
  // The paragraphs of a text replaced by plain text; 0, or 1 when it cannot be loaded.
  short ReplaceText(Handle text, UInt16 number);
  short ExportText(UInt16 number, SInt16 refNum);
  // Adds where a text lies parked in the swap file, or once it is loaded, its parked
  // paragraphs: what laying it out reads.
  void AddParkedRanges(UInt16 number, std::vector<CTFileMng::Range>& ranges);
  UInt8 GetSelAll();
  void SetSelAll(UInt8 on);

 private:
  void Bind();
  // Forgets the working list's entry array when it is the block about to go.
  void Unbind(Handle block);
  // Binds the current block, marks it changed and parks all its paragraphs.
  short ParkParagraphs();

  std::unique_ptr<CLTxtMng> itsLTxt;
  Handle itsBound = nullptr;
};
