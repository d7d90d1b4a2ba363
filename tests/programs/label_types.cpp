// label_types (--where | --list | --edit MODE [--index N]): the label-type list, or the
// label-type editor in a mode (0, 1 or 255) on format N of the custom formats file (a blank
// format without --index), in real windows, on the custom formats file of the application
// folder.
//
// Standard output, flushed: "file PATH" (the custom formats file) first; --where stops there.
// Then "window LAYOUT X Y W H" and "pane LAYOUT ID X Y W H MESSAGE" as each dialog shows (163
// the editor, 164 the list; global pixels), "alert ID "TEXT"" for each alert (answered with
// its first button), and at the end "result 900|901" and
// "label "NAME" WIDTH HEIGHT TOP LEFT VGAP HGAP COLUMNS ROWS UNITS RADIUS SHAPE".
#include <cstdlib>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>

#include "app/AllClasses.h"
#include "document/DocumentDialogs.h"
#include "foundation/CDBLabel.h"
#include "framework/AlertPresenter.h"
#include "framework/Application.h"
#include "framework/Control.h"
#include "framework/Window.h"
#include "inspectors/CLabelList.h"
#include "inspectors/CLabelType.h"
#include "inspectors/InspectorClasses.h"
#include "platform/Files.h"
#include "platform/MacRoman.h"
#include "platform/Printing.h"
#include "support/DialogAnnouncer.h"

namespace {

void Say(const std::string& line) { std::cout << line << std::endl; }

// The label dialogs by their layouts: 163 the editor, 164 the list.
std::string LabelDialogLayout(Window& window) {
  if (dynamic_cast<CLabelList*>(&window)) return "164";
  if (dynamic_cast<CLabelType*>(&window)) return "163";
  return {};
}

class LoggingAlerts : public AlertPresenter {
 public:
  short Present(const AlertRequest& request) override {
    Say("alert " + std::to_string(request.alertId) + " \"" + request.text + "\"");
    return 1;
  }
};

std::string LabelLine(const TLabel& l) {
  std::ostringstream line;
  line << "label \"" << MacRomanToUtf8(PToStd(l.name)) << "\" " << l.width << " " << l.height
       << " " << l.topMargin << " " << l.leftMargin << " " << l.verticalGap << " "
       << l.horizontalGap << " " << l.columns << " " << l.rows << " " << l.unit << " "
       << l.cornerRadius << " " << l.shape;
  return line.str();
}

int Usage() {
  std::cerr << "usage: label_types (--where | --list | --edit MODE [--index N])\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string action = argc > 1 ? argv[1] : "";
  int mode = -1, index = 0;
  if (action == "--edit") {
    if (argc < 3) return Usage();
    mode = std::atoi(argv[2]);
    if (argc == 5 && std::string(argv[3]) == "--index") index = std::atoi(argv[4]);
    if (mode != kLabelTypeEdit && mode != kLabelTypeInList && mode != kLabelTypeAddCustom)
      return Usage();
  } else if (action != "--where" && action != "--list") {
    return Usage();
  }
  FSSpec spec;
  if (OSErr err = CustomFormatsFileSpec(&spec)) {
    std::cerr << "label_types: no custom formats file (" << err << ")\n";
    return 1;
  }
  Say("file " + FSSpecToPath(spec).string());
  if (action == "--where") return 0;
  if (!StartScreen()) {
    std::cerr << "label_types: no display\n";
    return 2;
  }
  RegisterAllClasses();
  InstallInspectorDialogs();
  Application app;
  Commander::SwitchTarget(&app);
  LoggingAlerts alerts;
  SetAlertPresenter(&alerts);
  testsupport::DialogAnnouncer announcer(LabelDialogLayout);
  announcer.StartRepeating();
  TLabel label;
  MessageT result;
  if (action == "--list") {
    result = DocumentDialogs::DialogLabelList(&app, &label);
  } else {
    if (index > 0) {
      std::unique_ptr<CDBLabel> list(GetCDBLabel());
      list->GetLabel(index, &label);
      list->DiscardChanges();
    }
    result = DocumentDialogs::DialogLabelType(&app, &label, UInt8(mode));
  }
  announcer.StopRepeating();
  Say("result " + std::to_string(result));
  Say(LabelLine(label));
  SetAlertPresenter(nullptr);
  return 0;
}
