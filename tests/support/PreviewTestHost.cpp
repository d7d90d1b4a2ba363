#include "support/PreviewTestHost.h"

#include "database/MusicTrackSource.h"
#include "document/CTesseDoc.h"
#include "framework/Layout.h"
#include "framework/View.h"

namespace testsupport {

namespace {

class StandInPrintView : public View {
 public:
  static constexpr ClassIDT class_ID = FourCC("CPPV");
  explicit StandInPrintView(LayoutStream& stream) : View(stream) {}
};

// A push button: a completed click broadcasts its message.
class HostButton : public ::Control {
 public:
  using ::Control::Control;

 protected:
  void HotSpotResult(SInt16) override { BroadcastValueMessage(); }
};

struct ControlSpec {
  PaneIDT id;
  SInt16 left;
  SInt32 value, minimum, maximum;
};

constexpr ControlSpec kControls[] = {
    {kPreviewSourcePopup, 0, 2, 1, 3},  {kPreviewFirstField, 40, 0, 0, 32767},
    {kPreviewLastField, 80, 0, 0, 32767}, {kPreviewPreviousButton, 120, 0, 0, 0},
    {kPreviewNextButton, 160, 0, 0, 0},  {kPreviewScaleControl, 200, 0, 0, 1},
};

}  // namespace

void RegisterStandInPrintView() { RegisterClass<StandInPrintView>(StandInPrintView::class_ID); }

PreviewTestHost::PreviewTestHost(Application& app, SInt16 width, SInt16 height)
    : TestDocumentHost(app, width, height) {
  RegisterStandInPrintView();
  for (const ControlSpec& spec : kControls) {
    PaneInfo pane;
    pane.paneID = spec.id;
    pane.width = 36;
    pane.height = 1;
    pane.left = spec.left;
    pane.visible = false;
    pane.superView = GetWindow();
    ControlInfo control;
    control.valueMessage = spec.id;
    control.value = spec.value;
    control.minValue = spec.minimum;
    control.maxValue = spec.maximum;
    auto* made = new HostButton(pane, control);
    made->AddListener(this);
    controls_.push_back(made);
  }
}

Pane* PreviewTestHost::GetPrintViewControl(PaneIDT id) {
  for (::Control* control : controls_)
    if (control->GetPaneID() == id) return control;
  return nullptr;
}

CDPrintPreview* PreviewTestHost::Preview() const {
  return labelDocument ? labelDocument->GetPrintPreview() : nullptr;
}

void PreviewTestHost::RefreshToolStatus() {
  CDPrintPreview* preview = Preview();
  if (!preview) return;
  for (auto [id, command] : {std::pair{kPreviewPreviousButton, kPreviewPrevious},
                             std::pair{kPreviewNextButton, kPreviewNext}}) {
    Pane* button = GetPrintViewControl(id);
    if (preview->FindCommandStatus(command))
      button->Enable();
    else
      button->Disable();
  }
}

SInt32 PreviewTestHost::GetTrackCount() {
  MusicTrackSource* source = GetMusicTrackSource();
  return source ? source->GetTrackCount() : 0;
}

bool PreviewTestHost::GoToTrack(SInt32 track) {
  MusicTrackSource* source = GetMusicTrackSource();
  if (!source || !source->GoToRecord(track)) return false;
  tracksVisited.push_back(track);
  return true;
}

bool PreviewTestHost::SendPreviewCommand(CommandT command, SInt32 parameter) {
  CDPrintPreview* preview = Preview();
  if (!preview || !labelDocument->IsPrintViewShown() || !preview->FindCommandStatus(command))
    return false;
  preview->HandleTool5Command(command, &parameter);
  RefreshToolStatus();
  return true;
}

void PreviewTestHost::ListenToMessage(MessageT message, void* param) {
  CDPrintPreview* preview = Preview();
  if (!preview) return;
  const SInt32 value = param ? *static_cast<const SInt32*>(param) : 0;
  if (message == kPreviewPreviousButton) SendPreviewCommand(kPreviewPrevious);
  if (message == kPreviewNextButton) SendPreviewCommand(kPreviewNext);
  if (message == kPreviewSourcePopup) SendPreviewCommand(kPreviewSource, value);
  if (message == kPreviewScaleControl)
    SendPreviewCommand(kPreviewScale, value == 1 ? kPreviewRealSize : kPreviewFit);
}

}  // namespace testsupport
