// The one in-memory host of the text engine for every text test and test program: a story on
// a swap file of its own, a document that answers select-all and pages, a track source whose
// current track has the music-field values the test sets, and one frame of a given rectangle.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "database/MusicTrackSource.h"
#include "document/CTFileMng.h"
#include "text/CLTxtMng.h"
#include "text/TextHost.h"

class TestTextDoc : public CTextDocHost {
 public:
  bool selAll = false;
  SInt32 pageIndex = 0;
  UInt8 place = 0;  // 2: the frame lies on the pasteboard
  SInt16 pageNumber = 1;

  bool GetSelAll() override { return selAll; }
  SInt32 GetIndexPageFromRect(const Rect&, UInt8& outPlace) override;
  SInt16 GetPageNumber(SInt32 index) override { return index == pageIndex ? pageNumber : 0; }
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

  bool ShowsDataValues() override { return dataValues; }
  bool IsPrinting() override { return printing; }
  Rect GetRect() override { return rect; }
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
  // The text of every paragraph.
  std::vector<std::string> Texts();

  TestTextDoc doc;
  TestTrackSource tracks;
  TestTextFrame frame;

 private:
  void DropStory();
  void Bind(Handle entries);

  CTFileMng swap_;
  CLTxtMng story_;
  Handle entries_ = nullptr;  // the story's entry array, as a text block's data
  UInt16 blockNumber_ = 0;
};
