// The data of one object of a layout resource, read field by field, big-endian. Each class
// built from a layout reads its base classes' data and then its own, in that order. Reading
// past the object's data, or a window larger than any screen, fails softly (zeros) and marks the
// stream bad, so the builder refuses the layout once the object is made.
//
// Base data groups, as the resource compiler writes them:
//   pane     id (32), width, height (16 each), visible, enabled (8 each), bindings left, top,
//            right, bottom (8 each), left, top in the super view's image (32 each), user
//            constant (32): 26 bytes
//   view     image width, height (32 each), scroll position h, v (32 each), scroll unit h, v
//            (16 each): 20 bytes
//   window   title (length-prefixed), bounds top, left, bottom, right (16 each, global),
//            layer (8: 0 regular, 1 modal, 2 floating), attributes (32), minimum width and
//            height, maximum width and height (16 each)
//   dialog   default button id, cancel button id (32 each)
//   control  value message, value, minimum, maximum (32 each), title (length-prefixed),
//            reference value (32)
//   traits   font, size (16 each), face (8), justification (8, signed: 0 left, 1 centre,
//            -1 right), colour red, green, blue (16 each): 12 bytes
#pragma once
#include <cstddef>
#include <span>
#include <string>

#include "framework/FrameworkTypes.h"
#include "platform/BigEndian.h"
#include "platform/QuickDraw.h"
#include "platform/WindowSystem.h"

class View;

struct SDimension16 {
  SInt16 width = 0;
  SInt16 height = 0;
};
struct SDimension32 {
  SInt32 width = 0;
  SInt32 height = 0;
};
struct SPoint32 {
  SInt32 h = 0;
  SInt32 v = 0;
};
struct SBooleanRect {
  bool left = false;
  bool top = false;
  bool right = false;
  bool bottom = false;
};

struct PaneInfo {
  PaneIDT paneID = 0;
  SInt16 width = 0;
  SInt16 height = 0;
  bool visible = true;
  bool enabled = true;
  SBooleanRect bindings;
  SInt32 left = 0;
  SInt32 top = 0;
  SInt32 userCon = 0;
  View* superView = nullptr;
};

struct ViewInfo {
  SDimension32 imageSize;
  SPoint32 scrollPos;
  SPoint32 scrollUnit{1, 1};
};

// The widest and highest window a layout may ask for: more than any screen shows.
constexpr int kMaxWindowSide = 8192;

struct WindowInfo {
  std::string title;  // Mac Roman
  Rect bounds;        // global content rectangle
  UInt8 layer = kWindowLayerRegular;
  UInt32 attributes = kWindowAttrCloseBox;
  SDimension16 minSize{64, 32};
  SDimension16 maxSize{32767, 32767};
};

struct DialogInfo {
  PaneIDT defaultButton = 0;
  PaneIDT cancelButton = 0;
};

struct ControlInfo {
  MessageT valueMessage = msg_Nothing;
  SInt32 value = 0;
  SInt32 minValue = 0;
  SInt32 maxValue = 0;
  std::string title;  // Mac Roman
  SInt32 refCon = 0;
};

enum : SInt8 { teFlushLeft = 0, teCenter = 1, teFlushRight = -1 };

struct TextTraits {
  SInt16 font = 0;
  SInt16 size = 12;
  Style face = normal;
  SInt8 justification = teFlushLeft;
  RGBColor color;
  // Makes these the current port's text font, size, face and colour.
  void Apply() const;
};

class LayoutStream {
 public:
  explicit LayoutStream(std::span<const uint8_t> data) : reader_(data) {}

  UInt8 ReadU8() { return reader_.U8(); }
  SInt16 ReadS16() { return reader_.S16(); }
  SInt32 ReadS32() { return reader_.S32(); }
  UInt32 ReadU32() { return reader_.U32(); }
  bool ReadBool() { return reader_.U8() != 0; }
  std::string ReadPString();
  void ReadPString(Str255 out);

  PaneInfo ReadPaneInfo();
  ViewInfo ReadViewInfo();
  WindowInfo ReadWindowInfo();
  DialogInfo ReadDialogInfo();
  ControlInfo ReadControlInfo();
  TextTraits ReadTextTraits();

  // False once a read ran past the data or met a value no layout holds.
  bool ok() const { return reader_.ok() && !refused_; }
  bool AtEnd() const { return reader_.remaining() == 0; }

 private:
  be::Reader reader_;
  bool refused_ = false;
};
