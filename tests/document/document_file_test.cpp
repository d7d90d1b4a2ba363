// The label document file: its bytes as an independent reader sees them, a save and open that
// change nothing, damaged files refused whole, and saving that never loses the old file.
#include <cstring>
#include <map>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "SwapTestSupport.h"
#include "document/CCurrPage.h"
#include "document/CTesseDoc.h"
#include "document/TDocHeader.h"
#include "document/TFrameAtr.h"
#include "framework/AlertPresenter.h"
#include "platform/Clock.h"
#include "platform/FileFaults.h"
#include "platform/Memory.h"
#include "support/DocumentPageModel.h"
#include "support/FakeFrameDocument.h"
#include "support/TestSupport.h"

namespace {

namespace fs = std::filesystem;

// Frames of the kinds the program makes so far, guides on three pages, and a frame above the
// first page that parks on the pasteboard.
const std::string kRichDocument = R"(
format Sheet 200 100 36 36 0 0 2 5 1 0
pages 3
page 1
frame 1 10 10 40 60 pen=2 border=3 fill=5
frame 2 20 80 60 150
frame 3 50 20 90 70 angle=30
frame 4 5 5 60 190
frame 6 30 100 80 180
frame 11 10 120 60 190 data=12345670 sym=1
frame 12 70 10 95 90
frame 14 60 100 95 190 field=3
frame 5 10 10 90 190
frame 16 20 20 70 70 curve=0,0,10,0,30,20,40,40
guide h 20
guide v 30
frame 1 -80 10 -40 60
page 2
frame 1 10 10 40 60
guide h 50
page 3
guide v 70
guide h 90
frame 7 10 10 60 60 embed=1 file=)" LABELS_TEST_DATA_DIR "/golden/frames/oval_z1-1.png\n";

FSSpec SpecOf(const fs::path& path) {
  FSSpec spec;
  FSMakeFSSpecFromPath(path, &spec);
  return spec;
}

// Adds a text of two paragraphs to the document's text-block list.
void AddText(CTesseDoc& doc, const std::string& text) {
  Handle block = NewHandle(Size(text.size()));
  std::memcpy(*block, text.data(), text.size());
  ASSERT_EQ(doc.GetTextBlocks()->ImportText(block, 0), 0);
  DisposeHandle(block);
}

class DocumentFile : public ::testing::Test {
 protected:
  void SetUp() override { HeadlessAlerts().shown.clear(); }

  std::unique_ptr<CTesseDoc> Build(const std::string& description) {
    std::string error;
    auto doc = testsupport::BuildDocument(description, &error);
    EXPECT_TRUE(doc) << error;
    return doc;
  }
  // Save As a label document, as the dialog's choice would.
  fs::path SaveAs(CTesseDoc& doc, const std::string& name) {
    const fs::path path = dir / name;
    doc.DoAESave(SpecOf(path), kLabelDocMagic);
    return path;
  }
  // Opens the file into a new document; null (the caller's document discarded) when it fails.
  std::unique_ptr<CTesseDoc> Open(const fs::path& path) {
    auto doc = std::make_unique<CTesseDoc>(nullptr);
    if (!doc->OpenFile(SpecOf(path), true)) return nullptr;
    return doc;
  }
  bool NoSwapFileLeft() const {
    return !fs::exists(runtime.SwapFolder()) || fs::is_empty(runtime.SwapFolder());
  }

  ScopedRuntimeDir runtime;
  testsupport::TempDir dir;
};

std::map<std::string, std::string> ReadIndependently(const fs::path& path) {
  std::string output;
  EXPECT_EQ(testsupport::RunCommand("python3 " LABELS_TEST_DATA_DIR "/read_label_document.py " +
                                        path.string(),
                                    &output),
            0);
  std::map<std::string, std::string> fields;
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);) {
    const size_t space = line.find(' ');
    fields[line.substr(0, space)] = line.substr(space + 1);
  }
  return fields;
}

TEST_F(DocumentFile, AnEmptyDocumentAsAnIndependentReaderSeesIt) {
  auto doc = Build("format Plain 200 100 36 36 0 0 1 1 1 0\n");
  const fs::path path = SaveAs(*doc, "Empty.lbl");
  EXPECT_FALSE(doc->IsModified());
  EXPECT_TRUE(doc->IsSpecified());
  const std::map<std::string, std::string> expected = {
      {"magic", "MVld"},
      {"creator", "DU_2"},
      {"type", "MVld"},
      {"version", "10"},
      {"complete", "1"},
      // 1060 + one page (4 + 186) = 1250, and nothing after the two empty arrays.
      {"length", "1250"},
      {"size", "1250"},
      {"colors", "452"},
      {"pages", "1060"},
      {"pageLength", "190"},
      {"frameArray", "1250"},
      {"frameSize", "0"},
      {"textArray", "1250"},
      {"textSize", "0"},
      {"counts", "1 0 0"},
      // The fixed blocks: defaults at 86, state at 146, format at 294, print settings at 418.
      {"scrollStep", "32"},
      {"pageSize", "200 100"},
      {"stateName", "Plain"},
      {"formatName", "Plain"},
      {"formatWidth", "200.0"},
      {"overlap", "25.0"},
      {"tiling", "1"},
      {"firstColor", "White"},
      {"pageBytes", "186"},
  };
  const auto fields = ReadIndependently(path);
  for (const auto& [name, value] : expected) EXPECT_EQ(fields.at(name), value) << name;
}

TEST_F(DocumentFile, SavedOpenedAndSavedAgainGivesTheSameBytes) {
  auto doc = Build(kRichDocument);
  AddText(*doc, "First paragraph\rSecond one");
  AddText(*doc, "Another text");
  // A page keeps the zoom it was parked at: the first page at fit, as an opened document
  // shows it.
  doc->GoToPage(1);
  doc->SetViewScaleMode(kZoomFit, false);
  const fs::path first = SaveAs(*doc, "Rich.lbl");
  ASSERT_FALSE(doc->IsModified());
  doc.reset();

  auto opened = Open(first);
  ASSERT_TRUE(opened);
  // Every entry keeps the offset it has in the file; frames off the page shown stay parked.
  const auto bytes = testsupport::ReadFileBytes(first);
  TDocHeader h;
  be::Reader r(bytes.data(), bytes.size());
  ASSERT_TRUE(ReadTDocHeader(r, &h));
  ASSERT_EQ(h.pageCount, 3);
  ASSERT_EQ(h.textCount, 3);  // the text frame's story and the two added
  CFrames& frames = *opened->GetFrames();
  ASSERT_EQ(frames.GetCount(), h.frameCount);
  int parked = 0;
  for (SInt32 i = 0; i < h.frameCount; ++i) {
    const TFrameAtr stored = GetFrameAtrFromStream(bytes.data() + h.frameArrayOffset + i * 46);
    TFrameAtr now;
    frames.GetFrameAtr(stored.mem.number, now);
    EXPECT_EQ(now.mem.offset, stored.mem.offset) << i;
    EXPECT_EQ(now.mem.size, stored.mem.size) << i;
    if (!(now.mem.flags & kTMInMemory)) ++parked;
  }
  EXPECT_GE(parked, 1);  // page 2's frame
  int parkedTexts = 0;
  for (SInt32 i = 0; i < h.textCount; ++i) {
    TMem stored = GetTMemFromStream(bytes.data() + h.textArrayOffset + i * 16), now;
    opened->GetTextBlocks()->GetItem(i, now);
    EXPECT_EQ(now.offset, stored.offset) << i;
    if (!(now.flags & kTMInMemory)) ++parkedTexts;
  }
  EXPECT_GE(parkedTexts, 2);  // the added texts; the text frame's story is shown on page 1
  const fs::path second = SaveAs(*opened, "Again.lbl");
  EXPECT_EQ(testsupport::ReadFileBytes(second), bytes);
}

// The kinds of the current page's display list, bottom first.
std::vector<SInt16> StackedKinds(CTesseDoc& doc) {
  std::vector<SInt16> kinds;
  CCurrPage& page = *doc.GetCurrPage();
  for (SInt16 i = 0; i < page.GetFrameCount(); ++i) kinds.push_back(page.GetFrame(i)->GetFrameType());
  return kinds;
}

// Frames on the pasteboard keep their stacking among themselves through a save and an open:
// the rectangle, listed first in the directory, was brought above the oval.
TEST_F(DocumentFile, PasteboardFramesKeepTheirStackingOrder) {
  auto doc = Build(
      "format Sheet 200 100 36 36 0 0 2 5 1 0\npages 1\npage 1\n"
      "frame 1 -80 10 -40 60\nframe 3 -80 70 -40 120\nframe 2 20 20 60 80\n");
  ASSERT_TRUE(doc);
  doc->GoToPage(1);
  ASSERT_EQ(StackedKinds(*doc), (std::vector<SInt16>{1, 3, 2}));
  CCurrPage& page = *doc->GetCurrPage();
  page.FrameToFront(page.GetFrame(0), 0);
  ASSERT_EQ(StackedKinds(*doc), (std::vector<SInt16>{3, 2, 1}));
  const fs::path path = SaveAs(*doc, "Stacked.lbl");
  doc.reset();
  auto opened = Open(path);
  ASSERT_TRUE(opened);
  opened->GoToPage(1);
  // The pasteboard's frames come in below the page's, in the order they had.
  EXPECT_EQ(StackedKinds(*opened), (std::vector<SInt16>{3, 1, 2}));
}

// Going to a page reads what it needs from the swap file in one read, however many frames,
// texts and paragraphs the page holds: its records come in together and are parsed from memory.
// The page is built of the rich page's frames (every kind a page description makes, a text
// frame of two paragraphs among them) repeated, a frame of the other page between each copy, so
// that the page's records do not lie side by side in the file.
TEST_F(DocumentFile, APageLoadsInOneReadWhateverItsFrames) {
  const std::string rich = kRichDocument.substr(kRichDocument.find("page 1\n") + 7);
  std::string pageOne = rich.substr(0, rich.find("guide h 20"));
  const std::string textFrame = "frame 5 10 10 90 190";
  pageOne.insert(pageOne.find(textFrame) + textFrame.size(),
                 " text=\"First paragraph\\rSecond one\"");
  const std::vector<SInt16> copyKinds = {1, 2, 3, 4, 6, 11, 12, 14, 5, 16};
  for (const int copies : {1, 4, 40}) {
    SCOPED_TRACE(copies);
    std::string description = "format Sheet 200 100 36 36 0 0 2 5 1 0\npages 2\n";
    for (int i = 0; i < copies; ++i)
      description += "page 1\n" + pageOne + "page 2\nframe 2 10 10 40 60\n";
    auto doc = Build(description);
    ASSERT_TRUE(doc);
    const fs::path path = SaveAs(*doc, "Pages.lbl");
    doc.reset();
    auto opened = Open(path);
    ASSERT_TRUE(opened);
    opened->GoToPage(2);
    filefaults::Reset();
    // Asking for the count costs reads of its own, measured first. The clock stands still, as
    // for a load that takes no time however slow the build.
    clock_testing::UseVirtualClock(1000);
    const long first = testsupport::ReadCallsSoFar();
    const long before = testsupport::ReadCallsSoFar();
    const long counting = before - first;
    opened->GoToPage(1);
    const long calls = testsupport::ReadCallsSoFar() - before - counting;
    clock_testing::UseRealClock();
    EXPECT_EQ(filefaults::Calls(filefaults::Op::read), 1);
    // Beside the swap file, the system is asked its free memory (one file it answers in one read
    // and a read of its end) at most once.
    EXPECT_LE(calls, 3);
    std::vector<SInt16> expected;
    for (int i = 0; i < copies; ++i)
      expected.insert(expected.end(), copyKinds.begin(), copyKinds.end());
    EXPECT_EQ(StackedKinds(*opened), expected);
    CFUndef& last = *opened->GetCurrPage()->GetFrame(SInt16(expected.size() - 2));
    EXPECT_EQ(
        testsupport::StoryTextsIn(*opened->GetTextBlocks(), UInt16(last.GetPlace().textNumber)),
        (std::vector<std::string>{"First paragraph", "Second one"}));
  }
}

// A page parked again as it was loaded (a change of page, or the print view drawing it) writes
// nothing to the swap file: its records are the file's already. A frame that moved is written
// and comes back where it was moved to.
TEST_F(DocumentFile, APageParkedUnchangedWritesNothing) {
  auto doc = Build(kRichDocument);
  ASSERT_TRUE(doc);
  doc->GoToPage(2);
  doc->GoToPage(1);
  filefaults::Reset();
  doc->GoToPage(2);
  EXPECT_EQ(filefaults::Calls(filefaults::Op::write), 0);

  doc->GoToPage(1);
  // The page's frame of kind 2, not one lying on the pasteboard, which is never parked.
  const auto kindTwo = [&doc] {
    CCurrPage& page = *doc->GetCurrPage();
    for (SInt16 i = 0; i < page.GetFrameCount(); ++i)
      if (page.GetFrame(i)->GetFrameType() == 2) return page.GetFrame(i);
    return static_cast<CFUndef*>(nullptr);
  };
  ASSERT_NE(kindTwo(), nullptr);
  CFUndef& frame = *kindTwo();
  Rect before, after;
  frame.GetRect(&before, 0, 0);
  Point by{7, 9};
  frame.OffsetFrame(by, 1, 0);
  frame.InvalidLayout();
  filefaults::Reset();
  doc->GoToPage(2);
  EXPECT_EQ(filefaults::Calls(filefaults::Op::write), 1);
  doc->GoToPage(1);
  kindTwo()->GetRect(&after, 0, 0);
  EXPECT_EQ(after.top, before.top + 7);
  EXPECT_EQ(after.left, before.left + 9);
}

// Formats the label-type dialog takes save and open again, up to the edge of the plane: a banner
// of 160 inches (11520 points; with the pasteboard's 100% either side, 34560 points, past the
// 16-bit view, which keeps less pasteboard) and the largest label, each the whole sheet.
TEST_F(DocumentFile, LabelsAsLongAsThePlaneSaveAndOpenAgain) {
  for (const char* format : {"format Banner 288 11520 0 0 0 0 1 1 1 0\n",
                             "format Longest 32767 32767 0 0 0 0 1 1 1 0\n"}) {
    SCOPED_TRACE(format);
    auto doc = Build(format);
    ASSERT_TRUE(doc);
    const TDocState saved = doc->GetState();
    const fs::path path = SaveAs(*doc, "Banner.lbl");
    doc.reset();
    HeadlessAlerts().shown.clear();
    auto opened = Open(path);
    ASSERT_TRUE(opened) << (HeadlessAlerts().shown.empty() ? "" : HeadlessAlerts().shown[0].text);
    EXPECT_EQ(opened->GetState().pageWidth, saved.pageWidth);
    EXPECT_EQ(opened->GetState().pageHeight, saved.pageHeight);
  }
}

TEST_F(DocumentFile, ATemplateTypeIsKeptBesideTheMagicAndReadsBack) {
  auto doc = Build(kRichDocument);
  const fs::path path = dir / "Template.lbl";
  testsupport::WriteFileBytes(path, {});
  FSSpec spec = SpecOf(path);
  SInt16 ref = 0;
  ASSERT_EQ(FSpOpenDF(&spec, fsRdWrPerm, &ref), noErr);
  doc->UnloadPage();
  EXPECT_EQ(doc->WriteDocFile(ref, kLabelTemplateType), 0);
  FSClose(ref);
  doc.reset();
  const auto bytes = testsupport::ReadFileBytes(path);
  ASSERT_GE(bytes.size(), 12u);
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "MVld");
  EXPECT_EQ(std::string(bytes.begin() + 8, bytes.begin() + 12), "MVlt");
  EXPECT_TRUE(Open(path));
}

// Damage done to the bytes of a saved document, and the alert it must give.
struct Damage {
  const char* what;
  const char* says;
  void (*apply)(std::vector<uint8_t>& bytes, const TDocHeader& h);
};

void PutS32At(std::vector<uint8_t>& b, size_t at, SInt32 v) { be::PutU32(b.data() + at, uint32_t(v)); }
void PutF64At(std::vector<uint8_t>& b, size_t at, double v) { be::PutF64(b.data() + at, v); }
void PutS16At(std::vector<uint8_t>& b, size_t at, SInt16 v) { be::PutU16(b.data() + at, uint16_t(v)); }
size_t FrameEntry(const TDocHeader& h, int i) { return size_t(h.frameArrayOffset) + size_t(i) * 46; }

constexpr const char* kOtherVersion = "another version";
constexpr const char* kNotLabel = "not a label document";
constexpr const char* kDamaged = "damaged";

const Damage kDamages[] = {
    {"version 9", kOtherVersion, [](auto& b, auto&) { PutS32At(b, 12, 9); }},
    {"version 11", kOtherVersion, [](auto& b, auto&) { PutS32At(b, 12, 11); }},
    {"another magic", kNotLabel, [](auto& b, auto&) { b[0] = 'X'; }},
    {"complete 0", kDamaged, [](auto& b, auto&) { b[20] = 0; }},
    {"length one more", kDamaged, [](auto& b, auto& h) { PutS32At(b, 16, h.length + 1); }},
    {"length one less", kDamaged, [](auto& b, auto& h) { PutS32At(b, 16, h.length - 1); }},
    {"cut after the header", kDamaged, [](auto& b, auto&) { b.resize(86); }},
    {"cut after the colours", kDamaged, [](auto& b, auto&) { b.resize(1060); }},
    {"cut after the pages", kDamaged,
     [](auto& b, auto& h) { b.resize(size_t(h.pageOffset + h.pageLength)); }},
    {"cut at the frame array", kDamaged, [](auto& b, auto& h) { b.resize(size_t(h.frameArrayOffset)); }},
    {"cut at the text array", kDamaged, [](auto& b, auto& h) { b.resize(size_t(h.textArrayOffset)); }},
    {"cut one byte short", kDamaged, [](auto& b, auto&) { b.pop_back(); }},
    {"cut short, length too", kDamaged,
     [](auto& b, auto& h) {
       b.resize(size_t(h.textArrayOffset));
       PutS32At(b, 16, h.textArrayOffset);
     }},
    {"frame array past the end", kDamaged,
     [](auto& b, auto& h) { PutS32At(b, 50, h.length + 100); }},
    {"text array past the end", kDamaged, [](auto& b, auto& h) { PutS32At(b, 58, h.length); }},
    {"page count disagrees", kDamaged, [](auto& b, auto& h) { PutS32At(b, 70, h.pageCount + 1); }},
    {"frame count disagrees", kDamaged, [](auto& b, auto& h) { PutS32At(b, 74, h.frameCount - 1); }},
    {"text count disagrees", kDamaged, [](auto& b, auto& h) { PutS32At(b, 78, h.textCount + 1); }},
    {"page bytes disagree", kDamaged, [](auto& b, auto&) { PutS32At(b, 1060, 186 * 2 + 1); }},
    {"a frame record past its section", kDamaged,
     [](auto& b, auto& h) { PutS32At(b, FrameEntry(h, 0) + 10, h.frameArrayOffset); }},
    {"a frame of an unknown kind", kDamaged, [](auto& b, auto& h) { b[FrameEntry(h, 0) + 21] = 8; }},
    {"a frame on an unknown page", kDamaged,
     [](auto& b, auto& h) {
       const size_t e = FrameEntry(h, 0);
       b[e + 20] = kPlaceOnPage;
       PutS32At(b, e + 16, 9999);
     }},
    {"a frame of an unknown text", kDamaged,
     [](auto& b, auto& h) { PutS16At(b, FrameEntry(h, 0) + 26, 777); }},
    {"an unmirrored link", kDamaged,
     [](auto& b, auto& h) { PutS16At(b, FrameEntry(h, 0) + 24, be::GetU16(b.data() + FrameEntry(h, 1) + 4)); }},
    {"a link cycle", kDamaged,
     [](auto& b, auto& h) {
       const UInt16 first = be::GetU16(b.data() + FrameEntry(h, 0) + 4);
       const UInt16 second = be::GetU16(b.data() + FrameEntry(h, 1) + 4);
       for (size_t e : {FrameEntry(h, 0), FrameEntry(h, 1)}) {
         const bool isFirst = e == FrameEntry(h, 0);
         PutS16At(b, e + 22, SInt16(isFirst ? second : first));
         PutS16At(b, e + 24, SInt16(isFirst ? second : first));
       }
     }},
    {"a label under one point", kDamaged, [](auto& b, auto&) { PutF64At(b, 294 + 64, 0.5); }},
    {"a label width not a number", kDamaged, [](auto& b, auto&) { PutF64At(b, 294 + 64, NAN); }},
    {"negative columns", kDamaged, [](auto& b, auto&) { PutS16At(b, 146 + 116, -2); }},
    {"over 32,767 positions", kDamaged,
     [](auto& b, auto&) {
       PutS16At(b, 146 + 116, 200);
       PutS16At(b, 146 + 118, 200);
     }},
    {"a negative pasteboard", kDamaged, [](auto& b, auto&) { PutS16At(b, 86 + 42, -1); }},
    {"a tile overlap not a number", kDamaged, [](auto& b, auto&) { PutF64At(b, 418 + 14, INFINITY); }},
    {"a negative tile overlap", kDamaged, [](auto& b, auto&) { PutF64At(b, 418 + 14, -1); }},
};

TEST_F(DocumentFile, DamagedFilesAreRefusedWithTheirMessage) {
  auto doc = Build(kRichDocument);
  AddText(*doc, "A text");
  const fs::path good = SaveAs(*doc, "Good.lbl");
  doc.reset();
  const auto bytes = testsupport::ReadFileBytes(good);
  TDocHeader h;
  be::Reader r(bytes.data(), bytes.size());
  ASSERT_TRUE(ReadTDocHeader(r, &h));
  ASSERT_GE(h.frameCount, 2);

  for (const Damage& d : kDamages) {
    std::vector<uint8_t> damaged = bytes;
    d.apply(damaged, h);
    const fs::path path = dir / "Damaged.lbl";
    testsupport::WriteFileBytes(path, damaged);
    HeadlessAlerts().shown.clear();
    EXPECT_FALSE(Open(path)) << d.what;
    ASSERT_EQ(HeadlessAlerts().shown.size(), 1u) << d.what;
    const std::string text = HeadlessAlerts().shown[0].text;
    EXPECT_NE(text.find(d.says), std::string::npos) << d.what << ": " << text;
    EXPECT_NE(text.find("Damaged.lbl"), std::string::npos) << d.what << ": " << text;
    EXPECT_EQ(testsupport::ReadFileBytes(path), damaged) << d.what;
    EXPECT_TRUE(NoSwapFileLeft()) << d.what;
  }
}

// A file whose sections together ask for more than one block of memory holds is refused before
// any of it is read (sparse: its length costs no disk).
TEST_F(DocumentFile, AFileTooLargeForMemoryIsRefusedUnread) {
  auto doc = Build(kRichDocument);
  const fs::path good = SaveAs(*doc, "Good.lbl");
  doc.reset();
  std::vector<uint8_t> head = testsupport::ReadFileBytes(good);
  head.resize(86);
  constexpr SInt32 kLength = 1500000000, kSection = 1400000000;
  PutS32At(head, 16, kLength);
  for (size_t sizeAt : {38, 54, 62}) PutS32At(head, sizeAt, kSection);  // pages, frames, texts
  const fs::path path = dir / "Huge.lbl";
  testsupport::WriteFileBytes(path, head);
  fs::resize_file(path, kLength);
  HeadlessAlerts().shown.clear();
  EXPECT_FALSE(Open(path));
  ASSERT_EQ(HeadlessAlerts().shown.size(), 1u);
  const std::string text = HeadlessAlerts().shown[0].text;
  EXPECT_NE(text.find("not enough memory"), std::string::npos) << text;
  EXPECT_NE(text.find("Huge.lbl"), std::string::npos) << text;
  EXPECT_EQ(fs::file_size(path), size_t(kLength));
  EXPECT_TRUE(NoSwapFileLeft());
}

TEST_F(DocumentFile, FilesCutAtRandomPointsAreRefused) {
  auto doc = Build(kRichDocument);
  const fs::path good = SaveAs(*doc, "Good.lbl");
  doc.reset();
  const auto bytes = testsupport::ReadFileBytes(good);
  std::mt19937 random(31);
  std::uniform_int_distribution<size_t> cut(0, bytes.size() - 1);
  for (int trial = 0; trial < 40; ++trial) {
    const size_t at = cut(random);
    const std::vector<uint8_t> part(bytes.begin(), bytes.begin() + long(at));
    const fs::path path = dir / "Cut.lbl";
    testsupport::WriteFileBytes(path, part);
    EXPECT_FALSE(Open(path)) << "cut at " << at;
    EXPECT_TRUE(NoSwapFileLeft()) << "cut at " << at;
  }
}

// The name Export Text proposes: the label document's ending gives way to ".txt", whatever its
// case; any other name keeps its points.
TEST(TextFileName, TheDocumentsNameEndsInTxt) {
  const struct {
    const char* document;
    const char* text;
  } kCases[] = {{"Sheet.lbl", "Sheet.txt"},
                {"Sheet.LBL", "Sheet.txt"},
                {"Untitled", "Untitled.txt"},
                {"Mr. Smith", "Mr. Smith.txt"},
                {".lbl", ".lbl.txt"}};
  for (const auto& c : kCases)
    EXPECT_EQ(CTesseDoc::TextFileName(c.document), c.text) << c.document;
}

}  // namespace
