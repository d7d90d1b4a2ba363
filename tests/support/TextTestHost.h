// The one in-memory host of the text engine for every text test and test program: a story on
// a swap file of its own, a document that answers select-all and pages, a track source whose
// current track has the music-field values the test sets, and one frame of a given rectangle.
#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "database/MusicTrackSource.h"
#include "document/CTFileMng.h"
#include "text/CLTxtMng.h"
#include "text/CSheet.h"
#include "text/TextHost.h"

class TestTextDoc : public CTextDocHost {
 public:
  bool selAll = false;
  SInt32 pageIndex = 0;
  UInt8 place = 0;  // 2: the frame lies on the pasteboard
  SInt16 pageNumber = 1;

  CSheet sheets;
  TTextPrefs prefs;
  SInt16 numerator = 1, denominator = 1;
  // Frames above the text frame that its text flows around, as rectangles (page coordinates).
  std::vector<Rect> obstacles;
  bool roundLabel = false;  // the label's circles bound a round-label playlist frame
  Rect label{};             // the round label's rectangle
  // The chain of linked frames that GetFrameTextParam searches, in order.
  std::vector<CTextFrameHost*> chain;

  // The clipboard's story and what re-lays the chain (the host's layout).
  CLTxtMng* clipboard = nullptr;
  std::function<void()> reflow;
  SInt16 quotes = 0;
  Commander* commander = nullptr;  // what the spelling dialog runs under
  int clipboardChanges = 0;
  int modifications = 0;
  // What merge-field runs show: the sample, and the host's track source.
  MergeContext merge;

  bool GetSelAll() override { return selAll; }
  void SetSelAll(bool on) override { selAll = on; }
  void SetModified() override { ++modifications; }
  CLTxtMng* GetClipboardStory() override { return clipboard; }
  void ClipboardChanged() override { ++clipboardChanges; }
  SInt16 GetQuotesSetting() override { return quotes; }
  void ReflowChain(CTextFrameHost&) override {
    if (reflow) reflow();
  }
  SInt32 GetIndexPageFromRect(const Rect&, UInt8& outPlace) override;
  SInt16 GetPageNumber(SInt32 index) override { return index == pageIndex ? pageNumber : 0; }
  Commander* GetSpellCommander() override { return commander; }
  MergeContext GetMergeContext() override { return merge; }
  const CSheet& GetSheets() override { return sheets; }
  TTextPrefs GetTextPrefs() override { return prefs; }
  void GetScale(SInt16* n, SInt16* d) override;
  // The standard document colours, white (0) to black (15), 13 gray.
  void SetColor(SInt16 index, SInt16 shade) override;
  SInt16 CollectWrapObstacles(CTextFrameHost&) override { return SInt16(obstacles.size()); }
  bool AppendWrapOutline(SInt16 slot, POLY& poly, SInt16 limit) override;
  bool GetActualPOLY(POLY& poly, SInt16 limit) override;
  CTextFrameHost* GetFrameTextParam(CTextFrameHost& frame, const TLayPos& pos) override;
};

// The current track's values of the music-track fields 200 to 203, installed while it lives.
class TestTrackSource : public MusicTrackSource {
 public:
  TestTrackSource() { SetMusicTrackSource(this); }
  ~TestTrackSource() override { SetMusicTrackSource(nullptr); }
  std::array<std::string, 4> values;

  bool GoToRecord(SInt32) override { return false; }
  bool GetTrackInfo(short fieldID, unsigned char* out) override;
  SInt32 GetTrackCount() override { return 1; }
  bool IsShown() override { return true; }
};

class TestTextFrame : public CTextFrameHost {
 public:
  explicit TestTextFrame(const Rect& r) : rect(r) {}
  bool dataValues = false;
  bool printing = false;
  Rect rect;
  Point origin{};
  double angle = 0;
  Point undoOrigin{};
  double undoAngle = 0;
  bool ignoresOthers = false;
  bool growsWithText = false;
  bool roundLabelList = false;
  bool linked = false;
  bool hasNext = false;
  TLayPos start, end;  // the frame directory's positions of its text
  TextFrameData data;

  bool ShowsDataValues() override { return dataValues; }
  bool IsPrinting() override { return printing; }
  Rect GetRect() override { return rect; }
  void SetRect(const Rect& r) override { rect = r; }
  TextFrameData& GetTextData() override { return data; }
  Rect GetFillTextArea() override { return rect; }
  Point GetOrigin() override { return origin; }
  double GetAngle() override { return angle; }
  Point GetUndoOrigin() override { return undoOrigin; }
  double GetUndoAngle() override { return undoAngle; }
  bool IgnoresOtherFrames() override { return ignoresOthers; }
  bool GrowsWithText() override { return growsWithText; }
  bool IsRoundLabelList() override { return roundLabelList; }
  void GetTextParam(TLayPos& outStart, TLayPos& outEnd) override;
  void SetTextParam(const TLayPos& newEnd) override { end = newEnd; }
  bool HasNextLinkFrame() override { return hasNext; }
  bool IsLinked() override { return linked; }
};

class TestTextTool : public CTextToolHost {
 public:
  bool current = true;
  CTextFrameHost* frame = nullptr;
  SInt16 charSize = 0;
  bool caretOn = true;
  SInt16 caretHeight = -1;
  int deactivations = 0;
  int restores = 0;
  int activations = 0;
  // The port that shows the frame (the current one stays when none).
  GrafPtr port = nullptr;
  int undoClears = 0;
  int selectAlls = 0;
  SInt16 clicks = 1;
  // The values of the next typed character, when the tool keeps any.
  bool hasValues = false;
  TSheetStruct values;
  // The last status shown.
  TSheetStruct shown;
  SInt16 fieldItem = 0;
  int statusCount = 0;
  // Undo steps recorded by the commands, with the last kind.
  int undoSteps = 0;
  short undoKind = 0;

  bool IsCurrentTool() override { return current; }
  CTextFrameHost* GetFrame() override { return frame; }
  void SelectFrame(CTextFrameHost* f) override { frame = f; }
  void RestoreSTextFrame() override { ++restores; }
  SInt16 GetCharSize() override { return charSize; }
  bool IsCaretOn() override { return caretOn; }
  void SetCaretHeight(SInt16 height) override { caretHeight = height; }
  void DeactivateCaret() override { ++deactivations; }
  void ActivateCursor() override { ++activations; }
  void FocusDraw() override {
    if (port) SetPort(port);
  }
  SInt16 GetClickCount() override { return clicks; }
  bool GetToolValues(TSheetStruct& out) override;
  void SetSheet(const TSheetStruct& sheet, SInt16 item) override;
  void SelectAll() override { ++selectAlls; }
  void ClearUndo() override { ++undoClears; }
  void MakeUndo(short kind) override {
    ++undoSteps;
    undoKind = kind;
  }
  void SetCharValue(UInt16 bit, SInt16 value) override;
};

class TextTestHost {
 public:
  explicit TextTestHost(const Rect& frameRect = Rect{0, 0, 100, 200});
  ~TextTestHost();
  TextTestHost(const TextTestHost&) = delete;
  TextTestHost& operator=(const TextTestHost&) = delete;

  bool IsReady() const { return swap_.IsActive(); }
  CLTxtMng& story() { return story_; }
  CTFileMng& swap() { return swap_; }

  // Replaces the story with a new one of one empty paragraph, the paragraph in work.
  void NewStory();
  // Replaces the story with one read back as the document reader reads it: `file` copied into
  // the swap file from position 0, the `count` entries at `offset` adopted and every paragraph
  // loaded once. 0, or the code of what failed.
  short ReadStory(const std::vector<uint8_t>& file, SInt32 offset, SInt32 count);
  // The characters of a paragraph, carriage return included; it becomes the paragraph in work.
  std::string ParagText(SInt32 index);
  // The text of every paragraph; the paragraph in work stays.
  std::vector<std::string> Texts();

  // Lays the whole story out into the frame from its stored start: the frame's polygon and
  // the text rectangle first, as the frame directory does; the stored end is updated.
  void Layout() { Layout(frame); }
  // The same into another frame of a chain, from its stored start.
  void Layout(TestTextFrame& target);
  // A copy of the frame's line records.
  std::vector<TTextLayout> Lines() { return frame.data.lines.Items(); }

  // The clipboard's story, on a swap file of its own as the application's is.
  CLTxtMng& clipboard() { return clip_; }
  std::vector<std::string> ClipboardTexts();
  // The text tool's undo copy: the story, its caret and selection before a command.
  void TakeUndo();
  // Puts the undo copy back and lays the story out; false when there is none.
  bool Undo();
  // The caret and the selection anchors as the editing keys leave them.
  TLayPos Caret();
  void SetCaret(const TLayPos& pos);
  void Select(const TLayPos& start, const TLayPos& end);

  TestTextDoc doc;
  TestTrackSource tracks;
  TestTextFrame frame;
  TestTextTool tool;

 private:
  void DropStory();
  void Bind(Handle entries);

  CTFileMng swap_;
  CLTxtMng story_;
  Handle entries_ = nullptr;  // the story's entry array, as a text block's data
  UInt16 blockNumber_ = 0;
  CTFileMng clipSwap_;
  CLTxtMng clip_;
  Handle clipEntries_ = nullptr;
  CTFileMng undoSwap_;
  CLTxtMng undo_;
  Handle undoEntries_ = nullptr;
  bool hasUndo_ = false;
  TLayPos undoCaret_, undoStart_, undoEnd_;
  bool undoSelected_ = false;
};
