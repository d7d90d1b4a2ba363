// import_image IN OUT.jpg ZOOM DV DH: runs the record picture pane's image import dialog
// headless over the database view's picture pane: imports the picture file IN as the Import
// button does, sets the zoom control to ZOOM (0 to 100) when it is enabled, drags the picture
// by DV, DH pixels in the preview (no drag when both are 0), presses OK and writes the picture
// pane's memo (GetMemoPict) to OUT.jpg. Prints "ok W H" with the stored picture's size, or
// "disabled" when OK could not be pressed; bad arguments or a missing layout exit 2, a picture
// that gives no memo exits 1.
//
// import_image --window OUT.jpg: the same dialog in a real window, for files dropped on it from
// other programs. Prints "shown" and "preview LEFT TOP RIGHT BOTTOM" (the preview area in window
// coordinates) once it is up, "picture W H" each time it shows another picture, and at the end "cancelled",
// or what the first form prints for OK.
#include <fstream>
#include <iostream>
#include <string>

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

// Writes the picture pane's memo to `out` and prints "ok W H".
int StorePicture(CPicture& pane, CMemoTextView& note, const char* out) {
  CQWMemoPanes memos(&pane, &note);
  SInt32 type = 0;
  Handle jpeg = memos.GetMemoPict(&type);
  if (!jpeg) {
    std::cerr << "import_image: the picture gives no JPEG memo\n";
    return 1;
  }
  std::ofstream(out, std::ios::binary).write(*jpeg, GetHandleSize(jpeg));
  DisposeHandle(jpeg);
  Rect frame;
  QDGetPictureBounds(pane.GetPicHandle(), &frame);
  std::cout << "ok " << frame.right - frame.left << " " << frame.bottom - frame.top << "\n";
  return 0;
}

// OK pressed: the pane takes the cropped picture, which is stored.
int PressOK(CDImportImage& dialog, CPicture& pane, CMemoTextView& note, const char* out) {
  auto& ok = dynamic_cast<Control&>(*dialog.FindPaneByID(CDImportImage::kOKButton));
  if (!ok.IsEnabled()) {
    std::cout << "disabled\n";
    return 0;
  }
  ok.SimulateHotSpotClick(kControlButtonPart);
  if (PicHandle made = dialog.TakePicture()) pane.TakeUserPicture(made);
  return StorePicture(pane, note, out);
}

void SayPicture(PicHandle picture) {
  Rect frame;
  QDGetPictureBounds(picture, &frame);
  std::cout << "picture " << frame.right - frame.left << " " << frame.bottom - frame.top
            << std::endl;
}

// The dialog's port coordinates are its window's.
void SayPreview(CDImportImage& dialog) {
  const Rect preview = dialog.PreviewRect();
  std::cout << "preview " << preview.left << " " << preview.top << " " << preview.right << " "
            << preview.bottom << std::endl;
}

// Runs the shown dialog until OK or Cancel, saying each picture it takes.
int RunInWindow(DialogHandler& handler, CDImportImage& dialog, CPicture& pane,
                CMemoTextView& note, const char* out) {
  std::cout << "shown" << std::endl;
  SayPreview(dialog);
  PicHandle shown = dialog.GetPicture();
  MessageT message = msg_Nothing;
  while (message != msg_OK && message != msg_Cancel) {
    message = handler.DoDialog();
    if (dialog.GetPicture() != shown && message != msg_OK) {
      shown = dialog.GetPicture();
      if (shown) SayPicture(shown);
    }
  }
  if (message == msg_Cancel) {
    std::cout << "cancelled" << std::endl;
    return 0;
  }
  if (PicHandle made = dialog.TakePicture()) pane.TakeUserPicture(made);
  return StorePicture(pane, note, out);
}

// Imports IN as the Import button does, zooms, drags and presses OK.
int RunHeadless(DialogHandler& handler, CDImportImage& dialog, CPicture& pane,
                CMemoTextView& note, const char* in, const char* out, long zoom, long dv,
                long dh) {
  HeadlessDialogs().fileDialogAnswers.push_back({{}, FileChoice{true, in}});
  dynamic_cast<Control&>(*dialog.FindPaneByID(CDImportImage::kImportButton))
      .SimulateHotSpotClick(kControlButtonPart);
  if (Pane* control = dialog.FindPaneByID(CDImportImage::kZoomControl); control->IsEnabled())
    control->SetValue(SInt32(zoom));
  if (dv || dh) DragPicture(handler, dialog, short(dv), short(dh));
  return PressOK(dialog, pane, note, out);
}

}  // namespace

int main(int argc, char** argv) {
  const bool inWindow = argc == 3 && std::string(argv[1]) == "--window";
  long zoom = 0, dv = 0, dh = 0;
  if (!inWindow &&
      (argc != 6 || !ParseWhole("import_image", "ZOOM", argv[3], 0, 100, &zoom) ||
       !ParseWhole("import_image", "DV", argv[4], -1000, 1000, &dv) ||
       !ParseWhole("import_image", "DH", argv[5], -1000, 1000, &dh))) {
    std::cerr << "usage: import_image IN OUT.jpg ZOOM DV DH | import_image --window OUT.jpg\n";
    return 2;
  }
  if (inWindow && !StartScreen()) {
    std::cerr << "import_image: no display\n";
    return 2;
  }
  RegisterAllClasses({&RegisterAllQWClasses});
  Application app;
  Commander::SwitchTarget(&app);
  basewindowtest::FakeBaseWindowDocument doc;
  testsupport::TestDocumentHost host(app, 720, 520);
  CQWBaseWnd* view = basewindowtest::BuildDatabaseView(host.GetMainView(), host.GetWindow(), doc);
  auto* pane = view ? view->FindPane<CPicture>(110) : nullptr;
  auto* note = view ? view->FindPane<CMemoTextView>(111) : nullptr;
  DialogHandler handler(kImportImageLayout, &app);
  auto* dialog = dynamic_cast<CDImportImage*>(handler.GetDialog());
  if (!pane || !note || !dialog) {
    std::cerr << "import_image: layout 7002 or 8201 is missing its panes\n";
    return 2;
  }
  dialog->SetData(pane->GetPicHandle(), false);
  dialog->Show();
  dialog->Select();
  if (inWindow) return RunInWindow(handler, *dialog, *pane, *note, argv[2]);
  return RunHeadless(handler, *dialog, *pane, *note, argv[1], argv[2], zoom, dv, dh);
}
