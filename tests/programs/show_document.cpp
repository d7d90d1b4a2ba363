// show_document SOURCE [--log FILE] [--trace]: shows a label document built from a page
// description (tests/support/PageDescription.h) or opened from a label document file in a real
// main window, on its first page, its page view fitted to the window. Ctrl+Q closes the document, which stores its view state in
// the preferences file, and quits; so does closing the window. Exit 2 when it cannot start.
//
// FILE gets "page T L B R" (the page outline in the window's coordinates) and "zoom MODE NUM
// DEN" at the start and again whenever resizing the window changed the zoom.
//
// --trace prints to standard output "title TEXT", one "pane ID X Y W H" per pane of the rulers,
// the page view and the bottom bar (screen pixels, the id without trailing blanks) and
// "page X Y W H" (the page on screen); then a line whenever one of these changes, starting with
// their first values: "caption TEXT" (the page caption), "zoom TEXT" (the zoom caption),
// "unit N" (the rulers' unit), "guide ORIENTATION POSITION" (each new guide of the page, 1
// vertical or 2 horizontal, points from the page's edge), "zero H V" (the rulers' zero offsets
// in points from the page's corner), "rulers 0|1" and "page X Y W H".
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "app/AllClasses.h"
#include "document/CHorizRule.h"
#include "document/CMidleRule.h"
#include "document/CTesseView.h"
#include "document/CTesseWnd.h"
#include "document/CVertRule.h"
#include "document/CWBPopup.h"
#include "document/CWNPopup.h"
#include "document/CWPPopup.h"
#include "framework/EventLoop.h"
#include "framework/Window.h"
#include "platform/Events.h"
#include "support/DocumentPageModel.h"
#include "support/TestDocumentHost.h"

namespace {

// Ctrl+Q quits: there is no menu bar to give the key its command.
class ShowDocumentApp : public Application {
 public:
  Boolean HandleKeyPress(const EventRecord& key) override {
    const char c = char(key.message & charCodeMask);
    if ((key.modifiers & cmdKey) && (c == 'q' || c == 'Q')) {
      DoQuit();
      return true;
    }
    return Application::HandleKeyPress(key);
  }
};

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

std::string IdText(PaneIDT id) {
  std::string text;
  for (int shift = 24; shift >= 0; shift -= 8) text += char(id >> shift);
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

// A rectangle of the window's port on the screen: "X Y W H".
std::string OnScreen(Window& window, SInt32 left, SInt32 top, SInt32 width, SInt32 height) {
  Point p{SInt16(top), SInt16(left)};
  window.PortToGlobalPoint(p);
  return std::to_string(p.h) + " " + std::to_string(p.v) + " " + std::to_string(width) + " " +
         std::to_string(height);
}

std::string PaneLine(CTesseDoc& doc, Window& window, PaneIDT id) {
  Pane* pane = doc.GetDocumentPane()->FindPaneByID(id);
  Rect r{};
  if (pane) pane->CalcPortFrameRect(r);
  return "pane " + IdText(id) + " " +
         OnScreen(window, r.left, r.top, r.right - r.left, r.bottom - r.top) + "\n";
}

std::string DescriptorOf(Pane* pane) {
  Str255 text;
  pane->GetDescriptor(text);
  return std::string(reinterpret_cast<const char*>(text + 1), text[0]);
}

// The traced state, one line per item.
std::map<std::string, std::string> TracedState(CTesseDoc& doc, Window& window) {
  std::map<std::string, std::string> state;
  Rect page = doc.GetState().pageSlot[0];
  doc.ScaleRect(&page);
  SInt32 left = 0, top = 0;
  doc.GetPageView()->ImageToPortPoint(page.left, page.top, left, top);
  state["page"] = OnScreen(window, left, top, page.right - page.left, page.bottom - page.top);
  state["caption"] = doc.GetPageCaption() ? doc.GetPageCaption()->GetText() : "";
  state["zoom"] = DescriptorOf(doc.GetDocumentPane()->FindPaneByID(kZoomCaptionID));
  state["unit"] = std::to_string(doc.GetPref().rulerUnit);
  SInt16 h, v;
  doc.GetRulerOffsets(h, v);
  state["zero"] = std::to_string(h) + " " + std::to_string(v);
  state["rulers"] = doc.IsRulersShown() ? "1" : "0";
  return state;
}

class Tracer {
 public:
  Tracer(CTesseDoc& doc, Window& window) : doc_(doc), window_(window) {}
  void Start() {
    Str255 title;
    doc_.GetDescriptor(title);
    std::cout << "title " << std::string(reinterpret_cast<const char*>(title + 1), title[0])
              << "\n";
    for (PaneIDT id : {kPageViewID, kHorizRuleID, kVertRuleID, kMidleRuleID, kZoomPopupID,
                       kPageCaptionID, kPreviousPageArrowID, kNextPageArrowID})
      std::cout << PaneLine(doc_, window_, id);
    Update();
  }
  // Prints what changed since the last call.
  void Update() {
    for (const auto& [key, value] : TracedState(doc_, window_)) {
      if (shown_[key] == value) continue;
      shown_[key] = value;
      std::cout << key << " " << value << "\n";
    }
    for (SInt16 i = 0; i < CCurrPage::kGuideCapacity; ++i) {
      const TGuideLine& g = doc_.GetCurrPage()->GetGuide(0, i);
      const std::string line =
          "guide " + std::to_string(g.orientation) + " " + std::to_string(g.position);
      if (g.orientation != 0 && guides_.insert({i, line}).second) std::cout << line << "\n";
    }
    std::cout << std::flush;
  }

 private:
  CTesseDoc& doc_;
  Window& window_;
  std::map<std::string, std::string> shown_;
  std::set<std::pair<SInt16, std::string>> guides_;
};

// A label document file opened into the document.
bool OpenLabel(CTesseDoc& doc, const std::string& path) {
  FSSpec spec;
  FSMakeFSSpecFromPath(path.c_str(), &spec);
  if (doc.OpenFile(spec, false) && doc.GetPageView()) return true;
  std::cerr << "show_document: " << path << " did not open\n";
  return false;
}

// A new document from a page description; frames are made as a tool makes them, with the page
// view focused.
bool Build(CTesseDoc& doc, const std::string& description) {
  std::string error;
  testsupport::DocumentPageModel model(doc);
  if (!doc.NameNewDoc() || !doc.GetPageView() || !doc.GetPageView()->FocusDraw() ||
      !testsupport::BuildPageModel(description, model, &error)) {
    std::cerr << "show_document: " << (error.empty() ? "no document pane" : error) << "\n";
    return false;
  }
  model.Finish();
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::string source, logFile;
  bool trace = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--log" && i + 1 < argc)
      logFile = argv[++i];
    else if (arg == "--trace")
      trace = true;
    else if (source.empty())
      source = arg;
    else
      source.clear(), i = argc;
  }
  if (source.empty()) {
    std::cerr << "usage: show_document SOURCE [--log FILE] [--trace]\n";
    return 2;
  }
  std::ifstream file(source);
  if (!file) {
    std::cerr << "show_document: cannot read " << source << "\n";
    return 2;
  }
  const bool labelFile = testsupport::IsLabelFile(source);
  std::stringstream text;
  text << file.rdbuf();
  if (!StartScreen()) {
    std::cerr << "show_document: no display\n";
    return 2;
  }
  RegisterAllClasses();
  ShowDocumentApp app;
  Commander::SwitchTarget(&app);
  testsupport::TestDocumentHost host(app, 700, 500);
  {
    CTesseDoc doc(&host);
    if (!(labelFile ? OpenLabel(doc, source) : Build(doc, text.str()))) return 2;
    doc.GoToPage(doc.GetFirstPageNumber());
    doc.SetViewScaleMode(kZoomFit, false);
    host.GetWindow()->Show();
    host.GetWindow()->Select();
    host.GetWindow()->UpdatePort();
    std::string shown = Describe(doc);
    auto log = [&](const std::string& lines) {
      if (logFile.empty()) return;
      std::ofstream out(logFile, std::ios::app);
      out << lines << std::flush;
    };
    log(shown);
    Tracer tracer(doc, *host.GetWindow());
    if (trace)
      tracer.Start();
    else
      std::cout << "shown" << std::endl;
    while (app.GetState() != Application::State::Quitting) {
      ProcessOneEvent(app.GetSleepTime());
      const std::string now = Describe(doc);
      if (now != shown) log(shown = now);
      if (trace) tracer.Update();
    }
  }
  return 0;
}
