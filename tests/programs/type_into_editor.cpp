// type_into_editor CLASS ORDER TEXT: types TEXT (UTF-8) key by key into the field editor of
// class CLASS of the database view (layout 7002, its key filter and its field's maximum),
// connected to a new database of date order ORDER (0 month first, 1 day first), then presses
// Tab. Prints four lines: "text T" (UTF-8), "message TbNx" or "message TbNt" (what Tab sent),
// "alert N" (the item of string list 900 the error alert showed, 0 for none) and "beeps N".
// CLASS: QWED (LastName), QWDE (Date), QWZE (ZipCode), QWSE (State), QWNE (PhoneHome).
#include <iostream>
#include <map>
#include <string>

#include "Arguments.h"
#include "addressbook/AddressBookClasses.h"
#include "app/AllClasses.h"
#include "framework/AlertPresenter.h"
#include "framework/Application.h"
#include "platform/MacRoman.h"
#include "platform/Sound.h"
#include "support/FakeBaseWindow.h"
#include "support/TestDocumentHost.h"

namespace {

const std::map<std::string, PaneIDT> kEditorOfClass = {
    {"QWED", 2805}, {"QWDE", 2802}, {"QWZE", 2812}, {"QWSE", 2811}, {"QWNE", 2813}};

// The item of list 900 whose text the alert showed; 0 for none.
int AlertItem(const std::string& shown) {
  for (SInt16 item = 1; item <= 64; ++item) {
    Str255 text;
    GetIndString(text, kDatabaseMessageList, item);
    if (text[0] && shown.find(PToStd(text)) != std::string::npos) return item;
  }
  return 0;
}

class TabMessage : public Listener {
 public:
  void ListenToMessage(MessageT message, void*) override {
    if (message == msg_TabNext || message == msg_TabNotValid || message == msg_TabPrevious)
      last = message;
  }
  MessageT last = 0;
};

std::string MessageName(MessageT message) {
  std::string name;
  for (int shift = 24; shift >= 0; shift -= 8) name += char(message >> shift);
  return message ? name : "none";
}

}  // namespace

int main(int argc, char** argv) {
  long order = 0;
  if (argc != 4 || !kEditorOfClass.count(argv[1]) ||
      !ParseWhole("type_into_editor", "ORDER", argv[2], 0, 1, &order)) {
    std::cerr << "usage: type_into_editor QWED|QWDE|QWZE|QWSE|QWNE 0|1 TEXT\n";
    return 2;
  }
  RegisterAllClasses({&RegisterAllQWClasses});
  Application app;
  Commander::SwitchTarget(&app);
  basewindowtest::FakeBaseWindowDocument doc(0, SInt32(order));
  testsupport::TestDocumentHost host(app, 720, 520);
  TabMessage tab;
  CQWBaseWnd* view = basewindowtest::BuildDatabaseView(host.GetMainView(), host.GetWindow(), doc, &tab);
  auto* editor = view ? view->FindPane<CQWEditText>(kEditorOfClass.at(argv[1])) : nullptr;
  if (!editor) {
    std::cerr << "type_into_editor: no layout 7002 or no editor\n";
    return 2;
  }
  Commander::SwitchTarget(editor);
  const long beepsBefore = SysBeepCount();
  EventRecord key{};
  key.what = keyDown;
  for (char ch : Utf8ToMacRoman(argv[3])) {
    key.message = UInt8(ch);
    editor->ProcessKeyPress(key);
  }
  key.message = kTabChar;
  editor->ProcessKeyPress(key);
  int alert = 0;
  for (const AlertRequest& shown : HeadlessAlerts().shown) alert = AlertItem(shown.text);
  std::cout << "text " << MacRomanToUtf8(editor->GetText()) << "\n"
            << "message " << MessageName(tab.last) << "\n"
            << "alert " << alert << "\n"
            << "beeps " << SysBeepCount() - beepsBefore << "\n";
  return 0;
}
