// The text-editing fixture with the inspector dialogs installed; helpers to open the modeless
// text dialogs by their commands, click their controls, type into their fields and read the
// story's runs, paragraphs and tab stops.
#pragma once
#include <string>

#include <gtest/gtest.h>

#include "foundation/EditFields.h"
#include "framework/Control.h"
#include "framework/Layout.h"
#include "framework/Window.h"
#include "inspectors/InspectorClasses.h"
#include "support/TextEditingFixture.h"
#include "tools/CFrameTool.h"

namespace texttest {

class TextDialogDocument : public testsupport::TextEditing {
 protected:
  static void SetUpTestSuite() {
    TextEditing::SetUpTestSuite();
    InstallInspectorDialogs();
  }
  // A new document (the old one first gone), with the text tool current.
  void RenewDocument() {
    doc.reset();
    doc = MakeDocument();
    StartEditing();
  }

  CFrameTool& Arrow() { return *static_cast<CFrameTool*>(doc->GetTool(kArrowTool)); }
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
    auto* control = w->FindPane<Control>(id);
    ASSERT_NE(control, nullptr) << "pane " << id;
    control->SimulateHotSpotClick(1);
  }
  // Replaces a field's text as typed keys do.
  static void TypeIn(Window* w, PaneIDT id, const std::string& text) {
    auto* field = w->FindPane<C3DEditField>(id);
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
};

}  // namespace texttest
