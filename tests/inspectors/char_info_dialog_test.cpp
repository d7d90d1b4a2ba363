// The character dialog on the real text tool, arrow tool and text engine: the mask the clicks
// make and the runs OK gives the selection, the boxes that exclude each other, the clamps, the
// frame mode, the refusal of a record whose document moved on, and the sample as golden images.
#include <vector>

#include "TextDialogsFixture.h"
#include "frames/FrameInfo.h"
#include "inspectors/CDCharInfo.h"
#include "platform/PngIO.h"
#include "support/ImageCompare.h"
#include "text/AddStruct.h"

namespace chardialogtest {

using texttest::TextDialogDocument;

// Opens the character dialog by its command on a text selection or on selected frames, clicks and
// types in it, and checks both the record it would send and what the document holds after OK. The
// record carries a mask of changed attributes, and many expectations turn on that mask: what is
// not in it must stay as it was. An accepted record closes the window and a refused one leaves it
// open, so the window's state serves as the document's answer. Later tests keep several windows
// open or change the document behind one, and the last compares the sample pane with stored
// images.
constexpr CommandT kCharCommand = 13209;
constexpr PaneIDT kOK = 1;
// kAmount is one field with two meanings: with text selected it sets tracking (TRACKCH), and with
// frames selected it sets kerning (KERNCH).
enum : PaneIDT {
  kPlain = 4, kBold = 5, kItalic = 6, kUnderline = 7, kOutline = 8, kShadow = 9, kEmboss = 10,
  kEngrave = 11, kAmount = 13, kBaseline = 14, kSize = 22, kShade = 23, kSmallCaps = 33,
  kSubscript = 34, kSuperscript = 35, kSample = 45,
};

class CharInfoDialog : public TextDialogDocument {
 protected:
  // Gives null, with a test failure recorded, when the command brings no new front window of this
  // class.
  CDCharInfo* OpenChar() { return Open<CDCharInfo>(kCharCommand); }
  // The mask and record OK would send, read without sending.
  static TCharInfo Pending(CDCharInfo* dialog) {
    // Gathers the panes into the dialog's record, which also clamps typed numbers. It must come
    // before GetDData, or the record would not reflect the latest clicks and typing.
    dialog->SetInternalStructure();
    return dialog->GetDData();
  }
  static SInt32 Box(Window* w, PaneIDT id) { return w->FindPaneByID(id)->GetValue(); }
  // Two text frames made by the text tool, then the arrow tool with both selected.
  std::vector<CFUndef*> TwoSelectedFrames() {
    // A braced list is evaluated left to right, so "One" is made first and is frames[0]. The
    // second frame has its own rectangle below the first.
    std::vector<CFUndef*> frames{FrameWith("One"), FrameWith("Two", Rect{70, 10, 90, 150})};
    // The frames are selected with the arrow tool, so it has to be current first; the dialog then
    // works in frame mode.
    doc->SetCurrTool(kArrowTool, 0);
    for (CFUndef* f : frames) Arrow().SetSelected1Frame(f, 0);
    return frames;
  }
  static FrameInfo InfoOf(CFUndef* frame) {
    FrameInfo info;
    frame->GetFrameInfo(info);
    return info;
  }
};

TEST_F(CharInfoDialog, ClicksMakeTheMaskAndOKGivesTheSelectionTheirRuns) {
  const struct Case {
    const char* name;
    std::vector<PaneIDT> clicks;
    UInt16 mask;
    SInt16 face;      // of the runs after OK
    SInt16 superSub;  // -1 raised, 1 lowered
    SInt16 effect;    // 1 emboss, 2 engrave
  } cases[] = {
      {"bold", {kBold}, FACECH, 0x01, 0, 0},
      {"italic and underline", {kItalic, kUnderline}, FACECH, 0x06, 0, 0},
      {"superscript", {kSuperscript}, SCRIPTCH, 0, -1, 0},
      {"subscript after superscript clears it", {kSuperscript, kSubscript}, SCRIPTCH, 0, 1, 0},
      {"emboss: its colour 1", {kEmboss}, EMBOSS | COLORCH, 0, 0, 1},
      // Emboss clears Outline; the face then has no changed box and is left alone.
      {"emboss after outline", {kOutline, kEmboss}, FACECH | EMBOSS | COLORCH, 0, 0, 1},
      {"engrave after emboss", {kEmboss, kEngrave}, EMBOSS | ENGRAVE | COLORCH, 0, 0, 2},
      {"outline after emboss clears emboss", {kEmboss, kOutline}, FACECH | EMBOSS | COLORCH, 0x08, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a new document, so no run or tool state from the previous case can affect the
    // mask or the style.
    RenewDocument();
    FrameWith("Hello");
    SelectAllText();
    CDCharInfo* dialog = OpenChar();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Box(dialog, kPlain), 1) << "plain text opens with Plain checked";
    for (PaneIDT id : c.clicks) ClickControl(dialog, id);
    EXPECT_EQ(Box(dialog, kPlain), 0);
    // The mask tells what was touched, not what ended up set. Emboss followed by Engrave keeps
    // both bits though only Engrave remains, and Outline followed by Emboss keeps FACECH though
    // the face ends as 0.
    EXPECT_EQ(Pending(dialog).changes, c.mask);
    ClickControl(dialog, kOK);
    EXPECT_FALSE(IsOpen(dialog)) << "the document took the record";
    const CLTxtMng::CurrentStyle style = StyleAt(2);
    // The engine may report "no value" as -1 for the face and -100 for the script position; both
    // are folded to 0 so that the table can use 0 for none.
    EXPECT_EQ(style.face == -1 ? 0 : style.face, c.face);
    EXPECT_EQ(style.superSub == -100 ? 0 : style.superSub, c.superSub);
    EXPECT_EQ(style.effect, c.effect);
    if (c.effect) {
      EXPECT_EQ(style.color, 1) << "emboss and engrave set colour 1";
    }
  }
}

TEST_F(CharInfoDialog, PlainAfterBoldSuperscriptClearsBothAndStaysCheckedWhenClickedAgain) {
  FrameWith("Hello");
  SelectAllText();
  CDCharInfo* first = OpenChar();
  // Gives the text a style through the dialog itself, so that the second window opens on a run
  // that is already bold and raised.
  ClickControl(first, kBold);
  ClickControl(first, kSuperscript);
  ClickControl(first, kOK);
  ASSERT_EQ(StyleAt(1).face, 0x01);

  CDCharInfo* dialog = OpenChar();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(Box(dialog, kBold), 1);
  EXPECT_EQ(Box(dialog, kSuperscript), 1);
  EXPECT_EQ(Box(dialog, kPlain), 0);
  ClickControl(dialog, kPlain);
  for (PaneIDT id : {kBold, kSuperscript, kItalic}) EXPECT_EQ(Box(dialog, id), 0);
  // Small caps takes the check off Plain, so the next click really has something to clear.
  ClickControl(dialog, kSmallCaps);
  ClickControl(dialog, kPlain);  // Plain checked again by the click that would clear it
  EXPECT_EQ(Box(dialog, kPlain), 1);
  ClickControl(dialog, kPlain);
  EXPECT_EQ(Box(dialog, kPlain), 1) << "a click on a checked Plain keeps it";
  EXPECT_EQ(Box(dialog, kSmallCaps), 0);
  // Every box is off by now, yet both bits must be in the mask. Without them OK would leave the
  // bold and the superscript in the run.
  EXPECT_EQ(Pending(dialog).changes & (FACECH | SCRIPTCH), FACECH | SCRIPTCH);
  ClickControl(dialog, kOK);
  const CLTxtMng::CurrentStyle style = StyleAt(1);
  EXPECT_EQ(style.face == -1 ? 0 : style.face, 0);
  EXPECT_EQ(style.superSub == -100 ? 0 : style.superSub, 0);
}

TEST_F(CharInfoDialog, TypedNumbersAreClampedOnOK) {
  FrameWith("Hello");
  SelectAllText();
  // The pointer to member lets one loop read a different field of the record for each row.
  // Tracking is held to -500..500, the baseline shift to -36..36 and the size to 6..400; for the
  // shade only the upper limit of 100 is tried.
  const struct Case {
    PaneIDT field;
    const char* typed;
    SInt16 TCharInfo::*value;
    SInt16 expected;
    UInt16 bit;
  } cases[] = {
      {kAmount, "900", &TCharInfo::amount, 500, TRACKCH},   // a selection: tracking
      {kAmount, "-900", &TCharInfo::amount, -500, TRACKCH},
      {kBaseline, "50", &TCharInfo::baseline, 36, BASELINECH},
      {kBaseline, "-50", &TCharInfo::baseline, -36, BASELINECH},
      {kSize, "2", &TCharInfo::size, 6, SIZECH},
      {kSize, "999", &TCharInfo::size, 400, SIZECH},
      {kShade, "150", &TCharInfo::shade, 100, SHADECH},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    CDCharInfo* dialog = OpenChar();
    ASSERT_NE(dialog, nullptr);
    TypeIn(dialog, c.field, c.typed);
    // The clamp happens while the record is gathered, so "900" typed for the amount is already 500
    // here, before anything is sent.
    const TCharInfo record = Pending(dialog);
    EXPECT_EQ(record.*c.value, c.expected);
    EXPECT_TRUE(record.changes & c.bit);
    // Closes without OK, so the text keeps its style and the next case opens on the same state.
    dialog->DoClose();
  }
}

TEST_F(CharInfoDialog, FrameModeMixedSizesStayAndKerningIsIgnored) {
  std::vector<CFUndef*> frames = TwoSelectedFrames();
  // Two different sizes leave no common value to show, and the empty field must not be sent as a
  // size.
  frames[0]->SetSize(12);
  frames[1]->SetSize(24);
  CDCharInfo* dialog = OpenChar();
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(dialog->GetDData().textMode);
  EXPECT_EQ(FieldText(dialog, kSize), "") << "mixed sizes show an empty field";
  EXPECT_FALSE(dialog->FindPaneByID(kSmallCaps)->IsEnabled());
  EXPECT_FALSE(dialog->FindPaneByID(kEmboss)->IsEnabled());
  ClickControl(dialog, kBold);
  ClickControl(dialog, kOK);
  EXPECT_FALSE(IsOpen(dialog));
  // Bold was the only change, so each frame keeps its own size of 12 or 24 while both gain the
  // bold bit.
  EXPECT_EQ(InfoOf(frames[0]).size, 12);
  EXPECT_EQ(InfoOf(frames[1]).size, 24);
  EXPECT_EQ(InfoOf(frames[0]).face & 0x01, 0x01);

  // The state before the kerning record, to show that the record is taken without effect.
  const FrameInfo before = InfoOf(frames[1]);
  DocumentTool* undoOwner = doc->GetUndoOwner();
  dialog = OpenChar();
  TypeIn(dialog, kAmount, "20");
  // Kerning is the only bit, and it does nothing for whole frames: the window closes as if
  // applied, but face, size and undo owner stay the same.
  EXPECT_EQ(Pending(dialog).changes, KERNCH);
  ClickControl(dialog, kOK);
  EXPECT_FALSE(IsOpen(dialog));
  EXPECT_EQ(InfoOf(frames[1]).face, before.face);
  EXPECT_EQ(InfoOf(frames[1]).size, before.size);
  EXPECT_EQ(doc->GetUndoOwner(), undoOwner);
}

// Each window compares the face with the record it opened with, not with the latest one.
TEST_F(CharInfoDialog, TwoWindowsOnDifferentStatesEachApplyTheirOwnChanges) {
  FrameWith("Hello");
  SelectAllText();
  CDCharInfo* plainWindow = OpenChar();
  ASSERT_NE(plainWindow, nullptr);
  // Changes the text behind the first window, whose opening record still says plain.
  doc->SetFontStyle(bold, 0, bold);
  ASSERT_EQ(StyleAt(1).face, 0x01);
  CDCharInfo* boldWindow = OpenChar();
  ASSERT_NE(boldWindow, nullptr);
  EXPECT_EQ(Box(boldWindow, kBold), 1);

  ClickControl(plainWindow, kItalic);
  ClickControl(plainWindow, kOK);
  EXPECT_FALSE(IsOpen(plainWindow));
  // The first window opened with face 0 and now shows italic, so its only difference is 0x02.
  // Added to the bold already in the text, that gives 0x01 | 0x02 = 0x03; sending the whole face
  // would have dropped the bold.
  EXPECT_EQ(StyleAt(1).face, 0x03) << "only Italic changed in the first window: the bold stays";
  EXPECT_TRUE(IsOpen(boldWindow));
}

// A record OK sends only while the document is in the state it was gathered in.
TEST_F(CharInfoDialog, ARecordOfAStateThatIsGoneIsRefusedAndItsWindowStays) {
  CFText* first = FrameWith("Hello");
  SelectAllText();
  CDCharInfo* textWindow = OpenChar();
  ClickControl(textWindow, kBold);
  // The open window's record belongs to "Hello", but the text tool now edits "Other", so applying
  // it would style the wrong text.
  FrameWith("Other", Rect{70, 10, 90, 150});  // the text tool moves on
  ClickControl(textWindow, kOK);
  EXPECT_TRUE(IsOpen(textWindow)) << "another frame is edited: refused";
  const CLTxtMng::CurrentStyle other = StyleAt(1);
  // Either value means that the text has no style bits, so the bold was not applied.
  EXPECT_TRUE(other.face == -1 || other.face == 0) << "nothing reached the other frame";
  doc->SetCurrTool(kArrowTool, 0);
  ClickControl(textWindow, kOK);
  EXPECT_TRUE(IsOpen(textWindow)) << "no frame edited: refused";
  // A refusal leaves the window open, so the test closes it itself before going on to frame mode.
  textWindow->DoClose();
  Arrow().SetSelected1Frame(first, 0);

  CDCharInfo* frameWindow = OpenChar();
  ASSERT_NE(frameWindow, nullptr);
  ClickControl(frameWindow, kBold);
  Arrow().DrawSelected(0);
  while (Arrow().GetSelectedCount() > 0) Arrow().SetSelected(Arrow().GetSelectedFrame(0), 1);
  // The loop above always drops the frame at index 0, because the list shrinks with each step. The
  // frame-mode record now has no frames to go to.
  ASSERT_EQ(Arrow().GetSelectedCount(), 0);
  DocumentTool* undoOwner = doc->GetUndoOwner();
  ClickControl(frameWindow, kOK);
  EXPECT_TRUE(IsOpen(frameWindow));
  // A refused record must not claim the undo either, or the user would lose the step that could
  // still be undone.
  EXPECT_EQ(doc->GetUndoOwner(), undoOwner) << "the document's Undo is kept";
  doc->SetCurrTool(kTextTool, 0);
  ClickControl(frameWindow, kOK);
  EXPECT_TRUE(IsOpen(frameWindow)) << "a frame-mode record needs the arrow tool";
}

// Frame mode changes only the boxes the user changed: condense and extend have none and stay.
TEST_F(CharInfoDialog, FrameModeKeepsCondenseAndExtendPlainClearsAll) {
  std::vector<CFUndef*> frames = TwoSelectedFrames();
  // Both faces contain bold but differ in condense and extend, which is enough to make the whole
  // face mixed.
  frames[0]->SetFontStyle(SInt16(condense | bold), 0);
  frames[1]->SetFontStyle(SInt16(extend | bold), 0);
  CDCharInfo* dialog = OpenChar();
  EXPECT_EQ(Box(dialog, kBold), 0) << "the faces differ: mixed, no box checked";
  ClickControl(dialog, kItalic);
  ClickControl(dialog, kOK);
  // Only the italic bit is merged into each face. Bold survives although its box was shown
  // unchecked, because the user never changed that box.
  EXPECT_EQ(InfoOf(frames[0]).face, condense | bold | italic);
  EXPECT_EQ(InfoOf(frames[1]).face, extend | bold | italic);
  dialog = OpenChar();
  // Plain is the exception to changing single bits: it replaces the whole face, so condense and
  // extend go too, though they have no box of their own.
  ClickControl(dialog, kPlain);
  ClickControl(dialog, kOK);
  EXPECT_EQ(InfoOf(frames[0]).face, 0);
  EXPECT_EQ(InfoOf(frames[1]).face, 0);
}

TEST_F(CharInfoDialog, TheSampleMatchesTheGoldenImages) {
  testsupport::TempDir shots;
  FrameWith("Hello");
  SelectAllText();
  const struct Case {
    const char* name;
    std::vector<PaneIDT> clicks;
    const char* tracking;
  } cases[] = {
      {"char_sample_plain.png", {}, nullptr},
      {"char_sample_small_caps.png", {kSmallCaps}, nullptr},
      {"char_sample_superscript.png", {kSuperscript}, nullptr},
      {"char_sample_emboss.png", {kBold, kEmboss}, nullptr},
      {"char_sample_engrave.png", {kBold, kEngrave}, nullptr},
      {"char_sample_tracking.png", {}, "6"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CDCharInfo* dialog = OpenChar();
    ASSERT_NE(dialog, nullptr);
    // All samples are drawn at the same typed size, so the images differ only by the case's clicks
    // and tracking.
    TypeIn(dialog, kSize, "18");
    for (PaneIDT id : c.clicks) ClickControl(dialog, id);
    if (c.tracking) TypeIn(dialog, kAmount, c.tracking);
    dialog->Draw(nullptr);
    const std::filesystem::path whole = shots.path() / (std::string(c.name) + ".window.png");
    ASSERT_EQ(WritePortPNG(dialog->GetWindowPort(), whole.string()), noErr);
    PixelImage window, pane;
    ASSERT_EQ(ReadPng(whole.string(), &window), noErr);
    Rect r{};
    // The rectangle is in port coordinates, the same as the pixels of the saved window image, so
    // it can be used directly for the crop.
    dialog->FindPaneByID(kSample)->CalcPortFrameRect(r);
    pane.width = r.right - r.left;
    pane.height = r.bottom - r.top;
    // The pixels are appended row by row from the top, the order in which width and height
    // describe them; swapping the loops would transpose the image.
    for (int v = r.top; v < r.bottom; ++v)
      for (int h = r.left; h < r.right; ++h) pane.pixels.push_back(window.at(h, v));
    const std::filesystem::path shot = shots.path() / c.name;
    ASSERT_EQ(WritePng(shot.string(), pane), noErr);
    EXPECT_TRUE(testsupport::PngMatchesGolden(
        shot, testsupport::TestData(std::string("golden/inspectors/") + c.name), 24, 20));
    // Closing without OK leaves "Hello" unstyled, so the effects of one image do not carry over
    // into the next.
    dialog->DoClose();
  }
}

}  // namespace
