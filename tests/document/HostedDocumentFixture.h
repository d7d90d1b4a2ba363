// A label document in a headless main window with its panes, and a preferences folder of the
// test's own: XDG_CONFIG_HOME points into a private folder while the test runs.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SwapTestSupport.h"
#include "app/AllClasses.h"
#include "document/CTesseDoc.h"
#include "frames/CFUndef.h"
#include "document/PrefsFile.h"
#include "framework/Application.h"
#include "framework/EventLoop.h"
#include "platform/AppleDouble.h"
#include "platform/Clock.h"
#include "platform/HeadlessWindowSystem.h"
#include "support/DocumentPageModel.h"
#include "support/ScreenRedraw.h"
#include "support/TestDocumentHost.h"
#include "support/TestSupport.h"

class ScopedConfigDir {
 public:
  std::filesystem::path PrefsFile() const {
    return dir_ / "config" / "moravella-labels" / kPrefsFileName;
  }
  std::filesystem::path PrefsCompanion() const { return CompanionPath(PrefsFile()); }

 private:
  testsupport::TempDir dir_;
  testsupport::ScopedEnvFolder config_{"XDG_CONFIG_HOME", dir_ / "config"};
};

class HostedDocument : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterAllClasses();
    clock_testing::UseVirtualClock(1000);
    Headless().Reset();
    Commander::SwitchTarget(&app);
    host = std::make_unique<testsupport::TestDocumentHost>(app, 450, 300);
    doc = MakeDocument();
    host->GetWindow()->Show();
    host->GetWindow()->Select();
    host->GetWindow()->UpdatePort();
  }
  void TearDown() override {
    doc.reset();
    host.reset();
    clock_testing::UseRealClock();
    Headless().Reset();
  }
  // A new document of the plain 200 x 100 point format, named "Plain" after it.
  std::unique_ptr<CTesseDoc> MakeDocument() {
    auto made = std::make_unique<CTesseDoc>(host.get());
    EXPECT_TRUE(made->NameNewDoc());
    const TLabel label = testsupport::DocumentPageModel::PlainFormat(200, 100);
    made->DocSetup(&label, false);
    return made;
  }
  // A frame of `kind` put on the page at `pageRect` (page points) and shown, as a tool that
  // makes one marks it changed and has the page drawn again.
  CFUndef* PlaceFrame(SInt16 kind, Rect pageRect) {
    CFUndef* frame = doc->AddFrame(kind);
    frame->SetRect(&pageRect);
    frame->ScaleFRI(1);
    frame->Invalid(1, 0);
    doc->UpdateInvalidFrame(0, 0, 0);
    host->GetWindow()->UpdatePort();
    return frame;
  }
  // The global point of a pane's local point (dh, dv) from its frame's top-left.
  Point GlobalOf(const Pane* pane, SInt16 dh, SInt16 dv) const {
    Rect frame;
    pane->CalcPortFrameRect(frame);
    Point p{SInt16(frame.top + dv), SInt16(frame.left + dh)};
    host->GetWindow()->PortToGlobalPoint(p);
    return p;
  }

  // The window's pixel at (dh, dv) in the pane's frame.
  RGBColor PaneColor(const Pane* pane, SInt16 dh, SInt16 dv) const {
    Rect r;
    pane->CalcPortFrameRect(r);
    GrafPtr saved;
    GetPort(&saved);
    SetPort(host->GetWindow()->GetWindowPort());
    SetOrigin(0, 0);
    RGBColor c;
    GetCPixel(SInt16(r.left + dh), SInt16(r.top + dv), &c);
    SetPort(saved);
    return c;
  }
  // The window as the last action left it equals a full redraw of the same state.
  testing::AssertionResult ScreenIsClean(const std::string& action) {
    host->GetWindow()->UpdatePort();
    return testsupport::ScreenEqualsFullRedraw(*host->GetWindow(), doc.get(), action);
  }
  // The window's pixels in the pane's frame, row by row.
  std::vector<RGBColor> PanePixels(const Pane* pane) const {
    Rect r;
    pane->CalcPortFrameRect(r);
    GrafPtr saved;
    GetPort(&saved);
    SetPort(host->GetWindow()->GetWindowPort());
    SetOrigin(0, 0);
    std::vector<RGBColor> pixels;
    for (SInt16 v = r.top; v < r.bottom; ++v)
      for (SInt16 h = r.left; h < r.right; ++h) {
        RGBColor c;
        GetCPixel(h, v, &c);
        pixels.push_back(c);
      }
    SetPort(saved);
    return pixels;
  }
  // Gives the event loop turns until the script is used up; a turn waits for timed input.
  static void RunInput() {
    for (int turns = 0; Headless().PendingInput() > 0 && turns < 1000; ++turns)
      ProcessOneEvent(60);
  }

  ScopedConfigDir config;
  ScopedRuntimeDir runtime;
  Application app;
  std::unique_ptr<testsupport::TestDocumentHost> host;
  std::unique_ptr<CTesseDoc> doc;
};
