// import_image IN OUT.jpg ZOOM DV DH: runs the record picture pane's image import dialog
// headless over the database view's picture pane: imports the picture file IN as the Import
// button does, sets the zoom control to ZOOM (0 to 100) when it is enabled, drags the picture
// by DV, DH pixels in the preview (no drag when both are 0), presses OK and writes the picture
// pane's memo (GetMemoPict) to OUT.jpg. Prints "ok W H" with the stored picture's size, or
// "disabled" when OK could not be pressed; bad arguments or a missing layout exit 2, a picture
// that gives no memo exits 1.
#include <fstream>
#include <iostream>

#include "Arguments.h"
#include "addressbook/AddressBookClasses.h"
#include "addressbook/CDImportImage.h"
#include "addressbook/CMemoTextView.h"
#include "addressbook/CPicture.h"
#include "addressbook/CQWMemoPanes.h"
#include "app/AllClasses.h"
#include "framework/Application.h"
#include "framework/Control.h"
#include "framework/DialogHandler.h"
#include "platform/HeadlessWindowSystem.h"
#include "platform/NativeDialogs.h"
#include "support/FakeBaseWindow.h"
#include "support/TestDocumentHost.h"

namespace {

Point PreviewCentreGlobal(CDImportImage& dialog) {
  const Rect preview = dialog.PreviewRect();
  Point p{short((preview.top + preview.bottom) / 2), short((preview.left + preview.right) / 2)};
  dialog.PortToGlobalPoint(p);
  return p;
}

// Posts the drag and gives the dialog turns until every posted event is taken.
void DragPicture(DialogHandler& handler, CDImportImage& dialog, short dv, short dh) {
  const Point from = PreviewCentreGlobal(dialog);
  const Point to{short(from.v + dv), short(from.h + dh)};
  Headless().PostMouseDown(from);
  Headless().PostMouseMove(to);
  Headless().PostMouseUp(to);
  for (int turn = 0; turn < 100 && Headless().PendingInput() > 0; ++turn) handler.DoDialog();
}

}  // namespace

int main(int argc, char** argv) {
  long zoom = 0, dv = 0, dh = 0;
  if (argc != 6 || !ParseWhole("import_image", "ZOOM", argv[3], 0, 100, &zoom) ||
      !ParseWhole("import_image", "DV", argv[4], -1000, 1000, &dv) ||
      !ParseWhole("import_image", "DH", argv[5], -1000, 1000, &dh)) {
    std::cerr << "usage: import_image IN OUT.jpg ZOOM DV DH\n";
    return 2;
  }
  RegisterAllClasses({&RegisterAllQWClasses});
  Application app;
  Commander::SwitchTarget(&app);
  basewindowtest::FakeBaseWindowDocument doc;
  testsupport::TestDocumentHost host(app, 720, 520);
  CQWBaseWnd* view = basewindowtest::BuildDatabaseView(host.GetMainView(), host.GetWindow(), doc);
  auto* pane = view ? dynamic_cast<CPicture*>(view->FindPaneByID(110)) : nullptr;
  auto* note = view ? dynamic_cast<CMemoTextView*>(view->FindPaneByID(111)) : nullptr;
  DialogHandler handler(kImportImageLayout, &app);
  auto* dialog = dynamic_cast<CDImportImage*>(handler.GetDialog());
  if (!pane || !note || !dialog) {
    std::cerr << "import_image: layout 7002 or 8201 is missing its panes\n";
    return 2;
  }
  dialog->SetData(pane->GetPicHandle(), false);
  dialog->Show();
  dialog->Select();

  HeadlessDialogs().fileDialogAnswers.push_back({{}, FileChoice{true, argv[1]}});
  dynamic_cast<Control&>(*dialog->FindPaneByID(CDImportImage::kImportButton))
      .SimulateHotSpotClick(kControlButtonPart);
  if (Pane* control = dialog->FindPaneByID(CDImportImage::kZoomControl); control->IsEnabled())
    control->SetValue(SInt32(zoom));
  if (dv || dh) DragPicture(handler, *dialog, short(dv), short(dh));

  auto& ok = dynamic_cast<Control&>(*dialog->FindPaneByID(CDImportImage::kOKButton));
  if (!ok.IsEnabled()) {
    std::cout << "disabled\n";
    return 0;
  }
  ok.SimulateHotSpotClick(kControlButtonPart);
  if (PicHandle made = dialog->TakePicture()) pane->TakeUserPicture(made);

  CQWMemoPanes memos(pane, note);
  SInt32 type = 0;
  Handle jpeg = memos.GetMemoPict(&type);
  if (!jpeg) {
    std::cerr << "import_image: the picture gives no JPEG memo\n";
    return 1;
  }
  std::ofstream(argv[2], std::ios::binary).write(*jpeg, GetHandleSize(jpeg));
  DisposeHandle(jpeg);
  Rect frame;
  QDGetPictureBounds(pane->GetPicHandle(), &frame);
  std::cout << "ok " << frame.right - frame.left << " " << frame.bottom - frame.top << "\n";
  return 0;
}
