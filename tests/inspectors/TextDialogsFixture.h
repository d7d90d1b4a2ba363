// A label document in a headless window with the real tools and text engine and the inspector
// dialogs installed; helpers to make a text frame with text, open the modeless text dialogs by
// their commands, click their controls, type into their fields and read the story's runs,
// paragraphs and tab stops.
#pragma once
#include <string>

#include <gtest/gtest.h>

#include "document/CTesseView.h"
#include "document/HostedDocumentFixture.h"
#include "foundation/EditFields.h"
#include "frames/CFText.h"
#include "framework/Control.h"
#include "framework/Layout.h"
#include "framework/Pane.h"
#include "framework/Window.h"
#include "inspectors/InspectorClasses.h"
#include "platform/Events.h"
#include "text/CLTxtMng.h"
#include "tools/CFrameTool.h"
#include "tools/CTextTool.h"
#include "tools/ToolFactory.h"

namespace texttest {

class TextDialogDocument : public HostedDocument {
 protected:
  static void SetUpTestSuite() {
    ToolFactory::Install();
    InstallInspectorDialogs();
  }
  static void TearDownTestSuite() { SetDocumentToolFactory(nullptr); }
  void SetUp() override {
    HostedDocument::SetUp();
    StartEditing();
  }
  // A new document (the old one first gone), with the text tool current.
  void RenewDocument() {
    doc.reset();
    doc = MakeDocument();
    StartEditing();
  }
  void StartEditing() {
    HeadlessAlerts().shown.clear();
    HeadlessAlerts().answers.clear();
    Pane::SetClickCount(0);
    view = doc->GetPageView();
    ASSERT_NE(view, nullptr);
    view->ScrollImageTo(0, 0, true);
    host->GetWindow()->UpdatePort();
    doc->SetCurrTool(kTextTool, 0);
  }

  CTextTool& Tool() { return *static_cast<CTextTool*>(doc->GetTool(kTextTool)); }
  CFrameTool& Arrow() { return *static_cast<CFrameTool*>(doc->GetTool(kArrowTool)); }
  CLTxtMng& Story() { return doc->GetTextBlocks()->GetLTxtMng(); }
  CFText* Edited() { return Tool().GetTextFrame(); }

  Point GlobalOfPage(Point page) {
    doc->ScalePoint(&page);
    const SPoint32 scroll = view->GetScrollPosition();
    return GlobalOf(view, SInt16(page.h - scroll.h), SInt16(page.v - scroll.v));
  }
  void DragOnPage(Point from, Point to) {
    Headless().PostMouseDown(GlobalOfPage(from));
    for (int i = 1; i <= 4; ++i)
      Headless().PostMouseMove(GlobalOfPage(Point{SInt16(from.v + (to.v - from.v) * i / 4),
                                                  SInt16(from.h + (to.h - from.h) * i / 4)}));
    Headless().PostMouseUp(GlobalOfPage(to));
    RunInput();
    clock_testing::AdvanceTicks(100);
  }
  void PageKey(char c, UInt8 keyCode = 0, UInt16 modifiers = 0) {
    EventRecord key;
    key.what = keyDown;
    key.message = (UInt32(keyCode) << 8) | static_cast<unsigned char>(c);
    key.modifiers = modifiers;
    doc->HandleKeyPress(key);
  }
  // A text frame holding `text`, edited with the text tool, the caret at its end.
  CFText* FrameWith(const std::string& text, Rect page = Rect{10, 10, 60, 150}) {
    DragOnPage(Point{page.top, page.left}, Point{page.bottom, page.right});
    EXPECT_NE(Edited(), nullptr);
    for (char c : text) PageKey(c);
    return Edited();
  }
  void SelectAllText() { doc->ProcessCommand(cmd_SelectAll, nullptr); }

  // The front window as a dialog of class T after a command opened it.
  template <class T>
  T* Open(CommandT command) {
    Window* before = Window::FrontWindow();
    doc->ProcessCommand(command, nullptr);
    Window* front = Window::FrontWindow();
    T* dialog = front != before ? dynamic_cast<T*>(front) : nullptr;
    if (!dialog) ADD_FAILURE() << "no window for command " << command << ": " << LastLayoutError();
    return dialog;
  }
  static void ClickControl(Window* w, PaneIDT id) {
    auto* control = dynamic_cast<Control*>(w->FindPaneByID(id));
    ASSERT_NE(control, nullptr) << "pane " << id;
    control->SimulateHotSpotClick(1);
  }
  // Replaces a field's text as typed keys do.
  static void TypeIn(Window* w, PaneIDT id, const std::string& text) {
    auto* field = dynamic_cast<C3DEditField*>(w->FindPaneByID(id));
    ASSERT_NE(field, nullptr) << "pane " << id;
    Commander::SwitchTarget(field);
    field->SelectAll();
    const auto key = [field](unsigned char c, UInt8 code) {
      EventRecord e;
      e.what = keyDown;
      e.message = (UInt32(code) << 8) | c;
      e.modifiers = 0;
      field->HandleKeyPress(e);
    };
    key(kBackspaceChar, kVKDelete);
    for (char c : text) key(static_cast<unsigned char>(c), 0);
  }
  static std::string FieldText(Window* w, PaneIDT id) {
    Str255 text = {0};
    if (Pane* pane = w->FindPaneByID(id)) pane->GetDescriptor(text);
    return std::string(reinterpret_cast<char*>(text + 1), text[0]);
  }
  static bool IsOpen(Window* w) {
    const auto& list = Window::GetWindowList();
    return std::find(list.begin(), list.end(), w) != list.end();
  }
  // The style GetStyleAt gives for a character of the edited frame's first paragraph.
  CLTxtMng::CurrentStyle StyleAt(UInt16 pos) {
    Tool().RestoreSTextFrame();
    Story().LoadParag(0);
    Story().GetStyleAt(pos);
    CLTxtMng::CurrentStyle style = Story().GetCurrStyle();
    Tool().RestoreSTextFrame();
    return style;
  }
  // The first paragraph of the edited frame's story, and the story's tab stops.
  TParagraph Paragraph() {
    Tool().RestoreSTextFrame();
    TParagraph parag;
    Story().SetParStruct(parag, 0);
    return parag;
  }
  TTabSheet StoredTabs() {
    Tool().RestoreSTextFrame();
    TTabSheet tabs;
    Story().SetTabs(tabs);
    return tabs;
  }

  CTesseView* view = nullptr;
};

}  // namespace texttest
