// The help window's text view ('CTed'): a read-only styled text whose underlined runs are hot
// links. The hand cursor shows over a link; releasing a click on it broadcasts 'TxLc' with a
// pointer to its number (from 1), a double click elsewhere 'Tx2c'.
#pragma once
#include <vector>

#include "app/HelpResources.h"
#include "framework/Broadcaster.h"
#include "framework/TextEditView.h"
#include "platform/Memory.h"

class CTextEdit : public TextEditView, public Broadcaster {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CTextEdit;
  static constexpr MessageT msg_LinkFollowed = FourCC("TxLc");
  static constexpr MessageT msg_DoubleClicked = FourCC("Tx2c");
  static constexpr SInt16 kLinkCursor = 203;
  static constexpr RGBColor kLinkColor{0, 0, 0xFFFF};
  static constexpr RGBColor kFollowedColor{0x8888, 0, 0x8888};

  explicit CTextEdit(LayoutStream& stream);

  // Shows a topic's text (Mac Roman) in the styles of its 'styl' block (null for none): every
  // underlined run becomes a link, coloured blue. A null or empty text changes nothing.
  void SetTextStylHandle(Handle text, Handle style);
  // Selects the link's characters, purple while on, blue again when off.
  void HiliteTextRange(OffPair range, bool on);
  // Puts the character's line at the top, without redrawing.
  void ScrollToPosition(SInt16 offset);

  const std::vector<OffPair>& GetLinks() const { return links_; }
  // The link holding the character, from 1; 0 for none.
  SInt16 LinkAtOffset(SInt16 offset) const;
  // The link under the mouse, from 1; 0 for none.
  SInt16 GetHoveredLink() const { return hovered_; }

 protected:
  void ClickSelf(const MouseDownEvent& event) override;
  void AdjustMouseSelf(Point portPt, const EventRecord& event) override;

 private:
  // Follows the hovered link while the button is down; true when released over it.
  bool TrackLink(OffPair link);

  SInt16 hovered_ = 0;
  std::vector<OffPair> links_;
};
