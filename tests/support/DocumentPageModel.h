// A label document built from a page description (support/PageDescription.h): a plain format of
// the "size" (200 x 100 points until a "format" line), its pages, frames and guides.
#pragma once
#include <memory>
#include <string>

#include "document/CTesseDoc.h"
#include "support/PageDescription.h"

namespace testsupport {

class DocumentPageModel : public PageModelTarget {
 public:
  explicit DocumentPageModel(CTesseDoc& doc) : doc_(doc) {}

  PageListDocument& Document() override { return doc_; }
  FrameDocument& Frames() override { return doc_; }
  void SetPageCount(SInt16 count) override;
  void SetPageSize(SInt16 width, SInt16 height) override;
  void ShowPage(SInt16 number) override;
  bool Format(const TLabel& label, std::string* error) override;
  bool Defaults(const PageDefaults& defaults, std::string* error) override;

  // Ends a build: a description without pages still gets its format, and the page shown lays
  // its new frames' texts out, as after a tool made them; the document is not modified.
  void Finish();

  // A plain rectangular format of one label.
  static TLabel PlainFormat(double width, double height);

 private:
  // Applies the format once, before the first item that needs a page.
  void EnsureFormat();

  CTesseDoc& doc_;
  bool formatted_ = false;
};

// A new document built from the description, with no host unless one is given; null with a
// message in *error.
std::unique_ptr<CTesseDoc> BuildDocument(const std::string& description, std::string* error,
                                         DocumentHost* host = nullptr);

// Whether the file starts as a label document file does.
bool IsLabelFile(const std::string& path);
// A document (no host unless one is given) from a page description or a label document file,
// which is opened hidden; null with a message in *error: the description's fault or the alert
// the file gave.
std::unique_ptr<CTesseDoc> LoadDocument(const std::string& path, std::string* error,
                                        DocumentHost* host = nullptr);

// Fills a document made with its page view (a test program's, in its window) from a label
// document file or a page description, whose frames are made with the page view focused;
// false with a message in *error.
bool FillShownDocument(CTesseDoc& doc, const std::string& source, std::string* error);

// Sets the zoom mode whose zoom this is, else Other with this zoom.
void ApplyZoomFraction(CTesseDoc& doc, SInt16 numerator, SInt16 denominator);

}  // namespace testsupport
