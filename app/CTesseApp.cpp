#include "app/CTesseApp.h"

#include <new>
#include <stdexcept>
#include <system_error>

#include "app/CAboutBox.h"
#include "app/CTesseAppWnd.h"
#include "database/FieldCatalogue.h"
#include "database/MergeFieldMenus.h"
#include "database/MergeValues.h"
#include "document/CTFileMng.h"
#include "document/PrefsFile.h"
#include "document/UTextMenus.h"
#include "foundation/Alerts.h"
#include "foundation/AppCursors.h"
#include "foundation/CUWindowMenu.h"
#include "framework/EventLoop.h"
#include "framework/Layout.h"
#include "platform/Events.h"
#include "platform/Folders.h"
#include "platform/MacRoman.h"
#include "platform/Menus.h"
#include "platform/WindowSystem.h"
#include "text/UserDictionary.h"

namespace {

constexpr SInt16 kPreviewRecord = 20000;
constexpr SInt16 kSizeMenuOther = 7;
constexpr SInt16 kInsertFieldMenu = 236, kMergeFrameMenu = 240, kSortOrderMenu = 431;
constexpr SInt16 kSortOrderFixedItems = 3;

}  // namespace

CTesseApp::CTesseApp(const UpperClassRegistrars& upper) : upper_(upper) {}

CTesseApp::~CTesseApp() {
  swapFile_.reset();
  delete mainWindow_;
}

void CTesseApp::Initialize() {
  FindAppFolder();
  ShowSplash();
  RegisterClasses();
  InitMemVar();
  InitExternalVar();
  InitMenu();
  MakeMainWindow();
  InitWindowMode();
  InitTFM();
  InitPreviewRecord();
  InitMergeMenus();
  InitDictionary();
}

void CTesseApp::FindAppFolder() {
  SInt16 vRefNum = 0;
  SInt32 dirID = 0;
  // Seeds the application folder from the installed data on the first start.
  FindApplicationFolder(&vRefNum, &dirID);
}

void CTesseApp::ShowSplash() {
  About(0);
  SetAutoWatchCursor();
}

void CTesseApp::RegisterClasses() { RegisterAllClasses(upper_); }

void CTesseApp::InitMemVar() { CUWindowMenu::InitMenuItem(); }

void CTesseApp::InitExternalVar() { InitCurs(); }

void CTesseApp::InitMenu() {
  UFontMenu::Initialize(true);
  USizeMenu::Initialize(kSizeMenuOther, true);
  UStyleMenu::Initialize(true);
  CUWindowMenu::InitMenuItem();
}

void CTesseApp::MakeMainWindow() {
  Window* window = Window::CreateWindow(CTesseAppWnd::kLayoutID, this);
  mainWindow_ = dynamic_cast<CTesseAppWnd*>(window);
  if (!mainWindow_) {
    delete window;
    throw std::runtime_error(LastLayoutError());
  }
  Rect stored;
  const bool hasStored = GetAppRectPref(&stored) == noErr;
  mainWindow_->DoSetBounds(CTesseAppWnd::ChooseBounds(hasStored ? &stored : nullptr,
                                                      CurrentWindowSystem().DesktopBounds()));
  mainWindow_->Show();
  mainWindow_->Select();
  SetArrowCursor();
}

void CTesseApp::InitWindowMode() { mainWindow_->InitWindow(); }

void CTesseApp::InitTFM() {
  swapFile_ = std::make_unique<CTFileMng>();
  Str255 name;
  StdToP(kSwapFileName, name);
  if (swapFile_->CreateTFile(name) != CTFileMng::kReady) SetState(State::Quitting);
}

void CTesseApp::InitPreviewRecord() { InitPreview(kPreviewRecord, 0); }

void CTesseApp::InitMergeMenus() {
  EditID2MenuName(kInsertFieldMenu, 0, SInt16(getCountBaseFields(kViewMerge)));
  EditID2MenuName(kMergeFrameMenu, 0, SInt16(getCountBaseFields(kViewSort)));
  EditID2MenuName(kSortOrderMenu, kSortOrderFixedItems, SInt16(getCountBaseFields(kViewMerge)));
}

void CTesseApp::InitDictionary() { SetDefaultMainDict(0); }

void CTesseApp::ProcessNextEvent() {
  try {
    ProcessTurn();
  } catch (const std::bad_alloc&) {
    ReportTurnFailure(memFullErr);
  } catch (const std::system_error& failure) {
    ReportTurnFailure(failure.code().value());
  } catch (const std::exception&) {
    ReportTurnFailure(0);
  }
}

void CTesseApp::ProcessTurn() {
  ProcessOneEvent(GetSleepTime());
  if (PollModifiers()) {
    Commander::SetUpdateCommandStatus(true);
    UpdateMenus();
  }
}

void CTesseApp::ReportTurnFailure(long code) { DoError(kStartUpStrings, kTurnFailed, code); }

bool CTesseApp::PollModifiers() {
  bool down = false;
  for (short key : {kShiftKey, kControlKey, kCommandKey, kOptionKey}) {
    if (KeyIsDown(key)) {
      down = true;
      break;
    }
  }
  if (down == modifierDown_) return false;
  modifierDown_ = down;
  return true;
}

Commander* CTesseApp::GetMainWindowCommander() { return mainWindow_; }

View* CTesseApp::GetMainView() { return mainWindow_ ? mainWindow_->GetMainView() : nullptr; }

Pane* CTesseApp::GetPrintViewControl(PaneIDT id) {
  return mainWindow_ ? mainWindow_->FindPaneByID(id) : nullptr;
}

SInt16 CTesseApp::GetViewMode() {
  Pane* control = mainWindow_ ? mainWindow_->FindPaneByID(FourCC("BtPc")) : nullptr;
  return control ? SInt16(control->GetValue()) : SInt16(CTesseAppWnd::kLabelValue);
}

void CTesseApp::SetViewMode(SInt16 mode) {
  if (mainWindow_) mainWindow_->SetMode(mode);
}

bool CTesseApp::MayPrint() {
  return mainWindow_ && mainWindow_->GetMode() == CTesseAppWnd::kPrintView;
}
