// The address-block settings dialog (layout 162): which of the ten address fields show, which
// start a new line, how hidden fields close up and whether postal bars stand above, with the
// preview following every box. OK gives each frame (or the address-block tool's template) the
// boxes the user changed and keeps its other bytes.
#pragma once
#include "foundation/DialogBoxes.h"
#include "frames/TQuickAddress.h"

class CQAPane;
class CTesseDoc;

constexpr ResIDT kQuickAddressLayout = 162;

class CQuickAddress : public CDialogBox {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CQuickAddress;
  // Box kFirstBox + n holds byte n (n 0 to 21), kPostalBox byte 22.
  static constexpr PaneIDT kFirstBox = 6201;
  static constexpr PaneIDT kPostalBox = 6297;
  static constexpr PaneIDT kPreviewPane = 6223;

  explicit CQuickAddress(LayoutStream& stream);

  void SetData(const TQuickAddress& record);
  // Writes the boxes the user changed into `record`; its other bytes stay.
  void GetData(TQuickAddress* record);
  void ListenToMessage(MessageT message, void* param) override;

 private:
  // The record as the boxes show it now.
  TQuickAddress BoxRecord();
  bool BoxOn(PaneIDT id);

  TQuickAddress itsShown;
  CQAPane* itsPreview = nullptr;
  bool itsReady = false;
};

// Runs the dialog on the selected address-block frames, or else on the address-block tool's
// template; 900 (OK) or 901 (Cancel).
MessageT DialogQuickAddress(CTesseDoc* document);
