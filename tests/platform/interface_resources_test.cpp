// The stored forms of the interface resources, as the resource compiler writes them and the
// platform reads them.
#include <gtest/gtest.h>

#include "platform/Cursors.h"
#include "platform/Icons.h"
#include "platform/Menus.h"
#include "platform/Pictures.h"
#include "platform/PngIO.h"
#include "platform/QuickDraw.h"
#include "platform/ResourceFork.h"
#include "support/TestSupport.h"

namespace {

// Runs short resource sources through the separate rescomp program and checks the bytes it writes,
// either against literal values or by handing them to the platform's decoders for menus, cursors,
// colour images and pictures. Data goes from a source string through Compile into a resource file,
// then back through DecodeResourceFork as the bytes of one resource. Compile reports failure as an
// empty vector, so tests check that bytes came back before they decode them, and tests of bad
// sources expect emptiness together with a message. The picture tests go one step further and
// replay the result into a small image port.
class InterfaceResources : public ::testing::Test {
 protected:
  // Compiles one source; the data of its single resource (empty on failure, with the messages).
  std::vector<uint8_t> Compile(const std::string& source, std::string* messages = nullptr) {
    testsupport::WriteFileBytes(dir / "t.r", std::vector<uint8_t>(source.begin(), source.end()));
    std::string out;
    int status =
        testsupport::RunCommand(testsupport::ProgramPath("rescomp").string() + " -o " +
                                    (dir / "t.rsrc").string() + " " + (dir / "t.r").string(),
                                &out);
    // Handed over before the status is looked at, since the tests of bad sources need the text of
    // a run that failed.
    if (messages) *messages = out;
    // Leaves before t.rsrc is read: several compiles in one test share that name, and an earlier
    // one's output could still be there.
    if (status != 0) return {};
    std::vector<ResourceRecord> res;
    EXPECT_EQ(DecodeResourceFork(testsupport::ReadFileBytes(dir / "t.rsrc"), &res), noErr);
    // A source that yields no resource or several also comes back empty, just like a failed
    // compile.
    return res.size() == 1 ? res[0].data : std::vector<uint8_t>{};
  }
  testsupport::TempDir dir;
};

TEST_F(InterfaceResources, MenusKeepTheirItemsCommandsAndKeys) {
  auto bytes = Compile(
      "resource 'MENU' 131 { title \"Edit\" item \"Copy\" { command 13 key \"C\" } separator "
      "item \"Grid\" { command 40 shift option checked disabled style 1 } item \"More\" { submenu "
      "140 } item \"Clear\" { key \"Delete\" } item \"Spell\" { key \"F7\" } }");
  ASSERT_FALSE(bytes.empty());
  // The title is a length byte and its letters: 4, then Edit.
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 7),
            (std::vector<uint8_t>{4, 'E', 'd', 'i', 't', 1, 0}));
  MenuInfo menu;
  ASSERT_TRUE(DecodeMenu(bytes, 131, &menu));
  EXPECT_EQ(menu.id, 131);
  ASSERT_EQ(menu.items.size(), 6u);
  EXPECT_EQ(menu.items[0].command, 13);
  EXPECT_EQ(menu.items[0].keyChar, 'C');
  EXPECT_TRUE(menu.items[1].IsSeparator());
  // The separator takes index 1, so Grid is item 2. Its shift and option come without
  // kMenuNoCommandModifier, unlike the Delete and F7 items below.
  EXPECT_EQ(menu.items[2].keyModifiers, kMenuShiftModifier | kMenuOptionModifier);
  EXPECT_EQ(menu.items[2].mark, checkMark);
  EXPECT_FALSE(menu.items[2].enabled);
  EXPECT_EQ(menu.items[2].style, 1);
  EXPECT_EQ(menu.items[3].submenu, 140);
  // Delete is pressed alone; a function key is stored by its number.
  EXPECT_EQ(menu.items[4].keyChar, kDeleteChar);
  EXPECT_EQ(menu.items[4].keyModifiers, kMenuNoCommandModifier);
  // F7 is stored as the number 7, and kMenuFunctionKeyModifier is what tells it from a character
  // with code 7.
  EXPECT_EQ(menu.items[5].keyChar, 7);
  EXPECT_EQ(menu.items[5].keyModifiers, kMenuNoCommandModifier | kMenuFunctionKeyModifier);
  // Every shortened form is refused.
  for (size_t len = 0; len < bytes.size(); ++len)
    EXPECT_FALSE(DecodeMenu(std::span(bytes.data(), len), 131, &menu)) << len;
}

TEST_F(InterfaceResources, FixedLayoutsOfListsCursorsAndPatterns) {
  // Numbers are stored high byte first: after the count 2 and two zero bytes, 29000 is 0x7148, and
  // two zero bytes follow each id.
  EXPECT_EQ(Compile("resource 'acur' 29000 { 29000 29001 }"),
            (std::vector<uint8_t>{0, 2, 0, 0, 0x71, 0x48, 0, 0, 0x71, 0x49, 0, 0}));
  EXPECT_EQ(Compile("resource 'RidL' 5 { 4 'BtCn' }"),
            (std::vector<uint8_t>{0, 2, 0, 0, 0, 4, 'B', 't', 'C', 'n'}));
  // Palette control lists: title, then pane id and command (32 bits each); palette id (32) and
  // pane id (16).
  EXPECT_EQ(Compile("resource 'TLLL' 1 { title \"Tx\" 3 30002 }"),
            (std::vector<uint8_t>{2, 'T', 'x', 0, 0, 0, 3, 0, 0, 0x75, 0x32}));
  // The pairs follow one another with no count in front; the pane id -1 fills its 16 bits as FF
  // FF.
  EXPECT_EQ(Compile("resource 'SHOW' 1 { 2 5  3 -1 }"),
            (std::vector<uint8_t>{0, 0, 0, 2, 0, 5, 0, 0, 0, 3, 0xFF, 0xFF}));
  // A count and then bare 16-bit ids, without the zero bytes that 'acur' puts after each of its
  // ids.
  EXPECT_EQ(Compile("resource 'MBAR' 128 { 128 129 }"),
            (std::vector<uint8_t>{0, 2, 0, 128, 0, 129}));
  // After the count 1, each row is one byte with its leftmost character in the high bit, so
  // "#.#.#.#." gives 0xAA and "##......" gives 0xC0.
  EXPECT_EQ(
      Compile("resource 'PAT#' 128 { rows { \"#.#.#.#.\" \".#.#.#.#\" \"########\" \"........\" "
              "\"#.......\" \".......#\" \"##......\" \"......##\" } }"),
      (std::vector<uint8_t>{0, 1, 0xAA, 0x55, 0xFF, 0x00, 0x80, 0x01, 0xC0, 0x03}));

  std::string rows;
  for (int i = 0; i < 16; ++i) rows += i == 0 ? "\"#ox.............\" " : "\"................\" ";
  auto cursor = Compile("resource 'CURS' 201 { hotspot 3 5 rows { " + rows + " } }");
  // 16 rows of two bytes for the data, as many for the mask, and four for the hot spot: 32 + 32 +
  // 4 = 68.
  ASSERT_EQ(cursor.size(), 68u);
  Cursor c;
  ASSERT_TRUE(DecodeCursor(cursor, &c));
  // In the first row '#' at column 0 sets its bit in data and mask (0x8000), 'o' at column 1 in
  // the mask alone (0x4000), and 'x' at column 2 in the data alone (0x2000).
  EXPECT_EQ(c.data[0], 0x8000 | 0x2000);
  EXPECT_EQ(c.mask[0], 0x8000 | 0x4000);
  // The source gives the hot spot as horizontal 3, vertical 5; a Point holds the vertical first.
  EXPECT_EQ(c.hotSpot, (Point{5, 3}));
  CursorImage image = CursorImageOf(c);
  EXPECT_EQ(image.argb[0], 0xFF000000u);  // black
  EXPECT_EQ(image.argb[1], 0xFFFFFFFFu);  // white
  EXPECT_EQ(image.argb[3], 0u);           // transparent
}

TEST_F(InterfaceResources, ColourImagesAreCheckedBeforeUse) {
  auto bytes = Compile(
      "resource 'cicn' 7104 { palette { \"r\" 0xFFFF 0 0  \"b\" 0 0 0xFFFF } rows { \"rb.\" "
      "\"..r\" } }");
  ASSERT_FALSE(bytes.empty());
  ColorImage image;
  size_t used = 0;
  ASSERT_TRUE(DecodeColorImage(bytes, &image, &used));
  // The decoder reports how many bytes it took, which here must be the whole resource.
  EXPECT_EQ(used, bytes.size());
  EXPECT_EQ(image.width, 3);
  EXPECT_EQ(image.height, 2);
  // Palette entries are numbered in source order, r as 0 and b as 1, and '.' becomes
  // kTransparentPixel; the rows "rb." and "..r" follow each other without a gap.
  EXPECT_EQ(image.pixels,
            (std::vector<UInt8>{0, 1, kTransparentPixel, kTransparentPixel, kTransparentPixel, 0}));
  for (size_t len = 0; len < bytes.size(); ++len)
    EXPECT_FALSE(DecodeColorImage(std::span(bytes.data(), len), &image, &used));
  // The last byte belongs to the last pixel, so the sizes stay right and the refusal has to come
  // from checking the index against the two palette entries.
  auto bad = bytes;
  bad[bad.size() - 1] = 7;  // an index past the palette
  EXPECT_FALSE(DecodeColorImage(bad, &image, &used));
}

// A layout's fields go into the stream in the class's order whatever order the source gives
// them in; a field left out takes its fallback.
TEST_F(InterfaceResources, LayoutFieldsAreNamedInAnyOrder) {
  auto inOrder = Compile(
      "resource 'Layo' 1 { StdButton { id 7  width 80  height 24  left 10  top 20  user 0 "
      " message 900  value 0  minimum 0  maximum 0  title \"OK\"  refCon 0 } }");
  auto shuffled = Compile(
      "resource 'Layo' 1 { StdButton { title \"OK\"  message 900  frame 10 20 80 24  id 7 } }");
  // Two failed compiles would both be empty and compare equal, so one is checked first.
  ASSERT_FALSE(inOrder.empty());
  // "frame 10 20 80 24" stands for left, top, width and height, and the fields left out (user,
  // value, minimum, maximum, refCon) must fall back to the 0 that the first source spells out.
  EXPECT_EQ(shuffled, inOrder);
  // Version 1, 'pbut', the data length (pane 4+2+2+1+1+4+4+4+4 = 26, control
  // 4+4+4+4+3+4 = 23), then the pane's id, width, height, visible and enabled.
  const std::vector<uint8_t> head = {0, 1, 'p', 'b', 'u', 't', 0, 0,  0, 49,
                                     0, 0, 0,   7,   0,   80,  0, 24, 1, 1};
  ASSERT_GE(shuffled.size(), head.size());
  EXPECT_EQ(std::vector<uint8_t>(shuffled.begin(), shuffled.begin() + long(head.size())), head);
}

TEST_F(InterfaceResources, SourceFaultsNameTheirLine) {
  struct {
    std::string source;
    std::string message;
  } cases[] = {
      {"resource 'Layo' 1 {\n Window {\n colour 3\n }\n}", ":3: Window has no field 'colour'"},
      {"resource 'Layo' 1 {\n Window { Pane { } \n title \"x\" } }",
       ":3: 'title' comes after a sub-object"},
      {"resource 'Layo' 1 {\n Window {\n Sprocket { } } }", ":3: no layout class is called"},
      {"resource 'Layo' 1 {\n Window {\n CIntField {\n id 4\n }\n } }",
       ":3: CIntField needs its 'maxChars'"},
      {"resource 'Layo' 1 {\n Window { title \"a\"\n title \"b\" } }",
       ":3: 'title' is given twice"},
      {"resource 'Layo' 1 { Window { layer sideways } }",
       "layer is one of regular, modal, floating"},
      {"resource 'CURS' 1 { hotspot 1 1 rows { \"....\" } }", "a row has 4 characters"},
      {"resource 'MENU' 1 { item \"x\" }", "starts with its title"},
      {"resource 'MENU' 1 { title \"T\"\n item \"x\" { key \"ab\" } }",
       ":2: a key equivalent is one character"},
      {"resource 'MENU' 1 { title \"T\" item \"x\" { key \"F13\" } }",
       "function keys are F1 to F12"},
      {"resource 'MENU' 1 { title \"T\" item \"x\" { key \"F10\" } }", "F10 opens the menu bar"},
      {"resource 'Layo' 1 { C3DPanel { kind 300 } }", "number out of range"},
  };
  for (const auto& c : cases) {
    std::string messages;
    EXPECT_TRUE(Compile(c.source, &messages).empty()) << c.source;
    EXPECT_NE(messages.find(c.message), std::string::npos) << messages;
  }
}

// A picture drawn from its description: the picture reader takes it whole, and replayed at its
// frame it paints what the steps say.
TEST_F(InterfaceResources, PicturesAreDrawnFromTheirDescription) {
  // Coordinates come vertical first: the frame is 20 high and 40 wide, and the polygon's corners
  // lie at the left edge in rows 10 and 20 and at column 20 in row 20.
  auto bytes = Compile(
      "resource 'PICT' 300 { frame 0 0 20 40 color 0xFFFF 0 0 paintRect 0 0 10 40 "
      "color 0 0 0xFFFF paintPoly 10 0 20 0 20 20 pen 2 2 color 0 0 0 line 19 30 19 39 }");
  ASSERT_FALSE(bytes.empty());
  // The picture opens with its own length, counted over the whole resource.
  EXPECT_EQ(be::GetU16(bytes.data()), bytes.size());
  PicHandle picture = nullptr;
  std::string message;
  ASSERT_EQ(NewPictureFromBytes(bytes.data(), bytes.size(), &picture, &message), noErr) << message;
  Rect frame;
  QDGetPictureBounds(picture, &frame);
  EXPECT_EQ(frame, (Rect{0, 0, 20, 40}));
  GrafPtr kept;
  GetPort(&kept);
  GrafPtr port = NewImagePort(40, 20);
  SetPort(port);
  // Without antialiasing the sampled pixels hold the plain colours, so they can be compared
  // exactly.
  SetPortAntialias(port, false);
  DrawPicture(picture, &frame);
  // Takes the horizontal first, unlike the picture source, and reads the current port, so it must
  // be called before the kept port is set again.
  const auto at = [](short h, short v) {
    RGBColor c;
    GetCPixel(h, v, &c);
    return c;
  };
  EXPECT_EQ(at(20, 5), (RGBColor{0xFFFF, 0, 0})) << "the red rectangle";
  // In row 17 the slanted side has reached column 14, so column 2 is well inside; with the
  // coordinates swapped the triangle would miss this pixel.
  EXPECT_EQ(at(2, 17), (RGBColor{0, 0, 0xFFFF})) << "the blue triangle";
  EXPECT_EQ(at(35, 19), (RGBColor{0, 0, 0})) << "the black line";
  EXPECT_EQ(at(30, 15), (RGBColor{0xFFFF, 0xFFFF, 0xFFFF})) << "nothing drawn there";
  SetPort(kept);
  DisposePort(port);
  KillPicture(picture);

  // In turn: a frame without height, a polygon of two points, the step fillRect, a step with no
  // frame before it, and a pen 300 wide.
  for (const char* bad :
       {"frame 0 0 0 40", "frame 0 0 20 40 paintPoly 1 1 2 2", "frame 0 0 20 40 fillRect 0 0 1 1",
        "paintRect 0 0 1 1", "frame 0 0 20 40 pen 300 1"}) {
    std::string messages;
    EXPECT_TRUE(Compile(std::string("resource 'PICT' 300 { ") + bad + " }", &messages).empty())
        << bad;
    EXPECT_NE(messages.find("t.r:"), std::string::npos) << bad << ": " << messages;
  }
}

// A PNG beside the source becomes a direct pixel map, its translucent pixels laid over white.
TEST_F(InterfaceResources, PicturesTakePngPixelsAtTheirPlace) {
  // Pixels run row by row with alpha in the top byte: red and green above, blue and a fully
  // transparent one below.
  PixelImage png;
  png.width = 2;
  png.height = 2;
  png.pixels = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0x00000000};
  ASSERT_EQ(WritePng((dir / "p.png").string(), png), noErr);
  // The place is vertical first, so the PNG's top left pixel lands at column 3, row 2.
  auto bytes = Compile("resource 'PICT' 301 { frame 0 0 10 10 png 2 3 \"p.png\" }");
  ASSERT_FALSE(bytes.empty());
  PicHandle picture = nullptr;
  std::string message;
  ASSERT_EQ(NewPictureFromBytes(bytes.data(), bytes.size(), &picture, &message), noErr) << message;
  GrafPtr kept;
  GetPort(&kept);
  GrafPtr port = NewImagePort(10, 10);
  SetPort(port);
  const Rect frame{0, 0, 10, 10};
  // Drawn at its own frame the picture is not scaled, so one PNG pixel covers one pixel of the
  // port.
  DrawPicture(picture, &frame);
  const struct {
    short h, v;
    RGBColor colour;
  } pixels[] = {{3, 2, {0xFFFF, 0, 0}},
                {4, 2, {0, 0xFFFF, 0}},
                {3, 3, {0, 0, 0xFFFF}},
                {4, 3, {0xFFFF, 0xFFFF, 0xFFFF}}};  // transparent: white
  for (const auto& p : pixels) {
    RGBColor c;
    GetCPixel(p.h, p.v, &c);
    EXPECT_EQ(c, p.colour) << p.h << "," << p.v;
  }
  SetPort(kept);
  DisposePort(port);
  KillPicture(picture);
  std::string messages;
  EXPECT_TRUE(
      Compile("resource 'PICT' 301 { frame 0 0 10 10 png 0 0 \"none.png\" }", &messages).empty());
  // The message must name the file that could not be found.
  EXPECT_NE(messages.find("none.png"), std::string::npos) << messages;
}

}  // namespace
