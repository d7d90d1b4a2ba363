// The fixture of the label document's tests: a new document without a host in a runtime folder
// of its own, and the formats the cases use.
#pragma once
#include <memory>

#include <gtest/gtest.h>

#include "SwapTestSupport.h"
#include "document/CTesseDoc.h"
#include "support/DocumentPageModel.h"

namespace doctest {

class DocumentObjectTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(doc->NameNewDoc()); }

  // A one-label format of that size and shape, 36 points from the sheet's corner.
  static TLabel Format(double width, double height, SInt16 shape = kLabelRectangle,
                       SInt16 columns = 1, SInt16 rows = 1) {
    TLabel label = testsupport::DocumentPageModel::PlainFormat(width, height);
    label.shape = shape;
    label.columns = columns;
    label.rows = rows;
    return label;
  }
  // A new document with the format, as the application makes one.
  void SetUpWith(const TLabel& label) {
    doc.reset();
    doc = std::make_unique<CTesseDoc>(nullptr);
    ASSERT_TRUE(doc->NameNewDoc());
    doc->DocSetup(&label, false);
  }

  ScopedRuntimeDir runtime;
  std::unique_ptr<CTesseDoc> doc = std::make_unique<CTesseDoc>(nullptr);
};

}  // namespace doctest
