/*
 * Makes label documents for tests, either by opening a label file or by replaying a page
 * description on a new document through DocumentPageModel. The model puts off the plain format
 * until an item needs a page, and formatted_ records that a format is set. BuildDocument works
 * without a view in a port of its own, while FillShownDocument needs the document's page view and
 * focuses it. Finish must follow the last item of a description.
 */
#include "support/DocumentPageModel.h"

#include <fstream>
#include <sstream>

#include "document/CTesseView.h"
#include "document/TDocHeader.h"
#include "framework/AlertPresenter.h"
#include "platform/MacRoman.h"
#include "platform/QuickDraw.h"

namespace testsupport {

TLabel DocumentPageModel::PlainFormat(double width, double height) {
  TLabel label;
  // The name is a Pascal string, so its length goes into byte 0, ahead of the characters.
  label.name[0] = 5;
  std::copy_n("Plain", 5, label.name + 1);
  label.width = width;
  label.height = height;
  label.topMargin = label.leftMargin = 36;
  label.columns = label.rows = 1;
  label.unit = 2;
  label.shape = kLabelRectangle;
  return label;
}

void DocumentPageModel::EnsureFormat() {
  if (formatted_) return;
  const TLabel plain = PlainFormat(200, 100);
  doc_.DocSetup(&plain, false);
  formatted_ = true;
}

void DocumentPageModel::SetPageCount(SInt16 count) {
  EnsureFormat();
  const SInt16 have = doc_.GetCountPage(0);
  // Pages are only added: a count at or below the present one changes nothing. With first page 1,
  // two pages present and a count of 5, the call gets page number 2, the last one, and 3 pages to
  // add.
  if (count > have)
    doc_.AddPage(SInt16(doc_.GetFirstPageNumber() + have - 1), SInt16(count - have), -2, 0);
}

void DocumentPageModel::SetPageSize(SInt16 width, SInt16 height) {
  TLabel label = PlainFormat(width, height);
  std::string unused;
  Format(label, &unused);
}

void DocumentPageModel::ShowPage(SInt16 number) {
  EnsureFormat();
  doc_.GoToPage(number);
}

bool DocumentPageModel::Format(const TLabel& label, std::string* error) {
  // Tested before the document is touched, so after a refusal formatted_ is unchanged and a later
  // item can still bring in the plain format.
  if (!IsSoundTLabel(label)) {
    *error = "the format is not sound";
    return false;
  }
  doc_.DocSetup(&label, formatted_);
  formatted_ = true;
  return true;
}

bool DocumentPageModel::Defaults(const PageDefaults& d, std::string*) {
  TPref& pref = doc_.GetPrefs();
  // A negative value means the setting was not given and leaves the preference as it is.
  if (d.pasteboardH >= 0) pref.pasteboardWidthPercent = d.pasteboardH;
  if (d.pasteboardV >= 0) pref.pasteboardHeightPercent = d.pasteboardV;
  if (d.guidesBehind >= 0) pref.guidesBehind = UInt8(d.guidesBehind);
  if (d.marginsShown >= 0) doc_.SetMarginsShown(d.marginsShown != 0);
  if (formatted_) doc_.SetPref2Doc(true);
  return true;
}

void DocumentPageModel::Finish() {
  SetPageCount(1);
  doc_.UpdateInvalidFrame(0, 0, 0);
  // Comes last, so that the steps of the build do not leave the document marked as modified.
  doc_.SetModified(false);
}

namespace {

// Frames measure their text in the current port, as an editing tool makes them in the focused
// page view: a document built without a view is built in a port of its own.
class ScratchPort {
 public:
  ScratchPort() : port_(NewImagePort(1, 1)) {
    GetPort(&saved_);
    SetPort(port_);
  }
  ~ScratchPort() {
    // The former port is made current again before this one goes, so the current port is never a
    // disposed one.
    SetPort(saved_);
    DisposePort(port_);
  }
  ScratchPort(const ScratchPort&) = delete;
  ScratchPort& operator=(const ScratchPort&) = delete;

 private:
  GrafPtr saved_ = nullptr;
  GrafPtr port_;
};

}  // namespace

std::unique_ptr<CTesseDoc> BuildDocument(const std::string& description, std::string* error,
                                         DocumentHost* host) {
  // Declared before the document, so it is destroyed after it: on an error return the document
  // still goes away with this port current.
  ScratchPort port;
  auto doc = std::make_unique<CTesseDoc>(host);
  if (!doc->NameNewDoc()) {
    *error = "no swap file";
    return nullptr;
  }
  DocumentPageModel model(*doc);
  if (!BuildPageModel(description, model, error)) return nullptr;
  model.Finish();
  return doc;
}

bool IsLabelFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  char magic[4] = {0};
  file.read(magic, 4);
  // A missing file or one shorter than four bytes fails the read and counts as no label file.
  return file && be::GetU32(reinterpret_cast<const uint8_t*>(magic)) == kLabelDocMagic;
}

bool FillShownDocument(CTesseDoc& doc, const std::string& source, std::string* error) {
  if (IsLabelFile(source)) {
    FSSpec spec;
    FSMakeFSSpecFromPath(source, &spec);
    if (doc.OpenFile(spec, false) && doc.GetPageView()) return true;
    *error = source + " did not open";
    return false;
  }
  std::ifstream file(source);
  std::stringstream text;
  text << file.rdbuf();
  DocumentPageModel model(doc);
  // The order matters: the page view has to be focused before BuildPageModel makes frames, because
  // they measure their text in the current port.
  if (!file || !doc.NameNewDoc() || !doc.GetPageView() || !doc.GetPageView()->FocusDraw() ||
      !BuildPageModel(text.str(), model, error)) {
    // The earlier conditions set no message, so this one fills in only when BuildPageModel has not
    // given its own.
    if (error->empty()) *error = "cannot read " + source;
    return false;
  }
  model.Finish();
  return true;
}

std::unique_ptr<CTesseDoc> LoadDocument(const std::string& path, std::string* error,
                                        DocumentHost* host) {
  if (IsLabelFile(path)) {
    FSSpec spec;
    FSMakeFSSpecFromPath(path, &spec);
    // Cleared first, so that the last alert found after a failure belongs to this file and not to
    // an earlier one.
    HeadlessAlerts().shown.clear();
    auto doc = std::make_unique<CTesseDoc>(host);
    if (doc->OpenFile(spec, true)) return doc;
    *error = HeadlessAlerts().shown.empty() ? "the file did not open"
                                            : MacRomanToUtf8(HeadlessAlerts().shown.back().text);
    return nullptr;
  }
  std::ifstream file(path);
  if (!file) {
    *error = "cannot read " + path;
    return nullptr;
  }
  std::stringstream text;
  text << file.rdbuf();
  return BuildDocument(text.str(), error, host);
}

void ApplyZoomFraction(CTesseDoc& doc, SInt16 n, SInt16 d) {
  static constexpr SInt16 kModes[][3] = {
      {kZoom25, 1, 4}, {kZoom50, 1, 2}, {kZoom75, 3, 4}, {kZoom100, 1, 1}, {kZoom200, 2, 1}};
  // Compares the fractions by cross multiplication, so unreduced ones match too: 2/4 finds 1/2, as
  // 2 * 2 == 4 * 1. 3/2 equals no row and becomes the Other zoom. The products are taken in 32
  // bits because two 16-bit factors can exceed 16.
  for (const auto& m : kModes)
    if (SInt32(n) * m[2] == SInt32(d) * m[1]) return doc.SetViewScaleMode(m[0], false);
  doc.SetOtherZoom(n, d);
}

}  // namespace testsupport
