// The application: the top commander for the whole run, its start-up in a fixed order, the turn
// of its event loop and its shutdown. It fills the document's host interface with the main
// window and the open documents.
#pragma once
#include <memory>

#include "app/AllClasses.h"
#include "app/LaunchOptions.h"
#include "document/DocumentHost.h"
#include "framework/Application.h"

class CClipboard;
class CTesseAppWnd;
class CTFileMng;
class DocumentFieldsHost;
struct FSSpec;
struct TLabel;

class CTesseApp : public Application, public DocumentHost {
 public:
  // Virtual key codes of the modifiers, polled in this order at the end of every turn.
  static constexpr short kShiftKey = 56, kControlKey = 59, kCommandKey = 55, kOptionKey = 58;
  static constexpr const char* kSwapFileName = "MoravellaLabels.swp";
  // The strings of the start-up messages, and the item reporting a failed loop turn.
  static constexpr short kStartUpStrings = 4023, kTurnFailed = 3;
  static constexpr ResIDT kMenuBarID = 128;
  static constexpr CommandT kAboutCommand = 1, kPreferencesCommand = 27;

  explicit CTesseApp(const UpperClassRegistrars& upper = {}, LaunchOptions launch = {});
  ~CTesseApp() override;

  Boolean ObeyCommand(CommandT command, void* param) override;
  void FindCommandStatus(CommandT command, Boolean& outEnabled, Boolean& outUsesMark,
                         UInt16& outMark, Str255 outName) override;

  // An open request: a label document or template opens in label view in place of the open
  // one; a database switches to source view. Other files are ignored.
  void OpenDocument(const FSSpec& spec);
  // A print request: a label document is printed in a document of its own, the open one kept;
  // a database is opened.
  void PrintDocument(const FSSpec& spec);
  // Closes the open label document; false when it has changes (nothing can ask to save them
  // yet) and stays.
  bool CloseLabelDocument();
  // A new untitled label document on that format, shown; false when it cannot be made.
  bool NewLabelDocument(const TLabel& label);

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
  Pane* GetPrintViewControl(PaneIDT id) override;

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

  // The turn itself: wait, dispatch, idle and repeat.
  virtual void ProcessTurn();
  // Reports a failed turn: error 2062 with the failure's code.
  virtual void ReportTurnFailure(long code);

 private:
  // True when the modifier state changed since the last poll.
  bool PollModifiers();

  UpperClassRegistrars upper_;
  LaunchOptions launch_;
  CTesseAppWnd* mainWindow_ = nullptr;
  CTesseDoc* currentDocument_ = nullptr;
  CTesseDoc* labelDocument_ = nullptr;
  std::unique_ptr<CTFileMng> swapFile_;
  std::unique_ptr<CClipboard> clipboard_;
  std::unique_ptr<DocumentFieldsHost> fieldsHost_;
  bool modifierDown_ = false;
};
