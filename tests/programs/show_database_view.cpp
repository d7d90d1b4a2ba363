// show_database_view: the database view (layout 7002) in a real window, over a fake document on
// a new database of 50 records ("Name 000" to "Name 049", month-first dates), until the window
// is closed. Prints "shown" once the window is up.
#include <iostream>

#include "addressbook/AddressBookClasses.h"
#include "app/AllClasses.h"
#include "framework/Application.h"
#include "framework/EventLoop.h"
#include "support/FakeBaseWindow.h"
#include "support/TestDocumentHost.h"

int main() {
  if (!StartScreen()) {
    std::cerr << "show_database_view: no display\n";
    return 2;
  }
  RegisterAllClasses({&RegisterAllQWClasses});
  Application app;
  Commander::SwitchTarget(&app);
  basewindowtest::FakeBaseWindowDocument doc(50, 0);
  testsupport::TestDocumentHost host(app, 720, 520);
  if (!basewindowtest::BuildDatabaseView(host.GetMainView(), host.GetWindow(), doc)) {
    std::cerr << "show_database_view: no layout 7002\n";
    return 2;
  }
  Window* window = host.GetWindow();
  Str255 title = {9, 'A', 'd', 'd', 'r', 'e', 's', 's', 'e', 's'};
  window->SetDescriptor(title);
  window->Show();
  window->Select();
  std::cout << "shown" << std::endl;
  while (app.GetState() != Application::State::Quitting && !Window::GetWindowList().empty())
    ProcessOneEvent(app.GetSleepTime());
  return 0;
}
