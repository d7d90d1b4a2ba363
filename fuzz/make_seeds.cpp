// make_seeds OUT_DIR: the seed corpus of every harness, one folder each, written by the
// program's own writers, so the fuzzers start from files the program really makes.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzLabelDocument.h"
#include "addressbook/exchange/CBase64.h"
#include "addressbook/exchange/CExportText.h"
#include "addressbook/exchange/CLDIF.h"
#include "addressbook/exchange/CVCard.h"
#include "addressbook/exchange/Z_CQuoted.h"
#include "barcode/BarCodeDrawing.h"
#include "barcode/BarInfo.h"
#include "database/BaseConfig.h"
#include "database/FieldCatalogue.h"
#include "database/QWBase.h"
#include "database/QWRecord.h"
#include "document/CColor.h"
#include "document/CPages.h"
#include "document/CTesseDoc.h"
#include "document/PrefsFile.h"
#include "document/TDocHeader.h"
#include "document/TMem.h"
#include "foundation/RectInfoRecord.h"
#include "foundation/TLabel.h"
#include "frames/CFBezier.h"
#include "frames/CFCounter.h"
#include "frames/CFField.h"
#include "frames/CFPict.h"
#include "frames/CFUndef.h"
#include "frames/FrameKinds.h"
#include "framework/Layout.h"
#include "platform/AppleDouble.h"
#include "platform/BigEndian.h"
#include "platform/ImageToJpeg.h"
#include "platform/MacRoman.h"
#include "platform/Memory.h"
#include "platform/Pictures.h"
#include "platform/PngIO.h"
#include "platform/QuickDraw.h"
#include "platform/ResourceFork.h"
#include "platform/Resources.h"
#include "support/StoryScript.h"
#include "support/TextTestHost.h"
#include "text/Hyphenation.h"

namespace fs = std::filesystem;

namespace {

// The folder given on the command line. main sets it before the first seed is made, and the
// helpers build their paths from it, so none of them may run earlier.
fs::path gOut;

// Makes the harness's folder when it is not there yet and replaces a file of the same name, so a
// second run refreshes the corpus. Two seeds with one name in one folder would leave just the
// later, which is why seeds made in loops carry a number in their names. Empty bytes make an empty
// file.
void Seed(const std::string& harness, const std::string& name, const std::vector<uint8_t>& bytes) {
  fs::create_directories(gOut / harness);
  std::ofstream(gOut / harness / name, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Reads in binary, so line ends and NUL bytes come back as stored. A file that cannot be opened
// gives an empty vector, not an error, and a caller that seeds the result then writes an empty
// seed.
std::vector<uint8_t> FileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What `write(refNum)` writes into a new scratch file; empty when the file cannot be made or
// `write` answers false.
template <typename Write>
std::vector<uint8_t> WrittenBytes(Write write) {
  // Calls share this one path, so `write` must not call WrittenBytes itself. Deleting the file
  // first clears what a run that stopped halfway may have left; otherwise old bytes beyond the new
  // end could stay in the seed.
  const fs::path path = gOut / "scratch";
  FSSpec spec;
  FSMakeFSSpecFromPath(path, &spec);
  FSpDelete(&spec);
  FSpCreate(&spec, FourCC("TEST"), FourCC("TEST"), 0);
  SInt16 refNum = 0;
  if (FSpOpenDF(&spec, fsRdWrPerm, &refNum) != noErr) return {};
  const bool written = write(refNum);
  FSClose(refNum);
  // The file is read by its path and not through refNum, so this comes after FSClose, when the
  // writer has finished with it, and before the file is deleted.
  std::vector<uint8_t> bytes = written ? FileBytes(path) : std::vector<uint8_t>{};
  FSpDelete(&spec);
  return bytes;
}

// Fills in the three values the seeds vary and leaves the other fields as a new TBarInfo has them.
// The data is kept as a Pascal string, with its length in front, so it has to fit in 255 bytes.
TBarInfo Barcode(int16_t code, const std::string& data, double angle) {
  TBarInfo info;
  info.symbology = code;
  StdToP(data, info.data);
  info.angle = angle;
  return info;
}

// Takes a string_view because that carries its own length. A literal with NUL bytes inside must be
// passed with the sv suffix: without it the length is found by looking for the first NUL, and
// "A.lbl\0Addresses.dbl" would shrink to "A.lbl".
std::vector<uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

// Arguments and lists the program is given by the desktop: command lines (NUL-separated
// arguments), user-dirs.dirs files and dropped file lists.
void DesktopTexts() {
  using namespace std::string_view_literals;
  // NUL stands between arguments and not after the last, because the harness adds whatever follows
  // the last NUL as one more argument. These bytes give two arguments; a closing NUL would give a
  // third, empty one.
  Seed("launch_options_fuzz", "files", Bytes("A.lbl\0Addresses.dbl"sv));
  Seed("launch_options_fuzz", "print", Bytes("--print\0A.lbl\0B.lbl"sv));
  Seed("launch_options_fuzz", "timed", Bytes("--quit-after-first-draw\0-\0--\0--print"sv));
  Seed("launch_options_fuzz", "unknown", Bytes("--help"sv));
  Seed("music_folder_fuzz", "home",
       Bytes("# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
             "XDG_MUSIC_DIR=\"$HOME/Music\"\nXDG_VIDEOS_DIR=\"$HOME/Videos\"\n"));
  Seed("music_folder_fuzz", "absolute", Bytes("XDG_MUSIC_DIR=\"/srv/music/Songs\"\n"));
  Seed("music_folder_fuzz", "home_itself", Bytes("XDG_MUSIC_DIR=\"$HOME\"\r\n"));
  Seed("uri_list_fuzz", "files",
       Bytes("# dragged from the file manager\r\nfile:///tmp/a%20picture.png\r\n"
             "file://localhost/etc/hostname\r\nfile:///\r\n"));
  Seed("uri_list_fuzz", "other_hosts",
       Bytes("http://example.com/x.png\r\nfile://elsewhere/etc/hostname\r\nfile:///tmp/caf%C3%A9"));
}

// The clipboard as other programs fill it: the first byte 0 for text, 1 for an image.
void ForeignClipboard(const std::vector<uint8_t>& png, const std::string& jpeg) {
  // The text holds characters of two, three and four UTF-8 bytes and both CR LF and LF line ends,
  // so one seed reaches each length of sequence and both kinds of line break.
  std::vector<uint8_t> text{0};
  const std::string utf8 = "Caf\xC3\xA9 \xE2\x82\xAC 5\r\nsecond line\nthird \xF0\x9F\x98\x80";
  text.insert(text.end(), utf8.begin(), utf8.end());
  Seed("clipboard_import_fuzz", "text", text);
  std::vector<uint8_t> image{1};
  image.insert(image.end(), png.begin(), png.end());
  Seed("clipboard_import_fuzz", "png", image);
  // Cuts the buffer back to its kind byte, which stays 1, so the JPEG takes the place of the PNG.
  // If no JPEG could be made, the seed is that single byte.
  image.resize(1);
  image.insert(image.end(), jpeg.begin(), jpeg.end());
  Seed("clipboard_import_fuzz", "jpeg", image);
}

// Contacts as the desktop's contacts service gives them (vCard 3.0, CR LF), NUL-separated.
void AddressBookCards(const std::string& written) {
  // Home and work addresses, several telephone types and two mail addresses put the choice between
  // like properties to the test. The NOTE has an escaped line break, a backslash and an n, and is
  // then folded: the line that starts with a space continues it. The card has no line break after
  // END:VCARD, so the NUL added below follows it directly.
  const std::string card =
      "BEGIN:VCARD\r\nVERSION:3.0\r\nN:M\xC3\xBCller;Anna;;Dr.;\r\nFN:Anna M\xC3\xBCller\r\n"
      "ORG:Harbour Works;Shipping\r\nTITLE:Manager\r\nADR;TYPE=HOME:;;2 Low St;Bonn;;53111;DE\r\n"
      "ADR;TYPE=WORK,PREF:;;1 Quay;K\xC3\xB6ln;NRW;50667;DE\r\nTEL;TYPE=CELL:+49 170 1\r\n"
      "TEL;TYPE=WORK;TYPE=FAX:+49 221 2\r\nTEL;TYPE=VOICE:3\r\nEMAIL;TYPE=HOME:a@home\r\n"
      "EMAIL;TYPE=WORK:a@work\r\nURL:https://example.com/\r\nCATEGORIES:Friends,Work\r\n"
      "REV:2024-03-15T10:00:00Z\r\nNOTE:First\\nSecond\r\n folded\r\nEND:VCARD";
  const std::string other =
      "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Smith;Bo;;;\r\nitem1.EMAIL;TYPE=INTERNET:b@x\r\n"
      "CATEGORIES:Family\r\nEND:VCARD";
  // The separators are built as strings of one NUL character, since adding the literal "\0" would
  // add an empty string and run the cards together. The third card is the one the program's own
  // vCard writer made.
  std::string both = card + std::string(1, '\0') + other + std::string(1, '\0') + written;
  Seed("address_book_fuzz", "three_cards", Bytes(both));
  Seed("address_book_fuzz", "one_card", Bytes(card));
}

// Files previewed in the open dialogs: the first byte 0 for an image, 1 for a PICT file, 2 for
// a companion holding a picture resource.
void Previews(const std::vector<uint8_t>& png, const std::vector<uint8_t>& pictFile) {
  std::vector<uint8_t> bytes{0};
  bytes.insert(bytes.end(), png.begin(), png.end());
  Seed("open_preview_fuzz", "image", bytes);
  bytes = {1};
  bytes.insert(bytes.end(), pictFile.begin(), pictFile.end());
  Seed("open_preview_fuzz", "pict_file", bytes);
  std::vector<ResourceRecord> records(1);
  // A picture resource holds the picture without the header that a PICT file has in front, so the
  // header is skipped here. pictFile must be at least kPictFileHeaderBytes long; ImportFiles
  // builds it with exactly that many zero bytes before the picture.
  records[0] = {FourCC("PICT"), 256, "", 0,
                {pictFile.begin() + kPictFileHeaderBytes, pictFile.end()}};
  AppleDouble ad;
  ad.hasFinderInfo = true;
  ad.finderInfo.fdType = FourCC("MVLf");
  ad.finderInfo.fdCreator = FourCC("DU_2");
  // The fork has to be encoded into ad before EncodeAppleDouble is called below, as the companion
  // is built from what ad holds at that moment.
  EncodeResourceFork(records, &ad.resourceFork);
  bytes = {2};
  const std::vector<uint8_t> companion = EncodeAppleDouble(ad);
  bytes.insert(bytes.end(), companion.begin(), companion.end());
  Seed("open_preview_fuzz", "companion", bytes);
}

// A frame's record after its common part.
std::vector<uint8_t> TailOf(CFUndef& frame) {
  // Writes the whole record and cuts off the common part by its fixed size. A failed write or a
  // record shorter than that part gives an empty result, which also keeps the iterator below from
  // starting past the end.
  std::vector<uint8_t> record =
      WrittenBytes([&](SInt16 refNum) { return frame.Write(refNum, 0) == noErr; });
  if (record.size() < size_t(kFrameRecordBaseSize)) return {};
  return {record.begin() + kFrameRecordBaseSize, record.end()};
}

// The counter numbering record in its earlier 528-byte form: no form word, 16-bit numbers.
std::vector<uint8_t> OldCounterRecord() {
  // The sizes add up to the 528 bytes: two strings in 256-byte fields make 512, five 16-bit
  // numbers bring it to 522, two single bytes to 524 and two more 16-bit numbers to 528. Adding,
  // dropping or widening a field breaks that total.
  std::vector<uint8_t> bytes;
  be::Writer w(bytes);
  Str255 prefix, suffix;
  StdToP("Ticket ", prefix);
  StdToP(" of 500", suffix);
  w.PString(prefix, 256);
  w.PString(suffix, 256);
  for (SInt16 n : {SInt16(100), SInt16(5), SInt16(2), SInt16(1), SInt16(4)}) w.S16(n);
  w.U8(1);
  w.U8(0);
  w.S16(3);
  w.S16(1);
  return bytes;
}

// The tails of counter and merge-field frames: plain, barcoded, and counters in both forms.
void FrameTails() {
  CFCounter plain;
  // A counter frame as constructed, with nothing set, so its tail shows the defaults. The next
  // seeds build on a second frame, which gets its numbering first and its barcode afterwards.
  Seed("counter_record_fuzz", "plain", TailOf(plain));
  CFCounter numbered;
  TCounter counter;
  StdToP("No. ", counter.prefix);
  StdToP("/A", counter.suffix);
  counter.start = -20;
  counter.step = 7;
  counter.repeat = 3;
  counter.padding = 1;
  counter.width = 6;
  counter.counting = 1;
  numbered.SetCounterInfo(&counter);
  Seed("counter_record_fuzz", "numbered", TailOf(numbered));
  TBarInfo info = Barcode(kBarCode128, "No. 1", 0);
  numbered.SetBarCodeInfo(&info);
  numbered.SetBarFlag(1);
  std::vector<uint8_t> barcoded = TailOf(numbered);
  Seed("counter_record_fuzz", "barcoded", barcoded);
  // The barcode's block comes first in the tail and is kBarInfoSize bytes long. Cutting the tail
  // there keeps the block and drops the current counter record, and the 528-byte form is put in
  // its place. Without the size check, resize would lengthen a short tail with zeros instead of
  // cutting it.
  if (barcoded.size() >= kBarInfoSize) {
    barcoded.resize(kBarInfoSize);
    const std::vector<uint8_t> old = OldCounterRecord();
    barcoded.insert(barcoded.end(), old.begin(), old.end());
    Seed("counter_record_fuzz", "earlier_form", barcoded);
  }
  for (SInt16 alignment : {CFField::kGrowRight, CFField::kKeepCentre, CFField::kKeepRight}) {
    CFField field;
    // Gives each alignment a field of its own: an alignment of 1 selects kFieldLastName, 2 the id
    // after it and 3 the one after that.
    field.SetFieldID(SInt16(kFieldLastName + alignment - 1));
    field.SetAligment(alignment);
    Seed("field_record_fuzz", "aligned" + std::to_string(alignment), TailOf(field));
  }
  CFField field;
  field.SetFieldID(kFieldZipCode);
  TBarInfo postnet = Barcode(kBarPostnet, "12345", 90);
  field.SetBarCodeInfo(&postnet);
  field.SetBarFlag(1);
  Seed("field_record_fuzz", "barcoded", TailOf(field));
}

void Pictures() {
  GrafPtr port = NewImagePort(64, 64);
  SetPort(port);
  Rect frame{0, 0, 48, 64}, box{4, 4, 40, 60};
  // From here to ClosePicture the drawing calls are recorded in the picture, so what is drawn
  // between the two is the seed's content. The bytes must be copied out before KillPicture frees
  // them.
  PicHandle picture = OpenPicture(&frame);
  FrameRect(&box);
  PaintOval(&box);
  MoveTo(6, 20);
  TextFont(21);
  TextSize(14);
  // The string is a Pascal string, so the leading 5 is the length of "Label". The escape ends
  // there because L is not a hexadecimal digit.
  DrawString(reinterpret_cast<const unsigned char*>("\x05Label"));
  LineTo(60, 44);
  ClosePicture();
  Seed("pict_fuzz", "shapes_and_text", PictureBytes(picture));
  KillPicture(picture);
  // A rounded rectangle as a PostScript printer is sent it turned: unturned, between the
  // rotation comments, about the pen location.
  picture = OpenPicture(&frame);
  // A move alone draws nothing. The line of no length that follows it puts the pen location (10,
  // 30) into the picture, and the rotation below needs that point.
  MoveTo(10, 30);
  LineTo(10, 30);
  // Both blocks start as eight zero bytes. The centre is left so, which means no offset from the
  // pen location; in the other only the angle is filled in.
  Handle centre = NewHandleClear(8), turn = NewHandleClear(8);
  // The same angle is stored twice, as a whole number and in 16.16 fixed point. For -30 that is
  // 0xFFE2 in the two bytes at offset 2 and -1966080, or 0xFFE20000, in the four at offset 4.
  be::PutU16(reinterpret_cast<uint8_t*>(*turn) + 2, uint16_t(-30));
  be::PutU32(reinterpret_cast<uint8_t*>(*turn) + 4, uint32_t(-30 * 65536));
  PicComment(picRotationCenter, 8, centre);
  PicComment(picRotationBegin, 8, turn);
  // The shape must be drawn between the begin and end comments, as only what lies between them is
  // turned. The two handles are disposed of once the picture is closed.
  PaintRoundRect(&box, 12, 12);
  PicComment(picRotationEnd, 0, nullptr);
  ClosePicture();
  DisposeHandle(centre);
  DisposeHandle(turn);
  Seed("pict_fuzz", "turned_between_comments", PictureBytes(picture));
  KillPicture(picture);
  // A turned barcode is a one-bit pixel map.
  TBarInfo info = Barcode(kBarEAN_13, "590123412345", 30);
  Rect outRect;
  RGBColor black{};
  // DrawBarCode can give no picture, and then this seed is left out.
  if (PicHandle bits = DrawBarCode(info, 72, 72, outRect, black)) {
    Seed("pict_fuzz", "bitmap", PictureBytes(bits));
    KillPicture(bits);
  }
  DisposePort(port);
}

void Barcodes() {
  // The EAN-13 data has twelve digits: the thirteenth digit of such a code is a check digit worked
  // out from the other twelve. Between them the records have upright, quarter-turned,
  // three-quarter-turned and slanted codes.
  const TBarInfo records[] = {Barcode(kBarEAN_13, "590123412345", 0),
                              Barcode(kBarCode39, "LABEL-39", 90),
                              Barcode(kBarCode128, "Code 128", 15),
                              Barcode(kBarPostnet, "12345", 0), Barcode(kBarUPC_E, "123456", 270)};
  int n = 0;
  for (const TBarInfo& info : records) {
    std::vector<uint8_t> bytes;
    WriteBarInfo(info, bytes);
    // The number is the record's place in the list above, not its symbology code: symbology_0 is
    // the EAN-13 record. Putting a new record in the middle renames the seeds after it.
    Seed("barcode_record_fuzz", "symbology_" + std::to_string(n++), bytes);
  }
}

void ForksAndCompanions() {
  std::vector<ResourceRecord> records(2);
  // The string resource is stored with its length in front, so the 5 has to agree with the five
  // letters after it. The two records differ in type, which gives the fork two entries in its list
  // of types.
  records[0] = {FourCC("STR "), 128, "Greeting", 0, {5, 'H', 'e', 'l', 'l', 'o'}};
  records[1] = {FourCC("PICT"), 300, "", 0, {0, 10, 0, 0, 0, 0, 0, 8, 0, 8, 0, 0xFF}};
  std::vector<uint8_t> fork;
  EncodeResourceFork(records, &fork);
  Seed("resource_fork_fuzz", "two_types", fork);
  AppleDouble ad;
  ad.hasFinderInfo = true;
  ad.finderInfo.fdType = FourCC("Pref");
  ad.finderInfo.fdCreator = FourCC("DU_2");
  ad.resourceFork = fork;
  Seed("apple_double_fuzz", "finder_info_and_fork", EncodeAppleDouble(ad));
  // The same AppleDouble is used again. Clearing the fork leaves the Finder information alone, and
  // the second seed is a companion without a resource fork.
  ad.resourceFork.clear();
  Seed("apple_double_fuzz", "finder_info_only", EncodeAppleDouble(ad));
}

void Layouts() {
  // Indexes into a resource type start at 1 and run up to the count itself. One that cannot be
  // loaded is passed over, but its number is still used up, so layout_3 is the third resource
  // whether or not the second loaded.
  for (SInt16 i = 1, n = CountResources(kLayoutResType); i <= n; ++i) {
    Handle h = GetIndResource(kLayoutResType, i);
    if (!h) continue;
    std::vector<uint8_t> bytes(*h, *h + GetHandleSize(h));
    Seed("layout_stream_fuzz", "layout_" + std::to_string(i), bytes);
  }
}

void Geometry() {
  // The first record has whole, positive coordinates and zeros for most of the rest. The second
  // has a negative coordinate and a fraction, 45.5, so the signs and the floating-point field are
  // covered as well.
  const RectInfo shapes[] = {{{10, 20}, {30, 40}, 0, 0, 1, 0, 0, 0},
                             {{-5, 7}, {100, 12}, 45.5f, 0, 3, 2, 0x21, 0}};
  int n = 0;
  for (const RectInfo& ri : shapes) {
    std::vector<uint8_t> bytes;
    be::Writer w(bytes);
    WriteRectInfo(w, ri);
    Seed("geometry_record_fuzz", "record_" + std::to_string(n++), bytes);
  }
}

// Record fields are set from Pascal strings, so the text is converted here once for all callers.
void SetText(CQWRecord& r, SInt32 id, const std::string& text) {
  Str255 value;
  StdToP(text, value);
  r.SetField(id, value);
}

// A small database: its records file, memo file, index file and one record image.
void Database() {
  // The database gets a folder of its own because the memo and index files appear beside the
  // records file under the same base name. The whole folder can then be removed at the end.
  fs::path dir = gOut / "database-scratch";
  fs::create_directories(dir);
  FSSpec spec;
  FSMakeFSSpecFromPath(dir / "Addresses.dbl", &spec);
  {
    CQWBase base;
    if (base.New(spec) != noErr) return;
    TBaseData cfg = NewBaseCfg();
    SaveBaseCfg(base.GetRefNum(), cfg);
    // The configuration takes up the first kBaseCfgAreaSize bytes of the file, so the records have
    // to start after it. This must be set before the first record is stored, or record and
    // configuration would share the same bytes.
    base.SetFirstPosition(kBaseCfgAreaSize);
    for (int i = 0; i < 12; ++i) {
      // Each turn begins with this call, fills in what Current() then gives and stores it with
      // Update. The reference r is fetched anew every time and is not used after the Update.
      base.Read(-1, -1, false, false);
      CQWRecord& r = base.Current();
      SetText(r, kFieldFirstName, "First" + std::to_string(i));
      // Even rows get a name with a Mac Roman letter, 0x9F for u with two dots, and odd rows get
      // Smith. Twelve records thus share two last names, six each, while the postal codes all
      // differ, from 10000 in row 0 to 10407 in row 11.
      SetText(r, kFieldLastName, i % 2 ? "Smith" : "M\x9Fller");
      SetText(r, kFieldZipCode, std::to_string(10000 + 37 * i));
      std::string note = "Note " + std::to_string(i);
      // Rows 0, 3, 6 and 9 get a note, which makes the four the memo seed is named after.
      if (i % 3 == 0) r.setFieldValue(kFieldNote, note.c_str(), kValueCString, 2, 0);
      base.Update(false, false);
      // Row 5 is a Smith with postal code 10185 and no note. Its image is taken after the Update,
      // so it is that of a record already stored.
      if (i == 5) {
        std::vector<UInt8> image;
        base.Current().StoreImage(&image);
        Seed("record_image_fuzz", "record", image);
      }
    }
    base.Setup(cfg.viewCategories, cfg.find);
    base.BasePrefix(0, cfg.prefix);
    // Setup and BasePrefix are handed parts of cfg, so it is saved a second time to put its state
    // after those calls in the file. The base is closed next, and the enclosing block ends before
    // the files are read.
    SaveBaseCfg(base.GetRefNum(), cfg);
    base.Close(false, false);
  }
  Seed("records_file_fuzz", "twelve_records", FileBytes(dir / "Addresses.dbl"));
  Seed("memo_fuzz", "four_notes", FileBytes(dir / "Addresses.mbl"));
  Seed("index_fuzz", "twelve_keys", FileBytes(dir / "Addresses.idx"));
  // A database to merge: the records file's length, the records file, the memo file.
  std::vector<uint8_t> records = FileBytes(dir / "Addresses.dbl");
  // The length goes first, in four big-endian bytes, because nothing else marks where the records
  // end and the memos begin. The first merge seed stops after the records, so its memo part is
  // empty; the second is the same buffer with the memo file added.
  std::vector<uint8_t> merge(4);
  be::PutU32(merge.data(), uint32_t(records.size()));
  merge.insert(merge.end(), records.begin(), records.end());
  Seed("database_merge_fuzz", "twelve_records_no_memos", merge);
  const std::vector<uint8_t> memos = FileBytes(dir / "Addresses.mbl");
  merge.insert(merge.end(), memos.begin(), memos.end());
  Seed("database_merge_fuzz", "twelve_records_four_notes", merge);
  fs::remove_all(dir);
}

// Stored frame records of the shape kinds and the record kinds without a picture: the harness's
// first byte is the kind's row in the table of kinds (and, in its top two bits, the zoom), the rest
// the record.
void FrameRecords() {
  const auto kinds = FrameKinds();
  // The rows name their kind and not its place in FrameKinds(), so the order there can change
  // without touching this list. Each zoomBits must be from 0 to 3, as there are two bits for it.
  const struct {
    SInt16 kind;
    RectInfo geometry;
    UInt8 zoomBits;
  } frames[] = {
      {kFrameRect, {{20, 30}, {40, 80}, 30, 0, 3, 2, 255, 0}, 0},
      {kFrameRRect, {{50, 50}, {60, 90}, 45, 0, 4, 5, 255, 0}, 1},
      {kFrameOval, {{40, 40}, {50, 100}, 0, 0, 2, 1, 255, 0}, 2},
      {kFrameLine, {{10, 10}, {70, 120}, -30, 138, 4, 1, 0x26, 0}, 3},
      {kFrameArc, {{90, 20}, {60, 80}, 90, 1, 3, 2, 255, 0}, 0},
      {kFrameGroup, {{10, 10}, {80, 80}, 0, 0, 1, 1, 255, 0}, 0},
      {kFrameBezier, {{30, 30}, {60, 100}, 0, 0, 3, 2, 255, 0}, 0},
      {kFrameBezier, {{40, 20}, {60, 100}, 30, 0, 1, 1, 255, 0}, 3},
      {kFrameQuickAddress, {{10, 10}, {60, 120}, 0, 0, 0, 1, 255, 0}, 0},
      {kFrameiTunes, {{10, 10}, {60, 120}, 15, 0, 1, 1, 255, 0}, 1},
      {kFrameiTunesList, {{10, 10}, {80, 150}, 0, 0, 0, 1, 255, 0}, 0},
      {kFrameMemoText, {{20, 20}, {70, 140}, 0, 0, 0, 1, 255, 0}, 2},
      {kFrameText, {{20, 20}, {60, 120}, 10, 0, 1, 1, 255, 0}, 0},
      {kFrameBarCode, {{20, 20}, {60, 120}, 0, 0, 0, 1, 255, 0}, 1},
      {kFrameCounter, {{20, 20}, {40, 100}, 0, 0, 1, 1, 255, 0}, 0},
      {kFrameField, {{20, 20}, {40, 100}, 20, 0, 0, 1, 255, 0}, 2},
      {kFrameFieldPict, {{20, 20}, {60, 60}, 0, 0, 1, 1, 255, 0}, 0},
      {kFrameMemoPict, {{20, 20}, {60, 60}, 45, 0, 0, 1, 255, 0}, 3},
  };
  // The curve frames' curve: an S of two segments.
  TBezierComplex** curve = NewTBezierComplex(2);
  // The second segment starts at (50, 0), where the first ends, so the curve has no gap. The inner
  // points lie at -40 in the first and at 40 in the second, which bends them to opposite sides.
  SetTBezierSegment(curve, 0, TPsCurve{{0, 0}, {20, -40}, {40, -40}, {50, 0}});
  SetTBezierSegment(curve, 1, TPsCurve{{50, 0}, {60, 40}, {80, 40}, {100, 0}});
  for (const auto& f : frames) {
    size_t row = 0;
    while (row < kinds.size() && kinds[row].kind != f.kind) ++row;
    // A kind that is not in the table is skipped: it has no row to put in the first byte and no
    // function to make the frame.
    if (row == kinds.size()) continue;
    std::unique_ptr<CFUndef> frame(kinds[row].make());
    FrameInfo info;
    // The frame's own information is read first and only the geometry is replaced, so the other
    // values stay as the new frame had them.
    frame->GetFrameInfo(info);
    info.geometry = f.geometry;
    frame->SetFrameInfo(info);
    // The cast is sound only for kinds with the curve trait, so the test has to come first. The
    // curve is handed to both bezier frames and disposed of after the loop, when neither exists
    // any more.
    if (FrameKindHas(f.kind, kTraitCurve)) static_cast<CFBezier&>(*frame).SetTBezier(curve);
    const std::vector<uint8_t> record =
        WrittenBytes([&](SInt16 refNum) { return frame->Write(refNum, 0) == noErr; });
    if (record.empty()) continue;
    // The zoom fills the top two bits and the row the lower six, so row has to stay below 64. Zoom
    // 3 with row 3 gives 192 + 3 = 195.
    std::vector<uint8_t> bytes{UInt8(f.zoomBits << 6 | row)};
    bytes.insert(bytes.end(), record.begin(), record.end());
    // The zoom is part of the name because one kind can appear twice: the two bezier frames have
    // zoom 0 and 3. Two entries alike in both would overwrite each other.
    Seed("frame_record_fuzz", kinds[row].className + std::to_string(f.zoomBits), bytes);
  }
  DisposeTBezierComplex(curve);
}

// Picture frame records: an embedded picture, turned, and one linked to a file by name only.
void PictureRecords() {
  GrafPtr port = NewImagePort(64, 64);
  SetPort(port);
  const Rect frame{0, 0, 30, 40}, box{4, 4, 26, 36};
  // Both turns record the same drawing and differ in the embed flag and, when it is 0, in the file
  // details. The picture is made anew each time and not shared by the two frames.
  for (UInt8 embed : {UInt8(1), UInt8(0)}) {
    PicHandle picture = OpenPicture(&frame);
    PaintOval(&box);
    FrameRect(&frame);
    ClosePicture();
    CFPict pict;
    FrameInfo info;
    pict.GetFrameInfo(info);
    info.geometry = RectInfo{{20, 30}, {60, 80}, 30, 0, 0, 1, 255, 0};
    pict.SetFrameInfo(info);
    pict.SetPictHandle(picture, 1);
    // The block is held by reference, so the changes below go straight into the frame and are part
    // of what Write stores.
    PictureBlock& block = pict.GetPictureBlock();
    block.angle = 15;
    block.scaleH = 50;
    block.embed = embed;
    if (!embed) {
      block.hasFile = 1;
      block.fileType = FourCC("EPSF");
      // The path only supplies a name for the record. No file is written there, so a reader that
      // looks for the picture finds none.
      FSMakeFSSpecFromPath(gOut / "art.eps", &block.file);
    }
    const std::vector<uint8_t> record =
        WrittenBytes([&](SInt16 refNum) { return pict.Write(refNum, 0) == noErr; });
    if (!record.empty()) Seed("picture_record_fuzz", embed ? "embedded_turned" : "linked", record);
  }
  SetPort(nullptr);
  DisposePort(port);
}

void EPSFiles() {
  auto bytes = [](const std::string& text) {
    return std::vector<uint8_t>(text.begin(), text.end());
  };
  const std::string eps =
      "%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 10 20 70.5 60\n%%EndComments\n"
      "0 setgray 10 20 moveto 70 60 lineto stroke\n%%EOF\n";
  Seed("eps_bound_fuzz", "plain.eps", bytes(eps));
  // The comment comes after 300 blanks, has negative numbers and ends the file with no line break,
  // so it is found neither at the start nor by waiting for a line end.
  Seed("eps_bound_fuzz", "box_at_end.eps",
       bytes(std::string(300, ' ') + "%%BoundingBox: -5 -6 7 8"));
  // The header gives the text's offset, 30, and its length, each with the low byte first. The text
  // is 116 bytes long, so one byte holds the length; a text over 255 bytes would need the next
  // byte as well. The resize pads the header to 30 bytes, so that the text begins at the offset
  // stated.
  std::vector<uint8_t> binary = {0xC5, 0xD0, 0xD3, 0xC6, 30, 0, 0, 0, uint8_t(eps.size()), 0, 0, 0};
  binary.resize(30, 0);
  binary.insert(binary.end(), eps.begin(), eps.end());
  Seed("eps_bound_fuzz", "dos_binary.eps", binary);
}

// Stands in for a document where CPages needs one: page numbers start at 1 and the zoom is one to
// one. It has no state, so its answers do not change while the pages are written.
class SeedDocument : public PageListDocument {
 public:
  SInt16 GetFirstPageNumber() override { return 1; }
  void GetCurrentZoom(SInt16& mode, SInt16& numerator, SInt16& denominator) override {
    mode = numerator = denominator = 1;
  }
};

// The stream the storage harness reads: 16 bytes describing the entry array, the page
// section, the items' data and the entry array.
void StorageStream() {
  const std::vector<uint8_t> bytes = WrittenBytes([](SInt16 refNum) {
    // The first bytes are written as zeros to keep the place, because the offset and size they
    // must hold are known only after everything else is in the file. The last step goes back and
    // fills them in.
    std::vector<uint8_t> header(kTMemSize, 0);
    SInt32 count = kTMemSize;
    FSWrite(refNum, &count, header.data());
    SeedDocument document;
    CPages pages(&document);
    pages.AddPage(0, 2, 0, 0);
    pages.Write(refNum, -1);
    std::vector<uint8_t> entries;
    for (UInt16 number = 1; number <= 3; ++number) {
      std::string text = "item " + std::to_string(number);
      TMem entry;
      entry.number = number;
      entry.size = SInt32(text.size());
      // The offset is taken before the text is written, so it points at the item's first byte.
      // Each text, such as "item 1", has six bytes, and each item therefore starts six bytes after
      // the one before.
      GetFPos(refNum, &entry.offset);
      // FSWrite takes the count by address and reports the number written through it, so it is set
      // anew before every call.
      count = entry.size;
      FSWrite(refNum, &count, text.data());
      uint8_t image[kTMemSize];
      PutTMemForStream(image, entry);
      entries.insert(entries.end(), image, image + kTMemSize);
    }
    TMem array;
    // Describes the entry array in the same form as the items: three entries of 16 bytes make a
    // size of 48. Its offset is the position reached after the last item.
    array.size = SInt32(entries.size());
    GetFPos(refNum, &array.offset);
    count = array.size;
    FSWrite(refNum, &count, entries.data());
    PutTMemForStream(header.data(), array);
    count = kTMemSize;
    // Goes back to the start and writes over the zeros without changing the length of the file.
    // What it overwrites must be exactly kTMemSize bytes, or the page section behind it would be
    // damaged.
    SetFPos(refNum, fsFromStart, 0);
    FSWrite(refNum, &count, header.data());
    return true;
  });
  if (!bytes.empty()) Seed("storage_streams_fuzz", "pages_and_three_items", bytes);
}

// The frame section the directory harness reads: 16 bytes describing the entry array, then
// the records of three shapes and a group, linked as a chain that loops, and the array.
void FrameSection() {
  const std::vector<uint8_t> bytes = WrittenBytes([](SInt16 refNum) {
    {
      fuzzsupport::FuzzLabelDocument document;
      CFrames& frames = document.frames;
      const SInt16 kinds[] = {kFrameRect, kFrameOval, kFrameLine, kFrameGroup};
      std::vector<UInt16> numbers;
      // The frame numbers are collected in the order of creation, since the chain below is built
      // from them and not from places in the list.
      for (SInt16 kind : kinds) {
        CFUndef* frame = frames.NewFrame(kind, 1);
        Rect r{10, 20, 40, 90};
        frame->SetRect(&r);
        numbers.push_back(frame->GetFrameNumber());
      }
      // Only the first three entries are changed; the group stays as it was made. Each links to
      // its neighbours modulo 3: entry 0 has 1 as next and 2 as previous, and entry 2 has 0 as
      // next, so following next never reaches an end.
      for (size_t i = 0; i < 3; ++i) {
        TFrameAtr entry;
        // Reads the entry before changing it, so the fields not named here, such as where the
        // record is stored, keep their values. The kind is set to text although the frame was made
        // as a shape.
        frames.GetFrameAtr(numbers[i], entry);
        entry.kind = kFrameText;
        entry.textNumber = 1;
        entry.next = numbers[(i + 1) % 3];
        entry.previous = numbers[(i + 2) % 3];
        frames.SetFrameAtr(numbers[i], entry);
      }
      std::vector<uint8_t> header(kTMemSize, 0);
      SInt32 count = kTMemSize;
      FSWrite(refNum, &count, header.data());
      frames.Write(refNum, -1);
      // What GetSaved describes is settled by the Write above, so the header cannot be filled in
      // earlier.
      PutTMemForStream(header.data(), frames.GetSaved());
      SetFPos(refNum, fsFromStart, 0);
      FSWrite(refNum, &count, header.data());
    }
    return true;
  });
  if (!bytes.empty()) Seed("frame_directory_fuzz", "looping_chain", bytes);
}

// Exchange files: a full record as vCard and LDIF, and their encoded values.
void Exchange() {
  TExchangeRecord r;
  // Text is in Mac Roman, as in the database: 0x91, 0x9F and 0x9A are accented letters, and a
  // carriage return breaks the line in the note. The ampersand and the semicolon in the company
  // matter because a semicolon also separates parts in a vCard.
  r[kFieldDate] = "20240315";
  r[kFieldFirstName] = "Zo\x91";
  r[kFieldLastName] = "M\x9Fller";
  r[kFieldCompany] = "Smith & Sons; Ltd";
  r[kFieldStreet] = "1 Main St";
  r[kFieldCity] = "K\x9Aln";
  r[kFieldPhoneWork] = "+49 2";
  r[kFieldNote] = "First line\rSecond line";
  // The value is binary and 204 bytes long, so it has to be encoded and is too long for one
  // ordinary line. As 204 divides by 3, its Base64 form is 272 characters with no padding at the
  // end.
  r[kFieldImage] = std::string("\xFF\xD8\xFF\xE0", 4) + std::string(200, 'x');
  // Fourteen places, with the first and third set. The list below gives the names of two
  // categories to go with them.
  r[kFieldCategories] = "10100000000000";
  r.categories = {"Selected", "Category 3"};
  std::string vcard, ldif;
  CVCard::WriteVCard(r, vcard);
  CLDIF writer;
  writer.WriteHeader(ldif);
  writer.WriteRecord(r, 1, ldif);
  auto bytes = [](const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); };
  Seed("vcard_fuzz", "card.vcf", bytes(vcard));
  // Forms that belong to version 2.1: types given without TYPE=, a quoted-printable value whose
  // line ends in = and runs on into the next, a byte in ISO-8859-1, and Base64 data closed by an
  // empty line.
  Seed("vcard_fuzz", "v21.vcf",
       bytes("BEGIN:VCARD\r\nVERSION:2.1\r\nNOTE;ENCODING=QUOTED-PRINTABLE;CHARSET=ISO-8859-1:a=E9="
             "\r\n b\r\n"
             "N:M\xFCller;J\r\nTEL;HOME;FAX:1\r\nPHOTO;ENCODING=BASE64:\r\n "
             "/9j/4AAQ\r\n\r\nEND:VCARD\r\n"));
  Seed("ldif_fuzz", "entry.ldif", bytes(ldif));
  AddressBookCards(vcard);
  Seed("exchange_text_fuzz", "base64", bytes(CBase64::Encode(r[kFieldImage])));
  Seed("exchange_text_fuzz", "quoted", bytes(Z_CQuoted::Encode(r[kFieldNote], 76)));
  // Cuts the card after 64 bytes, or takes all of it if it is shorter, so this text usually stops
  // inside a line.
  Seed("exchange_text_fuzz", "head", bytes(vcard.substr(0, 64)));
  // Delimited text: the first byte is the separator's number.
  for (short separator : {1, 2, 5}) {
    TExchangeContext context;
    context.textSeparator = separator;
    context.textFields = {kFieldDate, kFieldFirstName, kFieldLastName, kFieldCompany,
                          kFieldNote, kFieldCategories};
    // The separator's number is put in first and the writer adds to the same string, so it stays
    // the first byte. The same record is written as rows 1 and 2, which gives the reader more than
    // one row to part.
    std::string text(1, char(separator));
    CExportText writer(context);
    writer.WriteRecord(r, 1, text);
    writer.WriteRecord(r, 2, text);
    Seed("delimited_text_fuzz", "export" + std::to_string(separator) + ".txt", bytes(text));
  }
}

// Music libraries: the program writes none, so these are small property lists as a music
// player writes them, one of them naming an entity and a DTD.
void MusicLibraries() {
  // The second track has a name only, with no id, artist, album or time inside it, yet the
  // playlists refer to it as 2. A reader therefore meets both missing values and a track known
  // just by its key.
  const std::string tracks =
      "<key>Tracks</key><dict><key>1</key><dict><key>Track ID</key><integer>1</integer>"
      "<key>Name</key><string>Slow Harbour</string><key>Artist</key><string>The Quiet Ones</string>"
      "<key>Album</key><string>Low Tide</string><key>Total Time</key><integer>337000</integer>"
      "</dict><key>2</key><dict><key>Name</key><string>Caf\xC3\xA9</string></dict></dict>";
  auto body = [&](const std::string& playlistName) {
    return "<plist version=\"1.0\"><dict>" + tracks +
           "<key>Playlists</key><array><dict><key>Name</key><string>" + playlistName +
           "</string><key>Playlist Items</key><array><dict><key>Track ID</key><integer>1"
           "</integer></dict><dict><key>Track ID</key><integer>2</integer></dict></array>"
           "</dict></array></dict></plist>\n";
  };
  const std::string head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  const std::string libraries[] = {
      head + body("Jazz"),
      head +
          "<!DOCTYPE plist PUBLIC \"-//Example//DTD PLIST 1.0//EN\" "
          "\"http://dtd.example/PropertyList-1.0.dtd\" [<!ENTITY e \"x\">]>\n" +
          body("Jazz &e;"),
  };
  for (size_t i = 0; i < std::size(libraries); ++i)
    Seed("music_library_fuzz", "library" + std::to_string(i) + ".xml",
         std::vector<uint8_t>(libraries[i].begin(), libraries[i].end()));
}

// Hyphenation tables: the shipped ones as the program compiled them, and a one-pattern pair.
void HyphenTables() {
  auto seed = [](const std::string& name, const std::vector<uint8_t>& patterns,
                 const std::vector<uint8_t>& index) {
    std::vector<uint8_t> bytes;
    be::Writer w(bytes);
    // The two tables follow each other with nothing between them, so the first one's length is put
    // in front. The pair below gives 4 + 5 + 4 = 13 bytes.
    w.U32(uint32_t(patterns.size()));
    w.Bytes(patterns.data(), patterns.size());
    w.Bytes(index.data(), index.size());
    Seed("hyphen_tables_fuzz", name, bytes);
  };
  seed("one_pattern", {'.', 'a', '1', 'b', 0}, {0, 0, 0, 0});
  Handle patterns = GetResource(FourCC("MVH1"), kHyphenTablesID);
  Handle index = GetResource(FourCC("MVH2"), kHyphenTablesID);
  // Both tables are needed to make the shipped seed. If either resource is missing it is left out,
  // and the one-pattern seed remains.
  if (patterns && index)
    seed("shipped", std::vector<uint8_t>(*patterns, *patterns + GetHandleSize(patterns)),
         std::vector<uint8_t>(*index, *index + GetHandleSize(index)));
}

// The help file's tables, each after a text length: the shipped file's, and a style table
// whose count says more runs than it holds.
void HelpTables() {
  auto seed = [](const std::string& name, uint16_t textLength, const std::vector<uint8_t>& table) {
    std::vector<uint8_t> bytes;
    be::Writer w(bytes);
    w.U16(textLength);
    w.Bytes(table.data(), table.size());
    Seed("help_tables_fuzz", name, bytes);
  };
  seed("count_beyond_runs", 20, {0, 9, 0, 0, 0, 0, 0, 15, 0, 12, 0, 21, 4, 0, 0, 12, 0, 0, 0, 0, 0xFF, 0xFF});
  // Looks for the help file relative to the application's resources, one level up and then down
  // into share, so it depends on where the program is run from. When the fork cannot be decoded,
  // the seed above is the only one made.
  const fs::path help =
      ApplicationResourcePath().parent_path() / ".." / "share" / "moravella-labels" / "Help" / "Help.rsrc";
  std::vector<ResourceRecord> resources;
  std::ifstream in(help, std::ios::binary);
  const std::vector<uint8_t> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (DecodeResourceFork(file, &resources) != noErr) return;
  for (const ResourceRecord& r : resources) {
    // The text itself is left out, as this harness takes only the tables. They all get 500 as
    // their text length, whatever the length of the text they belong to.
    if (r.type == FourCC("TEXT")) continue;
    // Turns the four-character type into a name, with the highest byte as the first letter. The id
    // is added to it, so tables of one type get different names.
    const std::string type{char(r.type >> 24), char(r.type >> 16), char(r.type >> 8), char(r.type)};
    seed(type + "_" + std::to_string(r.id), 500, r.data);
  }
}

// Dictionary pages, after their two-byte page id: an empty page and one whose count lies.
void DictionaryPages() {
  Seed("dictionary_page_fuzz", "empty_page", {0x00, 0x80, 0x00, 0x00});
  Seed("dictionary_page_fuzz", "count_without_words", {0x00, 0x81, 0x00, 0x03, 0x02, 0x21});
}

// A document's fixed blocks: the built-in defaults, a state, a round label of the size that
// shows its inner circles and the standard colours.
void DocumentBlocks() {
  std::vector<uint8_t> bytes;
  be::Writer w(bytes);
  TPref pref;
  CTesseDoc::InitPref(pref);
  // The blocks are written end to end with no lengths or marks between them, so the order of the
  // four writes is the layout: defaults, state, label, colours. Swapping two of them would make a
  // reader take one block for another.
  WriteTPref(w, pref);
  TDocState state;
  state.pageWidth = state.pageHeight = 330;
  WriteTDocState(w, state);
  TLabel label;
  StdToP("Disc", label.name, sizeof label.name);
  label.width = label.height = 330;
  label.topMargin = label.leftMargin = 20;
  label.columns = 1;
  label.rows = 2;
  label.unit = 1;
  label.shape = 3;
  WriteTLabel(w, label);
  CColor(kDocumentIconBase).WriteTable(w);
  Seed("document_blocks_fuzz", "disc", bytes);
}

// Label document files: an empty one, and one of two pages with frames on both and one on the
// pasteboard.
void LabelDocuments() {
  const fs::path folder = fs::path(gOut) / "label_document_fuzz";
  // The documents are saved straight into the corpus by the program and do not go through Seed, so
  // the folder has to be made here.
  fs::create_directories(folder);
  TLabel label;
  StdToP("Seed", label.name, sizeof label.name);
  label.width = 200;
  label.height = 100;
  label.topMargin = label.leftMargin = 36;
  label.columns = label.rows = 1;
  label.unit = 1;
  label.shape = kLabelRectangle;
  for (int frames : {0, 3}) {
    CTesseDoc doc(nullptr);
    // Each turn starts with a new document, which is named and given its label before pages or
    // frames are added.
    doc.NameNewDoc();
    doc.DocSetup(&label, false);
    if (frames) doc.AddPage(1, 1, -2, 0);
    for (SInt16 page = 1; page <= doc.GetCountPage(); ++page) {
      doc.GoToPage(page);
      // The first three frame kinds, 1 to 3, go on every page, six frames over two pages. With
      // frames at 0 the loop does nothing and the document stays empty. NewFrame may give null,
      // and then there is nothing to add.
      for (int i = 0; i < frames; ++i) {
        CFUndef* frame = doc.GetFrames()->NewFrame(SInt16(1 + i), 1);
        if (frame) doc.GetCurrPage()->AddFrame(frame);
      }
    }
    FSSpec spec;
    FSMakeFSSpecFromPath(folder / (frames ? "two_pages.lbl" : "empty.lbl"), &spec);
    doc.DoAESave(spec, kLabelDocMagic);
  }
}

// Label formats: a custom-formats file of two records, and the shipped catalogue's rows.
void LabelFormats() {
  std::vector<uint8_t> file;
  be::Writer w(file);
  TLabel label;
  StdToP("Badge_custom", label.name, sizeof label.name);
  label.width = 144;
  label.height = 90;
  label.columns = 2;
  label.rows = 5;
  label.unit = 1;
  label.cornerRadius = 9;
  label.shape = 2;
  WriteTLabel(w, label);
  // The same label is used again, so the second record keeps the 144 by 90 size and the two
  // columns of five rows. Just the name, the corner radius and the shape change.
  StdToP("Disc", label.name, sizeof label.name);
  label.cornerRadius = 0;
  label.shape = 3;
  WriteTLabel(w, label);
  Seed("custom_formats_fuzz", "two_formats", file);
  Seed("custom_formats_fuzz", "empty", {});
  for (const char* name : {"AveryA4.txt", "AveryUS.txt"}) {
    Str255 pname;
    StdToP(name, pname);
    // A catalogue the resources do not hold is skipped. The bytes are copied from the handle as
    // they are, with its size as the length, since the text need not end in a NUL.
    if (Handle text = GetNamedResource(FourCC("TEXT"), pname))
      Seed("format_rows_fuzz", name, std::vector<uint8_t>(*text, *text + GetHandleSize(text)));
  }
}

// Images as the program writes them (PNG, JPEG) and a PICT file.
void ImportFiles() {
  // The pixel count must match the size, 12 x 8 = 96. Every fifth pixel from 0 to 95, twenty in
  // all, then gets another colour with 0x80 in place of 0xFF in its top byte.
  PixelImage image{12, 8, std::vector<uint32_t>(96, 0xFF3366CC)};
  for (size_t i = 0; i < image.pixels.size(); i += 5) image.pixels[i] = 0x80FFFF00;
  fs::path png = gOut / "image_import.png";
  WritePng(png.string(), image);
  std::vector<uint8_t> bytes = FileBytes(png);
  fs::remove(png);
  Seed("image_import_fuzz", "png", bytes);
  std::string jpeg;
  // If the conversion fails there is no JPEG seed here, and the call to ForeignClipboard below
  // passes on whatever jpeg then holds.
  if (ImageToJpeg(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                  &jpeg))
    Seed("image_import_fuzz", "jpeg", std::vector<uint8_t>(jpeg.begin(), jpeg.end()));
  Rect frame{0, 0, 20, 30};
  PicHandle picture = OpenPicture(&frame);
  PaintOval(&frame);
  ClosePicture();
  // A PICT file has a header before the picture, and zeros are enough for it here. Previews relies
  // on this exact length when it cuts the header off again.
  std::vector<uint8_t> pict(kPictFileHeaderBytes, 0);
  std::vector<uint8_t> body = PictureBytes(picture);
  pict.insert(pict.end(), body.begin(), body.end());
  KillPicture(picture);
  Seed("image_import_fuzz", "pict", pict);
  ForeignClipboard(bytes, jpeg);
  Previews(bytes, pict);
  Seed("text_import_fuzz", "utf8", {'c', 'a', 'f', 0xC3, 0xA9, '\r', '\n', 'x', '\n'});
  // Starts with the mark for low byte first and ends in a surrogate pair, so one character takes
  // two 16-bit units. In the next seed, 0xE9 followed by a carriage return is not valid UTF-8, so
  // that text has to be read as one byte per character.
  Seed("text_import_fuzz", "utf16", {0xFF, 0xFE, 'h', 0, '\n', 0, 0x3D, 0xD8, 0, 0xDE});
  Seed("text_import_fuzz", "latin1", {'c', 'a', 'f', 0xE9, '\r'});
}

// Stories as the story harness reads them: the entries' offset and count, then the file. One
// story of styled text, a page number and a merge field, written as a document's text block and
// as the clipboard.
void Stories() {
  TextTestHost host;
  StoryScript script(host);
  // The script runs once, before either seed is made. Both seeds are written from the one story it
  // leaves in host, and the count in each comes from there too.
  for (const char* line : {"add Page 9 of [x]", "apply 1 0 4 0x20 0 1", "page 1 5 0",
                           "field 1 10 200 3", "add \ttabbed", "sheet tab 110 1 46"})
    script.Run(line);
  auto seed = [&](const std::string& name, auto write) {
    // Set by the callback while the file is being written, so it may be used only after
    // WrittenBytes returns. It stays 0 if the scratch file cannot be made.
    SInt32 offset = 0;
    const std::vector<uint8_t> file = WrittenBytes([&](SInt16 refNum) {
      offset = write(refNum);
      return true;
    });
    std::vector<uint8_t> bytes;
    be::Writer w(bytes);
    w.U32(uint32_t(offset));
    w.U16(uint16_t(host.story().GetCount()));
    w.Bytes(file.data(), file.size());
    Seed("story_fuzz", name, bytes);
  };
  seed("text_block", [&](SInt16 refNum) {
    host.story().Write(refNum, 0);
    // Asked for after the Write, which decides where the entries go. The clipboard form below has
    // no such offset to report and gives 0, the start of the file.
    return host.story().GetSaved().offset;
  });
  seed("clipboard", [&](SInt16 refNum) {
    host.story().CopyClipboard(refNum, 0);
    return SInt32(0);
  });
}

}  // namespace

// The preferences file's companion as the program writes it: view states of both kinds, the
// document defaults, the main window's rectangle, a sample field and a short view state.
void PrefsFiles() {
  // The process id keeps two runs at the same time out of each other's folder, which is removed
  // whole at the end.
  const fs::path config = fs::temp_directory_path() / ("labels-seed-prefs-" + std::to_string(getpid()));
  const char* old = std::getenv("XDG_CONFIG_HOME");
  // The value is copied because the pointer getenv gives may no longer be good once setenv has
  // changed the variable. The null case is remembered through old, so that an unset variable can
  // be told from an empty one.
  const std::string saved = old ? old : "";
  // The preferences are found through this variable, so it has to be set before the first
  // SavePrefs. Otherwise the seeds would be written into the user's own preferences.
  setenv("XDG_CONFIG_HOME", config.c_str(), 1);
  static const unsigned char kName[] = "\x05Label";
  TPrefGlobal view;
  view.page = 2;
  view.zoomNumerator = 3;
  view.zoomDenominator = 2;
  view.zoomMode = 7;
  view.rulersShown = 1;
  SavePrefs(view, kName, kLabelViewType);
  // The first view state is already saved, so the window's rectangle goes into the second kind
  // only.
  view.windowBounds = Rect{40, 40, 400, 600};
  SavePrefs(view, kName, kDatabaseViewType);
  TPref pref;
  CTesseDoc::InitPref(pref);
  SetDocPrefs(pref);
  SetAppRectPref(Rect{40, 20, 600, 800});
  static const unsigned char kSample[] = "\x03Ann";
  Handle sample = NewHandle(4);
  std::memcpy(*sample, kSample, 4);
  SetResourceToPref(sample, FourCC("STR "), 20000, kName);
  const fs::path companion = CompanionPath(config / "moravella-labels" / kPrefsFileName);
  // Taken before the short view state is added. The later seed reads the same companion again, so
  // it holds all of this one's settings and the short state besides.
  Seed("prefs_file_fuzz", "prefs", FileBytes(companion));
  // The handle is still ours after the call above, so it is resized and used again. The name needs
  // six bytes, its length and five letters, and at offset 34 it ends exactly at byte 40; a smaller
  // size would let the copy run past the block.
  SetHandleSize(sample, 40);
  std::memset(*sample, 0, 40);
  std::memcpy(*sample + 34, kName, 6);
  SetResourceToPref(sample, kLabelViewType, 300, kName);
  DisposeHandle(sample);
  Seed("prefs_file_fuzz", "short_view_state", FileBytes(companion));
  // Puts the variable back as it was, or removes it if it was not set, so the steps that run after
  // this one see the user's own environment.
  old ? setenv("XDG_CONFIG_HOME", saved.c_str(), 1) : unsetenv("XDG_CONFIG_HOME");
  fs::remove_all(config);
}

// Takes one argument and answers 2 when the count is wrong, before anything is written. The steps
// run one after another because they share the scratch file and the current port. Three sets of
// seeds are not called from here: the address book cards come from Exchange, and the clipboard and
// preview files from ImportFiles, since they reuse what those make.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_seeds OUT_DIR\n");
    return 2;
  }
  gOut = argv[1];
  fs::create_directories(gOut);
  Pictures();
  Barcodes();
  ForksAndCompanions();
  Layouts();
  Geometry();
  FrameRecords();
  PictureRecords();
  EPSFiles();
  Database();
  StorageStream();
  FrameSection();
  Exchange();
  MusicLibraries();
  HyphenTables();
  HelpTables();
  DictionaryPages();
  LabelFormats();
  DocumentBlocks();
  LabelDocuments();
  ImportFiles();
  Stories();
  PrefsFiles();
  DesktopTexts();
  FrameTails();
  return 0;
}
