#include "support/TestDocumentHost.h"

namespace testsupport {

namespace {

class MainWindow : public Window {
 public:
  MainWindow(const WindowInfo& info, Application& app) : Window(info, &app), app_(app) {}
  void AttemptClose() override { app_.DoQuit(); }

 private:
  Application& app_;
};

}  // namespace

TestDocumentHost::TestDocumentHost(Application& app, SInt16 width, SInt16 height) : app_(app) {
  WindowInfo info;
  info.title = "Labels";
  info.bounds = Rect{60, 40, SInt16(60 + height), SInt16(40 + width)};
  info.attributes = kWindowAttrCloseBox | kWindowAttrResizable;
  info.minSize = SDimension16{120, 80};
  window_ = new MainWindow(info, app);
  PaneInfo pane;
  pane.paneID = kMainViewID;
  pane.width = width;
  pane.height = height;
  pane.bindings = SBooleanRect{true, true, true, true};
  pane.superView = window_;
  mainView_ = new View(pane, ViewInfo{});
}

TestDocumentHost::~TestDocumentHost() { delete window_; }

}  // namespace testsupport
