// The application: the top commander for the whole run, its start-up in a fixed order, the turn
// of its event loop and its shutdown. It fills the document's host interface with the main
// window and the open documents.
#pragma once
#include <memory>
#include <vector>

#include "app/AllClasses.h"
#include "app/LaunchOptions.h"
#include "document/DatabaseHost.h"
#include "document/DocumentHost.h"
#include "framework/Application.h"
#include "framework/CommandNumbers.h"

class AppBaseDocument;
struct AutosavedDocument;
class CClipboard;
class CClipboardView;
class CTesseAppWnd;
class CTFileMng;
class DocumentFieldsHost;
struct FSSpec;
struct TLabel;

class CTesseApp : public Application, public DocumentHost, public DatabaseHost {
 public:
  // Virtual key codes of the modifiers, polled in this order at the end of every turn.
  static constexpr short kShiftKey = 56, kControlKey = 59, kCommandKey = 55, kOptionKey = 58;
  static constexpr const char* kSwapFileName = "MoravellaLabels.swp";
  // The strings of the start-up messages, and the item reporting a failed loop turn.
  static constexpr short kStartUpStrings = 4023, kTurnFailed = 3;
  static constexpr ResIDT kMenuBarID = 128;
  static constexpr CommandT kAboutCommand = kCmdAbout, kPreferencesCommand = kCmdPreferences;
  static constexpr CommandT kNewCommand = kCmdNew, kOpenCommand = kCmdOpen,
                            kShowClipboardCommand = kCmdShowClipboard, kPrintCommand = kCmdPrint,
                            kPageSetupCommand = kCmdPageSetup, kCloseCommand = kCmdClose,
                            kPassedOnCommand = kCmdColorsPassedOn, kNoActionCommand = kCmdNoAction,
                            kHelpCommand = kCmdHelp, kWebPageCommand = kCmdWebPage,
                            kFeedbackCommand = kCmdFeedback, kHelpTopicsCommand = kCmdHelpTopics,
                            kNewDatabaseCommand = kCmdNewDatabase,
                            kNewFormatCommand = kCmdNewFormat,
                            kOpenDatabaseCommand = kCmdOpenDatabase,
                            kOpenLabelCommand = kCmdOpenLabel;
  // The File menu, changed with the main window's mode, and the print item's submenu.
  static constexpr ResIDT kFileMenuID = 129, kWindowMenuID = 136, kPrintSubmenuID = 232;
  // The caution shown when memory runs too low to open a document.
  static constexpr ResIDT kLowMemoryAlert = 204;
  // The save question before a changed label document closes; Escape chooses Cancel.
  static constexpr ResIDT kSaveChangesAlert = 207;
  static constexpr short kSaveItem = 1, kCancelItem = 2, kDontSaveItem = 3;
  // The offer of a label document kept aside when the program was last ended without asking.
  static constexpr ResIDT kAutosavedAlert = 208;
  static constexpr short kOpenAsideItem = 1, kLaterItem = 2, kDiscardItem = 3;
  // Help that cannot be shown: the help pages missing, or no browser that opens them.
  static constexpr ResIDT kHelpMissingAlert = 211, kNoBrowserAlert = 212;

  explicit CTesseApp(const UpperClassRegistrars& upper = {}, LaunchOptions launch = {});
  ~CTesseApp() override;

  Boolean ObeyCommand(CommandT command, void* param) override;
  void FindCommandStatus(CommandT command, Boolean& outEnabled, Boolean& outUsesMark,
                         UInt16& outMark, Str255 outName) override;

  // An open request: a label document or template opens in label view in place of the open
  // one, a database in source view in place of the open database; nothing opens when the open
  // document of that kind stays. Other files are ignored.
  void OpenDocument(const FSSpec& spec);
  // A print request: a label document is printed in a document of its own, deleted afterwards,
  // the open one kept; a database is opened in source view, writes its report and ends the
  // program.
  void PrintDocument(const FSSpec& spec);
  // A new label document on a format chosen from the list, once the open one has closed.
  SInt32 MakeNewDocument();
  // A new database document, its name asked.
  SInt32 MakeNewBaseDocument();
  // Kind 1 a database, 2 a database or label document, chosen in a dialog and opened.
  void ChooseBaseDocument(short kind);
  void ChooseDocument();
  // Kind non-zero shows the database document, 0 the label document; the shown one becomes
  // current and the main window's super commander.
  void ShowDoc(short kind);
  // The File menu after a mode change: kind 1 when source view was left or entered, 2 between
  // label and print view.
  void ChangeMenus(UInt8 kind);
  // Closes the label document, asking to save its changes; false when it stays open (the
  // user cancelled, or its save failed). The palettes are hidden once it is gone.
  bool CloseLabelDocument();
  // The same for the database document.
  bool CloseBaseDocument();
  // A new untitled label document on that format, shown; false when it cannot be made.
  bool NewLabelDocument(const TLabel& label);
  // A new database document, on a file or new (its name asked unless askName is false);
  // false when it could not be set up.
  bool NewBaseDocument(const FSSpec* file, bool askName);
  // The database file in source view in place of the open database; false when the open one
  // stayed or the file could not be opened.
  bool OpenDatabase(const FSSpec& spec);
  AppBaseDocument* GetBaseDocument() const { return baseDocument_; }
  // The current document as a commander: the shown one; null for none.
  Commander* GetCurrentDocument() const;
  bool IsBaseDocumentCurrent() const { return baseDocument_ && baseCurrent_; }
  // The documents leave the main window: none current, palettes hidden, the application the
  // window's super commander.
  void DetachDocuments();

  // ---- Ending the program (CTesseAppQuit.cpp) ----
  // The desktop ends the program: asked as Quit when a person can answer; otherwise, or when
  // the desktop asks again before the questions are answered, a changed label document is kept
  // aside (the database's record committed) and the program ends.
  void EndSession() override;
  void EndSessionWaits() override;
  // The wheel scrolls the pane under the mouse in the main window.
  void WheelTurned(const EventRecord& event) override;
  // The clipboard goes out to the desktop when the focus leaves, and comes back in on return.
  void SuspendResume(bool resume) override;
  // Each label document kept aside is offered in turn: opened with its changes, kept for later,
  // or thrown away. Nothing is asked when nobody can answer.
  void OfferDocumentAside();

  // One turn of the loop; a turn that fails is reported (error alert with its code) and the
  // loop goes on. Pressing or releasing a modifier marks command status stale once each.
  void ProcessNextEvent() override;

  CTesseAppWnd* GetMainWindow() const { return mainWindow_; }
  CTFileMng* GetSwapFile() const { return swapFile_.get(); }

  // ---- DocumentHost ----
  CTesseDoc* GetLabelDocument() override { return labelDocument_; }
  void SetCurrentDocument(CTesseDoc* document) override { currentDocument_ = document; }
  void SetLabelDocument(CTesseDoc* document) override { labelDocument_ = document; }
  Commander* GetMainWindowCommander() override;
  Commander* GetApplicationCommander() override { return this; }
  View* GetMainView() override;
  SInt16 GetViewMode() override;
  void SetViewMode(SInt16 mode) override;
  bool MayPrint() override;
  void ShowFormatPreview(const TLabel& label) override;
  Pane* GetPrintViewControl(PaneIDT id) override;
  // The track browser, as the installed music track source.
  SInt32 GetTrackCount() override;
  bool GoToTrack(SInt32 track) override;
  // Command status stale, and the main window's tools follow it now.
  void RefreshToolStatus() override;

  // ---- DatabaseHost ----
  // The database document made or destroyed; the shell keeps it as its database document.
  void SetDatabaseDocument(QWBaseDocument* document) override;
  // The "Databases" folder's records files, as the source browser lists them.
  std::vector<FSSpec> GetDatabases() override;
  // None: new databases go into the application folder's "Databases".
  bool GetDatabasesFolder(FSSpec*) override { return false; }
  void UpdateDataBrowserDatabases(ConstStr255Param name) override;

 protected:
  // The steps of start-up in their order; a step that throws ends start-up there and the loop
  // is not entered. Virtual so that a test can watch the order.
  // The bar of MBAR 128.
  void MakeMenuBar() override;
  void Initialize() override;
  // The launch requests, then the main window takes the keys.
  void StartUp() override;
  virtual void FindAppFolder();
  // The mouse wheel reaches the main window.
  virtual void InstallHandlers();
  virtual void ShowSplash();
  virtual void RegisterClasses();
  virtual void InitMemVar();
  virtual void InitExternalVar();
  virtual void InitMenu();
  virtual void MakeMainWindow();
  virtual void InitWindowMode();
  virtual void InitTFM();
  virtual void InitPreviewRecord();
  virtual void InitMergeMenus();
  virtual void InitDictionary();

  // The label document with its save question, then the database with its record committed.
  bool CloseDocumentsForQuit() override;

  // The turn itself: wait, dispatch, idle and repeat.
  virtual void ProcessTurn();
  // Reports a failed turn: error 2062 with the failure's code.
  virtual void ReportTurnFailure(long code);

 private:
  // True when the modifier state changed since the last poll.
  bool PollModifiers();
  // A changed label document kept aside; its slot, 0 when none was kept.
  int KeepChangesAside();
  void OfferDocumentAside(const AutosavedDocument& aside);
  // Commands 2 and 3 become the database or label command of the mode shown.
  void ObeyFileCommand(CommandT databaseCommand, CommandT labelCommand);
  void ObeyClose();
  // The label document of the file in place of the open one, read before that one closes: a
  // file that cannot be read leaves it as it was. False then; true once the request was taken
  // (the open document may have stayed at the person's word).
  bool OpenLabelDocument(const FSSpec& spec);
  // The clipboard's view in the main window's pane 'Vie6', when there is that pane.
  void InitClipboardView();
  void OpenHelp();
  void OpenWebPage(ResIDT page);
  // Room for another document: fewer than ten listed and enough memory.
  bool MayOpenAnother() const;
  bool MemoryLow() const;

  UpperClassRegistrars upper_;
  LaunchOptions launch_;
  CTesseAppWnd* mainWindow_ = nullptr;
  CTesseDoc* currentDocument_ = nullptr;
  CTesseDoc* labelDocument_ = nullptr;
  AppBaseDocument* baseDocument_ = nullptr;
  bool baseCurrent_ = false;
  std::unique_ptr<CTFileMng> swapFile_;
  std::unique_ptr<CClipboard> clipboard_;
  CClipboardView* clipboardView_ = nullptr;  // the main window's
  std::unique_ptr<DocumentFieldsHost> fieldsHost_;
  bool modifierDown_ = false;
  int asideWhileModal_ = 0;  // the slot kept aside when the desktop asked under a dialog
};
