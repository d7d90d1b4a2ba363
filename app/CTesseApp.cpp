#include "app/CTesseApp.h"

#include <new>
#include <stdexcept>
#include <system_error>

#include "app/CAboutBox.h"
#include "app/CTesseAppWnd.h"
#include "database/BaseConfig.h"
#include "database/FieldCatalogue.h"
#include "database/MergeFieldMenus.h"
#include "database/MergeValues.h"
#include "document/CClipboard.h"
#include "document/CTFileMng.h"
#include "document/CTesseDoc.h"
#include "document/PrefsFile.h"
#include "document/TDocHeader.h"
#include "document/UTextMenus.h"
#include "foundation/Alerts.h"
#include "foundation/AppCursors.h"
#include "foundation/CUWindowMenu.h"
#include "foundation/FileUtils.h"
#include "framework/EventLoop.h"
#include "framework/Layout.h"
#include "platform/Events.h"
#include "platform/Files.h"
#include "platform/Folders.h"
#include "platform/MacRoman.h"
#include "platform/Menus.h"
#include "platform/WindowSystem.h"
#include "text/UserDictionary.h"
#include "tools/CTools.h"
#include "tools/DocumentFieldsHost.h"
#include "tools/ToolFactory.h"

namespace {

constexpr SInt16 kPreviewRecord = 20000;
// Records files of the program's earlier versions.
constexpr OSType kOldBaseFileType = FourCC("QWDB");

CTesseApp* TheApp() { return dynamic_cast<CTesseApp*>(Commander::GetTopCommander()); }

// The wheel's lines count toward the user; the main window's delta away from the user.
void WheelProcess(const EventRecord& event) {
  CTesseApp* app = TheApp();
  CTesseAppWnd* window = app ? app->GetMainWindow() : nullptr;
  const SInt32 delta = -SInt32(event.message);
  if (!window || delta == 0) return;
  Point portPt = event.where;
  window->GlobalToPortPoint(portPt);
  window->ScrollWeelProcess(event, portPt, delta);
}

// The timed start: the splash's turn ends once it is drawn, the program once the main window is.
void QuitWhenMainWindowDrawn(UInt32 serial) {
  CTesseApp* app = TheApp();
  if (!app) return;
  CTesseAppWnd* window = app->GetMainWindow();
  if (window && window->GetSerial() == serial) app->SetState(Application::State::Quitting);
  if (!window || window->GetSerial() == serial) CurrentWindowSystem().WakeUp();
}

bool IsDatabaseName(const FSSpec& spec) {
  const std::string name = PToStd(spec.name);
  return name.size() >= 5 && name.compare(name.size() - 4, 4, ".dbl") == 0;
}
constexpr SInt16 kSizeMenuOther = 7;
constexpr SInt16 kInsertFieldMenu = 236, kMergeFrameMenu = 240, kSortOrderMenu = 431;
constexpr SInt16 kSortOrderFixedItems = 3;

}  // namespace

CTesseApp::CTesseApp(const UpperClassRegistrars& upper, LaunchOptions launch)
    : upper_(upper), launch_(std::move(launch)) {}

CTesseApp::~CTesseApp() {
  SetWindowDrawnHook(nullptr);
  SetWheelHandler(nullptr);
  SetSuspendResumeHandler(nullptr);
  SetFieldsPaletteHost(nullptr);
  delete labelDocument_;
  clipboard_.reset();
  swapFile_.reset();
  CTools::Forget();
  delete mainWindow_;
}

void CTesseApp::MakeMenuBar() {
  if (SetMenuBarFromResource(kMenuBarID)) InvalMenuBar();
}

void CTesseApp::Initialize() {
  FindAppFolder();
  InstallHandlers();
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

void CTesseApp::InstallHandlers() {
  SetWheelHandler(WheelProcess);
  if (launch_.quitAfterFirstDraw) SetWindowDrawnHook(QuitWhenMainWindowDrawn);
}

void CTesseApp::ShowSplash() {
  SetAboutWaits(!launch_.quitAfterFirstDraw);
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
  // The window's menu bar lies above its content, as a title bar would.
  Rect desktop = CurrentWindowSystem().DesktopBounds();
  if (WindowPeer* peer = mainWindow_->GetPeer()) desktop.top += peer->MenuBarHeight();
  mainWindow_->DoSetBounds(CTesseAppWnd::ChooseBounds(hasStored ? &stored : nullptr, desktop));
  mainWindow_->Show();
  mainWindow_->Select();
  // The palette bar's three palettes, in this order; one of them shows at a time.
  CTools::CreateToolPalette(4, 2, 1001, mainWindow_);
  CTools::CreateToolPalette(8, 1, 1000, mainWindow_);
  CTools::CreateToolPalette(2, 3, 1002, mainWindow_);
  CTools::InstallForDocuments();
  // The tool strip's fields buttons work on the label document.
  fieldsHost_ = std::make_unique<DocumentFieldsHost>(*this);
  SetFieldsPaletteHost(fieldsHost_.get());
  ToolFactory::Install();
  SetArrowCursor();
}

void CTesseApp::InitWindowMode() { mainWindow_->InitWindow(); }

void CTesseApp::InitTFM() {
  swapFile_ = std::make_unique<CTFileMng>();
  Str255 name;
  StdToP(kSwapFileName, name);
  if (swapFile_->CreateTFile(name) != CTFileMng::kReady) {
    SetState(State::Quitting);
    return;
  }
  clipboard_ = std::make_unique<CClipboard>(swapFile_.get());
  SetClipboard(clipboard_.get());
  SetSuspendResumeHandler([](bool resume) {
    if (CClipboard* clipboard = GetClipboard()) resume ? clipboard->Resume() : clipboard->Suspend();
  });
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

void CTesseApp::StartUp() {
  for (const LaunchRequest& request : launch_.requests) {
    FSSpec spec;
    if (FSMakeFSSpecFromPath(request.path, &spec) != noErr) continue;
    if (request.print)
      PrintDocument(spec);
    else
      OpenDocument(spec);
  }
  if (mainWindow_) SwitchTarget(mainWindow_);
}

Boolean CTesseApp::ObeyCommand(CommandT command, void* param) {
  if (command == kAboutCommand) return DoAbout(1);
  return Application::ObeyCommand(command, param);
}

void CTesseApp::FindCommandStatus(CommandT command, Boolean& outEnabled, Boolean& outUsesMark,
                                  UInt16& outMark, Str255 outName) {
  outUsesMark = false;
  outMark = noMark;
  if (command == kAboutCommand || command == kPreferencesCommand) {
    // Preferences are the label document's to enable.
    outEnabled = command == kAboutCommand;
    return;
  }
  Application::FindCommandStatus(command, outEnabled, outUsesMark, outMark, outName);
}

void CTesseApp::OpenDocument(const FSSpec& spec) {
  CloseAboutBox();
  const OSType type = GetFSpFileType(&spec);
  if (type == kLabelDocMagic || type == kLabelTemplateType) {
    if (mainWindow_) mainWindow_->SetMode(CTesseAppWnd::kLabelValue);
    if (CloseLabelDocument()) {
      auto* document = new CTesseDoc(this);
      if (!document->OpenFile(spec, false)) delete document;
    }
  } else if (type == kBaseFileType || type == kOldBaseFileType || IsDatabaseName(spec)) {
    // The database window is not part of the program yet: the request shows the sources.
    if (mainWindow_) mainWindow_->SetMode(CTesseAppWnd::kSourceValue);
  }
  if (mainWindow_) mainWindow_->ListenToMessage(0, nullptr);
}

void CTesseApp::PrintDocument(const FSSpec& spec) {
  CloseAboutBox();
  const OSType type = GetFSpFileType(&spec);
  if (type == kBaseFileType || type == kOldBaseFileType) {
    OpenDocument(spec);
    return;
  }
  if (type != kLabelDocMagic && type != kLabelTemplateType) return;
  // The printed document takes the open one's place only while it lives.
  CTesseDoc* open = labelDocument_;
  CTesseDoc* current = currentDocument_;
  {
    CTesseDoc printed(this);
    if (printed.OpenFile(spec, true)) printed.DoPrint();
  }
  labelDocument_ = open;
  currentDocument_ = current;
  if (open && mainWindow_) mainWindow_->SetSuperCommander(open);
}

bool CTesseApp::CloseLabelDocument() {
  if (!labelDocument_) return true;
  if (labelDocument_->IsModified()) return false;
  delete labelDocument_;
  if (View* view = GetMainView()) view->Refresh();
  return true;
}

bool CTesseApp::NewLabelDocument(const TLabel& label) {
  auto* document = new CTesseDoc(this);
  if (!document->NameNewDoc()) {
    delete document;
    return false;
  }
  document->DocSetup(&label, false);
  document->Show();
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
