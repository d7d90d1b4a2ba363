// The record's picture and note: the picture pane (110) and the note pane (111) of layout 7002
// over a fake document, the image import dialog of layout 8201 (centring, scale, zoom, panning,
// crop, clipboard, dropped files) and the memo accessors between JPEG data and the panes.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "addressbook/CDImportImage.h"
#include "addressbook/CMemoTextView.h"
#include "addressbook/CPicture.h"
#include "addressbook/CQWEditText.h"
#include "addressbook/CQWMemoPanes.h"
#include "framework/Control.h"
#include "framework/DialogHandler.h"
#include "framework/Slider.h"
#include "platform/NativeDialogs.h"
#include "platform/QuickDraw.h"
#include "platform/Scrap.h"
#include "support/FakeBaseWindow.h"
#include "support/HeadlessFixture.h"
#include "support/SolidPicture.h"
#include "support/TestDocumentHost.h"

namespace {

using basewindowtest::FakeBaseWindowDocument;
using basewindowtest::MessageLog;

using testsupport::SolidPicture;

// Width and height come from the difference of the bounds, so a picture whose frame does not start
// at 0,0 measures the same. The handle stays the caller's.
SDimension16 PictureSize(PicHandle picture) {
  Rect frame;
  QDGetPictureBounds(picture, &frame);
  return {SInt16(frame.right - frame.left), SInt16(frame.bottom - frame.top)};
}

// Single quotes keep a path with spaces one argument of the shell command; the path itself must
// hold no single quote.
std::string Quoted(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

// Gives each test a window with both panes on a fake document, one message log for the two panes,
// and at most one import dialog, held by handler. Tests act through posted events and RunScript,
// or call the panes directly through Key and the setters.
class RecordPicture : public testsupport::HeadlessTest {
 protected:
  RecordPicture() : HeadlessTest("database_window_test.r") {}
  // The base SetUp must come first, since the host is built on its app, and the document must
  // exist before the view that is built over it. Both panes report to the same log, so their
  // messages are compared in the order they were sent.
  void SetUp() override {
    HeadlessTest::SetUp();
    doc = std::make_unique<FakeBaseWindowDocument>();
    host = std::make_unique<testsupport::TestDocumentHost>(*app, 720, 520);
    view = basewindowtest::BuildDatabaseView(host->GetMainView(), host->GetWindow(), *doc);
    ASSERT_TRUE(view);
    host->GetWindow()->Show();
    host->GetWindow()->Select();
    pane = view->FindPane<CPicture>(110);
    note = view->FindPane<CMemoTextView>(111);
    ASSERT_TRUE(pane && note);
    pane->AddListener(&log);
    note->AddListener(&log);
  }
  // The dialog goes before the window and the window before the base fixture's own state. The
  // document is not reset here: it lives until the fixture is destroyed, so it outlasts the view
  // built on it.
  void TearDown() override {
    handler.reset();
    host.reset();
    HeadlessTest::TearDown();
  }

  // The import dialog opened on the pane's picture, as a double click opens it.
  CDImportImage& OpenDialog() {
    // Assigning builds the new handler before the old one is destroyed. Tests that open the dialog
    // in a loop therefore reset handler at the end of each pass, or two dialogs would exist for a
    // moment. The returned reference is good only until that reset.
    handler = std::make_unique<DialogHandler>(kImportImageLayout, app.get());
    auto* dialog = dynamic_cast<CDImportImage*>(handler->GetDialog());
    EXPECT_TRUE(dialog);
    // The false means the dialog only borrows the pane's picture. SetData called with a picture
    // alone hands that picture over to the dialog.
    dialog->SetData(pane->GetPicHandle(), false);
    dialog->Show();
    dialog->Select();
    return *dialog;
  }
  Control& Button(CDImportImage& dialog, PaneIDT id) {
    // A cast to a reference throws std::bad_cast when the pane is of another kind, so a wrong id
    // stops the test instead of giving a null control.
    return dynamic_cast<Control&>(*dialog.FindPaneByID(id));
  }
  // Drags in the preview from its centre by (dv, dh), a first click there.
  void Drag(CDImportImage& dialog, short dv, short dh) {
    // Drags in one test start at the same point, so without this the second press could count as a
    // double click.
    Pane::SetClickCount(0);
    const Point from = GlobalCenter(dialog.FindPaneByID(CDImportImage::kPreview));
    Headless().PostMouseDown(from);
    Headless().PostMouseMove({short(from.v + dv), short(from.h + dh)});
    Headless().PostMouseUp({short(from.v + dv), short(from.h + dh)});
    // The posted events wait in a queue; the drag happens only here, and offsets read before this
    // line are the old ones.
    RunScript(&dialog);
  }
  // Calls the target directly without the event queue, so the effect is there on return and no
  // RunScript is needed. The message holds only the character; its key code bits stay zero.
  void Key(Commander* target, UInt8 ch, UInt16 modifiers = 0) {
    EventRecord key{};
    key.what = keyDown;
    key.message = ch;
    key.modifiers = modifiers;
    target->ProcessKeyPress(key);
  }
  // An image file made by ImageMagick in the test's folder.
  std::filesystem::path Magick(const std::string& arguments, const std::string& name) {
    // ImageMagick takes the output format from the name's extension, so "drop.png" and "wide.jpg"
    // choose the encoder. A failed command marks the test failed, but the path is still returned.
    const std::filesystem::path path = dir / name;
    EXPECT_EQ(testsupport::RunCommand("convert " + arguments + " " + Quoted(path)), 0) << arguments;
    return path;
  }

  // Members are destroyed in reverse order, so the document, declared first, goes last.
  std::unique_ptr<FakeBaseWindowDocument> doc;
  std::unique_ptr<testsupport::TestDocumentHost> host;
  std::unique_ptr<DialogHandler> handler;
  CQWBaseWnd* view = nullptr;
  CPicture* pane = nullptr;
  CMemoTextView* note = nullptr;
  // Tests compare the whole list, so a message too many fails as surely as one missing.
  MessageLog log;
};

// ---- The import dialog ----

struct ShownCase {
  short width, height;
  bool okEnabled;  // and the zoom control
  // The larger side divided by 128, but never below 1: 512 by 256 gives 4, while 100 by 80 stays
  // at 1 and is not enlarged.
  double scale;
  SInt16 hOffset, vOffset;  // preview 208 square (pane 5 is 212, inset by 2)
};

// One side above 128 is enough to enable OK and the zoom: 129 by 300 passes, 128 by 128 does not.
// The default button moves with OK, so Return imports while there is nothing to crop and accepts
// once there is.
TEST_F(RecordPicture, APictureIsCentredAndScaledToTheCropSquare) {
  const ShownCase cases[] = {
      {100, 80, false, 1.0, 54, 64},     // (208-100)/2, (208-80)/2: small, nothing to crop
      {128, 128, false, 1.0, 40, 40},    // exactly the crop square
      {512, 256, true, 4.0, -152, -24},  // 512/128; (208-512)/2, (208-256)/2
      {129, 300, true, 300 / 128.0, 39, -46},  // odd differences truncate toward zero
  };
  for (const ShownCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    CDImportImage& dialog = OpenDialog();
    // The pane holds no picture here, so OpenDialog passed null, which must leave OK off and
    // Import as the default.
    EXPECT_FALSE(Button(dialog, CDImportImage::kOKButton).IsEnabled()) << "before any picture";
    EXPECT_EQ(dialog.GetDefaultButton(), CDImportImage::kImportButton);
    dialog.SetData(SolidPicture(c.width, c.height, redColor));
    EXPECT_EQ(Button(dialog, CDImportImage::kOKButton).IsEnabled(), c.okEnabled);
    EXPECT_EQ(Button(dialog, CDImportImage::kZoomControl).IsEnabled(), c.okEnabled);
    EXPECT_EQ(dialog.GetDefaultButton(),
              c.okEnabled ? CDImportImage::kOKButton : CDImportImage::kImportButton);
    EXPECT_DOUBLE_EQ(dialog.GetScale(), c.scale);
    // Half the space left in the 208 square, negative when the picture is larger. For 129 wide, 79
    // / 2 gives 39; for 512 wide, -304 / 2 gives -152.
    EXPECT_EQ(dialog.GetHOffset(), c.hOffset);
    EXPECT_EQ(dialog.GetVOffset(), c.vOffset);
    handler.reset();
  }
}

TEST_F(RecordPicture, AtZoom100TheLargerSideFitsTheCropSquare) {
  CDImportImage& dialog = OpenDialog();
  dialog.SetData(SolidPicture(512, 256, redColor));
  const Rect preview = dialog.PreviewRect();
  // The expected rectangles are built from the preview's own centre, so the test does not depend
  // on where the pane lies in the layout.
  const short h = short((preview.left + preview.right) / 2), v = short((preview.top + preview.bottom) / 2);
  const Rect natural = dialog.PictureRect();
  EXPECT_EQ(natural.right - natural.left, 512) << "zoom 0: natural size";
  Button(dialog, CDImportImage::kZoomControl).SetValue(100);
  const Rect fitted = dialog.PictureRect();
  // Rect lists top, left, bottom, right, so the vertical half comes first. At zoom 100 the factor
  // is the scale, 4: 512 / 4 = 128 and 256 / 4 = 64, giving halves of 64 and 32.
  EXPECT_EQ((Rect{short(v - 32), short(h - 64), short(v + 32), short(h + 64)}), fitted)
      << "128 by 64 about the preview's centre";
  Button(dialog, CDImportImage::kZoomControl).SetValue(50);
  const Rect half = dialog.PictureRect();
  // At zoom 50 the factor is 1 + 3 x 0.5 = 2.5. Each half of the width is 256 / 2.5 = 102.4, cut
  // to 102, and two halves make 204; truncating the whole width would give the same figure.
  EXPECT_EQ(half.right - half.left, 204) << "512 / 2.5 = 204.8, each side truncated";
}

// The zoom slider as a person uses it: its thumb dragged from the left end to the right end
// shrinks the picture until its larger side fits the crop square, in the preview's pixels too;
// then as the keyboard target Home, End and Left move it.
TEST_F(RecordPicture, TheZoomSliderDraggedAndKeyedZoomsThePicture) {
  CDImportImage& dialog = OpenDialog();
  dialog.SetData(SolidPicture(512, 256, redColor));
  auto* slider = dialog.FindPane<Slider>(CDImportImage::kZoomControl);
  ASSERT_TRUE(slider);
  ASSERT_TRUE(slider->IsEnabled());
  const Pane* preview = dialog.FindPaneByID(CDImportImage::kPreview);
  // 70 pixels right of the preview's middle: inside 512 wide, outside 128.
  auto redBesideMiddle = [&] {
    // Redraws first, because the pixel is read from what has been drawn and not from the dialog's
    // values. The middle of the 212 pane is 106.
    dialog.UpdatePort();
    const RGBColor c = PixelAt(&dialog, preview, 106 + 70, 106);
    return c.red > 0xC000 && c.green < 0x4000 && c.blue < 0x4000;
  };
  EXPECT_TRUE(redBesideMiddle()) << "zoom 0: natural size";

  Rect thumb = slider->ThumbRect();
  // The thumb's middle is taken before the drag, while it still stands at the left end. Both
  // points are in port coordinates and are converted below, since mouse events are posted in
  // global ones.
  Point from{SInt16((thumb.top + thumb.bottom) / 2), SInt16((thumb.left + thumb.right) / 2)};
  Rect frame;
  slider->CalcPortFrameRect(frame);
  Point to{from.v, SInt16(frame.right + 30)};  // past the end: held at the maximum
  dialog.PortToGlobalPoint(from);
  dialog.PortToGlobalPoint(to);
  Headless().PostMouseDown(from);
  // A move halfway makes the thumb pass through a middle value before it reaches the end.
  Headless().PostMouseMove({from.v, SInt16((from.h + to.h) / 2)});
  Headless().PostMouseMove(to);
  Headless().PostMouseUp(to);
  RunScript(&dialog);
  EXPECT_EQ(slider->GetValue(), 100);
  const Rect fitted = dialog.PictureRect();
  EXPECT_EQ(fitted.right - fitted.left, 128) << "512 / 4";
  EXPECT_FALSE(redBesideMiddle());

  // The rows are one sequence, each starting from the value the row before left; the first starts
  // from the 100 that the drag reached. Reordering them changes what they expect.
  const struct {
    UInt8 ch, code;
    SInt32 value;
    short width;
  } keys[] = {
      {kHomeChar, kVKHome, 0, 512},
      {kLeftArrowChar, kVKLeftArrow, 0, 512},  // held at the minimum
      {kEndChar, kVKEnd, 100, 128},
      {kLeftArrowChar, kVKLeftArrow, 99, 128},  // factor 3.97: each half 256 / 3.97 = 64.5
      {kRightArrowChar, kVKRightArrow, 100, 128},
      {kRightArrowChar, kVKRightArrow, 100, 128},  // held at the maximum
  };
  for (const auto& k : keys) {
    // Goes through the event queue, unlike Key, and nothing here names a target: the slider must
    // already be the one that receives keys.
    Headless().PostKey(k.ch, k.code);
    RunScript(&dialog);
    EXPECT_EQ(slider->GetValue(), k.value) << int(k.ch);
    const Rect r = dialog.PictureRect();
    EXPECT_EQ(r.right - r.left, k.width) << int(k.ch);
  }
}

TEST_F(RecordPicture, DraggingMovesThePictureByTheMouseTimesTheZoomFactor) {
  // The offsets count pixels of the picture at its natural size, while the mouse moves over the
  // zoomed one. At factor 2.5 a drag of 10 down and 6 left covers 25 and 15 picture pixels.
  struct DragCase {
    SInt32 zoom;
    short dv, dh;
    SInt16 movedV, movedH;
  };
  const DragCase cases[] = {
      {0, 10, -6, 10, -6},   // below zoom 2: the offsets follow the mouse
      {1, 10, -6, 10, -6},
      {50, 10, -6, 25, -15},  // factor 1 + 3 x 0.5 = 2.5
      {100, 3, 5, 12, 20},    // factor 4
  };
  for (const DragCase& c : cases) {
    SCOPED_TRACE("zoom " + std::to_string(c.zoom));
    CDImportImage& dialog = OpenDialog();
    dialog.SetData(SolidPicture(512, 256, redColor));
    Button(dialog, CDImportImage::kZoomControl).SetValue(c.zoom);
    // The offsets start at -24 and -152 for this picture, not at zero, so only the difference over
    // the drag is compared.
    const SInt16 v = dialog.GetVOffset(), h = dialog.GetHOffset();
    Drag(dialog, c.dv, c.dh);
    EXPECT_EQ(dialog.GetVOffset() - v, c.movedV);
    EXPECT_EQ(dialog.GetHOffset() - h, c.movedH);
    handler.reset();
  }
}

// A small picture opens with OK off, as nothing needs cropping, but moving it within the square is
// a choice worth keeping. Only real movement counts: the drag of 0,0 must leave OK off.
TEST_F(RecordPicture, ASmallPictureCanBeCroppedOnceDragged) {
  CDImportImage& dialog = OpenDialog();
  dialog.SetData(SolidPicture(100, 80, redColor));
  Drag(dialog, 0, 0);
  EXPECT_FALSE(Button(dialog, CDImportImage::kOKButton).IsEnabled()) << "a click moves nothing";
  Drag(dialog, 4, 7);
  EXPECT_TRUE(Button(dialog, CDImportImage::kOKButton).IsEnabled());
  EXPECT_EQ(dialog.GetDefaultButton(), CDImportImage::kOKButton);
  Button(dialog, CDImportImage::kOKButton).SimulateHotSpotClick(kControlButtonPart);
  // TakePicture hands the cropped picture over, hence KillPicture at the end. It measures 128 by
  // 128 although the source is only 100 by 80: the result is the whole crop square, not the part
  // the picture covers.
  PicHandle cropped = dialog.TakePicture();
  ASSERT_TRUE(cropped);
  EXPECT_EQ(PictureSize(cropped).width, 128);
  EXPECT_EQ(PictureSize(cropped).height, 128);
  KillPicture(cropped);
}

TEST_F(RecordPicture, ThePanesPictureIsShownButNeverTakenByTheDialog) {
  pane->SetPicHandle(SolidPicture(60, 60, redColor));
  CDImportImage& dialog = OpenDialog();
  // The same handle, not a copy, so the dialog must never dispose of it.
  EXPECT_EQ(dialog.GetPicture(), pane->GetPicHandle());
  EXPECT_EQ(dialog.TakePicture(), nullptr) << "the pane's own picture stays the pane's";
  // Replaces the borrowed picture with one the dialog owns. Letting go of the first must not
  // destroy it, as the pane still uses it below.
  dialog.SetData(SolidPicture(200, 200, redColor));
  handler.reset();  // disposes of the dialog's own picture only
  EXPECT_EQ(PictureSize(pane->GetPicHandle()).width, 60);
}

TEST_F(RecordPicture, PasteTakesAPictureFromTheClipboardAndCopyPutsOneThere) {
  CDImportImage& dialog = OpenDialog();
  ClearCurrentScrap();
  // The command counts as handled even with nothing to paste.
  EXPECT_TRUE(dialog.ObeyCommand(cmd_Paste, nullptr));
  EXPECT_EQ(dialog.GetPicture(), nullptr) << "no picture on the clipboard: nothing changes";
  PutForeignScrap({{kScrapFlavorTypePicture, "not a picture"}});
  dialog.ObeyCommand(cmd_Paste, nullptr);
  EXPECT_EQ(dialog.GetPicture(), nullptr) << "damaged picture bytes are refused";

  dialog.SetData(SolidPicture(90, 40, redColor));
  dialog.ObeyCommand(cmd_Copy, nullptr);
  // Another picture takes the place of the copied one, so a width of 90 after the paste can come
  // only from the clipboard.
  dialog.SetData(SolidPicture(10, 10, redColor));
  dialog.ObeyCommand(cmd_Paste, nullptr);
  ASSERT_TRUE(dialog.GetPicture());
  EXPECT_EQ(PictureSize(dialog.GetPicture()).width, 90);
  // At 90 by 40 this picture would leave OK off if given through SetData; a paste enables it
  // whatever the size.
  EXPECT_TRUE(Button(dialog, CDImportImage::kOKButton).IsEnabled()) << "a pasted picture can be kept";
}

TEST_F(RecordPicture, ImageFilesDroppedOnTheDialogAreImported) {
  if (!testsupport::HaveCommand("convert")) GTEST_SKIP() << "ImageMagick missing";
  const auto png = Magick("-size 300x150 xc:blue", "drop.png");
  std::ofstream(dir / "notes.txt") << "no image";
  CDImportImage& dialog = OpenDialog();
  const UInt32 serial = dialog.GetSerial();
  // The answer tells whether the window would accept the drag. One image among the files is
  // enough, as the mixed drag below shows.
  EXPECT_FALSE(Headless().DragFilesOver(serial, {(dir / "notes.txt").string()}));
  EXPECT_FALSE(Headless().DragFilesOver(serial, {dir.path().string()})) << "a folder is no file";
  Headless().DropFiles(serial, {(dir / "notes.txt").string()});
  EXPECT_EQ(dialog.GetPicture(), nullptr);
  EXPECT_TRUE(Headless().DragFilesOver(serial, {(dir / "notes.txt").string(), png.string()}));
  // Ends the hovering drag, so the drop that follows is a separate one.
  Headless().DragFilesAway(serial);
  Headless().DropFiles(serial, {png.string()});
  ASSERT_TRUE(dialog.GetPicture());
  EXPECT_EQ(PictureSize(dialog.GetPicture()).width, 300);
  EXPECT_TRUE(Button(dialog, CDImportImage::kOKButton).IsEnabled());
  EXPECT_FALSE(Headless().DragFilesOver(host->GetWindow()->GetSerial(), {png.string()}))
      << "a window that is no drop area takes no files";
}

// ---- The picture pane ----

TEST_F(RecordPicture, ADoubleClickImportsAndOKStoresTheCropSquare) {
  if (!testsupport::HaveCommand("convert")) GTEST_SKIP() << "ImageMagick missing";
  const auto jpg = Magick("-size 512x256 xc:green", "wide.jpg");
  // The answer must be queued before RunScript, because the file chooser takes it while the script
  // runs.
  HeadlessDialogs().fileDialogAnswers.push_back({{}, FileChoice{true, jpg}});
  const Point centre = GlobalCenter(pane);
  // Two clicks at one point make the double click that opens the dialog.
  Headless().PostClick(centre);
  Headless().PostClick(centre);
  // The same key does two things because the default button changes: the imported picture is 512
  // wide, more than 128, so OK becomes the default after Import.
  Headless().PostKey(kReturnChar, 0x24);  // the default button: Import
  Headless().PostKey(kReturnChar, 0x24);  // then OK
  RunScript();
  ASSERT_TRUE(pane->GetPicHandle());
  EXPECT_EQ(PictureSize(pane->GetPicHandle()).width, 128);
  EXPECT_EQ(PictureSize(pane->GetPicHandle()).height, 128);
  EXPECT_TRUE(pane->IsChanged());
  EXPECT_EQ(log.messages, std::vector<MessageT>{msg_PictureChanged});
}

TEST_F(RecordPicture, CancelLeavesThePanesPicture) {
  pane->SetPicHandle(SolidPicture(50, 50, redColor));
  PicHandle before = pane->GetPicHandle();
  HeadlessDialogs().fileDialogAnswers.push_back({{}, FileChoice{false, {}}});
  const Point centre = GlobalCenter(pane);
  Headless().PostClick(centre);
  Headless().PostClick(centre);
  Headless().PostKey(kReturnChar, 0x24);  // Import, cancelled in the file chooser
  Headless().PostKey(27, 0x35);           // Escape: Cancel
  RunScript();
  // The very same handle, so the pane's picture was neither copied nor replaced.
  EXPECT_EQ(pane->GetPicHandle(), before);
  EXPECT_FALSE(pane->IsChanged());
  EXPECT_TRUE(log.messages.empty());
}

TEST_F(RecordPicture, KeysInThePicturePane) {
  struct KeyCase {
    const char* what;
    bool withPicture;
    UInt8 ch;
    UInt16 modifiers;
    std::vector<MessageT> sent;
    bool pictureLeft;
  };
  const KeyCase cases[] = {
      {"Delete", true, kBackspaceChar, 0, {msg_PictureChanged}, false},
      {"forward delete", true, kDeleteChar, 0, {msg_PictureChanged}, false},
      {"Delete with none", false, kBackspaceChar, 0, {}, false},
      {"Return", true, kReturnChar, 0, {msg_EdReturn}, true},
      {"Enter", true, kEnterChar, 0, {msg_EdReturn}, true},
      {"Shift-Return", true, kReturnChar, shiftKey, {msg_EdShiftReturn}, true},
      {"Tab", true, kTabChar, 0, {msg_TabNext}, true},
      {"Shift-Tab", true, kTabChar, shiftKey, {msg_TabPrevious}, true},
      {"Command-Tab", true, kTabChar, cmdKey, {}, true},
      {"a letter", true, 'a', 0, {}, true},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Also clears the changed mark, which the rows after a deletion rely on: they expect IsChanged
    // to be false.
    pane->SetPicHandle(c.withPicture ? SolidPicture(20, 20, redColor) : nullptr);
    Commander::SwitchTarget(pane);
    // Cleared after the target switch, so only what the key itself sends is compared.
    log.messages.clear();
    Key(pane, c.ch, c.modifiers);
    EXPECT_EQ(log.messages, c.sent);
    EXPECT_EQ(pane->GetPicHandle() != nullptr, c.pictureLeft);
    EXPECT_EQ(pane->IsChanged(), c.withPicture && !c.pictureLeft);
  }
}

TEST_F(RecordPicture, ThePaneDrawsItsPictureAndAFocusRingWhileTheTarget) {
  pane->SetPicHandle(SolidPicture(128, 128, blueColor));
  // The target is moved off the pane first, so the ring is surely absent when ringBefore is read.
  Commander::SwitchTarget(&*app);
  host->GetWindow()->UpdatePort();
  const RGBColor inside = PixelAt(host->GetWindow(), pane, 64, 64);
  EXPECT_GT(inside.blue, 0xC000);
  EXPECT_LT(inside.red, 0x4000);
  // Two pixels in from the pane's left edge, at half the height of the 128 picture. The test
  // compares this pixel before, during and after focus and fixes no ring colour.
  const RGBColor ringBefore = PixelAt(host->GetWindow(), pane, 2, 64);
  Commander::SwitchTarget(pane);
  EXPECT_NE(PixelAt(host->GetWindow(), pane, 2, 64), ringBefore) << "the ring inside the frame";
  Commander::SwitchTarget(&*app);
  EXPECT_EQ(PixelAt(host->GetWindow(), pane, 2, 64), ringBefore);
}

// ---- The note pane ----

TEST_F(RecordPicture, TheNoteShowsItsHintOnlyWhileEmpty) {
  // Ink right of where a first typed letter goes: the hint's "te :" (grey, never black).
  auto hintInk = [&] {
    host->GetWindow()->UpdatePort();
    int grey = 0, black = 0;
    for (short dh = 16; dh < 44; ++dh)
      for (short dv = 4; dv < 17; ++dv) {
        const RGBColor p = PixelAt(host->GetWindow(), note, dh, dv);
        if (p.red < 0x4000) ++black;
        else if (p.red < 0xF000) ++grey;
      }
    EXPECT_EQ(black, 0) << "the hint is grey";
    return grey;
  };
  EXPECT_TRUE(note->IsHintShown());
  EXPECT_GT(hintInk(), 10) << "\"Note :\" while empty";
  Commander::SwitchTarget(note);
  Key(note, 'a');
  EXPECT_FALSE(note->IsHintShown());
  EXPECT_EQ(hintInk(), 0);
  EXPECT_TRUE(note->IsChanged());
  Key(note, kBackspaceChar);
  EXPECT_TRUE(note->IsHintShown()) << "emptied again";
  EXPECT_GT(hintInk(), 10);
}

TEST_F(RecordPicture, TheNotesKeysAndChanges) {
  Commander::SwitchTarget(note);
  log.messages.clear();
  Key(note, 'x');
  Key(note, kTabChar);
  Key(note, kTabChar, shiftKey);
  // Its silence shows twice: no entry in the log between msg_TabPrevious and the last change, and
  // no tab character in "x\r".
  Key(note, kTabChar, optionKey);  // handled, sends nothing, types nothing
  Key(note, kReturnChar);
  EXPECT_EQ(log.messages, (std::vector<MessageT>{msg_MemoTextChanged, msg_TabNext,
                                                 msg_TabPrevious, msg_MemoTextChanged}));
  EXPECT_EQ(note->GetText(), "x\r") << "Return starts a new line";

  note->SetTextPtr("kept", 4);
  EXPECT_FALSE(note->IsChanged()) << "the program's text is no change";
  EXPECT_FALSE(note->IsHintShown());
  EditableText::SetClipboardText(" more");
  note->ObeyCommand(cmd_Paste, nullptr);
  EXPECT_EQ(note->GetText(), "kept more");
  EXPECT_TRUE(note->IsChanged()) << "pasting changes the note as typing does";
  // Emptying the note this way also clears the changed mark, so the check after Insert proves that
  // Insert sets it again.
  note->SetTextPtr("", 0);
  note->Insert("typed", 5);
  EXPECT_FALSE(note->IsHintShown());
  EXPECT_TRUE(note->IsChanged());
}

// ---- The memo accessors ----

TEST_F(RecordPicture, MemosMoveBetweenTheRecordAndThePanes) {
  CQWMemoPanes memos(pane, note);
  // Starts at a value that is no memo type, to show that the type is written even when the result
  // is null.
  SInt32 type = -1;
  EXPECT_EQ(memos.GetMemoPict(&type), nullptr) << "no picture: nothing to store";
  EXPECT_EQ(type, kPictureMemoType);
  EXPECT_EQ(memos.GetMemoText(&type), nullptr) << "an empty note: nothing to store";
  EXPECT_EQ(type, kTextMemoType);

  Handle text = NewHandle(5);
  std::copy_n("Hello", 5, *text);
  memos.SetMemoText(text, 0, 1);
  // Disposed of before the note is read, which would fail if the pane had kept the handle instead
  // of copying the bytes.
  DisposeHandle(text);  // the caller's
  EXPECT_EQ(note->GetText(), "Hello");
  Handle copy = memos.GetMemoText(&type);
  ASSERT_TRUE(copy);
  EXPECT_EQ(std::string(*copy, size_t(GetHandleSize(copy))), "Hello");
  DisposeHandle(copy);
  memos.SetMemoText(nullptr, 0, 1);
  EXPECT_TRUE(note->GetText().empty());
  EXPECT_TRUE(note->IsHintShown());

  // Unlike SetPicHandle, this counts as a change made by the user.
  pane->TakeUserPicture(SolidPicture(128, 128, greenColor));
  EXPECT_TRUE(memos.IsChangeMemoPict());
  // Fetched before EmptyMemoPict removes the picture; the handle is independent of the pane and is
  // later used to restore it.
  Handle jpeg = memos.GetMemoPict(&type);
  ASSERT_TRUE(jpeg);
  memos.EmptyMemoPict();
  EXPECT_EQ(pane->GetPicHandle(), nullptr);
  EXPECT_FALSE(memos.IsChangeMemoPict());
  memos.SetMemoPict(jpeg, kPictureMemoType, 1);
  ASSERT_TRUE(pane->GetPicHandle()) << "the stored JPEG comes back";
  EXPECT_EQ(PictureSize(pane->GetPicHandle()).width, 128);
  EXPECT_FALSE(memos.IsChangeMemoPict());
  DisposeHandle(jpeg);

  Handle junk = NewHandle(4);
  std::copy_n("junk", 4, *junk);
  // The pane still shows the 128 picture at this point, so null afterwards means that failed data
  // clears the old picture too.
  memos.SetMemoPict(junk, kPictureMemoType, 1);
  EXPECT_EQ(pane->GetPicHandle(), nullptr) << "unreadable data shows no picture";
  DisposeHandle(junk);

  Commander::SwitchTarget(note);
  Key(note, 'n');
  EXPECT_TRUE(memos.IsChangeMemoText());
  memos.EmptyMemoText();
  EXPECT_FALSE(memos.IsChangeMemoText());
}

TEST_F(RecordPicture, AStoredPictureIsJpegThatImageMagickReadsAs128By128) {
  if (!testsupport::HaveCommand("identify")) GTEST_SKIP() << "ImageMagick missing";
  pane->TakeUserPicture(SolidPicture(128, 128, blueColor));
  CQWMemoPanes memos(pane, note);
  SInt32 type = 0;
  Handle jpeg = memos.GetMemoPict(&type);
  ASSERT_TRUE(jpeg);
  // The temporary stream closes at the end of this statement, so the file is complete before
  // identify opens it.
  std::ofstream(dir / "stored.jpg", std::ios::binary).write(*jpeg, GetHandleSize(jpeg));
  DisposeHandle(jpeg);
  std::string out;
  ASSERT_EQ(testsupport::RunCommand("identify -format '%m %w %h %Q' " + Quoted(dir / "stored.jpg"),
                                    &out),
            0);
  // Format, width, height and quality, in the order of the format string. That string has no line
  // end, so the output matches exactly.
  EXPECT_EQ(out, "JPEG 128 128 85");
}

// Unequal sides that differ from 128 show both a swapped width and height and any scaling to the
// crop square on loading.
TEST_F(RecordPicture, AJpegMadeByImageMagickLoadsAtItsSize) {
  if (!testsupport::HaveCommand("convert")) GTEST_SKIP() << "ImageMagick missing";
  const auto jpg = Magick("-size 73x41 xc:orange", "memo.jpg");
  const std::vector<uint8_t> bytes = testsupport::ReadFileBytes(jpg);
  Handle data = NewHandle(Size(bytes.size()));
  std::copy(bytes.begin(), bytes.end(), *data);
  CQWMemoPanes memos(pane, note);
  memos.SetMemoPict(data, kPictureMemoType, 1);
  DisposeHandle(data);
  ASSERT_TRUE(pane->GetPicHandle());
  EXPECT_EQ(PictureSize(pane->GetPicHandle()).width, 73);
  EXPECT_EQ(PictureSize(pane->GetPicHandle()).height, 41);
}

}  // namespace
