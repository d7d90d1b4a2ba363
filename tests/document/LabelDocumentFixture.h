// The fixture of the document tests: the fake label document in a runtime folder of its own,
// and helpers that make frames and read their directory entries.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SwapTestSupport.h"
#include "document/CFrames.h"
#include "document/CGTxtMng.h"
#include "document/CPages.h"
#include "document/PageListDocument.h"
#include "frames/CFUndef.h"
#include "platform/Files.h"
#include "support/FakeLabelDocument.h"
#include "support/TestSupport.h"

namespace doctest {

using testsupport::FakeLabelDocument;

// An empty file open for reading and writing, for the sections the lists write.
class ScratchStream {
 public:
  ScratchStream() {
    path = dir.path() / "section";
    testsupport::WriteFileBytes(path, {});
    FSMakeFSSpecFromPath(path, &spec);
    EXPECT_EQ(FSpOpenDF(&spec, fsRdWrPerm, &refNum), noErr);
  }
  ~ScratchStream() { FSClose(refNum); }
  std::vector<uint8_t> Written() const { return testsupport::ReadFileBytes(path); }

  testsupport::TempDir dir;
  std::filesystem::path path;
  FSSpec spec;
  SInt16 refNum = 0;
};

class LabelDocumentTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(doc->frameDoc.swap.IsActive()); }

  // A registered frame of the kind with its rectangle (points) on a page or the pasteboard.
  CFUndef* AddFrame(SInt16 kind, Rect r, SInt32 pageId = 1, UInt8 place = 0) {
    CFUndef* frame = doc->frames.NewFrame(kind, 1);
    if (!frame) return nullptr;
    frame->SetRect(&r);
    doc->frames.SetFramePageParam(frame, pageId, place);
    return frame;
  }
  UInt16 Number(CFUndef* frame) { return frame->GetFrameNumber(); }
  TFrameAtr Atr(UInt16 number) {
    TFrameAtr entry;
    doc->frames.GetFrameAtr(number, entry);
    return entry;
  }
  // Parks every frame, as a page change does.
  void ParkAll() {
    doc->frames.ResetCurrPage();
    doc->frames.UnloadAllFrame();
  }

  ScopedRuntimeDir runtime;
  std::unique_ptr<FakeLabelDocument> doc = std::make_unique<FakeLabelDocument>();
};

}  // namespace doctest
