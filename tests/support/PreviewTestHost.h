// A main window for the print view in the tests and test programs: the document host of
// TestDocumentHost with the main window's print-view controls 300 to 306, a stand-in for the
// shell's print-view pane 'CPPV' (a plain view holding the preview), and the track list of the
// installed music source. Like the shell's main window, it turns its controls into the preview
// palette's commands: 303 previous, 304 next, 306 the one-label view (on: scale 1000, off: the
// scale before it), 300 the record source.
#pragma once
#include "document/CDPrintPreview.h"
#include "framework/Broadcaster.h"
#include "framework/Control.h"
#include "support/TestDocumentHost.h"

namespace testsupport {

class PreviewTestHost : public TestDocumentHost, public Listener {
 public:
  PreviewTestHost(Application& app, SInt16 width, SInt16 height);

  Pane* GetPrintViewControl(PaneIDT id) override;
  void RefreshToolStatus() override;
  SInt32 GetTrackCount() override;
  bool GoToTrack(SInt32 track) override;
  void ListenToMessage(MessageT message, void* param) override;

  // The label document's preview; null without one.
  CDPrintPreview* Preview() const;
  // The command as the shell's command table sends it: to the shown print view; false when the
  // print view is hidden or the command is disabled.
  bool SendPreviewCommand(CommandT command, SInt32 parameter = 0);

  // The tracks made current, in order.
  std::vector<SInt32> tracksVisited;

 private:
  std::vector<::Control*> controls_;
};

// Registers the stand-in for the shell's print-view pane under 'CPPV'.
void RegisterStandInPrintView();

}  // namespace testsupport
