// show_layout LAYOUT_ID | --alert ALERT_ID [TEXT...]: shows one of the application's layouts
// or alerts in a real window. A layout runs as a modal dialog until OK or Cancel (exit 0 on
// OK, 1 on Cancel); layout 2015 runs as the "Other..." dialog on a sample record, and the
// pre-print dialog (layout 7005) shows a sheet of 3 x 10 address labels; the sample-record
// editor (layout 129, a view) shows in a window of its own until the process ends. An alert
// shows the texts as ^0, ^1, ... (by default a file error and its number) and exits with the
// item chosen minus 1. Exit 2 when it cannot start.
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

#include "Arguments.h"
#include "ShowDialog.h"
#include "addressbook/AddressBookClasses.h"
#include "addressbook/CLabelPreview.h"
#include "app/AllClasses.h"
#include "document/CPreprintDialog.h"
#include "document/CPrintPreview.h"
#include "foundation/AlertWindows.h"
#include "foundation/Alerts.h"
#include "foundation/CDOtherValue.h"
#include "framework/AlertPresenter.h"
#include "framework/Application.h"
#include "framework/EventLoop.h"
#include "framework/Layout.h"
#include "platform/MacRoman.h"
#include "platform/Printing.h"
#include "platform/Resources.h"

namespace {

int ShowAlert(SInt16 alertID, int count, char** texts) {
  Str255 p[4] = {};
  if (count == 0) {
    GetIndString(p[0], 2061, GetSTRIndexIO(fnfErr));
    StdToP("[ -43 ]", p[1]);
  }
  for (int i = 0; i < count && i < 4; ++i) StdToP(texts[i], p[i]);
  WindowAlertPresenter presenter;
  SetAlertPresenter(&presenter);
  std::cout << "shown" << std::endl;
  short item = DoAlrtMessage(alertID, p[0], p[1], p[2], p[3]);
  SetAlertPresenter(nullptr);
  if (item < 1) {
    std::cerr << "show_layout: alert " << alertID << " is missing\n";
    return 2;
  }
  return item - 1;
}

int ShowOtherValue(Commander* super) {
  TData data{};
  StdToP("Other Size", data.title, sizeof data.title);
  StdToP("Font size in points:", data.prompt, sizeof data.prompt);
  data.value = 12;
  data.minimum = 1;
  data.maximum = 500;
  data.step = 1;
  std::cout << "shown" << std::endl;
  return DialogOtherValueRun(super, &data) == msg_OK ? 0 : 1;
}

// The sheet of the pre-print dialog: US Letter, 3 x 10 labels of 2 5/8 x 1 inches.
void ShowAddressSheet(Window* window) {
  auto* dialog = dynamic_cast<CPreprintDialog*>(window);
  CPrintPreview* sheet = dialog ? dialog->GetSheet() : nullptr;
  if (!sheet) return;
  TLabel label;
  label.width = 189;
  label.height = 72;
  label.topMargin = 36;
  label.leftMargin = 13.5;
  label.horizontalGap = 9;
  label.columns = 3;
  label.rows = 10;
  label.shape = kLabelRoundRect;
  label.cornerRadius = 6;
  sheet->SetLabel(label);
  sheet->SetPrintSpec(&GetSharedPrintSpec());
}

// The sample-record editor in a plain window, filled from the sample record, until the window
// is closed.
int ShowSampleRecord(Commander* super) {
  WindowInfo info;
  info.title = "Sample Record";
  info.bounds = {80, 80, 80 + 580, 80 + 620};
  auto* window = new Window(info, super);
  auto* editor = dynamic_cast<CLabelPreview*>(
      BuildPaneLayout(SampleRecordEditor::kLayoutID, window, super));
  if (!editor) {
    std::cerr << "show_layout: " << LastLayoutError() << "\n";
    return 2;
  }
  editor->SetData(0);
  window->Show();
  window->Select();
  std::cout << "shown" << std::endl;
  for (const UInt32 serial = window->GetSerial(); Window::FindBySerial(serial);)
    ProcessModalEvent(window);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  bool alert = argc >= 3 && std::strcmp(argv[1], "--alert") == 0;
  if (argc < 2 || (!alert && argc != 2)) {
    std::cerr << "usage: show_layout LAYOUT_ID | --alert ALERT_ID [TEXT...]\n";
    return 2;
  }
  long id = 0;
  if (!ParseWhole("show_layout", alert ? "ALERT_ID" : "LAYOUT_ID", argv[alert ? 2 : 1], INT16_MIN,
                  INT16_MAX, &id))
    return 2;
  if (!StartScreen()) {
    std::cerr << "show_layout: no display\n";
    return 2;
  }
  RegisterAllClasses({&RegisterAllQWClasses});
  Application app;
  Commander::SwitchTarget(&app);
  if (alert) return ShowAlert(SInt16(id), argc - 3, argv + 3);
  if (id == kOtherValueLayout) return ShowOtherValue(&app);
  if (id == SampleRecordEditor::kLayoutID) return ShowSampleRecord(&app);
  return RunLayoutDialog(ResIDT(id), &app, "show_layout",
                         id == kPreprintLayoutID ? ShowAddressSheet : nullptr);
}
