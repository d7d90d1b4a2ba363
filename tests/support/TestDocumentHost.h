// A main window for a label document in the tests and test programs: a window whose one pane is
// the view 'Vie1' filling it, in which the document makes its panes, with the document pointers
// the application would keep. Closing the window asks the application to quit.
#pragma once
#include <memory>

#include "document/DocumentHost.h"
#include "framework/Application.h"
#include "framework/Window.h"

namespace testsupport {

constexpr PaneIDT kMainViewID = FourCC("Vie1");

class TestDocumentHost : public DocumentHost {
 public:
  TestDocumentHost(Application& app, SInt16 width, SInt16 height);
  ~TestDocumentHost() override;
  TestDocumentHost(const TestDocumentHost&) = delete;
  TestDocumentHost& operator=(const TestDocumentHost&) = delete;

  CTesseDoc* GetLabelDocument() override { return labelDocument; }
  void SetCurrentDocument(CTesseDoc* document) override { currentDocument = document; }
  void SetLabelDocument(CTesseDoc* document) override { labelDocument = document; }
  Commander* GetMainWindowCommander() override { return window_; }
  Commander* GetApplicationCommander() override { return &app_; }
  View* GetMainView() override { return mainView_; }
  SInt16 GetViewMode() override { return 2; }
  void SetViewMode(SInt16) override {}
  bool MayPrint() override { return false; }

  Window* GetWindow() const { return window_; }

  CTesseDoc* currentDocument = nullptr;
  CTesseDoc* labelDocument = nullptr;

 private:
  Application& app_;
  Window* window_ = nullptr;
  View* mainView_ = nullptr;
};

}  // namespace testsupport
