/*
 * Runs the application: it builds the menus, main window and clipboard at the start, handles
 * events and commands, and opens, switches, prints and closes documents. One label document and
 * one database can be held side by side, and baseCurrent_ together with currentDocument_ tells
 * which is in front. The main window's super commander follows the document shown, so that
 * commands from the window reach it; the window has to be moved off a database before that closes.
 * Opening a document first asks the old one of the same kind to close, and a refusal keeps the old
 * one.
 */
#include "app/CTesseApp.h"

#include <cctype>
#include <cstring>
#include <filesystem>
#include <new>
#include <stdexcept>
#include <system_error>

#include "addressbook/AppBaseDocument.h"
#include "app/CAboutBox.h"
#include "app/CClipboardView.h"
#include "app/CDataBrowser.h"
#include "app/CHelpTopics.h"
#include "app/CTesseAppWnd.h"
#include "app/CiTunesBrowser.h"
#include "app/DatabaseMenu.h"
#include "database/BaseConfig.h"
#include "database/BaseFileSet.h"
#include "database/FieldCatalogue.h"
#include "database/MergeFieldMenus.h"
#include "database/MergeValues.h"
#include "database/MusicTrackSource.h"
#include "database/QWBaseDocument.h"
#include "document/CClipboard.h"
#include "document/CTFileMng.h"
#include "document/CTesseDoc.h"
#include "document/DocumentDialogs.h"
#include "document/PrefsFile.h"
#include "document/TDocHeader.h"
#include "document/UTextMenus.h"
#include "foundation/Alerts.h"
#include "foundation/AppCursors.h"
#include "foundation/CUWindowMenu.h"
#include "foundation/FileDialogs.h"
#include "foundation/FileUtils.h"
#include "foundation/MemUtils.h"
#include "foundation/Processes.h"
#include "framework/AlertPresenter.h"
#include "framework/CommandNumbers.h"
#include "framework/EventLoop.h"
#include "framework/Layout.h"
#include "platform/Events.h"
#include "platform/Files.h"
#include "platform/Folders.h"
#include "platform/MacRoman.h"
#include "platform/Menus.h"
#include "platform/QuitSignals.h"
#include "platform/Resources.h"
#include "platform/WindowSystem.h"
#include "text/UserDictionary.h"
#include "tools/CTools.h"
#include "tools/DocumentFieldsHost.h"

namespace {

constexpr SInt16 kPreviewRecord = 20000;
// Records files of the program's earlier versions.
constexpr OSType kOldBaseFileType = FourCC("QWDB");

CTesseApp* TheApp() { return dynamic_cast<CTesseApp*>(Commander::GetTopCommander()); }

// The wheel's lines count toward the user; the main window's delta away from the user.
// The timed start: the program quits once the main window is drawn.
void QuitWhenMainWindowDrawn(UInt32 serial) {
  // The drawing of other windows is ignored by comparing serial numbers. The wake-up lets the
  // event loop see the quitting state without waiting out its sleep.
  CTesseApp* app = TheApp();
  CTesseAppWnd* window = app ? app->GetMainWindow() : nullptr;
  if (!window || window->GetSerial() != serial) return;
  app->SetState(Application::State::Quitting);
  CurrentWindowSystem().WakeUp();
}

// The memory an open or a new document needs.
constexpr SInt32 kDocumentMemory = 100000;
// The framework's page setup on the application's print specification.

bool IsWindowMenuItem(CommandT command) {
  // A synthetic command is the negative of a number with the menu id in the upper 16 bits and the
  // item in the lower ones: for item 2 of menu 5 it is -327682, and 327682 >> 16 gives 5.
  return IsSyntheticCommand(command) && ((-command) >> 16) == CTesseApp::kWindowMenuID;
}

// The File menu's items that change with the mode.
constexpr SInt16 kNewItem = 1, kOpenItem = 2, kImportItem = 8;

// Escapes a path for a file URL: letters, digits and "-._~/" stay.
std::string FileURL(const std::string& path) { return "file://" + PercentEncoded(path, "-._~/"); }

void SetItem(MenuHandle menu, SInt16 item, const char* text) {
  Str255 name;
  StdToP(text, name);
  SetMenuItemText(menu, item, name);
}

// Inserts an item after `after` with its command and Command key.
void InsertItem(MenuHandle menu, SInt16 after, const char* text, CommandT command, char key) {
  // The new item lands one place below after, so its command and key are set at after + 1: with
  // after 4 they go to item 5. A key of 0 leaves the item without a shortcut.
  Str255 name;
  StdToP(text, name);
  InsertMenuItemText(menu, name, after);
  SetMenuItemCommandID(menu, SInt16(after + 1), command);
  if (key) SetItemCmd(menu, SInt16(after + 1), UInt8(key));
}

bool InMenuBar(MenuHandle menu) {
  for (MenuHandle shown : GetMenuBarMenus())
    if (shown == menu) return true;
  return false;
}

constexpr SInt16 kSizeMenuOther = 7;
constexpr SInt16 kInsertFieldMenu = 236, kMergeFrameMenu = 240, kSortOrderMenu = 431;
constexpr SInt16 kSortOrderFixedItems = 3;

}  // namespace

CTesseApp::CTesseApp(const UpperClassRegistrars& upper, LaunchOptions launch)
    : upper_(upper), launch_(std::move(launch)) {}

CTesseApp::~CTesseApp() {
  // The hooks go first so that nothing outside calls into a half-destroyed application. The window
  // is handed back to the application before the database is deleted, or it would go down with its
  // super commander. The clipboard goes before the swap file it was built on.
  SetWindowDrawnHook(nullptr);
  SetFieldsPaletteHost(nullptr);
  SetMusicTrackSource(nullptr);
  delete labelDocument_;
  if (baseDocument_ && mainWindow_) mainWindow_->SetSuperCommander(this);
  delete baseDocument_;
  clipboard_.reset();
  swapFile_.reset();
  CTools::Forget();
  delete mainWindow_;
}

void CTesseApp::MakeMenuBar() {
  if (SetMenuBarFromResource(kMenuBarID)) InvalMenuBar();
}

void CTesseApp::Initialize() {
  // The order matters: the classes must be registered before the window is built from its layout,
  // and the window must exist before InitWindowMode, which uses it unchecked. InitTFM comes later
  // because the clipboard view is placed in a pane of that window.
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
  CatchQuitSignals();
  if (launch_.quitAfterFirstDraw) SetWindowDrawnHook(QuitWhenMainWindowDrawn);
}

void CTesseApp::ShowSplash() {
  // A timed start shows no splash: its wait would be all the timing saw, and its window, picture
  // and loop turn are work the program does only for a person.
  if (!launch_.quitAfterFirstDraw) About(0);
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
  // The cast fails both when no window was made and when the layout gave another class; either way
  // start-up ends with the layout's error, so later steps can count on mainWindow_.
  if (!mainWindow_) {
    delete window;
    throw std::runtime_error(LastLayoutError());
  }
  mainWindow_->MakeSourceActions(*this);
  Rect stored;
  // Without a stored rectangle ChooseBounds gets null and has to choose from the desktop and the
  // frame alone. The frame stays all zero when the window has no peer.
  const bool hasStored = GetAppRectPref(&stored) == noErr;
  // The window manager's title bar and the window's menu bar lie above the content.
  Rect frame{};
  if (WindowPeer* peer = mainWindow_->GetPeer()) frame = peer->FrameInsets();
  mainWindow_->DoSetBounds(CTesseAppWnd::ChooseBounds(
      hasStored ? &stored : nullptr, CurrentWindowSystem().DesktopBounds(), frame));
  mainWindow_->Show();
  mainWindow_->Select();
  // The palette bar's three palettes, in this order; one of them shows at a time.
  CTools::CreateToolPalette(4, 2, 1001, mainWindow_);
  CTools::CreateToolPalette(8, 1, 1000, mainWindow_);
  CTools::CreateToolPalette(2, 3, 1002, mainWindow_);
  mainWindow_->PlaceCommandPalette();
  // The tool strip's fields buttons work on the label document.
  fieldsHost_ = std::make_unique<DocumentFieldsHost>(*this);
  SetFieldsPaletteHost(fieldsHost_.get());
  // The track browser is the music library's record source while the window lives.
  SetMusicTrackSource(mainWindow_->GetTrackBrowser());
  SetArrowCursor();
}

void CTesseApp::InitWindowMode() { mainWindow_->InitWindow(); }

void CTesseApp::InitTFM() {
  swapFile_ = std::make_unique<CTFileMng>();
  Str255 name;
  StdToP(kSwapFileName, name);
  // Without a swap file the program can't go on: it is set to quit, and neither the clipboard nor
  // its view is made, which is why their users test for null.
  if (swapFile_->CreateTFile(name) != CTFileMng::kReady) {
    SetState(State::Quitting);
    return;
  }
  clipboard_ = std::make_unique<CClipboard>(swapFile_.get());
  SetClipboard(clipboard_.get());
  InitClipboardView();
}

void CTesseApp::WheelTurned(const EventRecord& event) {
  // The message is read as signed and then negated: 3 becomes -3, and 0xFFFFFFFE, read as -2,
  // becomes 2.
  const SInt32 delta = -SInt32(event.message);
  if (!mainWindow_ || delta == 0) return;
  Point portPt = event.where;
  mainWindow_->GlobalToPortPoint(portPt);
  mainWindow_->ScrollWeelProcess(event, portPt, delta);
}

void CTesseApp::SuspendResume(bool resume) {
  if (CClipboard* clipboard = GetClipboard()) resume ? clipboard->Resume() : clipboard->Suspend();
}

void CTesseApp::InitClipboardView() {
  if (auto* holder = mainWindow_ ? mainWindow_->FindPane<View>(FourCC("Vie6")) : nullptr)
    clipboardView_ = new CClipboardView(*holder);
}

void CTesseApp::InitPreviewRecord() { InitPreview(kPreviewRecord, 0); }

void CTesseApp::InitMergeMenus() {
  EditID2MenuName(kInsertFieldMenu, 0, SInt16(getCountBaseFields(kViewMerge)));
  EditID2MenuName(kMergeFrameMenu, 0, SInt16(getCountBaseFields(kViewSort)));
  EditID2MenuName(kSortOrderMenu, kSortOrderFixedItems, SInt16(getCountBaseFields(kViewMerge)));
}

void CTesseApp::InitDictionary() { SetDefaultMainDict(0); }

void CTesseApp::ProcessNextEvent() {
  // A failure in one turn is reported and the loop can go on. The two specific handlers stand
  // before std::exception because both types derive from it and would otherwise be caught there,
  // losing their error codes.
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
  if (mainWindow_) {
    mainWindow_->UpdateToolStrip();
    mainWindow_->UpdateRecordCount();
  }
  // This runs after the event has been handled, so the menu follows a change of mode or document
  // that the event brought.
  ShowDatabaseMenu(IsBaseDocumentCurrent() && mainWindow_ &&
                   mainWindow_->GetMode() == CTesseAppWnd::kSourceView);
  // Pressing or releasing a modifier asks for a status update, which the next line can carry out
  // in the same turn.
  if (PollModifiers()) Commander::SetUpdateCommandStatus(true);
  if (Commander::GetUpdateCommandStatus() && mainWindow_) mainWindow_->UpdateToolsStatus();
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
  // Only the change between none down and some down counts: pressing Shift returns true, adding
  // Option while Shift is held returns false, and letting go of the last one returns true again.
  if (down == modifierDown_) return false;
  modifierDown_ = down;
  return true;
}

void CTesseApp::StartUp() {
  OfferDocumentAside();
  for (const LaunchRequest& request : launch_.requests) {
    FSSpec spec;
    // A path that can't be made into a file specification is skipped, and the requests after it
    // are still handled in order.
    if (FSMakeFSSpecFromPath(request.path, &spec) != noErr) continue;
    if (request.print)
      PrintDocument(spec);
    else
      OpenDocument(spec);
  }
  if (mainWindow_) SwitchTarget(mainWindow_);
}

Boolean CTesseApp::ObeyCommand(CommandT command, void* param) {
  switch (command) {
    case kAboutCommand: DoAbout(1); return true;
    // New and Open pick no document kind themselves: ObeyFileCommand looks at the mode and sends
    // the matching database or label command back through ObeyCommand.
    case kNewCommand: ObeyFileCommand(kNewDatabaseCommand, kNewFormatCommand); return true;
    case kOpenCommand: ObeyFileCommand(kOpenDatabaseCommand, kOpenLabelCommand); return true;
    case kPageSetupCommand: return Application::ObeyCommand(kCmdFrameworkPageSetup, param);
    case kCloseCommand: ObeyClose(); return true;
    case kNoActionCommand: return true;
    case kHelpCommand: OpenHelp(); return true;
    case kHelpTopicsCommand: OpenHelpTopicsWindow(this); return true;
    case kShowClipboardCommand:
      if (clipboardView_) clipboardView_->Show();
      return true;
    case kWebPageCommand:
    case kFeedbackCommand: OpenWebPage(ResIDT(command)); return true;
    case kNewDatabaseCommand:
      if (mainWindow_) {
        // The mode is set first, then the window is sent the Btn0 message, so the menu command
        // takes the window's own path for making a database.
        mainWindow_->SetMode(CTesseAppWnd::kSourceValue);
        mainWindow_->ListenToMessage(FourCC("Btn0"), nullptr);
      }
      return true;
    case kNewFormatCommand:
      if (mainWindow_) mainWindow_->SetMode(CTesseAppWnd::kLabelValue);
      MakeNewDocument();
      return true;
    case kOpenDatabaseCommand: ChooseBaseDocument(1); return true;
    case kOpenLabelCommand: ChooseDocument(); return true;
    default: break;
  }
  // The Window menu's own items are not commands.
  if (IsWindowMenuItem(command)) return true;
  return Application::ObeyCommand(command, param);
}

void CTesseApp::FindCommandStatus(CommandT command, Boolean& outEnabled, Boolean& outUsesMark,
                                  UInt16& outMark, Str255 outName) {
  outUsesMark = false;
  outMark = noMark;
  switch (command) {
    case kAboutCommand:
    case kPassedOnCommand:
    case kHelpCommand:
    case kHelpTopicsCommand:
    case kWebPageCommand:
    case kFeedbackCommand: outEnabled = true; return;
    // Preferences are the label document's to enable.
    case kPreferencesCommand:
    case kNoActionCommand: outEnabled = false; return;
    case kNewCommand:
    case kOpenCommand:
      // Disabled in the print view; in the source view enabled only for source kind 1; in the
      // other views enabled whenever the window exists.
      outEnabled = mainWindow_ && mainWindow_->GetMode() != CTesseAppWnd::kPrintView &&
                   (mainWindow_->GetMode() != CTesseAppWnd::kSourceView ||
                    mainWindow_->GetSourceKind() == 1);
      return;
    case kCloseCommand: outEnabled = GetCurrentDocument() != nullptr; return;
    case kShowClipboardCommand:
      outEnabled = outUsesMark = true;
      outMark = clipboardView_ && clipboardView_->IsVisible() ? checkMark : noMark;
      return;
    case kNewDatabaseCommand:
    case kNewFormatCommand:
    case kOpenDatabaseCommand:
    case kOpenLabelCommand: outEnabled = MayOpenAnother(); return;
    default: break;
  }
  if (IsWindowMenuItem(command)) {
    outEnabled = false;
    return;
  }
  Application::FindCommandStatus(command, outEnabled, outUsesMark, outMark, outName);
}

void CTesseApp::ObeyFileCommand(CommandT databaseCommand, CommandT labelCommand) {
  if (!mainWindow_) return;
  // The print view matches neither branch, so there New and Open do nothing, in line with
  // FindCommandStatus, which disables them.
  if (mainWindow_->GetMode() == CTesseAppWnd::kSourceView)
    ObeyCommand(databaseCommand, nullptr);
  else if (mainWindow_->GetMode() == CTesseAppWnd::kLabelView)
    ObeyCommand(labelCommand, nullptr);
}

void CTesseApp::ObeyClose() {
  CTesseAppWnd* window = mainWindow_;
  // A refused closing returns before the browser is touched, so its selection still matches the
  // document that stayed.
  if (IsBaseDocumentCurrent()) {
    if (!CloseBaseDocument()) return;
  } else if (labelDocument_ && currentDocument_ == labelDocument_) {
    if (!CloseLabelDocument()) return;
  } else {
    return;
  }
  if (!window) return;
  if (CDataBrowser* browser = window->GetBrowser(); browser && browser->GetLastItem())
    browser->SelectItem(browser->GetLastItem(), DataBrowserSetOption::Remove);
  window->ListenToMessage(0, nullptr);
}

void CTesseApp::OpenHelp() {
  std::filesystem::path help;
  const bool found = FindHelpFolder(&help);
  const std::filesystem::path index = help / "index.htm";
  std::error_code ec;
  // The person is told where the pages are (or should be), so they can open them by hand.
  Str255 path;
  StdToP(Utf8ToMacRoman(index.string()), path);
  ParamText(path, nullptr, nullptr, nullptr);
  // With ec given, is_regular_file answers false for a path it can't examine instead of throwing.
  if (!found || !std::filesystem::is_regular_file(index, ec)) {
    ShowAlert(kHelpMissingAlert);
    return;
  }
  if (Z_OpenURL(FileURL(index.string()).c_str()) != noErr) ShowAlert(kNoBrowserAlert);
}

void CTesseApp::OpenWebPage(ResIDT page) {
  StringHandle address = GetString(page);
  if (!address) return;
  // The address is copied out before its resource is released. The resource id is the command
  // number itself, as ObeyCommand passes it.
  const std::string url = PToStd(*address);
  ReleaseResource(reinterpret_cast<Handle>(address));
  Z_OpenURL(url.c_str());
}

bool CTesseApp::MemoryLow() const { return FreeAppMem(kDocumentMemory, false, false); }

bool CTesseApp::MayOpenAnother() const { return CUWindowMenu::TestMenuItem() && !MemoryLow(); }

Commander* CTesseApp::GetCurrentDocument() const {
  // The database is answered through its own commander, while currentDocument_ holds the label
  // document or null.
  if (IsBaseDocumentCurrent()) return baseDocument_->GetCommander();
  return currentDocument_;
}

void CTesseApp::OpenDocument(const FSSpec& spec) {
  CloseAboutBox();
  const OSType type = GetFSpFileType(&spec);
  if (MemoryLow()) {
    ShowAlert(kLowMemoryAlert);
    return;
  }
  // A label that fails to open returns without telling the window, since the open document stays
  // as it was. A database without a known file type is still recognised by its name.
  if (type == kLabelDocMagic || type == kLabelTemplateType) {
    if (!OpenLabelDocument(spec)) return;
  } else if (type == kBaseFileType || type == kOldBaseFileType ||
             BaseFileSet::IsDatabaseName(PToStd(spec.name))) {
    OpenDatabase(spec);
  }
  if (mainWindow_) mainWindow_->ListenToMessage(0, nullptr);
}

bool CTesseApp::OpenDatabase(const FSSpec& spec) {
  if (mainWindow_) mainWindow_->SetMode(CTesseAppWnd::kSourceValue);
  if (IsBaseDocumentCurrent() && mainWindow_) mainWindow_->RemoveDataBrowserSelection();
  // The new database is begun only after the old one has agreed to close; otherwise the result is
  // false and the old one stays.
  return CloseBaseDocument() && NewBaseDocument(&spec, true);
}

bool CTesseApp::OpenLabelDocument(const FSSpec& spec) {
  // Making and reading another document can change these three, so they are kept here, and putBack
  // restores them after the read or after the unwanted document is deleted.
  CTesseDoc* open = labelDocument_;
  CTesseDoc* current = currentDocument_;
  Commander* windowSuper = mainWindow_ ? mainWindow_->GetSuperCommander() : nullptr;
  const auto putBack = [&] {
    labelDocument_ = open;
    currentDocument_ = current;
    if (mainWindow_ && windowSuper) mainWindow_->SetSuperCommander(windowSuper);
  };
  // The open document's own file is read again from the disk once it has closed.
  const bool reopen = open && open->HasFile() && IsEqualFSSpec(&open->GetFileSpec(), &spec);
  // The new document is read beside the open one, which stays as it was when the file is
  // missing, unreadable, damaged or of another kind.
  auto* document = reopen ? nullptr : new CTesseDoc(this);
  if (document && !document->OpenFile(spec, true)) {
    delete document;
    putBack();
    return false;
  }
  putBack();
  if (mainWindow_) mainWindow_->SetMode(CTesseAppWnd::kLabelValue);
  if (labelDocument_ && currentDocument_ == labelDocument_ && mainWindow_)
    mainWindow_->RemoveDataBrowserSelection();
  // The open document that stays keeps its place: nothing opens in its stead.
  if (!CloseLabelDocument()) {
    // The refusal throws away the document already read. The result is still true, so OpenDocument
    // goes on to tell the window.
    if (document) {
      delete document;
      putBack();
    }
    return true;
  }
  // Reopening the document's own file starts only here, after the old one has closed, so changes
  // that were not saved are replaced by what is on the disk.
  if (!document) {
    document = new CTesseDoc(this);
    if (!document->OpenFile(spec, false)) delete document;
  } else {
    // The new document takes over only now, after the old one is gone; until this point putBack
    // had left the members and the window's super commander as they were.
    labelDocument_ = currentDocument_ = document;
    if (mainWindow_) mainWindow_->SetSuperCommander(document);
    document->Show();
  }
  if (mainWindow_) mainWindow_->ShowDocumentFormat();
  return true;
}

void CTesseApp::PrintDocument(const FSSpec& spec) {
  CloseAboutBox();
  if (MemoryLow()) {
    ShowAlert(kLowMemoryAlert);
    return;
  }
  const OSType type = GetFSpFileType(&spec);
  if (type == kBaseFileType || type == kOldBaseFileType) {
    // The database prints its report; a database that stayed closed prints nothing.
    const bool opened = OpenDatabase(spec);
    if (mainWindow_) mainWindow_->ListenToMessage(0, nullptr);
    if (opened) baseDocument_->DoPrint();
    return;
  }
  if (type != kLabelDocMagic && type != kLabelTemplateType) return;
  // The printed document takes the open one's place only while it lives.
  CTesseDoc* open = labelDocument_;
  CTesseDoc* current = currentDocument_;
  {
    // The inner block ends the printed document before the pointers are restored, so whatever its
    // making and its end did to them is undone.
    CTesseDoc printed(this);
    if (printed.OpenFile(spec, true)) printed.DoPrint();
  }
  labelDocument_ = open;
  currentDocument_ = current;
  if (open && mainWindow_ && !IsBaseDocumentCurrent()) mainWindow_->SetSuperCommander(open);
  // The printed sheet's paper gives way to the open document's.
  if (open) open->FollowSheetPaper();
}

SInt32 CTesseApp::MakeNewDocument() {
  // The open label closes before the list is shown, so cancelling the list leaves no label
  // document open. The result is 0 in each case.
  if (!CloseLabelDocument()) return 0;
  TLabel label;
  const bool chosen = DocumentDialogs::DialogLabelList(this, &label) == msg_OK;
  if (chosen) NewLabelDocument(label);
  // The list may have added, changed or deleted custom formats.
  if (mainWindow_) {
    mainWindow_->CustomFormatsChanged();
    mainWindow_->ListenToMessage(0, nullptr);
  }
  return 0;
}

SInt32 CTesseApp::MakeNewBaseDocument() {
  NewBaseDocument(nullptr, true);
  return 0;
}

void CTesseApp::ChooseBaseDocument(short kind) {
  static const OSType kTypes[] = {kBaseFileType, kOldBaseFileType, kLabelDocMagic};
  StandardFileReply reply;
  Str255 prompt;
  if (kind == 1) {
    StdToP("Choose a Database Document", prompt);
    // The count cuts the shared table: 2 offers just the two database types, while the 3 below
    // also lets a label document through.
    DoChooseDocument(prompt, 2, kTypes, &reply, true);
  } else if (kind == 2) {
    StdToP("Choose a Moravella Labels Document", prompt);
    DoChooseDocument(prompt, 3, kTypes, &reply, false);
  } else {
    return;
  }
  if (reply.sfGood) OpenDocument(reply.sfFile);
}

void CTesseApp::ChooseDocument() {
  static const OSType kTypes[] = {kLabelDocMagic, kLabelTemplateType};
  StandardFileReply reply;
  DoOpenDocument(2, kTypes, &reply);
  if (reply.sfGood) OpenDocument(reply.sfFile);
}

void CTesseApp::ShowDoc(short kind) {
  // At most one of baseCurrent_ and currentDocument_ is left set, so only one document counts as
  // current. When the asked-for kind isn't open, neither is set and the window keeps its super
  // commander.
  Commander* shown = nullptr;
  if (kind != 0) {
    if (labelDocument_) labelDocument_->Hide();
    if (baseDocument_) {
      baseDocument_->Show();
      shown = baseDocument_->GetCommander();
    }
    baseCurrent_ = baseDocument_ != nullptr;
    currentDocument_ = nullptr;
  } else {
    if (baseDocument_) baseDocument_->Hide();
    if (labelDocument_) {
      labelDocument_->Show();
      shown = labelDocument_;
    }
    baseCurrent_ = false;
    currentDocument_ = labelDocument_;
  }
  if (!mainWindow_) return;
  if (shown) mainWindow_->SetSuperCommander(shown);
  SwitchTarget(mainWindow_);
  CTools::SetToolTarget(GetCurrentDocument());
}

void CTesseApp::DetachDocuments() {
  // The documents stay open; they merely stop being current, and the window's commands go straight
  // to the application.
  currentDocument_ = nullptr;
  baseCurrent_ = false;
  CTools::ShowHideTool(0, false);
  if (mainWindow_) mainWindow_->SetSuperCommander(this);
}

void CTesseApp::ChangeMenus(UInt8 kind) {
  MenuHandle menu = GetMenuHandle(kFileMenuID);
  if (!menu || !InMenuBar(menu) || !mainWindow_) return;
  const SInt32 mode = mainWindow_->GetMode();
  // New keeps its place and Ctrl+N: a database in the source view, a label document (from the
  // list of custom formats) in the others.
  if (mode == CTesseAppWnd::kSourceView) {
    SetItem(menu, kNewItem, "New Database");
    SetItem(menu, kImportItem, "Import Database...");
    SetItem(menu, kOpenItem, "Open Database...");
  } else if (kind == 1) {
    SetItem(menu, kNewItem, "New Label...");
    SetItem(menu, kImportItem, "Import Graphic...");
    SetItem(menu, kOpenItem, "Open Label...");
  }
  // The print items end the menu: the database's Print in the source view; the submenu of the
  // label's print commands in the other views, and in the label view the way to the print view.
  SInt16 n = CountMenuItems(menu);
  while (n > 0 && MenuItemCommand(kFileMenuID, n) == kPrintCommand) DeleteMenuItem(menu, n--);
  // The loop above has removed the trailing print items, so repeated calls don't pile them up.
  // With 7 items of which the last 2 are print items, n is now 5, Print becomes item 6 and, in the
  // label view, Switch To Preview becomes item 7.
  if (mode == CTesseAppWnd::kSourceView) {
    InsertItem(menu, n, "Print", kPrintCommand, 'P');
  } else {
    InsertItem(menu, n, "Print", kPrintCommand, 0);
    // Listed among the submenus, its items get their status and reach the document.
    InsertMenu(GetMenu(kPrintSubmenuID), hierMenu);
    SetMenuItemHierarchicalID(menu, SInt16(n + 1), kPrintSubmenuID);
    if (mode == CTesseAppWnd::kLabelView)
      InsertItem(menu, SInt16(n + 1), "Switch To Preview", kPrintCommand, 'P');
  }
  DrawMenuBar();
}

bool CTesseApp::CloseLabelDocument() {
  // True means no label document is left open, including when there was none; callers go on only
  // then.
  if (!labelDocument_) return true;
  if (labelDocument_->IsModified()) {
    Str255 name;
    labelDocument_->GetDescriptor(name);
    ParamText(name, nullptr, nullptr, nullptr);
    const short answer = ShowAlert(kSaveChangesAlert);
    if (answer == kSaveItem) labelDocument_->Save();
    // Cancelled, or a save that did not happen: the document stays.
    if ((answer != kSaveItem && answer != kDontSaveItem) ||
        (answer == kSaveItem && labelDocument_->IsModified()))
      return false;
  }
  // Compared before the delete, while labelDocument_ still points to the document.
  const bool wasCurrent = currentDocument_ == labelDocument_;
  delete labelDocument_;
  if (wasCurrent) currentDocument_ = nullptr;
  CTools::ShowHideTool(0, false);
  if (View* view = GetMainView()) view->Refresh();
  return true;
}

bool CTesseApp::CloseBaseDocument() {
  if (!baseDocument_) return true;
  // The main window must not go down with the document as its subcommander.
  Commander* shown = mainWindow_ ? mainWindow_->GetSuperCommander() : nullptr;
  // Remembered so that a refused closing can give the window back to the database's commander; if
  // another commander had the window, nothing is moved.
  const bool wasShown = shown && shown == baseDocument_->GetCommander();
  if (wasShown) mainWindow_->SetSuperCommander(this);
  if (!baseDocument_->AttemptClose()) {
    if (wasShown) mainWindow_->SetSuperCommander(shown);
    return false;
  }
  // The pointer is dropped without a delete here: a successful AttemptClose has already ended the
  // document.
  baseDocument_ = nullptr;
  baseCurrent_ = false;
  CTools::ShowHideTool(0, false);
  if (View* view = GetMainView()) view->Refresh();
  return true;
}

bool CTesseApp::NewLabelDocument(const TLabel& label) {
  auto* document = new CTesseDoc(this);
  // A document that gets no name is deleted before it is set up or shown.
  if (!document->NameNewDoc()) {
    delete document;
    return false;
  }
  document->DocSetup(&label, false);
  document->Show();
  return true;
}

bool CTesseApp::NewBaseDocument(const FSSpec* file, bool askName) {
  // Without a starter no database can be made. The new document overwrites baseDocument_, so an
  // open one has to be closed beforehand, as OpenDatabase does.
  if (!AppBaseDocument::sStarter) return false;
  AppBaseDocument* document = AppBaseDocument::sStarter(*this, file, askName);
  if (!document) return false;
  baseDocument_ = document;
  baseCurrent_ = true;
  if (mainWindow_) mainWindow_->SetSuperCommander(document->GetCommander());
  return true;
}

void CTesseApp::SetDatabaseDocument(QWBaseDocument* document) {
  // Null or a document of another class clears both members, so that no earlier database goes on
  // counting as current.
  baseDocument_ = dynamic_cast<AppBaseDocument*>(document);
  baseCurrent_ = baseDocument_ != nullptr;
}

// The leading :: reaches the free function; without it the method would call itself without end.
std::vector<FSSpec> CTesseApp::GetDatabases() { return ::GetDatabases(); }

void CTesseApp::UpdateDataBrowserDatabases(ConstStr255Param name) {
  if (mainWindow_) mainWindow_->UpdateDataBrowserDatabases(PToStd(name));
}

Commander* CTesseApp::GetMainWindowCommander() { return mainWindow_; }

View* CTesseApp::GetMainView() { return mainWindow_ ? mainWindow_->GetMainView() : nullptr; }

Pane* CTesseApp::GetPrintViewControl(PaneIDT id) {
  return mainWindow_ ? mainWindow_->FindPaneByID(id) : nullptr;
}

SInt16 CTesseApp::GetViewMode() {
  Pane* control = mainWindow_ ? mainWindow_->FindPaneByID(FourCC("BtPc")) : nullptr;
  // Without the window or its control, the answer is the label view's value.
  return control ? SInt16(control->GetValue()) : SInt16(CTesseAppWnd::kLabelValue);
}

void CTesseApp::SetViewMode(SInt16 mode) {
  if (mainWindow_) mainWindow_->SetMode(mode);
}

void CTesseApp::ShowFormatPreview(const TLabel& label) {
  if (mainWindow_) mainWindow_->ShowFormatPreview(label);
}

bool CTesseApp::MayPrint() {
  return mainWindow_ && mainWindow_->GetMode() == CTesseAppWnd::kPrintView;
}

SInt32 CTesseApp::GetTrackCount() {
  // The track source can be null, which gives a count of 0 here and false in GoToTrack.
  MusicTrackSource* tracks = GetMusicTrackSource();
  return tracks ? tracks->GetTrackCount() : 0;
}

bool CTesseApp::GoToTrack(SInt32 track) {
  MusicTrackSource* tracks = GetMusicTrackSource();
  return tracks && tracks->GoToRecord(track);
}

void CTesseApp::RefreshToolStatus() {
  // The flag serves the next check in ProcessTurn, while the direct call updates the tools at
  // once.
  Commander::SetUpdateCommandStatus(true);
  if (mainWindow_) mainWindow_->UpdateToolsStatus();
}
