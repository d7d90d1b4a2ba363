#include "support/PageDescription.h"

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <tuple>

#include "frames/CFUndef.h"
#include "frames/FrameKinds.h"
#include "support/FrameDescription.h"

namespace testsupport {

namespace {

bool ToNumber(const std::string& text, long& out) {
  try {
    size_t used = 0;
    out = std::stol(text, &used);
    return used == text.size();
  } catch (...) {
    return false;
  }
}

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

struct Builder {
  PageModelTarget& target;
  std::string* error;

  bool Fail(const std::string& message) {
    if (error) *error = message;
    return false;
  }

  CCurrPage& Page() const { return *target.Document().GetCurrPage(); }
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
    if (Page().GetSlotPageId(0) == -1) return Fail("no page " + word);
    return true;
  }

  bool Frame(std::istringstream& in) {
    std::string kind, top, left, bottom, right;
    long k = 0, t = 0, l = 0, b = 0, r = 0;
    if (!(in >> kind >> top >> left >> bottom >> right) || !ToNumber(kind, k) ||
        !ToNumber(top, t) || !ToNumber(left, l) || !ToNumber(bottom, b) || !ToNumber(right, r))
      return Fail("frame needs a kind and four edges");
    if (Page().GetSlotPageId(0) == -1) return Fail("frame before any page");
    const Point o = Origin();
    std::ostringstream made;
    made << k << " x=" << l + o.h << " y=" << t + o.v << " w=" << r - l << " h=" << b - t;
    std::string option;
    while (in >> option) {
      if (option.rfind("fill=", 0) == 0) made << " fpat=1";
      made << ' ' << option;
    }
    std::string why;
    std::unique_ptr<CFUndef> model = MakeDescribedFrame(made.str(), target.Frames(), &why);
    if (!model) return Fail(why);
    CFUndef* frame = target.Document().GetFrames()->NewFrame(SInt16(k), 1);
    if (!frame) return Fail("no frame of kind " + kind);
    model->CopyFrame(frame);
    // A text frame got a copy of its model's story; the label document keeps only the copy.
    const UInt16 modelText = model->GetPlace().textNumber;
    if (modelText != 0 && target.Frames().GetTesseDoc())
      target.Document().GetTextBlocks()->DeleteData(modelText);
    frame->Invalid(0, 0);
    const bool added = k == kFrameGroup ? Page().AddGroupFrame(frame) : Page().AddFrame(frame);
    if (!added) return Fail("the page is full");
    return true;
  }

  bool Guide(std::istringstream& in) {
    std::string axis, position;
    long p = 0;
    if (!(in >> axis >> position) || (axis != "h" && axis != "v") || !ToNumber(position, p))
      return Fail("guide needs h or v and a position");
    const Point o = Origin();
    const Point at = axis == "h" ? Point{SInt16(o.v + p), o.h} : Point{o.v, SInt16(o.h + p)};
    if (!Page().AddGuideLine(axis == "h" ? 2 : 1, at)) return Fail("no room for a guide");
    return true;
  }

  bool Format(std::istringstream& in) {
    std::string name, word;
    double m[6];
    long n[4];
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
    return target.Format(label, &why) || Fail(why);
  }

  bool Defaults(std::istringstream& in) {
    PageDefaults d;
    std::string option;
    while (in >> option) {
      const size_t eq = option.find('=');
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
  std::snprintf(text, sizeof(text), "frame %d %d %d %d %d %d %d %g", page, order,
                frame->GetFrameType(), g.origin.v - origin.v, g.origin.h - origin.h, g.size.v,
                g.size.h, double(g.angle));
  return text;
}

}  // namespace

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
    line = line.substr(0, line.find('#'));
    std::istringstream in(line);
    std::string item;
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
    if (entry.place != kPlaceOnPage) continue;
    SInt16 pageNumber = kNoPageNumber;
    const SInt32 pageIndex = doc.pages.FindIndex(entry.pageId, pageNumber);
    const bool wasLoaded = doc.frames.GetCFUndef(entry.mem.number) != nullptr;
    CFUndef* frame = doc.frames.LoadFrame(entry.mem.number, 0);
    if (!frame || pageIndex < 0) continue;
    onPages.emplace_back(pageIndex, frame->GetPlace().order, i);
    if (!wasLoaded) doc.frames.UnloadData(entry.mem.number);
  }
  std::sort(onPages.begin(), onPages.end());
  for (const auto& [pageIndex, order, index] : onPages) {
    TMem head;
    doc.frames.GetItem(index, head);
    const UInt16 number = head.number;
    const bool wasLoaded = doc.frames.GetCFUndef(number) != nullptr;
    CFUndef* frame = doc.frames.LoadFrame(number, 0);
    TPageAtr page;
    doc.pages.GetPageStruct(pageIndex, page);
    lines.push_back(Line(page.pageNumber, order, frame, Point{0, 0}));
    if (!wasLoaded) doc.frames.UnloadData(number);
  }
  const Point slot = doc.currPage.GetPageOrigin(0);
  for (SInt16 i = 0; i < doc.pastBoard.GetFrameCount(); ++i)
    lines.push_back(Line(0, i, doc.pastBoard.GetFrame(i), slot));
  return lines;
}

}  // namespace testsupport
