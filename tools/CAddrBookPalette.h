// The fields palette (pane 'AdFl' of windows 1003 and 1004): one picture button per merge field
// and a group button last. A click inserts the field or picks a tool; dragging a button onto
// the label places a frame for it. Kind 0 holds the address fields (buttons 1 to 28), kind 1
// the music-track fields (buttons 1 to 5).
#pragma once
#include "tools/CSimplePalette.h"

class CPictButton;

enum E_DB_Type : SInt16 { kAddressFields = 0, kMusicFields = 1 };

class CAddrBookPalette : public CSimplePalette {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CAddrBookPalette;
  static constexpr SInt16 kAddressButtons = 28;
  static constexpr SInt16 kMusicButtons = 5;
  static constexpr SInt16 kAddressBlockTool = 11;
  static constexpr SInt16 kMusicListTool = 19;
  static constexpr SInt16 kArrowToolNumber = 0;
  explicit CAddrBookPalette(LayoutStream& stream) : CSimplePalette(stream) {}

  void SetUp(E_DB_Type kind);
  void SetMaxFieldValue();
  // Lights one button of the kind's range and puts out the others.
  void SetSelectedField(const Pane* button);
  void Click(MouseDownEvent& event) override;
  void GetHintString(Str255 text) override { text[0] = 0; }
  E_DB_Type GetKind() const { return itsKind; }
  SInt16 ButtonCount() const { return itsKind == kAddressFields ? kAddressButtons : kMusicButtons; }
  // The frame kind a dropped address button makes (14 merge field, 19 memo picture, 20 memo
  // text) from the field it stands for; 0 for a button without a field.
  static SInt16 FrameKindOfButton(SInt16 button);
  // Alert 128: no playlist is chosen in the source view.
  static void AlertNoPlaylist(bool withSpace);

 protected:
  void AdjustMouseSelf(Point portPt, const EventRecord& event) override;

 private:
  CPictButton* ButtonAt(Point portPt) const;
  // The click or the drag's end over a button: the field or the tool.
  void ChooseButton(SInt16 id);
  // A drag released outside the palette: the frame for the button.
  void DropButton(SInt16 id, Point globalWhere);

  E_DB_Type itsKind = kAddressFields;
};
