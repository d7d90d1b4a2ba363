#include "support/ScreenRedraw.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "document/CCurrPage.h"
#include "document/CTesseDoc.h"
#include "document/CTesseView.h"
#include "framework/Window.h"
#include "platform/QuickDraw.h"
#include "support/ImageCompare.h"
#include "support/TestSupport.h"

namespace testsupport {

namespace {

std::filesystem::path KeptImagesFolder() {
  return std::filesystem::path(LABELS_BIN_DIR).parent_path() / "screen-redraw";
}

std::string FileNameOf(std::string text) {
  for (char& c : text)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return text;
}

// The page laid out afresh at the zoom in force, as a zoom change lays it out.
void LayOutAfresh(CTesseDoc& document) {
  CTesseView* view = document.GetPageView();
  if (!view || !view->IsVisible()) return;
  CCurrPage& page = *document.GetCurrPage();
  page.SetScaleAllFrame();
  page.SetInvalidFrame();
  page.UpdateInvalidFrameUnchanged(0);
}

}  // namespace

PixelImage WindowPixels(Window& window) {
  PixelImage image;
  TempDir temp;
  const std::string png = (temp / "window.png").string();
  if (WritePortPNG(window.GetWindowPort(), png) == noErr) ReadPng(png, &image);
  return image;
}

testing::AssertionResult ScreenEqualsFullRedraw(Window& window, CTesseDoc* document,
                                                const std::string& action) {
  const PixelImage shown = WindowPixels(window);
  if (document) LayOutAfresh(*document);
  const Rect all{0, 0, SInt16(shown.height), SInt16(shown.width)};
  window.InvalPortRect(&all);
  window.UpdatePort();
  const PixelImage redrawn = WindowPixels(window);
  if (shown.pixels.empty()) return testing::AssertionFailure() << "the window has no image";
  const ImageDifference d = CompareImages(shown, redrawn, 0);
  if (d.sameSize && d.differingPixels == 0) return testing::AssertionSuccess();

  // Where the screen and the redraw part, and the pictures kept for a person to look at.
  Rect box{SInt16(shown.height), SInt16(shown.width), 0, 0};
  PixelImage marked = shown;
  if (d.sameSize) {
    for (int y = 0; y < shown.height; ++y)
      for (int x = 0; x < shown.width; ++x) {
        const size_t i = size_t(y) * size_t(shown.width) + size_t(x);
        if (shown.pixels[i] == redrawn.pixels[i]) {
          marked.pixels[i] = 0xFF000000u | ((shown.pixels[i] >> 2) & 0x3F3F3F) | 0xC0C0C0;
          continue;
        }
        marked.pixels[i] = 0xFFFF0000u;
        box.top = std::min<SInt16>(box.top, SInt16(y));
        box.left = std::min<SInt16>(box.left, SInt16(x));
        box.bottom = std::max<SInt16>(box.bottom, SInt16(y + 1));
        box.right = std::max<SInt16>(box.right, SInt16(x + 1));
      }
  }
  const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
  const std::string stem = FileNameOf(std::string(test ? test->name() : "test") + "-" + action);
  std::error_code ec;
  std::filesystem::create_directories(KeptImagesFolder(), ec);
  const std::filesystem::path base = KeptImagesFolder() / stem;
  WritePng(base.string() + ".screen.png", shown);
  WritePng(base.string() + ".redraw.png", redrawn);
  if (d.sameSize) WritePng(base.string() + ".diff.png", marked);
  testing::AssertionResult failure = testing::AssertionFailure();
  failure << "after " << action << " the screen is not a full redraw of the same state: ";
  if (!d.sameSize) return failure << "the window changed size; see " << base << ".*.png";
  return failure << d.differingPixels << " pixels differ, within (left " << box.left << ", top "
                 << box.top << ", right " << box.right << ", bottom " << box.bottom
                 << ") of the window; see " << base.string() << ".{screen,redraw,diff}.png";
}

}  // namespace testsupport
