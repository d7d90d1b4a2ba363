// The arithmetic and choices of the button, pop-up, scroller and well classes, kept apart from
// their drawing so that each rule can be checked by itself.
#pragma once
#include <functional>
#include <span>

#include "platform/MacTypes.h"

namespace ControlRules {

// ---- Multi-state buttons ----

// The look of a bevel-button control: its hilite part and, when it changes, the colour icon it
// shows (0 none); an inactive bevel keeps its icon.
struct BevelLook {
  SInt16 hilite = 0;
  bool setsIcon = false;
  SInt16 iconID = 0;
  friend bool operator==(const BevelLook&, const BevelLook&) = default;
};
constexpr SInt16 kHilitePushed = 10;
constexpr SInt16 kHiliteInactive = 255;
constexpr SInt16 kEmptySlotGraphic = 32767;  // a graphic id drawn as an empty grey slot

// Toggle, broadcast mode, on/off and blocked state of a multi-state button, and its two colour
// icons. The first icon is the one shown pushed (answered as the "normal" icon), the second the
// one shown at rest.
class MButtonState {
 public:
  MButtonState(bool toggle, bool broadcastOnPress, SInt16 firstIcon, SInt16 secondIcon,
               bool enabled)
      : toggle_(toggle),
        broadcastOnPress_(broadcastOnPress),
        firstIcon_(firstIcon),
        secondIcon_(secondIcon == 0 ? firstIcon : secondIcon),
        blocked_(!enabled) {}

  bool IsToggle() const { return toggle_; }
  bool IsOn() const { return on_; }
  bool BroadcastsOnPress() const { return broadcastOnPress_; }
  bool IsBlocked() const { return blocked_; }
  void SetBlocked(bool blocked) { blocked_ = blocked; }
  SInt16 FirstIcon() const { return firstIcon_; }
  SInt16 SecondIcon() const { return secondIcon_; }

  // What a release inside the button does.
  struct Release {
    bool beep = false;       // refused: nothing else happens
    SInt32 value = 0;        // the button's new value
    bool broadcast = false;  // the value message goes out now
  };
  Release Released(bool hasValueMessage);
  // Makes the button a toggle in the given state; its new value.
  SInt32 SetState(bool on);

  // The bevel for graphic `id` of a button whose pushed graphic is `pushedGraphic`.
  BevelLook Look(bool enabled, SInt16 id, SInt16 pushedGraphic) const;
  // The colour icon drawn over the graphic (second for the normal graphic, first otherwise).
  SInt16 OverlayIcon(bool normalGraphic) const { return normalGraphic ? secondIcon_ : firstIcon_; }

 private:
  bool toggle_;
  bool broadcastOnPress_;
  SInt16 firstIcon_;
  SInt16 secondIcon_;
  bool on_ = false;
  bool blocked_;
};

// ---- Pop-up menus ----

// Where a pop-up button's menu opens (global top-left), given the button's global frame, the
// layout's horizontal offset (0: minus half the menu's height and 5), the menu's height and item
// count, and the desktop's bottom. Near the bottom the menu moves up to end one item's height
// above it.
Point PopupMenuTopLeft(const Rect& globalFrame, SInt16 offset, SInt16 menuHeight, SInt16 itemCount,
                       SInt16 desktopBottom);

// The item a font pop-up selects for `font`, given each item's font number (item 1 first): the
// last item of that font, else the last of the application font, else item 1.
SInt16 FontMenuItem(std::span<const SInt16> itemFonts, SInt16 font);

// ---- Controls ----

// The part of a three-part picture control under port point h, the frame running from left to
// right: 2 past 82 pixels up to 140, 3 past 140 up to the right edge, 1 elsewhere.
SInt16 PictControlPart(SInt16 frameLeft, SInt16 frameRight, SInt16 h);

// A percentage stepped by 5 by the little arrows, kept within 0 and 100.
SInt32 StepPercent(SInt32 value, bool down);

// A 32 by 32 icon box centred in `bounds` (it overhangs a smaller frame).
Rect CenteredIconBox(const Rect& bounds);
// The splitter grip box of a splitter pane in `frame`.
Rect SplitterPaneGripBox(const Rect& frame);
// The grip box of a scroller's splitter beside the pane `leftPane` it widens.
Rect ScrollerGripBox(const Rect& leftPane);

// ---- Splitters ----

constexpr SInt16 kSplitterWidth = 10;
constexpr SInt16 kMinimumLeftPaneWidth = 80;
// The horizontal move a splitter makes for mouse movement `delta` when the pane it widens is
// `width` wide: leftward moves stop where the pane is 80 pixels wide; rightward ones are free.
SInt32 LimitSplitterDelta(SInt32 delta, SInt32 width);

// ---- Well caption ----

struct CaptionMetrics {
  SInt16 ascent = 0;
  SInt16 descent = 0;
  SInt16 width = 0;  // of the caption's text
};
// The text size of a well's caption, from trunc(0.7 x height) down until the text fits the
// frame; 0 when the frame is too small or no size above 16 fits (nothing is drawn then).
using CaptionMeasure = std::function<CaptionMetrics(SInt16 size)>;
SInt16 CaptionSize(SInt16 height, SInt16 width, const CaptionMeasure& measure);
constexpr SInt16 kSmallestCaptionSize = 17;

}  // namespace ControlRules
