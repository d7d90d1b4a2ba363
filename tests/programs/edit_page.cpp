// edit_page SOURCE [--page N] [--zoom PERCENT]: one page of a label document (a label file or a
// page description, tests/support/PageDescription.h) in a real window at the screen's top-left,
// with the text format bar (palette 2) above it and the tool strip beside it; the strip's
// buttons and the palettes send their commands to the document, and the fields buttons open
// the fields palettes, whose buttons insert fields and whose drops add frames through the
// document. The tools are the program's own where tools/ builds them, the test stand-ins
// (tests/support/StandInTools.h) for the rest.
//
// Standard output, flushed: "window LAYOUT X Y W H" as each window opens (LAYOUT "main" for
// the document's window) and "pane LAYOUT ID X Y W H MESSAGE" for each of its panes with an id
// (LAYOUT the layout that built the pane, "strip" for the tool strip; global pixels; MESSAGE
// its value message or 0); "origin X Y NUM DEN" (the screen pixel of page point 0,0 and the
// zoom, again after every change); "command N VALUE" for every palette command; the
// frame-properties dialog's "window 6112 ...", its panes and its
// panels' ("pane 6114 ID ..."), and "closed 6112 RESULT"; every other dialog's window once it
// shows, modal ones included, named by its title ("window Tabs ...", "pane Tabs 8 ...",
// "window Barcode ..."); "alert ID "TEXT"" as an alert opens (it shows as the desktop's message
// dialog and waits for its answer); "refreshed" once a "refresh" has redrawn the page view.
// Standard input, one a line, read also while a modal dialog is open: "command N" (to the
// document, as palettes send), "dump", "save PATH" (the document as a label file), "refresh"
// (the whole page view drawn afresh), "quit" (once an open modal dialog has closed). A
// dump is the lines "dump", "tool N", "zoom NUM DEN", "page N of M", "undo "TEXT" ENABLED",
// "selected N,..." (the arrow tool's frames), a "frame key=value ..." line per frame of the page
// from the bottom up (tests/support/FrameDumpLine.h; a page description takes every key back,
// tests/support/PageDescription.h), "end-dump". Frame lines add by kind: the barcode family its
// settings (sym= data= narrow= wide= gap= barheight= barangle= opts= (bytes 280 to 287)); counters
// prefix= suffix= start= step= repeat= pad= padwidth= index= left= and text="..." (the current
// text); address blocks qa=; curves curve=H,V,... (four points a segment, page units from the
// page's corner, unturned); music-track lists cols=NNNNNNN; text frames their story, runs,
// selection, growth, inset and wrap exemption (and, for the frame the text tool edits, indents=
// and tabs= of the paragraph at its caret); pictures their pan, own angle, scales, fit, show
// and print.

#include <cstring>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/AllClasses.h"
#include "document/CTesseDoc.h"
#include "document/CTesseView.h"
#include "document/DocumentDialogs.h"
#include "document/DocumentPalettes.h"
#include "document/DocumentTool.h"
#include "document/TDocHeader.h"
#include "frames/FrameKinds.h"
#include "framework/AlertPresenter.h"
#include "framework/Control.h"
#include "framework/DialogBox.h"
#include "framework/DialogHandler.h"
#include "framework/EventLoop.h"
#include "framework/LMultiPanelView.h"
#include "framework/Layout.h"
#include "framework/Periodical.h"
#include "framework/Window.h"
#include "inspectors/CDFramePr.h"
#include "inspectors/InspectorClasses.h"
#include "platform/BigEndian.h"
#include "platform/MacRoman.h"
#include "platform/Memory.h"
#include "platform/Resources.h"
#include "support/DialogAnnouncer.h"
#include "support/DocumentPageModel.h"
#include "support/FrameDumpLine.h"
#include "support/PageDescription.h"
#include "support/ProgramLines.h"
#include "support/StandInTools.h"
#include "support/TestDocumentHost.h"
#include "tools/CAddrBookPalette.h"
#include "tools/CToolPalette4.h"
#include "tools/CTools.h"
#include "tools/DocumentFieldsHost.h"
#include "tools/StatusTools.h"
#include "tools/ToolFactory.h"

namespace {

constexpr SInt16 kStripWidth = 37;
constexpr SInt16 kBarHeight = 32;
constexpr SInt16 kPageWidth = 720;
constexpr SInt16 kPageHeight = 520;
constexpr ResIDT kMainWindowLayout = 128;

void Say(const std::string& line) { std::cout << line << std::endl; }

void SayPanes(const std::string& layout, View& view) {
  for (const std::string& line : testsupport::PaneLines(layout, view)) Say(line);
}

void SayWindow(const std::string& layout, Window& window) {
  Say(testsupport::WindowLine(layout, window));
}

// Dialogs by their titles; the frame-properties dialog says itself under its layout.
std::string DialogTitle(Window& window) {
  if (!dynamic_cast<DialogBox*>(&window) || dynamic_cast<CDFramePr*>(&window)) return {};
  return window.GetTitle();
}

// The frame-properties dialog as the program runs it, its window said once shown with the panes
// of the dialog ("6112") and of each panel (its layout), and "closed 6112 RESULT" at its end.
MessageT SayingFramePr(CTesseDoc* document) {
  DialogHandler handler(kFramePrLayout, document);
  CDFramePr* dialog = OpenFramePr(handler, document);
  if (!dialog) return msg_Cancel;
  dialog->Show();
  dialog->Select();
  dialog->UpdatePort();
  SayWindow("6112", *dialog);
  LMultiPanelView* panels = dialog->GetPanels();
  for (Pane* pane : dialog->GetSubPanes())
    if (pane != panels && pane->GetPaneID() != 0) Say(testsupport::PaneLine("6112", *pane));
  for (SInt16 n = 1; n <= panels->GetPanelCount(); ++n)
    if (View* panel = panels->GetPanel(n))
      SayPanes(std::to_string(panels->GetPanelLayout(n)), *panel);
  const MessageT result = handler.RunModal();
  if (result == msg_OK) dialog->GetTabDatas();
  Say("closed 6112 " + std::to_string(result));
  return result;
}

// The tool strip of the main window's layout, built on its own: its object found in the layout
// and given its own layout header.
Pane* BuildToolStrip(Window& window) {
  Handle layout = GetResource(kLayoutResType, kMainWindowLayout);
  if (!layout) return nullptr;
  const auto* bytes = reinterpret_cast<const uint8_t*>(*layout);
  const size_t size = size_t(GetHandleSize(layout));
  // Walks one object; the offset of the strip's object and its length when found.
  std::function<bool(be::Reader&, size_t&, size_t&)> walk = [&](be::Reader& r, size_t& at,
                                                                size_t& length) {
    const size_t start = r.pos();
    const ClassIDT classID = r.U32();
    r.Skip(r.U32());
    UInt16 count = r.U16();
    for (; count > 0 && r.ok(); --count)
      if (walk(r, at, length)) return true;
    if (classID == CToolPalette4::class_ID) {
      at = start;
      length = r.pos() - start;
      return true;
    }
    return false;
  };
  be::Reader r(bytes, size);
  r.U16();
  size_t at = 0, length = 0;
  if (!walk(r, at, length)) return nullptr;
  std::vector<uint8_t> strip{uint8_t(kLayoutVersion >> 8), uint8_t(kLayoutVersion)};
  strip.insert(strip.end(), bytes + at, bytes + at + length);
  std::string error;
  Pane* pane = BuildLayoutFromBytes(strip, &window, &error);
  if (pane) {
    pane->PutInside(&window);
    pane->PlaceInSuperImageAt(0, kBarHeight, false);
  }
  return pane;
}

// Where palette commands go: the log, then the document.
class LoggingTarget : public Commander {
 public:
  explicit LoggingTarget(CTesseDoc& doc) : Commander(&doc), doc_(doc) {}
  Boolean ObeyCommand(CommandT command, void* param) override {
    std::string value = "0";
    if (command == 30001 && param) {
      const StringPtr name = *static_cast<StringPtr*>(param);
      value = std::string(reinterpret_cast<const char*>(name + 1), name[0]);
    } else if (param && (command == 30002 || command == 30004 || command == 30005 ||
                         command == 30120 || (command >= 13809 && command <= 13813))) {
      value = std::to_string(*static_cast<SInt16*>(param));
    } else if (param) {
      value = std::to_string(*static_cast<SInt32*>(param));
    }
    Say("command " + std::to_string(command) + " " + value);
    return doc_.ObeyCommand(command, param);
  }

 private:
  CTesseDoc& doc_;
};

// The palette registry as the document sees it, but the palettes' commands go through the log.
class LoggedPalettes : public DocumentPalettes {
 public:
  LoggedPalettes(DocumentPalettes& registry, CTesseDoc& doc, Commander& target)
      : registry_(registry), doc_(doc), target_(target) {}
  void ShowHideTool(SInt16 id, bool show) override { registry_.ShowHideTool(id, show); }
  void EnableDIsable(SInt16 list, SInt16 mode) override { registry_.EnableDIsable(list, mode); }
  bool IsPaletteVisible(SInt16 id) override { return registry_.IsPaletteVisible(id); }
  void SetToolTarget(CTesseDoc* document) override {
    CTools::SetToolTarget(document == &doc_ ? &target_ : document);
  }
  CTesseDoc* GetToolTarget() override { return CTools::GetToolTarget() ? &doc_ : nullptr; }
  void ChangeStatusTool(const StatusTool1& s, bool force) override {
    registry_.ChangeStatusTool(s, force);
  }
  void ChangeStatusTool(const StatusTool2& s, bool force) override {
    registry_.ChangeStatusTool(s, force);
  }
  void EnableDIsableItems(CommandT command, bool enable) override {
    registry_.EnableDIsableItems(command, enable);
  }

 private:
  DocumentPalettes& registry_;
  CTesseDoc& doc_;
  Commander& target_;
};

// The tool strip's buttons send their commands like palettes do.
class StripListener : public Listener {
 public:
  explicit StripListener(Commander& target) : target_(target) {}
  void ListenToMessage(MessageT message, void* param) override {
    if (message != 0) target_.ObeyCommand(CommandT(message), param);
  }

 private:
  Commander& target_;
};

class LoggingAlerts : public AlertPresenter {
 public:
  short Present(const AlertRequest& request) override {
    Say("alert " + std::to_string(request.alertId) + " \"" + request.text + "\"");
    return native_.Present(request);
  }

 private:
  NativeAlertPresenter native_;
};

std::unique_ptr<DocumentTool> MakeTool(CTesseDoc* doc, SInt16 tool) {
  if (std::unique_ptr<DocumentTool> made = ToolFactory::Make(doc, tool)) return made;
  return testsupport::MakeStandInTool(doc, tool);
}

std::string Origin(CTesseDoc& doc) {
  Rect page = doc.GetState().pageSlot[0];
  doc.ScaleRect(&page);
  SInt32 left = 0, top = 0;
  doc.GetPageView()->ImageToPortPoint(page.left, page.top, left, top);
  Point p{SInt16(top), SInt16(left)};
  doc.GetPageView()->GetWindow()->PortToGlobalPoint(p);
  SInt16 mode, n, d;
  doc.GetCurrentZoom(mode, n, d);
  return "origin " + std::to_string(p.h) + " " + std::to_string(p.v) + " " + std::to_string(n) +
         " " + std::to_string(d);
}

bool Build(CTesseDoc& doc, const std::string& source) {
  std::string error;
  if (testsupport::FillShownDocument(doc, source, &error)) return true;
  std::cerr << "edit_page: " << error << "\n";
  return false;
}

// The named zooms by their modes, any other percentage as an other zoom; without one, fit.
void ApplyZoom(CTesseDoc& doc, int percent) {
  const std::map<int, SInt16> kModes = {
      {25, kZoom25}, {50, kZoom50}, {75, kZoom75}, {100, kZoom100}, {200, kZoom200}};
  auto it = kModes.find(percent);
  if (it != kModes.end())
    doc.SetViewScaleMode(it->second, false);
  else if (percent > 0 && percent <= 32767)
    doc.SetOtherZoom(SInt16(percent), 100);
  else
    doc.SetViewScaleMode(kZoomFit, false);
}

constexpr CommandT kUndoCommand = 11;

void Dump(CTesseDoc& doc) {
  SInt16 mode, n, d;
  doc.GetCurrentZoom(mode, n, d);
  Boolean enabled = false, usesMark = false;
  UInt16 mark = 0;
  Str255 undo = {0};
  doc.ProcessCommandStatus(kUndoCommand, enabled, usesMark, mark, undo);
  std::vector<std::string> selected;
  DocumentTool* arrow = doc.GetTool(kArrowTool);
  for (SInt16 i = 0; arrow && arrow->GetSelectedFrame(i); ++i)
    selected.push_back(std::to_string(arrow->GetSelectedFrame(i)->GetFrameNumber()));
  std::ostringstream text;
  text << "dump\ntool " << doc.GetCurrentToolNumber() << "\nzoom " << n << " " << d << "\npage "
       << doc.GetCurrPage(0) << " of " << doc.GetCountPage() << "\nundo \""
       << MacRomanToUtf8(std::string(reinterpret_cast<const char*>(undo + 1), undo[0])) << "\" "
       << int(enabled) << "\nselected " << testsupport::CommaJoined(selected);
  CCurrPage& page = *doc.GetCurrPage();
  SInt16 across = 0, down = 0;
  page.GetGuideHV(across, down);
  text << "\nguides " << across << " " << down << " " << int(doc.IsGuidesShown()) << " "
       << int(doc.IsSnapToGuides()) << "\nunits " << doc.GetPref().rulerUnit << " "
       << doc.GetPref().rulerSecond;
  const Rect& slot = doc.GetState().pageSlot[0];
  for (SInt16 i = 0; i < page.GetFrameCount(); ++i)
    text << "\n" << testsupport::DumpedFrameLine(*page.GetFrame(i), slot);
  Say(text.str() + "\nend-dump");
}

// Saves as a label file; a failure is said on standard error.
void Save(CTesseDoc& doc, const std::string& path) {
  FSSpec spec;
  const OSErr made = path.empty() ? OSErr(bdNamErr) : FSMakeFSSpecFromPath(path, &spec);
  if (made != noErr && made != fnfErr) {
    std::cerr << "edit_page: cannot save to " << path << "\n";
    return;
  }
  doc.DoAESave(spec, kLabelDocMagic);
}

void Obey(CTesseDoc& doc, Application& app, const std::string& line) {
  std::istringstream words(line);
  std::string verb;
  words >> verb;
  if (verb == "command") {
    CommandT command = 0;
    words >> command;
    SInt32 value = 0;
    doc.ObeyCommand(command, &value);
  } else if (verb == "dump") {
    Dump(doc);
  } else if (verb == "save") {
    std::string path;
    std::getline(words >> std::ws, path);
    Save(doc, path);
  } else if (verb == "refresh") {
    doc.GetPageView()->Refresh();
    doc.GetPageView()->GetWindow()->UpdatePort();
    Say("refreshed");
  } else if (verb == "quit") {
    app.DoQuit();
  }
}

// The input's lines obeyed on every turn of the event loop, a modal dialog's loop included.
class InputReader : public Periodical {
 public:
  InputReader(CTesseDoc& doc, Application& app) : doc_(doc), app_(app) {}
  void SpendTime(const EventRecord&) override {
    for (std::string line; testsupport::ReadInputLine(line);) Obey(doc_, app_, line);
  }

 private:
  CTesseDoc& doc_;
  Application& app_;
};

}  // namespace

int main(int argc, char** argv) {
  std::string source;
  SInt16 pageNumber = 0;
  int zoom = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--page" && i + 1 < argc)
      pageNumber = SInt16(std::atoi(argv[++i]));
    else if (arg == "--zoom" && i + 1 < argc)
      zoom = std::atoi(argv[++i]);
    else
      source = arg;
  }
  if (source.empty()) {
    std::cerr << "usage: edit_page SOURCE [--page N] [--zoom PERCENT]\n";
    return 2;
  }
  if (!StartScreen()) {
    std::cerr << "edit_page: no display\n";
    return 2;
  }
  RegisterAllClasses();
  SetDocumentToolFactory(MakeTool);
  InstallInspectorDialogs();
  Application app;
  Commander::SwitchTarget(&app);
  LoggingAlerts alerts;
  SetAlertPresenter(&alerts);
  testsupport::TestDocumentHost host(app, kStripWidth + kPageWidth, kBarHeight + kPageHeight);
  Window& window = *host.GetWindow();
  window.DoSetBounds(
      Rect{0, 0, SInt16(kBarHeight + kPageHeight), SInt16(kStripWidth + kPageWidth)});
  View* main = host.GetMainView();
  main->ResizeFrameTo(kPageWidth, kPageHeight, false);
  main->PlaceInSuperImageAt(kStripWidth, kBarHeight, false);
  PaneInfo bar;
  bar.paneID = FourCC("Vie3");
  bar.width = SInt16(kStripWidth + kPageWidth);
  bar.height = kBarHeight;
  bar.superView = &window;
  new View(bar, ViewInfo{});
  auto* strip = dynamic_cast<CToolPalette4*>(BuildToolStrip(window));
  CTools::CreateToolPalette(4, 2, 1001, &window);
  CTools::InstallForDocuments();
  DocumentDialogs::AddStarter(kFramePrCommand, SayingFramePr);
  {
    CTesseDoc doc(&host);
    if (!Build(doc, source) || !strip) return 2;
    LoggingTarget target(doc);
    CTools::SetToolTarget(&target);
    DocumentPalettes* registry = GetDocumentPalettes();
    LoggedPalettes palettes(*registry, doc, target);
    SetDocumentPalettes(&palettes);
    StripListener stripListener(target);
    for (Pane* pane : strip->GetSubPanes())
      if (auto* control = dynamic_cast<Control*>(pane)) control->AddListener(&stripListener);
    DocumentFieldsHost fields(host);
    SetFieldsPaletteHost(&fields);
    doc.GoToPage(pageNumber ? pageNumber : doc.GetFirstPageNumber());
    ApplyZoom(doc, zoom);
    window.Show();
    window.Select();
    CTools::ShowHideTool(kDrawingPalette, true);
    window.UpdatePort();
    SayWindow("main", window);
    TTools palette;
    if (CTools::FindToolFromID(kDrawingPalette, &palette)) SayPanes("1001", *palette.view);
    SayPanes("strip", *strip);
    std::string origin = Origin(doc);
    Say(origin);
    Window* fieldsWindow = nullptr;
    Window* hint = nullptr;
    testsupport::DialogAnnouncer dialogs(DialogTitle);
    dialogs.StartRepeating();
    InputReader input(doc, app);
    input.StartRepeating();
    while (app.GetState() != Application::State::Quitting) {
      ProcessOneEvent(app.GetSleepTime());
      if (Origin(doc) != origin) Say(origin = Origin(doc));
      if (strip->GetFieldsWindow() && strip->GetFieldsWindow() != fieldsWindow) {
        fieldsWindow = strip->GetFieldsWindow();
        auto* fieldsPalette = fieldsWindow->FindPane<CAddrBookPalette>(CAddrBookPalette::class_ID);
        const std::string layout =
            fieldsPalette && fieldsPalette->GetKind() == kMusicFields ? "1004" : "1003";
        SayWindow(layout, *fieldsWindow);
        SayPanes(layout, *fieldsWindow);
      }
      Window* shown =
          strip->GetHintWindow() ? strip->GetHintWindow() : palette.view->GetHintWindow();
      if (shown && shown != hint) SayWindow("7003", *shown);
      hint = shown;
    }
    CTools::SetToolTarget(nullptr);
    SetFieldsPaletteHost(nullptr);
    SetDocumentPalettes(registry);
  }
  CTools::Forget();
  SetDocumentPalettes(nullptr);
  SetAlertPresenter(nullptr);
  return 0;
}
