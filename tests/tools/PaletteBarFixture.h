// The palette tests' fixture: the application's palettes 1000 to 1002 built into a test
// window's bar 'Vie3' as start-up builds them, and a recording commander as their target.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "framework/Control.h"
#include "support/HeadlessFixture.h"
#include "tools/CSimplePalette.h"
#include "tools/CTools.h"

namespace palettetest {

// Records what the palettes send: the command and the value its parameter points to.
class PaletteTarget : public Commander {
 public:
  PaletteTarget() : Commander(nullptr) {}
  Boolean ObeyCommand(CommandT command, void* param) override {
    SInt32 value = 0;
    if (command == 30001) {
      const StringPtr name = *static_cast<StringPtr*>(param);
      text = std::string(reinterpret_cast<const char*>(name + 1), name[0]);
    } else if (command == 30002 || command == 30004 || command == 30005 || command == 30120 ||
               command == 13809 || command == 13812 || command == 13813) {
      value = *static_cast<SInt16*>(param);
    } else if (param) {
      value = *static_cast<SInt32*>(param);
    }
    sent.push_back({command, value});
    return true;
  }
  std::vector<std::pair<CommandT, SInt32>> sent;
  std::string text;
};

inline std::string PaneText(Pane* pane) {
  Str255 text;
  pane->GetDescriptor(text);
  return std::string(reinterpret_cast<const char*>(text + 1), text[0]);
}

inline void SetPaneText(Pane* pane, const std::string& text) {
  Str255 s;
  s[0] = UInt8(text.size());
  std::memcpy(s + 1, text.data(), text.size());
  pane->SetDescriptor(s);
}

class PaletteBar : public testsupport::HeadlessTest {
 protected:
  PaletteBar() : HeadlessTest("palettes_test.r") {}

  void SetUp() override {
    HeadlessTest::SetUp();
    window = Open(9100);
    ASSERT_TRUE(window);
    // As start-up makes them.
    CTools::CreateToolPalette(4, 2, 1001, window);
    CTools::CreateToolPalette(8, 1, 1000, window);
    CTools::CreateToolPalette(2, 3, 1002, window);
    ASSERT_EQ(CTools::CountTools(), 3);
    CTools::SetToolTarget(&target);
  }
  void TearDown() override {
    CTools::Forget();
    HeadlessTest::TearDown();
  }

  CSimplePalette* Palette(SInt32 id) {
    TTools tool;
    return CTools::FindToolFromID(id, &tool) ? tool.view : nullptr;
  }
  Pane* PaneOf(SInt32 palette, PaneIDT id) { return Palette(palette)->FindPaneByID(id); }
  std::set<SInt32> Visible() {
    std::set<SInt32> shown;
    for (SInt32 id : {1, 2, 3})
      if (Palette(id)->IsVisible()) shown.insert(id);
    return shown;
  }
  std::set<PaneIDT> EnabledButtons(SInt32 palette, PaneIDT last) {
    std::set<PaneIDT> on;
    for (PaneIDT id = 1; id <= last; ++id)
      if (PaneOf(palette, id)->IsEnabled()) on.insert(id);
    return on;
  }
  // One idle turn of a palette with the mouse at a global point.
  void Idle(CSimplePalette* palette, Point where) {
    EventRecord e{};
    e.where = where;
    palette->SpendTime(e);
  }

  Window* window = nullptr;
  PaletteTarget target;
};

}  // namespace palettetest
