#include "support/FrameDescription.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <sstream>
#include <vector>

#include "document/CTesseDoc.h"
#include "foundation/RectUtils.h"
#include "frames/CFBarCode.h"
#include "frames/CFBezier.h"
#include "frames/CFPict.h"
#include "frames/CFQuickAddress.h"
#include "frames/CFiTunes.h"
#include "frames/CFiTunesList.h"
#include "frames/FrameKinds.h"
#include "platform/Files.h"
#include "platform/MacRoman.h"
#include "platform/Memory.h"
#include "support/BarcodeDescription.h"
#include "support/FakeFrameDocument.h"
#include "support/StandInPicImport.h"

namespace testsupport {

namespace {

bool ParseLong(const std::string& text, long* value) {
  if (text.empty()) return false;
  char* end = nullptr;
  *value = std::strtol(text.c_str(), &end, 10);
  return *end == '\0';
}

bool ParseDouble(const std::string& text, double* value) {
  if (text.empty()) return false;
  char* end = nullptr;
  *value = std::strtod(text.c_str(), &end);
  return *end == '\0';
}

// A picture frame's picture: its file and how it lies in the frame.
struct DescribedPicture {
  std::string file;
  UInt8 embed = 1;
  std::optional<std::pair<double, double>> scale;
  std::optional<Point> pan;
  UInt8 fit = 0;
  SInt16 angle = 0;
  UInt8 show = 1, print = 1;
};

// A style run of a text frame's story: story offsets and the values, -1 where it has none.
struct DescribedRun {
  long start, length, font, size, face;
};

// What a description builds before the frame takes it: the attribute block, and the values
// that some kinds take another way (a line's far end, an arc's turn after its drag, a picture).
struct Described {
  CFUndef& frame;
  FrameInfo info;
  std::optional<SInt16> x2, y2;
  std::optional<double> angle;
  std::vector<double> curve;  // a curve's coordinates, h then v, four points a segment
  DescribedPicture picture;
  std::vector<std::string> story;  // a text frame's paragraphs
  std::vector<DescribedRun> runs;
  DescribedKeys family;  // keys of the barcode-type kinds, applied after the attribute block
  // Flag bytes of the address block (qa), the track frame (tr) and the playlist frame (cols).
  std::vector<UInt8> quickAddress, track, columns;
  std::optional<UInt8> postnet;  // the address block's POSTNET symbol
};

// A key sets its field in what is being built, or acts on the frame itself.
struct Key {
  const char* name;
  bool (*apply)(Described& d, const std::string& value);
};

template <class Field>
bool SetNumber(Field& field, const std::string& value) {
  long n;
  if (!ParseLong(value, &n)) return false;
  field = Field(n);
  return true;
}

template <class Field>
bool SetOptional(std::optional<Field>& field, const std::string& value) {
  Field n;
  if (!SetNumber(n, value)) return false;
  field = n;
  return true;
}

bool SetGroups(CFUndef& frame, const std::string& value) {
  std::stringstream ids(value);
  std::string id;
  while (std::getline(ids, id, ',')) {
    long group;
    if (!ParseLong(id, &group) || frame.SetGroup(SInt32(group)) != noErr) return false;
  }
  return true;
}

bool SetPathText(CFUndef& frame, const std::string& value) {
  Handle& text = frame.GetBezTextInfo().text;
  DisposeHandle(text);
  text = nullptr;
  return PtrToHand(value.data(), &text, Size(value.size())) == noErr;
}

// "X,Y,...": a curve's points, four a segment.
bool SetCurve(std::vector<double>& curve, const std::string& value) {
  std::stringstream numbers(value);
  std::string number;
  curve.clear();
  while (std::getline(numbers, number, ',')) {
    double n;
    if (!ParseDouble(number, &n)) return false;
    curve.push_back(n);
  }
  return !curve.empty() && curve.size() % 8 == 0 && curve.size() / 8 <= 32767;
}

// "PARA|PARA": a story's paragraphs.
bool SetStory(std::vector<std::string>& story, const std::string& value) {
  story.clear();
  std::stringstream paragraphs(value);
  std::string paragraph;
  while (std::getline(paragraphs, paragraph, '|')) story.push_back(paragraph);
  return true;
}

// Groups of 0 and 1 digits parted by commas, each group `sizes` long: "1,1,0110" for {1, 1, 4}.
bool SetFlagBytes(std::vector<UInt8>& bytes, const std::string& value,
                  std::initializer_list<size_t> sizes) {
  bytes.clear();
  std::stringstream groups(value);
  std::string group;
  for (size_t size : sizes) {
    if (!std::getline(groups, group, ',') || group.size() != size) return false;
    for (char c : group) {
      if (c != '0' && c != '1') return false;
      bytes.push_back(UInt8(c - '0'));
    }
  }
  return !std::getline(groups, group, ',');
}

// "3,4/7/8,9,10": the address block shows these field ids, each "/" starting a line; the
// others are hidden. The flag bytes as qa gives them, without a POSTNET symbol.
bool SetAddressFields(std::vector<UInt8>& bytes, const std::string& value) {
  bytes.assign(2 + 2 * kQuickAddressFields + 1, 0);
  bytes[0] = bytes[1] = 1;
  std::stringstream lines(value);
  for (std::string line; std::getline(lines, line, '/');) {
    std::stringstream ids(line);
    bool first = true;
    for (std::string id; std::getline(ids, id, ',');) {
      long n = 0;
      if (!ParseLong(id, &n) || n < 2 || n >= 2 + kQuickAddressFields) return false;
      bytes[size_t(2 + n - 2)] = 1;
      if (first) bytes[size_t(2 + kQuickAddressFields + n - 2)] = 1;
      first = false;
    }
    if (first) return false;
  }
  return true;
}

// "S,E": the start and end shape codes in the side-flags byte of a line.
bool SetEnds(FrameInfo& info, const std::string& value) {
  int start, end;
  char comma = 0;
  if (std::sscanf(value.c_str(), "%d%c%d", &start, &comma, &end) != 3 || comma != ',' ||
      start < 0 || start > 15 || end < 0 || end > 15)
    return false;
  info.geometry.sides = UInt8(start << 4 | end);
  return true;
}

// "A,B": two numbers.
bool ParsePair(const std::string& value, double* a, double* b) {
  const size_t comma = value.find(',');
  return comma != std::string::npos && ParseDouble(value.substr(0, comma), a) &&
         ParseDouble(value.substr(comma + 1), b);
}

bool SetScalePair(DescribedPicture& picture, const std::string& value) {
  double h, v;
  if (!ParsePair(value, &h, &v)) return false;
  picture.scale = std::make_pair(h, v);
  return true;
}

bool SetPan(DescribedPicture& picture, const std::string& value) {
  double h, v;
  if (!ParsePair(value, &h, &v)) return false;
  picture.pan = Point{SInt16(v), SInt16(h)};
  return true;
}

// "MODE,DIST": how the text of other frames flows round this one.
bool SetWrap(FramePlacement& place, const std::string& value) {
  double mode, distance;
  if (!ParsePair(value, &mode, &distance) || mode < 0 || mode > 2 || distance < -32768 ||
      distance > 32767)
    return false;
  place.wrapMode = UInt8(mode);
  place.wrapDistance = SInt16(distance);
  return true;
}

// "START:LEN:FONT:SIZE:FACE,...".
bool SetRuns(std::vector<DescribedRun>& runs, const std::string& value) {
  runs.clear();
  std::stringstream items(value);
  for (std::string item; std::getline(items, item, ',');) {
    DescribedRun r;
    char tail = 0;
    if (std::sscanf(item.c_str(), "%ld:%ld:%ld:%ld:%ld%c", &r.start, &r.length, &r.font,
                    &r.size, &r.face, &tail) != 5 ||
        r.start < 0 || r.length < 1)
      return false;
    runs.push_back(r);
  }
  return true;
}

// A text frame's text="..." is its story; a counter's is what its settings show, which the
// barcode-family keys check.
bool SetText(Described& d, const std::string& value) {
  if (d.frame.GetFrameType() == kFrameCounter) return d.family.emplace_back("text", value), true;
  d.story.clear();
  std::stringstream paragraphs(value);
  for (std::string paragraph; std::getline(paragraphs, paragraph, '\r');)
    d.story.push_back(paragraph);
  return true;
}

// A field id: the attribute block's, and a barcode-type frame's own setter, which also sizes the
// frame to the field's line.
bool SetField(Described& d, const std::string& value) {
  if (!SetNumber(d.info.fieldID, value)) return false;
  if (dynamic_cast<CFBarCode*>(&d.frame)) d.family.emplace_back("field", value);
  return true;
}

constexpr Key kKeys[] = {
    {"x",
     [](Described& d, const std::string& v) { return SetNumber(d.info.geometry.origin.h, v); }},
    {"y",
     [](Described& d, const std::string& v) { return SetNumber(d.info.geometry.origin.v, v); }},
    {"w", [](Described& d, const std::string& v) { return SetNumber(d.info.geometry.size.h, v); }},
    {"h", [](Described& d, const std::string& v) { return SetNumber(d.info.geometry.size.v, v); }},
    {"x2", [](Described& d, const std::string& v) { return SetOptional(d.x2, v); }},
    {"y2", [](Described& d, const std::string& v) { return SetOptional(d.y2, v); }},
    {"angle",
     [](Described& d, const std::string& v) {
       double angle;
       if (!ParseDouble(v, &angle)) return false;
       d.angle = angle;
       return true;
     }},
    {"pen",
     [](Described& d, const std::string& v) { return SetNumber(d.info.geometry.penWidth, v); }},
    {"style",
     [](Described& d, const std::string& v) { return SetNumber(d.info.geometry.lineStyle, v); }},
    {"sides",
     [](Described& d, const std::string& v) { return SetNumber(d.info.geometry.sides, v); }},
    {"ends", [](Described& d, const std::string& v) { return SetEnds(d.info, v); }},
    {"curve", [](Described& d, const std::string& v) { return SetCurve(d.curve, v); }},
    {"border", [](Described& d, const std::string& v) { return SetNumber(d.info.borderColor, v); }},
    {"bcolor", [](Described& d, const std::string& v) { return SetNumber(d.info.borderColor, v); }},
    {"bshade", [](Described& d, const std::string& v) { return SetNumber(d.info.borderShade, v); }},
    {"fill", [](Described& d, const std::string& v) { return SetNumber(d.info.fillColor, v); }},
    {"fcolor", [](Described& d, const std::string& v) { return SetNumber(d.info.fillColor, v); }},
    {"fshade", [](Described& d, const std::string& v) { return SetNumber(d.info.fillShade, v); }},
    {"back", [](Described& d, const std::string& v) { return SetNumber(d.info.fillBackColor, v); }},
    {"bpat", [](Described& d, const std::string& v) { return SetNumber(d.info.borderPattern, v); }},
    {"fpat", [](Described& d, const std::string& v) { return SetNumber(d.info.fillPattern, v); }},
    {"visible", [](Described& d, const std::string& v) { return SetNumber(d.info.visible, v); }},
    {"locked", [](Described& d, const std::string& v) { return SetNumber(d.info.locked, v); }},
    {"printable",
     [](Described& d, const std::string& v) { return SetNumber(d.info.printable, v); }},
    {"units", [](Described& d, const std::string& v) { return SetNumber(d.info.units, v); }},
    {"wrap", [](Described& d, const std::string& v) { return SetWrap(d.frame.GetPlace(), v); }},
    {"field", [](Described& d, const std::string& v) { return SetField(d, v); }},
    {"groups", [](Described& d, const std::string& v) { return SetGroups(d.frame, v); }},
    {"pathtext", [](Described& d, const std::string& v) { return SetPathText(d.frame, v); }},
    {"file",
     [](Described& d, const std::string& v) {
       d.picture.file = v;
       return !v.empty();
     }},
    {"embed", [](Described& d, const std::string& v) { return SetNumber(d.picture.embed, v); }},
    {"scale", [](Described& d, const std::string& v) { return SetScalePair(d.picture, v); }},
    {"pan", [](Described& d, const std::string& v) { return SetPan(d.picture, v); }},
    {"fit", [](Described& d, const std::string& v) { return SetNumber(d.picture.fit, v); }},
    {"pangle", [](Described& d, const std::string& v) { return SetNumber(d.picture.angle, v); }},
    {"rot", [](Described& d, const std::string& v) { return SetNumber(d.picture.angle, v); }},
    {"show", [](Described& d, const std::string& v) { return SetNumber(d.picture.show, v); }},
    {"print", [](Described& d, const std::string& v) { return SetNumber(d.picture.print, v); }},
    {"pathsize", [](Described& d,
                    const std::string& v) { return SetNumber(d.frame.GetBezTextInfo().size, v); }},
    {"font", [](Described& d, const std::string& v) { return SetNumber(d.info.font, v); }},
    {"pt", [](Described& d, const std::string& v) { return SetNumber(d.info.size, v); }},
    {"story", [](Described& d, const std::string& v) { return SetStory(d.story, v); }},
    {"text", [](Described& d, const std::string& v) { return SetText(d, v); }},
    {"runs", [](Described& d, const std::string& v) { return SetRuns(d.runs, v); }},
    {"inset",
     [](Described& d, const std::string& v) { return SetNumber(d.frame.GetPlace().textMargin, v); }},
    {"exempt",
     [](Described& d, const std::string& v) { return SetNumber(d.frame.GetPlace().ignoreWrap, v); }},
    {"qa", [](Described& d,
              const std::string& v) { return SetFlagBytes(d.quickAddress, v, {1, 1, 10, 10, 1}); }},
    {"address", [](Described& d,
                   const std::string& v) { return SetAddressFields(d.quickAddress, v); }},
    {"postnet", [](Described& d, const std::string& v) { return SetOptional(d.postnet, v); }},
    {"tr",
     [](Described& d, const std::string& v) { return SetFlagBytes(d.track, v, {1, 1, 4, 4}); }},
    {"cols", [](Described& d, const std::string& v) { return SetFlagBytes(d.columns, v, {7}); }},
};

// The keys whose value runs on over the following words that name no key.
bool TakesWords(const std::string& name) { return name == "story"; }

const Key* FindKey(const std::string& name) {
  for (const Key& key : kKeys)
    if (name == key.name) return &key;
  return nullptr;
}

// The attribute block goes to the frame whole; the kinds below then take their geometry their
// own way.
struct Finish {
  SInt16 kind;
  void (*apply)(Described& d);
};

void TakeInfo(Described& d) {
  if (d.angle) d.info.geometry.angle = float(*d.angle);
  d.frame.SetFrameInfo(d.info);
}

// A line runs from (x, y) to (x2, y2), or to (x + w, y + h).
void FinishLine(Described& d) {
  LineInfo line;
  RI2LI(d.info.geometry, line);
  if (d.x2) line.end.h = *d.x2;
  if (d.y2) line.end.v = *d.y2;
  LI2RI(line, d.info.geometry);
  TakeInfo(d);
}

// An arc is dragged from (x, y) by a signed w and h, then turned by the angle about the middle
// of the dragged rectangle.
void FinishArc(Described& d) {
  const RectInfo& g = d.info.geometry;
  Rect dragged{g.origin.v, g.origin.h, SInt16(g.origin.v + g.size.v),
               SInt16(g.origin.h + g.size.h)};
  const std::optional<double> turn = d.angle;
  d.angle.reset();
  TakeInfo(d);
  d.frame.SetRect(&dragged);
  if (!turn) return;
  RightRect(&dragged);
  Point middle{SInt16((dragged.top + dragged.bottom) / 2),
               SInt16((dragged.left + dragged.right) / 2)};
  d.frame.Rotate(*turn, middle, 0);
}

// A curve's points lie at (x, y) plus their coordinates; the frame measures itself round them.
void FinishCurve(Described& d) {
  TakeInfo(d);
  if (d.curve.empty()) return;
  auto& frame = static_cast<CFBezier&>(d.frame);
  TBezierComplex** curve = NewTBezierComplex(SInt16(d.curve.size() / 8));
  if (!curve) return;
  for (size_t i = 0; i < d.curve.size(); i += 8) {
    const double* c = &d.curve[i];
    SetTBezierSegment(curve, SInt16(i / 8),
                      TPsCurve{{c[0], c[1]}, {c[2], c[3]}, {c[4], c[5]}, {c[6], c[7]}});
  }
  frame.SetTBezier(curve);
  DisposeTBezierComplex(curve);
  frame.AdjustWidth();
  FrameInfo info;
  frame.GetFrameInfo(info);
  const Point offset = frame.GetBezierOffset();
  info.geometry.origin = Point{SInt16(d.info.geometry.origin.v - offset.v),
                               SInt16(d.info.geometry.origin.h - offset.h)};
  frame.SetFrameInfo(info);
}

// A picture frame imports its file through the stand-in import, then takes its placement.
void FinishPict(Described& d) {
  TakeInfo(d);
  auto& frame = static_cast<CFPict&>(d.frame);
  const DescribedPicture& p = d.picture;
  if (!p.file.empty()) {
    InstallStandInPicImport();
    FSSpec spec;
    FSMakeFSSpecFromPath(std::filesystem::absolute(p.file), &spec);
    frame.SetFSSpec(spec, p.embed);
  }
  PictureBlock& block = frame.GetPictureBlock();
  if (p.scale) {
    block.scaleH = float(p.scale->first);
    block.scaleV = float(p.scale->second);
  }
  if (p.pan) block.pan = *p.pan;
  block.angle = p.angle;
  block.show = p.show;
  block.print = p.print;
  frame.SetScale(p.fit);
  // Ready to draw, its turned copy made, as after a first drawing.
  if (frame.Load(0) == 0) frame.UnLoad(0);
}

// The runs go to the paragraphs they start in, at offsets within them.
void TakeRuns(CGTxtMng& texts, UInt16 text, const std::vector<DescribedRun>& runs) {
  if (runs.empty() || texts.LoadData(text, 0) != 0) return;
  CLTxtMng& story = texts.GetLTxtMng();
  long paragStart = 0;
  SInt32 parag = 0;
  for (const DescribedRun& r : runs) {
    // A paragraph's characters end with its carriage return.
    while (parag < story.GetCount() && story.LoadParag(parag) == 0 &&
           r.start >= paragStart + story.GetCharCount()) {
      paragStart += story.GetCharCount();
      ++parag;
    }
    if (parag >= story.GetCount() || story.LoadParag(parag) != 0) break;
    SInt16 mask = 0;
    std::vector<SInt16> values;
    for (const auto& [bit, value] : {std::pair{kRunFont, r.font}, std::pair{kRunSize, r.size},
                                     std::pair{kRunFace, r.face}}) {
      if (value < 0) continue;
      mask = SInt16(mask | bit);
      values.push_back(SInt16(value));
    }
    const UInt16 from = UInt16(r.start - paragStart);
    story.AddNew(from, UInt16(from + r.length), mask, values.data(), 0);
  }
  texts.UnloadData(text);
}

// A text frame shows a new story of its document in its font and size, with its runs: the
// fake's, or the label document's text store.
void FinishText(Described& d) {
  TakeInfo(d);
  const auto set = [](SInt16 value) { return value == kUnsetAttribute ? SInt16(0) : value; };
  if (auto* fake = dynamic_cast<FakeFrameDocument*>(d.frame.GetDocument())) {
    fake->AttachStory(d.frame, fake->NewStory(d.story, set(d.info.font), set(d.info.size)));
  } else if (CTesseDoc* document = d.frame.GetDocument()->GetTesseDoc()) {
    CGTxtMng& texts = *document->GetTextBlocks();
    const UInt16 text = NewStoryIn(texts, d.story, set(d.info.font), set(d.info.size));
    TakeRuns(texts, text, d.runs);
    d.frame.SetTextNumber(text);
  }
}

// Field and memo pictures import their files through the stand-in import.
void FinishFieldPict(Described& d) {
  InstallStandInPicImport();
  TakeInfo(d);
}

// The playlist frame shows a story that the document rebuilds from the playlist.
void FinishList(Described& d) {
  FinishText(d);
  auto& frame = static_cast<CFiTunesList&>(d.frame);
  if (!d.columns.empty()) frame.SetListRecord(d.columns.data());
  frame.UpdateList(1);
}

constexpr Finish kFinishes[] = {
    {kFrameText, &FinishText},
    {kFrameLine, &FinishLine},
    {kFrameArc, &FinishArc},
    {kFrameBezier, &FinishCurve},
    {kFramePict, &FinishPict},
    {kFrameiTunesList, &FinishList},
    {kFrameFieldPict, &FinishFieldPict},
    {kFrameMemoPict, &FinishFieldPict},
};

// The flag keys go to the kind they are for; the address block's last byte also sets the
// barcoded byte, as its dialog does.
bool ApplyFlagKeys(Described& d, std::string* error) {
  auto* address = dynamic_cast<CFQuickAddress*>(&d.frame);
  auto* track = dynamic_cast<CFiTunes*>(&d.frame);
  if ((!d.quickAddress.empty() && !address) || (!d.track.empty() && !track) ||
      (!d.columns.empty() && d.frame.GetFrameType() != kFrameiTunesList)) {
    *error = "a flag key for another frame kind";
    return false;
  }
  if (d.postnet && !address) {
    *error = "postnet is for an address block";
    return false;
  }
  if (address && d.postnet) {
    if (d.quickAddress.empty()) {
      std::vector<uint8_t> current;
      WriteQuickAddress(address->GetQuickAddress(), current);
      d.quickAddress.assign(current.begin(), current.end() - 1);
    }
    d.quickAddress.back() = *d.postnet != 0;
  }
  if (address && !d.quickAddress.empty()) {
    std::vector<uint8_t> bytes(d.quickAddress.begin(), d.quickAddress.end());
    bytes.push_back(0);  // the pad byte
    TQuickAddress record = *ReadQuickAddress(bytes);
    address->SetQuickAddressInfo(&record);
    address->SetBarFlag(record.postal);
  }
  if (track && !d.track.empty()) {
    TiTunes flags;
    std::copy(d.track.begin(), d.track.end(), flags.flag);
    track->SetITunesInfo(&flags);
  }
  return true;
}

void FinishFrame(Described& d) {
  for (const Finish& finish : kFinishes) {
    if (finish.kind == d.frame.GetFrameType()) return finish.apply(d);
  }
  TakeInfo(d);
}

}  // namespace

std::vector<std::string> DescriptionWords(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  bool quoted = false, escaped = false;
  for (char c : text) {
    if (!quoted && std::isspace(static_cast<unsigned char>(c))) {
      if (!word.empty()) words.push_back(word);
      word.clear();
      continue;
    }
    word += c;
    if (escaped)
      escaped = false;
    else if (quoted && c == '\\')
      escaped = true;
    else if (c == '"')
      quoted = !quoted;
  }
  if (!word.empty()) words.push_back(word);
  return words;
}

bool UnquotedValue(const std::string& value, std::string* out) {
  if (value.empty() || value[0] != '"') return *out = value, true;
  if (value.size() < 2 || value.back() != '"') return false;
  std::string utf8;
  for (size_t i = 1; i + 1 < value.size(); ++i) {
    char c = value[i];
    if (c == '"') return false;
    if (c == '\\') {
      if (i + 2 >= value.size()) return false;
      c = value[++i];
      if (c == 'r') c = '\r';
    }
    utf8 += c;
  }
  *out = Utf8ToMacRoman(utf8);
  return true;
}

std::string QuotedValue(const std::string& macRoman) {
  std::string quoted = "\"";
  for (char c : MacRomanToUtf8(macRoman)) {
    if (c == '\r')
      quoted += "\\r";
    else if (c == '"' || c == '\\')
      quoted += std::string("\\") + c;
    else
      quoted += c;
  }
  return quoted + "\"";
}

std::unique_ptr<CFUndef> MakeDescribedFrame(const std::string& description, FrameDocument& document,
                                            std::string* error) {
  std::stringstream words(description);
  std::string word;
  long kind;
  if (!(words >> word) || !ParseLong(word, &kind)) {
    *error = "a frame starts with its kind number: " + description;
    return nullptr;
  }
  std::unique_ptr<CFUndef> frame(NewFrameOfKind(SInt16(kind)));
  if (!frame) {
    *error = "no frame kind " + word;
    return nullptr;
  }
  frame->SetDocument(&document);
  Described described{*frame, FrameInfo(), {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}};
  frame->GetFrameInfo(described.info);
  std::vector<std::string> rest = DescriptionWords(description);
  rest.erase(rest.begin());
  const auto namesKey = [](const std::string& w) {
    const size_t equals = w.find('=');
    return equals != std::string::npos && FindKey(w.substr(0, equals));
  };
  for (size_t i = 0; i < rest.size(); ++i) {
    word = rest[i];
    const size_t equals = word.find('=');
    const Key* key = FindKey(word.substr(0, equals));
    if (equals != std::string::npos && !key && IsBarcodeFamilyKey(word.substr(0, equals))) {
      std::string value;
      if (!UnquotedValue(word.substr(equals + 1), &value)) {
        *error = "bad quotes: " + word;
        return nullptr;
      }
      described.family.emplace_back(word.substr(0, equals), value);
      continue;
    }
    if (equals == std::string::npos || !key) {
      *error = "unknown key: " + word;
      return nullptr;
    }
    std::string value;
    if (!UnquotedValue(word.substr(equals + 1), &value)) {
      *error = "bad quotes: " + word;
      return nullptr;
    }
    while (TakesWords(key->name) && i + 1 < rest.size() && !namesKey(rest[i + 1]))
      value += ' ' + rest[++i];
    if (!key->apply(described, value)) {
      *error = "bad value: " + word;
      return nullptr;
    }
  }
  FinishFrame(described);
  if (!ApplyBarcodeFamilyKeys(*frame, described.family, error)) return nullptr;
  if (!ApplyFlagKeys(described, error)) return nullptr;
  frame->ScaleFRI(1);
  frame->Invalid(0, 0);
  return frame;
}

}  // namespace testsupport
