// show_document SOURCE [--log FILE]: shows a label document built from a page description
// (tests/support/PageDescription.h) in a real main window, its page view fitted to the window.
// FILE gets "page T L B R" (the page outline in the window's coordinates) and "zoom MODE NUM
// DEN" at the start and again whenever resizing the window changed the zoom. Runs until the
// window is closed; exit 2 when it cannot start.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "app/AllClasses.h"
#include "document/CTesseView.h"
#include "framework/EventLoop.h"
#include "support/DocumentPageModel.h"
#include "support/TestDocumentHost.h"

namespace {

// The page outline and the zoom, as the log gives them.
std::string Describe(CTesseDoc& doc) {
  Rect page = doc.GetState().pageSlot[0];
  doc.ScaleRect(&page);
  SInt32 left = 0, top = 0;
  doc.GetPageView()->ImageToPortPoint(page.left, page.top, left, top);
  SInt16 mode, n, d;
  doc.GetCurrentZoom(mode, n, d);
  std::ostringstream out;
  out << "page " << top << " " << left << " " << top + (page.bottom - page.top) << " "
      << left + (page.right - page.left) << "\nzoom " << mode << " " << n << " " << d << "\n";
  return out.str();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && !(argc == 4 && std::string(argv[2]) == "--log")) {
    std::cerr << "usage: show_document SOURCE [--log FILE]\n";
    return 2;
  }
  std::ifstream file(argv[1]);
  if (!file) {
    std::cerr << "show_document: cannot read " << argv[1] << "\n";
    return 2;
  }
  std::stringstream text;
  text << file.rdbuf();
  if (!StartScreen()) {
    std::cerr << "show_document: no display\n";
    return 2;
  }
  RegisterAllClasses();
  Application app;
  Commander::SwitchTarget(&app);
  testsupport::TestDocumentHost host(app, 700, 500);
  {
    CTesseDoc doc(&host);
    std::string error;
    testsupport::DocumentPageModel model(doc);
    // Frames are made as a tool makes them, with the page view focused.
    if (!doc.NameNewDoc() || !doc.GetPageView() || !doc.GetPageView()->FocusDraw() ||
        !testsupport::BuildPageModel(text.str(), model, &error)) {
      std::cerr << "show_document: " << (error.empty() ? "no document pane" : error) << "\n";
      return 2;
    }
    model.Finish();
    doc.SetViewScaleMode(kZoomFit, false);
    host.GetWindow()->Show();
    host.GetWindow()->Select();
    std::string shown = Describe(doc);
    auto log = [&](const std::string& lines) {
      if (argc != 4) return;
      std::ofstream out(argv[3], std::ios::app);
      out << lines << std::flush;
    };
    log(shown);
    std::cout << "shown" << std::endl;
    while (app.GetState() != Application::State::Quitting) {
      ProcessOneEvent(app.GetSleepTime());
      const std::string now = Describe(doc);
      if (now != shown) log(shown = now);
    }
  }
  return 0;
}
