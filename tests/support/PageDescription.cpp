/*
 * Builds a page model from a text description, one item a line, and writes frames back as text.
 * BuildPageModel hands each line to the Builder method its first word names, and these act on the
 * document through a PageModelTarget, so the same text can fill different documents. Positions in
 * the text count from the page's corner, and the page origin is added on the way in and taken off
 * on the way out. A page must be shown before a frame is added. The first line that fails ends the
 * build, and what earlier lines made stays in place.
 */
#include "support/PageDescription.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <sstream>
#include <tuple>

#include "document/CGTxtMng.h"
#include "frames/CFText.h"
#include "frames/CFUndef.h"
#include "text/CLTxtMng.h"
#include "frames/FrameKinds.h"
#include "support/FrameDescription.h"

namespace testsupport {

namespace {

// The keys of a dump's frame line that place the frame; the others describe it.
constexpr const char* kPlaceKeys[] = {"n", "kind", "v", "h", "height", "width", "line"};
// The keys that the frame on the page takes, after it has become a copy of the described one.
constexpr const char* kPageFrameKeys[] = {"n", "line", "sel", "grow"};

bool IsPageFrameKey(const std::string& key) {
  return std::find(std::begin(kPageFrameKeys), std::end(kPageFrameKeys), key) !=
         std::end(kPageFrameKeys);
}

// The key a "key=value" word names; empty for a word without one (a story's words).
std::string KeyOf(const std::string& word) {
  const size_t equals = word.find('=');
  return equals == std::string::npos ? std::string() : word.substr(0, equals);
}

// The whole text must be a number: "12x" stops at 2 of 3 characters and is refused, and stol
// throws for empty or overflowing text, which also gives false.
bool ToNumber(const std::string& text, long& out) {
  try {
    size_t used = 0;
    out = std::stol(text, &used);
    return used == text.size();
  } catch (...) {
    return false;
  }
}

// The same whole-text rule as ToNumber, with fractions allowed.
bool ToDouble(const std::string& text, double& out) {
  try {
    size_t used = 0;
    out = std::stod(text, &used);
    return used == text.size();
  } catch (...) {
    return false;
  }
}

// The fake document as a description's target.
class FakeTarget : public PageModelTarget {
 public:
  // Keeps a reference, so the document must outlive the target.
  explicit FakeTarget(FakeLabelDocument& doc) : doc_(doc) {}
  PageListDocument& Document() override { return doc_; }
  FrameDocument& Frames() override { return doc_.frameDoc; }
  void SetPageCount(SInt16 count) override { doc_.pages.AddPage(0, count, -2, 0); }
  void SetPageSize(SInt16 width, SInt16 height) override {
    doc_.currPage.UnloadCurrPage();
    doc_.SetPageSize(width, height);
  }
  void ShowPage(SInt16 number) override { doc_.ShowPage(number); }

 private:
  FakeLabelDocument& doc_;
};

// A dumped curve's points are from the page's top-left; a description's are from the frame's
// origin.
bool CurveFromOrigin(std::string& word, long h, long v) {
  // Values alternate h and v, so even places lose h and odd ones v: with h=100 and v=50,
  // "curve=110,70" becomes "curve=10,20".
  std::stringstream numbers(word.substr(word.find('=') + 1));
  std::string moved = "curve=";
  size_t n = 0;
  for (std::string number; std::getline(numbers, number, ',');) {
    double value = 0;
    if (!ToDouble(number, value)) return false;
    std::ostringstream shifted;
    shifted << value - double(n++ % 2 == 0 ? h : v);
    // n was already raised for this number, so the first one has n at 1 and gets no comma.
    moved += (n > 1 ? "," : "") + shifted.str();
  }
  word = moved;
  // An odd count means a point without its v, which the caller reports.
  return n % 2 == 0;
}

// Each item method reads its words from the rest of the line and returns false through Fail, which
// stores the message when the caller wants one.
struct Builder {
  PageModelTarget& target;
  std::string* error;

  bool Fail(const std::string& message) {
    if (error) *error = message;
    return false;
  }

  CCurrPage& Page() const { return *target.Document().GetCurrPage(); }
  // The origin of slot 0, which turns a described position into a document position.
  Point Origin() const { return Page().GetPageOrigin(0); }

  bool Pages(std::istringstream& in) {
    long n = 0;
    std::string word;
    if (!(in >> word) || !ToNumber(word, n) || n < 1) return Fail("pages needs a count");
    target.SetPageCount(SInt16(n));
    return true;
  }

  bool Size(std::istringstream& in) {
    std::string w, h;
    long width = 0, height = 0;
    if (!(in >> w >> h) || !ToNumber(w, width) || !ToNumber(h, height))
      return Fail("size needs a width and a height");
    target.SetPageSize(SInt16(width), SInt16(height));
    return true;
  }

  bool Page(std::istringstream& in) {
    std::string word;
    long n = 0;
    if (!(in >> word) || !ToNumber(word, n)) return Fail("page needs a number");
    target.ShowPage(SInt16(n));
    // A slot id of -1 means no page is shown there, so asking for a page that does not exist shows
    // up here.
    if (Page().GetSlotPageId(0) == -1) return Fail("no page " + word);
    return true;
  }

  // "frame KIND TOP LEFT BOTTOM RIGHT key=value ...", or a frame line of a dump, every value
  // by its key.
  bool Frame(std::istringstream& in) {
    // The rest is taken as one text and not word by word, because a quoted value may hold spaces
    // and DescriptionWords keeps such a value together.
    std::string rest;
    std::getline(in, rest);
    std::vector<std::string> words = DescriptionWords(rest);
    if (Page().GetSlotPageId(0) == -1) return Fail("frame before any page");
    const Point o = Origin();
    std::ostringstream made;
    std::map<std::string, std::string> keyed;
    std::optional<Point> curveOrigin;  // where a dumped curve's origin lies
    size_t options = 0;
    long k = 0;
    // An equals sign in the first word marks a dump's line; otherwise the line starts with the
    // kind and four edges.
    if (!words.empty() && words[0].find('=') != std::string::npos) {
      std::vector<std::string> rest;
      // Place keys move into the map and the other words keep their order. A word without an
      // equals sign has an empty key and stays, so the words of a story survive.
      for (const std::string& word : words) {
        const std::string key = KeyOf(word);
        if (std::find(std::begin(kPlaceKeys), std::end(kPlaceKeys), key) != std::end(kPlaceKeys))
          keyed[key] = word.substr(key.size() + 1);
        else
          rest.push_back(word);
      }
      words = rest;
      long v = 0, h = 0, height = 0, width = 0;
      // Looking up a key that was not given yields an empty text, which ToNumber refuses, so a
      // missing key and a bad number fail alike.
      if (!ToNumber(keyed["kind"], k) || !ToNumber(keyed["v"], v) || !ToNumber(keyed["h"], h) ||
          !ToNumber(keyed["height"], height) || !ToNumber(keyed["width"], width))
        return Fail("frame needs kind, v, h, height and width");
      // Dumped curve points and the dumped h and v both count from the page's corner, so they are
      // subtracted before the page origin comes in.
      for (std::string& word : words) {
        if (KeyOf(word) != "curve") continue;
        if (!CurveFromOrigin(word, h, v)) return Fail("curve=H,V,... needs pairs of numbers");
        curveOrigin = Point{SInt16(v + o.v), SInt16(h + o.h)};
      }
      made << k << " x=" << h + o.h << " y=" << v + o.v << " w=" << width << " h=" << height;
    } else {
      // The edges become an origin and a size: "5 10 20 60 120" is a kind 5 frame at x=20, y=10
      // plus the page origin, with w=100 and h=50.
      long t = 0, l = 0, b = 0, r = 0;
      if (words.size() < 5 || !ToNumber(words[0], k) || !ToNumber(words[1], t) ||
          !ToNumber(words[2], l) || !ToNumber(words[3], b) || !ToNumber(words[4], r))
        return Fail("frame needs a kind and four edges");
      made << k << " x=" << l + o.h << " y=" << t + o.v << " w=" << r - l << " h=" << b - t;
      options = 5;
    }
    // Takes out the keys meant for the frame on the page. In a dump's line n and line are in the
    // map already; in the edge form they are found here.
    for (size_t i = options; i < words.size(); ++i) {
      const std::string key = KeyOf(words[i]);
      if (IsPageFrameKey(key)) keyed[key] = words[i].substr(key.size() + 1);
    }
    // The %c at the end catches anything after the fourth number: "1,2,3,4" converts four items
    // and passes, "1,2,3,4x" converts five and fails. The ends are given v first, so the indexes
    // are crossed when x and y are written.
    if (keyed.count("line")) {
      long end[4];
      char tail = 0;
      if (k != kFrameLine || std::sscanf(keyed["line"].c_str(), "%ld,%ld,%ld,%ld%c", &end[0],
                                         &end[1], &end[2], &end[3], &tail) != 4)
        return Fail("line=V1,H1,V2,H2 is for a line");
      made << " x=" << end[1] + o.h << " y=" << end[0] + o.v << " x2=" << end[3] + o.h
           << " y2=" << end[2] + o.v;
    }
    // The remaining words go on unchanged. A fill= word gets fpat=1 just ahead of it, while a
    // dump's fcolor= does not, since a dump gives fpat= itself.
    for (size_t i = options; i < words.size(); ++i) {
      const std::string& option = words[i];
      const std::string key = KeyOf(option);
      if (IsPageFrameKey(key)) continue;
      if (key == "fill") made << " fpat=1";
      made << ' ' << option;
    }
    std::string why;
    // The described frame is made on its own first, so an unknown key or a bad value fails before
    // the document gets a new frame.
    std::unique_ptr<CFUndef> model = MakeDescribedFrame(made.str(), target.Frames(), &why);
    if (!model) return Fail(why);
    if (curveOrigin) {
      // The curve measures its origin round what it draws; the dump says where that lies.
      FrameInfo info;
      model->GetFrameInfo(info);
      info.geometry.origin = *curveOrigin;
      model->SetFrameInfo(info);
      model->ScaleFRI(1);
    }
    CFUndef* frame = target.Document().GetFrames()->NewFrame(SInt16(k), 1);
    if (!frame) return Fail("no frame of kind " + std::to_string(k));
    // The document hands out the number, so n= can only be checked: if a dump says n=3 and the new
    // frame is 4, the frame is deleted again and the build fails.
    if (keyed.count("n")) {
      const UInt16 number = frame->GetFrameNumber();
      long wanted = 0;
      if (!ToNumber(keyed["n"], wanted) || wanted != number) {
        target.Document().GetFrames()->DeleteFrame(frame);
        return Fail("frame n=" + keyed["n"] + " would be frame " + std::to_string(number));
      }
    }
    // The model is the source and the page's frame the destination.
    model->CopyFrame(frame);
    // A text frame got a copy of its model's story; the label document keeps only the copy.
    const UInt16 modelText = model->GetPlace().textNumber;
    if (modelText != 0 && target.Frames().GetTesseDoc())
      target.Document().GetTextBlocks()->DeleteData(modelText);
    // Has to follow the copy, because sel= is looked up in the story the page's frame received
    // from it.
    if (!TextKeys(*frame, keyed)) {
      target.Document().GetFrames()->DeleteFrame(frame);
      return Fail("sel=START,END and grow=0|1 are for a text frame");
    }
    frame->Invalid(0, 0);
    const bool added = k == kFrameGroup ? Page().AddGroupFrame(frame) : Page().AddFrame(frame);
    if (!added) return Fail("the page is full");
    return true;
  }

  // A text frame's growth byte and selection (story offsets; a caret where they are equal).
  bool TextKeys(CFUndef& frame, std::map<std::string, std::string>& keyed) {
    if (!keyed.count("sel") && !keyed.count("grow")) return true;
    auto* text = dynamic_cast<CFText*>(&frame);
    long grow = 0, from = 0, to = 0;
    char tail = 0;
    if (!text || (keyed.count("grow") && (!ToNumber(keyed["grow"], grow) || grow < 0 || grow > 1)))
      return false;
    text->SetAutoGrow(UInt8(grow));
    if (!keyed.count("sel")) return true;
    // Exactly two numbers in order: "3,7" and "5,5" pass, while "7,3", a negative start or
    // trailing characters fail.
    if (std::sscanf(keyed["sel"].c_str(), "%ld,%ld%c", &from, &to, &tail) != 2 || from < 0 ||
        to < from)
      return false;
    TextFrameData& data = text->GetTextData();
    TLayPos start, end;
    // Both ends are found before the frame's selection is touched, so an offset outside the story
    // leaves it as it was.
    if (!StoryPosition(frame, from, start) || !StoryPosition(frame, to, end)) return false;
    // A caret is where the story's working position is; only a selection is the frame's.
    data.selectText = from != to;
    if (data.selectText) {
      data.selStart = start;
      data.selEnd = end;
    }
    return true;
  }

  // The paragraph and offset of a story offset of the frame's text.
  bool StoryPosition(CFUndef& frame, long offset, TLayPos& at) {
    // The search goes through the text manager's working story, so the load here is matched by the
    // unload below, whether or not the offset was found.
    CGTxtMng& texts = *target.Document().GetTextBlocks();
    if (texts.LoadData(frame.GetPlace().textNumber, 0) != 0) return false;
    CLTxtMng& story = texts.GetLTxtMng();
    bool found = false;
    // A paragraph's characters end with its carriage return, before which its last
    // position lies.
    for (SInt32 p = 0; p < story.GetCount() && !found && story.LoadParag(p) == 0; ++p) {
      if (offset < story.GetCharCount()) {
        at = TLayPos{p, UInt16(offset)};
        found = true;
      }
      offset -= story.GetCharCount();
    }
    texts.UnloadData(frame.GetPlace().textNumber);
    return found;
  }

  bool Guide(std::istringstream& in) {
    std::string axis, position;
    long p = 0;
    if (!(in >> axis >> position) || (axis != "h" && axis != "v") || !ToNumber(position, p))
      return Fail("guide needs h or v and a position");
    const Point o = Origin();
    // A horizontal guide moves down the page and a vertical one across it: "guide h 100" with the
    // page origin at v 36 lies at v 136.
    const Point at = axis == "h" ? Point{SInt16(o.v + p), o.h} : Point{o.v, SInt16(o.h + p)};
    if (!Page().AddGuideLine(axis == "h" ? 2 : 1, at)) return Fail("no room for a guide");
    return true;
  }

  bool Format(std::istringstream& in) {
    std::string name, word;
    double m[6];
    long n[4];
    // The name is one word, as reading stops at a space; its length goes into the first byte of a
    // Pascal string.
    if (!(in >> name) || name.size() > 63)
      return Fail("format needs a name of up to 63 characters");
    for (double& v : m)
      if (!(in >> word) || !ToDouble(word, v)) return Fail("format needs six measures");
    for (long& v : n)
      if (!(in >> word) || !ToNumber(word, v))
        return Fail("format needs columns, rows, shape and radius");
    TLabel label;
    label.name[0] = UInt8(name.size());
    std::copy(name.begin(), name.end(), label.name + 1);
    label.width = m[0];
    label.height = m[1];
    label.topMargin = m[2];
    label.leftMargin = m[3];
    label.verticalGap = m[4];
    label.horizontalGap = m[5];
    label.columns = SInt16(n[0]);
    label.rows = SInt16(n[1]);
    label.shape = SInt16(n[2]);
    label.cornerRadius = SInt16(n[3]);
    label.unit = 2;
    std::string why;
    // When the target refuses, Fail passes its reason on and gives the false result.
    return target.Format(label, &why) || Fail(why);
  }

  bool Defaults(std::istringstream& in) {
    // Options that are not named keep the values PageDefaults starts with, and a repeated option
    // takes its last value.
    PageDefaults d;
    std::string option;
    while (in >> option) {
      const size_t eq = option.find('=');
      // Without an equals sign the whole word is the key and the value is empty, which none of the
      // cases below accepts.
      const std::string key = option.substr(0, eq),
                        value = eq == std::string::npos ? "" : option.substr(eq + 1);
      long h = 0, v = 0;
      const size_t comma = value.find(',');
      if (key == "pasteboard" && comma != std::string::npos &&
          ToNumber(value.substr(0, comma), h) && ToNumber(value.substr(comma + 1), v)) {
        d.pasteboardH = SInt16(h);
        d.pasteboardV = SInt16(v);
      } else if (key == "guides" && (value == "behind" || value == "front")) {
        d.guidesBehind = value == "behind";
      } else if (key == "margins" && (value == "on" || value == "off")) {
        d.marginsShown = value == "on";
      } else {
        return Fail("unknown default " + option);
      }
    }
    std::string why;
    return target.Defaults(d, &why) || Fail(why);
  }
};

std::string Line(SInt16 page, SInt16 order, CFUndef* frame, Point origin) {
  FrameInfo info;
  frame->GetFrameInfo(info);
  const RectInfo& g = info.geometry;
  char text[160];
  // %g prints a whole angle without decimals, so 30 stays "30".
  std::snprintf(text, sizeof(text), "frame %d %d %d %d %d %d %d %g", page, order,
                frame->GetFrameType(), g.origin.v - origin.v, g.origin.h - origin.h, g.size.v,
                g.size.h, double(g.angle));
  return text;
}

}  // namespace

std::string FrameKeysLine(CFUndef& frame, Point pageOrigin) {
  FrameInfo info;
  frame.GetFrameInfo(info);
  // A copy, so taking off the page origin does not move the frame itself.
  RectInfo g = info.geometry;
  g.origin.v = SInt16(g.origin.v - pageOrigin.v);
  g.origin.h = SInt16(g.origin.h - pageOrigin.h);
  const FramePlacement& place = frame.GetPlace();
  std::string groups;
  for (SInt16 i = 0; i < frame.GetCountGroup(); ++i)
    groups += (i ? "," : "") + std::to_string(frame.GetGroup(i));
  std::ostringstream line;
  line << "frame n=" << frame.GetFrameNumber() << " kind=" << frame.GetFrameType()
       << " v=" << g.origin.v << " h=" << g.origin.h << " height=" << g.size.v
       << " width=" << g.size.h << " angle=" << g.angle << " pen=" << g.penWidth
       << " style=" << g.lineStyle << " sides=" << int(g.sides)
       << " bcolor=" << int(info.borderColor) << " bshade=" << int(info.borderShade)
       << " fcolor=" << int(info.fillColor) << " fshade=" << int(info.fillShade)
       << " back=" << int(info.fillBackColor) << " bpat=" << int(info.borderPattern)
       << " fpat=" << int(info.fillPattern) << " visible=" << int(info.visible)
       << " locked=" << int(info.locked) << " printable=" << int(info.printable)
       << " units=" << int(info.units) << " wrap=" << int(place.wrapMode) << ","
       << place.wrapDistance << " groups=" << groups << " field=" << info.fieldID;
  // A line's two ends are its origin and its origin plus its size, v first: origin 10,20 with size
  // 30,40 gives "line=10,20,40,60".
  if (frame.GetFrameType() == kFrameLine)
    line << " line=" << g.origin.v << "," << g.origin.h << "," << g.origin.v + g.size.v << ","
         << g.origin.h + g.size.h;
  return line.str();
}

// The answer of a target that does not override it. The message is written without a null test, so
// error must point to a string, as Builder's does.
bool PageModelTarget::Format(const TLabel&, std::string* error) {
  *error = "this document has no label format";
  return false;
}

bool PageModelTarget::Defaults(const PageDefaults&, std::string* error) {
  *error = "this document has no defaults";
  return false;
}

bool BuildPageModel(const std::string& description, FakeLabelDocument& document,
                    std::string* error) {
  // The adapter lives just for this call; the work is done by the overload below.
  FakeTarget target(document);
  return BuildPageModel(description, target, error);
}

bool BuildPageModel(const std::string& description, PageModelTarget& target, std::string* error) {
  Builder builder{target, error};
  std::istringstream lines(description);
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    ++number;
    // Drops a comment. Without a # find returns npos, and substr then keeps the whole line.
    line = line.substr(0, line.find('#'));
    std::istringstream in(line);
    std::string item;
    // Blank and comment lines are skipped after being counted, so the number in a message is the
    // line's place in the description.
    if (!(in >> item)) continue;
    bool ok = false;
    if (item == "pages")
      ok = builder.Pages(in);
    else if (item == "size")
      ok = builder.Size(in);
    else if (item == "page")
      ok = builder.Page(in);
    else if (item == "frame")
      ok = builder.Frame(in);
    else if (item == "guide")
      ok = builder.Guide(in);
    else if (item == "format")
      ok = builder.Format(in);
    else if (item == "defaults")
      ok = builder.Defaults(in);
    else
      ok = builder.Fail("unknown item " + item);
    if (!ok) {
      if (error) *error = "line " + std::to_string(number) + ": " + *error;
      return false;
    }
  }
  return true;
}

std::vector<std::string> DescribeFrames(FakeLabelDocument& doc) {
  doc.currPage.UnloadCurrPage();
  // (page index, order, directory index) of every frame on a page.
  std::vector<std::tuple<SInt32, SInt16, SInt32>> onPages;
  std::vector<std::string> lines;
  for (SInt32 i = 0; i < doc.frames.GetCount(); ++i) {
    TMem head;
    doc.frames.GetItem(i, head);
    const TFrameAtr entry = doc.frames.GetCurrentAtr();
    // Frames on the pasteboard are left for the last loop, which lists them as page 0.
    if (entry.place != kPlaceOnPage) continue;
    SInt16 pageNumber = kNoPageNumber;
    const SInt32 pageIndex = doc.pages.FindIndex(entry.pageId, pageNumber);
    // Noted before LoadFrame, so that a frame which was in memory already stays there and one
    // loaded just for this is unloaded again.
    const bool wasLoaded = doc.frames.GetCFUndef(entry.mem.number) != nullptr;
    CFUndef* frame = doc.frames.LoadFrame(entry.mem.number, 0);
    if (!frame || pageIndex < 0) continue;
    onPages.emplace_back(pageIndex, frame->GetPlace().order, i);
    if (!wasLoaded) doc.frames.UnloadData(entry.mem.number);
  }
  // Tuples sort by page, then by order on the page, with the directory index settling ties, so the
  // result does not depend on the order of the directory.
  std::sort(onPages.begin(), onPages.end());
  for (const auto& [pageIndex, order, index] : onPages) {
    TMem head;
    doc.frames.GetItem(index, head);
    // The number is found again from the directory index, since the frame may have been unloaded
    // after the first pass.
    const UInt16 number = head.number;
    const bool wasLoaded = doc.frames.GetCFUndef(number) != nullptr;
    CFUndef* frame = doc.frames.LoadFrame(number, 0);
    TPageAtr page;
    doc.pages.GetPageStruct(pageIndex, page);
    lines.push_back(Line(page.pageNumber, order, frame, Point{0, 0}));
    if (!wasLoaded) doc.frames.UnloadData(number);
  }
  // Pasteboard frames are measured from the origin of page slot 0, whereas the stored frames above
  // are written with their positions as they are.
  const Point slot = doc.currPage.GetPageOrigin(0);
  for (SInt16 i = 0; i < doc.pastBoard.GetFrameCount(); ++i)
    lines.push_back(Line(0, i, doc.pastBoard.GetFrame(i), slot));
  return lines;
}

}  // namespace testsupport
