// The main window's tool strip (pane 'Vie4'): its tool buttons send their commands to the
// listeners the main window links them to, not through the palette; the palette opens the
// fields palettes from its buttons 62 (address fields, window 1003) and 63 (music-track fields,
// window 1004), and gives hints from string list 1002 (item: pane id - 50).
#pragma once
#include "tools/CSimplePalette.h"

class CToolPalette4 : public CSimplePalette {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CToolPalette4;
  static constexpr SInt16 kHintList = 1002;
  static constexpr PaneIDT kHintBase = 50;
  static constexpr PaneIDT kAddressFieldsButton = 62;
  static constexpr PaneIDT kMusicFieldsButton = 63;
  static constexpr ResIDT kAddressFieldsWindow = 1003;
  static constexpr ResIDT kMusicFieldsWindow = 1004;
  // The fields window keeps its bottom this far above the desktop's usable bottom (the
  // desktop's less 40).
  static constexpr SInt16 kBottomReserve = 40;
  static constexpr SInt16 kBottomGap = 5;
  explicit CToolPalette4(LayoutStream& stream) : CSimplePalette(stream) {}

  void Click(MouseDownEvent& event) override;
  // Opens the fields window of a fields button below and right of it; false without a label
  // document, the click then going to the button.
  bool TrackFiields(Pane* button);
  static bool IsFieldsButton(const Pane* pane);
  void ListenToMessage(MessageT, void*) override {}
  void GetHintString(Str255 text) override;
  // The fields window opened last; null before the first.
  Window* GetFieldsWindow() const { return itsFieldsWindow; }

 protected:
  void FinishCreateSelf() override {}

 private:
  Window* itsFieldsWindow = nullptr;
};
