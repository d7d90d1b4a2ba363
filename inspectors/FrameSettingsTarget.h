// Where a frame-settings dialog (barcode, counter, address block) takes its record from and
// gives it back to: the frames selected with the arrow tool when they share an accepted kind,
// else the template of the dialog's own tool.
#pragma once
#include <functional>
#include <initializer_list>
#include <vector>

#include "platform/MacTypes.h"

class CFUndef;
class CTesseDoc;

class FrameSettingsTarget {
 public:
  FrameSettingsTarget(CTesseDoc* document, SInt16 tool, std::initializer_list<SInt16> kinds);

  bool FromSelection() const { return !itsFrames.empty(); }
  // The selected frames in selection order; empty when the template is edited.
  const std::vector<CFUndef*>& Frames() const { return itsFrames; }

  // Cancel: a tool chosen only to make a frame is dropped for the arrow tool.
  void Cancel();
  // OK on the selection: each frame is given to `patch`, which changes its record and says
  // whether it did; the changed frames are redrawn, the status published and one undo step of
  // kind 6 recorded. OK on the template: the dialog's tool becomes current.
  void Apply(const std::function<bool(CFUndef*)>& patch);

 private:
  CTesseDoc* itsDoc;
  SInt16 itsTool;
  std::vector<CFUndef*> itsFrames;
};
