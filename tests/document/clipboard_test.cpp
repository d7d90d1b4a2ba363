// The program's clipboard: frames copied into the swap file with a picture of them, the system
// clipboard's text and picture taken in and pasted as frames, and the own content kept across
// a switch to another program and back.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "DocumentObjectFixture.h"
#include "document/CClipboard.h"
#include "foundation/DrawingCanvas.h"
#include "frames/CFPict.h"
#include "frames/CFUndef.h"
#include "frames/FrameKinds.h"
#include "platform/Pictures.h"
#include "platform/Scrap.h"
#include "support/DocumentPageModel.h"
#include "support/StandInTools.h"
#include "text/CLTxtMng.h"
#include "text/TextHost.h"

namespace {

using doctest::DocumentObjectTest;

// A picture of a black rectangle, as another program would put it on the clipboard.
std::string ForeignPictureBytes(SInt16 width, SInt16 height) {
  // OpenPicture records what is drawn until ClosePicture, and the canvas supplies the port for
  // that drawing, so it has to exist first.
  DrawingCanvas canvas(100, 100);
  const Rect frame{0, 0, height, width};
  PicHandle picture = OpenPicture(&frame);
  PaintRect(&frame);
  ClosePicture();
  // The bytes are taken out before KillPicture frees the picture. They are binary, so the string
  // is built from a range and keeps its zero bytes.
  const std::vector<uint8_t> bytes = PictureBytes(picture);
  KillPicture(picture);
  return std::string(bytes.begin(), bytes.end());
}

// The bounds of the picture on the system clipboard. Without a picture, or with bytes that do not
// decode, the result is an empty Rect, so a caller that checks width and height fails on 0 instead
// of reading a null picture.
Rect ScrapPictureFrame() {
  SInt32 size = 0;
  if (GetScrapFlavorSize(kScrapFlavorTypePicture, &size) != noErr) return Rect{};
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  GetScrapFlavorData(kScrapFlavorTypePicture, &size, bytes.data());
  PicHandle picture = nullptr;
  if (NewPictureFromBytes(bytes.data(), bytes.size(), &picture) != noErr) return Rect{};
  Rect frame;
  QDGetPictureBounds(picture, &frame);
  KillPicture(picture);
  return frame;
}

class ClipboardTest : public DocumentObjectTest {
 protected:
  static void SetUpTestSuite() { SetDocumentToolFactory(testsupport::MakeStandInTool); }
  static void TearDownTestSuite() { SetDocumentToolFactory(nullptr); }

  void SetUp() override {
    DocumentObjectTest::SetUp();
    // The system clipboard is shared by all tests of the process, so it is emptied before the
    // clipboard under test is made and again in TearDown.
    ClearCurrentScrap();
    SetUpWith(Format(400, 300));
    // Rect lists top, left, bottom, right: the view is 800 wide and 600 high.
    doc->SetDetachedViewFrame(Rect{0, 0, 600, 800});
    // A Pascal string: the first byte is the length, 5.
    Str255 name = {5, 'C', 'l', 'i', 'p', 's'};
    ASSERT_EQ(swap.CreateTFile(name), CTFileMng::kReady);
    clipboard = std::make_unique<CClipboard>(&swap);
    SetClipboard(clipboard.get());
  }
  void TearDown() override {
    clipboard.reset();
    ClearCurrentScrap();
  }

  testsupport::StandInTool& Arrow() { return testsupport::StandIn(*doc, kArrowTool); }
  CCurrPage& Page() { return *doc->GetCurrPage(); }
  // Puts a frame on the current page, where it counts towards GetFrameCount. The Rect is in the
  // order top, left, bottom, right, so {10, 20, 40, 80} is 60 wide and 30 high.
  CFUndef* Shape(SInt16 kind, Rect r) {
    CFUndef* f = doc->AddFrame(kind);
    f->SetRect(&r);
    f->ScaleFRI(1);
    return f;
  }
  static Rect Bounds(CFUndef* f) {
    Rect r;
    f->GetRect(&r, 0, 0);
    return r;
  }

  // The clipboard is given the address of this swap file. Being declared first, the file is
  // destroyed after the clipboard.
  CTFileMng swap;
  std::unique_ptr<CClipboard> clipboard;
};

TEST_F(ClipboardTest, PictureAndTextPasteAsATextFrameThenAPictureFrame) {
  PutForeignScrap({{kScrapFlavorTypePicture, ForeignPictureBytes(50, 30)},
                   {kScrapFlavorTypeText, "Hello\rWorld"}});
  // Resume alone does not read the system clipboard; the IsClipbord call below is the first use
  // and brings both flavours in.
  clipboard->Resume();
  EXPECT_TRUE(clipboard->IsClipbord(1)) << "the paste status takes it in";
  EXPECT_EQ(clipboard->GetScrapFlags(), 3);
  EXPECT_EQ(clipboard->GetCount(), 2) << "the text became two paragraphs";
  clipboard->PasteData(doc.get());
  // Both flavours are pasted, the text first: it gets index 0 and so lies below the picture frame.
  ASSERT_EQ(Page().GetFrameCount(), 2);
  EXPECT_EQ(Page().GetFrame(0)->GetFrameType(), kFrameText);
  CFUndef* picture = Page().GetFrame(1);
  EXPECT_EQ(picture->GetFrameType(), kFramePict);
  // The frame takes the size of the picture unscaled, 50 wide and 30 high.
  const Rect r = Bounds(picture);
  EXPECT_EQ(r.right - r.left, 50);
  EXPECT_EQ(r.bottom - r.top, 30);
}

TEST_F(ClipboardTest, APictureAlonePastesAsAFrameOrIntoTheSelectedPictureFrame) {
  PutForeignScrap({{kScrapFlavorTypePicture, ForeignPictureBytes(40, 20)}});
  clipboard->Resume();
  clipboard->PasteData(doc.get());
  ASSERT_EQ(clipboard->GetScrapFlags(), CClipboard::kScrapPicture);
  ASSERT_EQ(Page().GetFrameCount(), 1);
  EXPECT_EQ(Page().GetFrame(0)->GetFrameType(), kFramePict);
  // Selected alone, a picture frame takes the next picture itself.
  CFUndef* frame = Page().GetFrame(0);
  // The selection is set by hand so that it holds exactly this one picture frame, the condition
  // for replacing its picture instead of adding a frame.
  Arrow().selection = {frame};
  PutForeignScrap({{kScrapFlavorTypePicture, ForeignPictureBytes(60, 60)}});
  clipboard->Resume();
  clipboard->PasteData(doc.get());
  EXPECT_EQ(Page().GetFrameCount(), 1);
  // The frame count alone would not show that the new picture arrived. The picture block does: its
  // width changes from 40 to 60.
  const Rect given = static_cast<CFPict*>(frame)->GetPictureBlock().pictRect;
  EXPECT_EQ(given.right - given.left, 60);
}

TEST_F(ClipboardTest, ADamagedPictureIsNotTakenIn) {
  std::string damaged = ForeignPictureBytes(40, 20);
  // With half of its bytes gone the picture can no longer be decoded.
  damaged.resize(damaged.size() / 2);
  PutForeignScrap({{kScrapFlavorTypePicture, damaged}, {kScrapFlavorTypeText, "x"}});
  clipboard->Resume();
  clipboard->PasteData(doc.get());
  // The text "x" that came along is not pasted either: one damaged flavour discards the whole
  // content.
  EXPECT_EQ(Page().GetFrameCount(), 0);
  EXPECT_EQ(clipboard->GetScrapFlags(), 0) << "the system clipboard was cleared";
  SInt32 size = 0;
  EXPECT_EQ(GetScrapFlavorSize(kScrapFlavorTypePicture, &size), noScrapFlavorErr);
}

TEST_F(ClipboardTest, TextPastesAsAFrameSizedByItsLines) {
  // Three lines, the longest 10 characters: (2 breaks + 2) x 12 = 48 high, 11 "W" wide in the
  // port's font (the page view's in the program).
  DrawingCanvas port(10, 10);
  // With a width of 0 the comparison of the frame's width below would prove nothing.
  ASSERT_GT(CharWidth('W'), 0);
  PutForeignScrap({{kScrapFlavorTypeText, "abc\rabcdefghij\rxy"}});
  clipboard->Resume();
  clipboard->PasteData(doc.get());
  ASSERT_EQ(Page().GetFrameCount(), 1);
  const Rect r = Bounds(Page().GetFrame(0));
  EXPECT_EQ(r.bottom - r.top, 48);
  // One "W" more than the 10 characters of the longest line.
  EXPECT_EQ(r.right - r.left, 11 * CharWidth('W'));
  // The pasted frame becomes the whole selection.
  EXPECT_EQ(Arrow().selection, std::vector<CFUndef*>{Page().GetFrame(0)});
}

TEST_F(ClipboardTest, NothingToCopyOrTheWrongToolChangesNothing) {
  PutForeignScrap({{kScrapFlavorTypeText, "kept"}});
  clipboard->Resume();
  // This use takes the text in before the change count is noted, so a later difference could only
  // come from CopyFrame.
  ASSERT_TRUE(clipboard->IsClipbord(1));
  const UInt32 changes = GetScrapChangeCount();
  // CopyFrame returns 1 when there is nothing to copy and 0 when it has copied. A refused copy
  // must leave both the system clipboard and the text already taken in as they were.
  EXPECT_EQ(clipboard->CopyFrame(nullptr, 0, doc.get()), 1);
  EXPECT_EQ(GetScrapChangeCount(), changes);
  EXPECT_EQ(clipboard->GetScrapFlags(), CClipboard::kScrapText);

  CFUndef* box = Shape(kFrameRect, Rect{10, 10, 40, 60});
  ASSERT_EQ(clipboard->CopyFrame(&box, 1, doc.get()), 0);
  EXPECT_EQ(clipboard->GetContent(), CClipboard::kFrameContent);
  // The flags describe what came from the system clipboard, so the program's own frames leave them
  // at 0.
  EXPECT_EQ(clipboard->GetScrapFlags(), 0);
  // With this tool current PasteFrame refuses, returns 1, and the page keeps just the box that was
  // copied.
  doc->SetCurrTool(4, 0);
  EXPECT_EQ(clipboard->PasteFrame(doc.get()), 1);
  EXPECT_EQ(Page().GetFrameCount(), 1);
}

TEST_F(ClipboardTest, CopiedFramesSurviveASwitchToAnotherProgramAndBack) {
  // Across, the frames span 20 to 80 and 30 to 100, together 20 to 100; down, 10 to 40 and 50 to
  // 90, together 10 to 90. That gives the union of 80 x 80 expected below.
  CFUndef* frames[] = {Shape(kFrameRect, Rect{10, 20, 40, 80}),
                       Shape(kFrameOval, Rect{50, 30, 90, 100})};
  Arrow().selection = {frames[0], frames[1]};
  doc->ObeyCommand(cmd_Copy, nullptr);
  ASSERT_EQ(clipboard->GetContent(), CClipboard::kFrameContent);
  // Copying keeps the frames in the program's own form; the picture for other programs is made
  // here, on leaving.
  clipboard->Suspend();
  // The picture on the system clipboard is the union of the frames: 80 x 80 points.
  const Rect exported = ScrapPictureFrame();
  EXPECT_EQ(exported.right - exported.left, 80);
  EXPECT_EQ(exported.bottom - exported.top, 80);
  // The system clipboard now holds the program's own export. Taking that in as foreign would
  // reduce two editable frames to one picture, which the content and flags below rule out.
  clipboard->Resume();
  EXPECT_EQ(clipboard->GetContent(), CClipboard::kFrameContent) << "not flattened";
  EXPECT_EQ(clipboard->GetScrapFlags(), 0);
  doc->ObeyCommand(cmd_Paste, nullptr);
  // The two originals and their two copies, the copies on top in the order they were copied.
  ASSERT_EQ(Page().GetFrameCount(), 4);
  EXPECT_EQ(Page().GetFrame(2)->GetFrameType(), kFrameRect);
  EXPECT_EQ(Page().GetFrame(3)->GetFrameType(), kFrameOval);
  // Pasted at the view's top-left, keeping their places to each other.
  const SPoint32 scroll = doc->GetScrollPosition();
  // Point lists v before h. The scroll position is in view units, so it is unscaled before it is
  // compared with frame coordinates.
  Point corner{SInt16(scroll.v), SInt16(scroll.h)};
  doc->UnscalePoint(&corner);
  const Rect first = Bounds(Page().GetFrame(2)), second = Bounds(Page().GetFrame(3));
  // The top-left of the union lands on the corner. The rectangle holds both the leftmost edge (20)
  // and the topmost (10), so it alone must match exactly.
  EXPECT_EQ(first.left, corner.h);
  EXPECT_EQ(first.top, corner.v);
  // The offsets of the originals: 30 - 20 across and 50 - 10 down.
  EXPECT_EQ(second.left - first.left, 10);
  EXPECT_EQ(second.top - first.top, 40);
  EXPECT_EQ(Arrow().selection.size(), 2u);

  // Another program's text after the switch replaces them, even when the program is left again
  // before anything used the clipboard.
  clipboard->Suspend();
  PutForeignScrap({{kScrapFlavorTypeText, "theirs"}});
  clipboard->Resume();
  // Nothing used the clipboard since the resume, so the new text has not been read yet. The change
  // must still be noticed here, or the old frames would be exported and wipe out "theirs".
  clipboard->Suspend();
  SInt32 size = 0;
  EXPECT_EQ(GetScrapFlavorSize(kScrapFlavorTypeText, &size), noErr);
  EXPECT_EQ(GetScrapFlavorSize(kScrapFlavorTypePicture, &size), noScrapFlavorErr)
      << "the frames were exported over it";
  clipboard->Resume();
  EXPECT_TRUE(clipboard->IsClipbord(1));
  EXPECT_EQ(clipboard->GetScrapFlags(), CClipboard::kScrapText);
  // Foreign text is recorded by its flag; the content kind is reserved for what the program copied
  // itself.
  EXPECT_EQ(clipboard->GetContent(), CClipboard::kNoContent);
}

TEST_F(ClipboardTest, ItShowsItsTextAndThenItsPicture) {
  DrawingCanvas canvas(200, 120);
  // No text: the picture's top-left at (8, 20 + 8).
  PutForeignScrap({{kScrapFlavorTypePicture, ForeignPictureBytes(20, 10)}});
  clipboard->Resume();
  clipboard->DrawSelf();
  // The 20 x 10 picture covers columns 8 to 27 and rows 28 to 37. Two opposite corner pixels are
  // black, while the pixel diagonally past one corner and the one just above the other stay empty,
  // which fixes both place and size.
  EXPECT_TRUE(canvas.Black(8, 28));
  EXPECT_TRUE(canvas.Black(27, 37));
  EXPECT_FALSE(canvas.Ink(28, 38));
  EXPECT_FALSE(canvas.Ink(8, 27));

  // Two lines of text at baselines 20 and 32, the picture below them from 20 + 2 x 12 + 8 = 52.
  DrawingCanvas second(200, 120);
  PutForeignScrap(
      {{kScrapFlavorTypePicture, ForeignPictureBytes(20, 10)}, {kScrapFlavorTypeText, "WW\rWW"}});
  clipboard->Resume();
  clipboard->DrawSelf();
  // Counts the inked pixels of the rows from top up to, not including, bottom in the first 40
  // columns. Glyph shapes depend on the font, so the text is checked by ink in its rows, not by
  // single pixels.
  auto inkInRows = [&](int top, int bottom) {
    int n = 0;
    for (int v = top; v < bottom; ++v)
      for (int h = 0; h < 40; ++h) n += second.Ink(h, v);
    return n;
  };
  EXPECT_GT(inkInRows(12, 21), 0) << "the first line";
  EXPECT_GT(inkInRows(24, 33), 0) << "the second line";
  // The gap between the last line and the picture stays blank; ink here would mean the picture
  // starts too high.
  EXPECT_EQ(inkInRows(34, 52), 0);
  EXPECT_TRUE(second.Black(8, 52));
  EXPECT_TRUE(second.Black(27, 61));
}

TEST_F(ClipboardTest, CopiedTextBecomesItsParagraphsAndTheSystemsText) {
  std::string error;
  // A document of its own, apart from the fixture's. The bar in the story separates its two
  // paragraphs.
  std::unique_ptr<CTesseDoc> text = testsupport::BuildDocument(
      "size 300 150\nframe 5 10 10 70 290 pt=12 story=First line|Second line", &error);
  ASSERT_TRUE(text) << error;
  CFUndef* frame = text->GetCurrPage()->GetFrame(0);
  // The story's text is loaded first; the selection below is made in the text manager that holds
  // it.
  ASSERT_EQ(text->GetTextBlocks()->LoadData(UInt16(frame->GetPlace().textNumber), 0), 0);
  CLTxtMng& story = text->GetTextBlocks()->GetLTxtMng();
  story.SetFrameInWork(dynamic_cast<CTextFrameHost*>(frame));
  // Each position is a paragraph and an offset: offset 6 in paragraph 0 comes after "First ",
  // offset 6 in paragraph 1 after "Second". Copied, the paragraph break becomes a carriage return.
  story.SetSelection(TLayPos{0, 6}, TLayPos{1, 6});  // "line" to "Second"
  EXPECT_EQ(clipboard->CopyText(text.get()), 0);
  EXPECT_EQ(clipboard->GetContent(), CClipboard::kTextContent);
  EXPECT_EQ(clipboard->GetCount(), 2);
  SInt32 size = 0;
  ASSERT_EQ(GetScrapFlavorSize(kScrapFlavorTypeText, &size), noErr);
  std::string copied(static_cast<size_t>(size), '\0');
  GetScrapFlavorData(kScrapFlavorTypeText, &size, copied.data());
  EXPECT_EQ(copied, "line\rSecond");
  // Back from another program that left the clipboard alone, the styled text is still its own.
  clipboard->Suspend();
  clipboard->Resume();
  EXPECT_EQ(clipboard->GetContent(), CClipboard::kTextContent);
  EXPECT_EQ(clipboard->GetScrapFlags(), 0);
}

TEST_F(ClipboardTest, WhatItCanPasteFollowsItsContent) {
  struct Row {
    const char* content;
    bool text, frames, anything;
  };
  const Row rows[] = {{"empty", false, false, false},
                      {"frames", false, true, true},
                      {"system text", true, true, true}};
  // The rows share one clipboard and run in order: "empty" must come first, and each later content
  // replaces the one before it.
  for (const Row& r : rows) {
    SCOPED_TRACE(r.content);
    // Made a std::string so that == compares characters, not pointers.
    const std::string content = r.content;
    if (content == "frames") {
      CFUndef* box = Shape(kFrameRect, Rect{10, 10, 40, 60});
      clipboard->CopyFrame(&box, 1, doc.get());
    } else if (content == "system text") {
      PutForeignScrap({{kScrapFlavorTypeText, "x"}});
      clipboard->Resume();
    }
    EXPECT_EQ(clipboard->IsClipbord(1), r.text);
    // Text from the system also counts as something to paste as a frame, since pasting it makes a
    // text frame; the program's own frames do not count as text.
    EXPECT_EQ(clipboard->IsClipbord(0), r.frames);
    EXPECT_EQ(clipboard->IsClipbord(2), r.anything);
  }
  // With true the system clipboard is emptied along with the program's own content, as the missing
  // text flavour shows.
  clipboard->EmptyClipboard(true);
  EXPECT_FALSE(clipboard->IsClipbord(2));
  SInt32 size = 0;
  EXPECT_EQ(GetScrapFlavorSize(kScrapFlavorTypeText, &size), noScrapFlavorErr);
}

// Another program's text on a clipboard that counts how often the program reads it; the test
// counts the other programs' copies.
class CountingScrap : public ScrapBackend {
 public:
  // Both counters belong to the test, which must take this backend out of use before they go out
  // of scope.
  CountingScrap(int* reads, const UInt32* copies) : reads_(reads), copies_(copies) {}
  void Clear() override { held_.clear(); }
  void Put(OSType type, std::string bytes) override { held_[type] = std::move(bytes); }
  std::optional<std::string> Get(OSType type) override {
    // Counted whether or not the flavour is there, as asking is what may wait on another program.
    // ChangeCount is not counted, so looking for a change is free.
    ++*reads_;
    auto it = held_.find(type);
    return it == held_.end() ? std::nullopt : std::optional<std::string>(it->second);
  }
  SInt16 Count() override { return SInt16(held_.size()); }
  UInt32 ChangeCount() override { return *copies_; }

 private:
  std::map<OSType, std::string> held_{{kScrapFlavorTypeText, "Elsewhere"}};
  int* reads_;
  const UInt32* copies_;
};

// A read of the system clipboard can wait on its owner, so neither the start nor a resume reads
// it: the first use after them does, once, and a copy made before it is not replaced by what
// was there.
TEST_F(ClipboardTest, TheSystemClipboardIsReadAtTheFirstUseNotWhenMadeOrResumed) {
  int reads = 0;
  UInt32 copies = 0;
  UseScrapBackend(std::make_unique<CountingScrap>(&reads, &copies));
  struct Row {
    const char* firstUse;
    bool copyFirst, canPasteText;
  } const rows[] = {{"paste status", false, true}, {"copy of a frame", true, false}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.firstUse);
    reads = 0;
    // The assignment destroys the previous row's clipboard, so the new one is registered straight
    // after it.
    clipboard = std::make_unique<CClipboard>(&swap);
    SetClipboard(clipboard.get());
    EXPECT_EQ(reads, 0) << "read when made";
    if (r.copyFirst) {
      CFUndef* box = Shape(kFrameRect, Rect{10, 10, 40, 60});
      clipboard->CopyFrame(&box, 1, doc.get());
    }
    // In the first row this is the first use and finds the text. In the second the copy came
    // first, so the text that was there before must not replace the copied frame.
    EXPECT_EQ(clipboard->IsClipbord(1), r.canPasteText);
    EXPECT_EQ(clipboard->GetContent(),
              r.copyFirst ? CClipboard::kFrameContent : CClipboard::kNoContent);
    // How many reads one use takes is left open; the test only asks whether the number grows.
    const int afterFirstUse = reads;
    clipboard->IsClipbord(0);
    EXPECT_EQ(reads, afterFirstUse) << "read again without a resume";
    // Another program copies: the return to the program reads it only at the next use.
    ++copies;
    clipboard->Resume();
    EXPECT_EQ(reads, afterFirstUse) << "read on the resume";
    clipboard->IsClipbord(1);
    EXPECT_GT(reads, afterFirstUse) << "not read at the use after the resume";
  }
  // The backend points at this test's locals, so it is replaced before they go, and before
  // TearDown clears the system clipboard again.
  clipboard.reset();
  UseScrapBackend(nullptr);
}

}  // namespace
