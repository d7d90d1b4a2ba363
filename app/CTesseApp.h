// The application: the top commander for the whole run, its start-up in a fixed order, the turn
// of its event loop and its shutdown. It fills the document's host interface with the main
// window and the open documents.
#pragma once
#include <memory>

#include "app/AllClasses.h"
#include "document/DocumentHost.h"
#include "framework/Application.h"

class CTesseAppWnd;
class CTFileMng;

class CTesseApp : public Application, public DocumentHost {
 public:
  // Virtual key codes of the modifiers, polled in this order at the end of every turn.
  static constexpr short kShiftKey = 56, kControlKey = 59, kCommandKey = 55, kOptionKey = 58;
  static constexpr const char* kSwapFileName = "MoravellaLabels.swp";
  // The strings of the start-up messages, and the item reporting a failed loop turn.
  static constexpr short kStartUpStrings = 4023, kTurnFailed = 3;

  explicit CTesseApp(const UpperClassRegistrars& upper = {});
  ~CTesseApp() override;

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
  void Initialize() override;
  virtual void FindAppFolder();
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
  CTesseAppWnd* mainWindow_ = nullptr;
  CTesseDoc* currentDocument_ = nullptr;
  CTesseDoc* labelDocument_ = nullptr;
  std::unique_ptr<CTFileMng> swapFile_;
  bool modifierDown_ = false;
};
