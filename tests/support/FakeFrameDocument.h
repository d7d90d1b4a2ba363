// A stand-in for the label document as frames see it: the standard colour table, a zoom the
// test sets, a page that is a plain list of frames, switches for guides and the background
// page, a real swap file, and a real text store whose stories the text engine lays out into
// text frames. It records redraw requests and invalidated areas.
#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "document/CGTxtMng.h"
#include "document/CTFileMng.h"
#include "frames/FrameDocument.h"
#include "text/CSheet.h"
#include "text/TextHost.h"

namespace testsupport {

class FakeFrameDocument;

// The document as the text engine sees it: the standard style sheets and defaults at the
// fake's zoom and colours; nothing above a frame, one page.
class FakeStoryHost : public CTextDocHost {
 public:
  explicit FakeStoryHost(FakeFrameDocument& document) : document_(document) {}
  bool GetSelAll() override { return false; }
  SInt32 GetIndexPageFromRect(const Rect&, UInt8& place) override;
  SInt16 GetPageNumber(SInt32) override { return 1; }
  MergeContext GetMergeContext() override;
  const CSheet& GetSheets() override { return sheets; }
  TTextPrefs GetTextPrefs() override { return TTextPrefs(); }
  void GetScale(SInt16* numerator, SInt16* denominator) override;
  void SetColor(SInt16 index, SInt16 shade) override;
  SInt16 CollectWrapObstacles(CTextFrameHost&) override { return 0; }
  bool AppendWrapOutline(SInt16, POLY&, SInt16) override { return false; }
  bool GetActualPOLY(POLY&, SInt16) override { return false; }
  CTextFrameHost* GetFrameTextParam(CTextFrameHost&, const TLayPos&) override { return nullptr; }

  CSheet sheets;

 private:
  FakeFrameDocument& document_;
};

// A new story of these paragraphs in a text store, in a font and size when they are not 0; its
// number (0 when it cannot be made).
UInt16 NewStoryIn(CGTxtMng& texts, const std::vector<std::string>& paragraphs, SInt16 font = 0,
                  SInt16 size = 0);
// Each paragraph of story `text` as `line` writes it, given the story at that paragraph and the
// paragraph's characters without its carriage return.
std::vector<std::string> StoryLinesIn(
    CGTxtMng& texts, UInt16 text,
    const std::function<std::string(CLTxtMng&, const char*, UInt16)>& line);
// The characters of each paragraph of story `text`, without its carriage return.
std::vector<std::string> StoryTextsIn(CGTxtMng& texts, UInt16 text);

class FakeFrameDocument : public FrameDocument {
 public:
  FakeFrameDocument();
  ~FakeFrameDocument() override;
  FakeFrameDocument(const FakeFrameDocument&) = delete;
  FakeFrameDocument& operator=(const FakeFrameDocument&) = delete;

  void GetScale(SInt16* numerator, SInt16* denominator) override;
  void SetScale(SInt16 numerator, SInt16 denominator) override;
  void SetColor(SInt16 index, SInt16 shade, UInt8 remember) override;
  void SetBackColor(SInt16 index, SInt16 shade) override;
  void GetRGBColor(SInt16 index, RGBColor* color) override;
  // The frame's own clip region: nothing lies above it on this page.
  short MakeFrameClipRgn(CFUndef* frame, RgnHandle& region, UInt8 grow) override;
  void GetGroupFrameRect(SInt32 group, Rect* rect) override;
  void ResetAlignAllFrame(UInt16 first, UInt16 second) override;
  void UpdateInvalidFrame(UInt8 first, UInt8 second, UInt8 compare) override;
  bool IsGuidesShown() override { return guidesShown; }
  bool IsBackgroundPageShown() override { return backgroundPageShown; }
  void GetViewFrame(Rect* frame) override { *frame = viewFrame; }
  void InvalViewRgn(RgnHandle region) override;
  SInt32 SaveHandle(Handle block, SInt32& length) override;
  short LoadHandle(Handle& block, SInt32 length, SInt32 offset) override;
  void SetFreeBlock(SInt32 offset, SInt32 length) override;
  CTesseDoc* GetTesseDoc() override { return nullptr; }
  EPSPrintRun* GetPrintRun() override { return printRun; }

  // Text frames. A frame marked for re-flow is laid out when it is next drawn, from where the
  // frame before it in its chain ended.
  short LoadStory(SInt16 text, UInt8 pinMask) override;
  void ForgetTextFrame(CTextFrameHost& frame) override;
  void SetTextRect(const Rect& area) override;
  void DrawLayOut(CTextFrameHost& frame, UInt8 erase) override;
  void MakeLayOutPoly(CTextFrameHost& frame) override;
  void GetLayOutPoly(CTextFrameHost& frame) override;
  UInt16 DublicateText(UInt16 text, SInt32 first) override;
  short CopyStoryClipboard(SInt16 refNum, UInt16 text) override;
  short PasteStoryClipboard(SInt16 refNum, UInt16& text) override;
  void SetTextNumber(UInt16 frame, UInt16 text) override { textEntries[frame].text = text; }
  void SetTextInvalid(UInt16 frame) override { textEntries[frame].reflow = true; }
  bool TestLinkTextOtherFrame(UInt16 frame) override;
  bool HasNextLinkFrame(UInt16 frame) override { return textEntries[frame].next != 0; }
  void GetTextParam(UInt16 frame, TLayPos& start, TLayPos& end) override;
  void SetTextParam(UInt16 frame, const TLayPos& end) override { textEntries[frame].end = end; }
  UInt8 GetSelectTextFrame(UInt16 frame) override { return textEntries[frame].selected; }
  bool IsTextToolCurrent() override { return textToolCurrent; }
  CFUndef* GetTextToolFrame() override { return textToolCurrent ? textToolFrame : nullptr; }
  void SetSelectRgn() override { ++selectionShows; }
  // A new story numbered for the frame; deleting and importing go to the text store; a frame
  // laid out again is marked for re-flow, laid out when it is next drawn.
  UInt16 SetNewText(CFUndef& frame, UInt8 pin) override;
  void DeleteStory(UInt16 text) override { texts.DeleteData(text); }
  short ImportText(UInt16 text, Handle chars) override;
  short FrameSuperTMain(UInt16 frame, UInt8) override {
    textEntries[frame].reflow = true;
    return 0;
  }
  // The stand-in of the playlist rebuild: the story made of the installed music source's
  // tracks, one paragraph a track, in the chosen columns; with resize the frame takes a size
  // that grows with the text. Without a loaded playlist a beep, nothing else.
  void MakeITunesListFrame(CFUndef& frame, const UInt8* columns, UInt8 resize) override;
  bool PrintsPlaceholders() override { return printsPlaceholders; }
  MergeContext GetMergeContext() override { return merge; }
  MusicDialogHost* GetMusicDialogHost() override { return musicHost; }
  void SetSelectToolBar() override { ++toolBarRefreshes; }

  // A new story of these paragraphs, in a font and size when they are not 0; its number (0
  // when it cannot be made).
  UInt16 NewStory(const std::vector<std::string>& paragraphs, SInt16 font = 0, SInt16 size = 0);
  // Numbers the frame when it has no number yet and gives it the story, marked for re-flow.
  void AttachStory(CFUndef& frame, UInt16 text);
  // The characters of each paragraph of a story, without the carriage returns.
  std::vector<std::string> StoryTexts(UInt16 text);

  // The frame directory's text records, by frame number.
  struct TextEntry {
    UInt16 text = 0;
    UInt16 previous = 0, next = 0;  // the chain's neighbours
    TLayPos end;
    bool reflow = true;
    UInt8 selected = 0;
  };
  std::map<UInt16, TextEntry> textEntries;
  bool textToolCurrent = false;
  CFUndef* textToolFrame = nullptr;
  int selectionShows = 0, toolBarRefreshes = 0;

  SInt16 numerator = 1;
  SInt16 denominator = 1;
  std::vector<std::pair<SInt16, SInt16>> scalesSet;  // every SetScale, in order
  bool guidesShown = false;
  bool backgroundPageShown = true;
  Rect viewFrame{0, 0, 1000, 1000};
  std::vector<CFUndef*> page;  // not owned
  RgnHandle invalidated;       // everything given to InvalViewRgn
  int updates = 0;             // calls of UpdateInvalidFrame
  CTFileMng swap;
  FakeStoryHost storyHost{*this};
  CGTxtMng texts{&storyHost, &swap};
  EPSPrintRun* printRun = nullptr;  // not owned
  bool printsPlaceholders = false;
  // What the frames and stories take merge values from; the sample until a test gives more.
  MergeContext merge;
  MusicDialogHost* musicHost = nullptr;  // not owned
  // Every playlist rebuild asked for: the frame's number and the resize byte.
  std::vector<std::pair<UInt16, UInt8>> listRebuilds;
};

}  // namespace testsupport
