// A headless framework for the dialog tests: the program's classes registered, the test
// layouts of tests/data/dialogs_test.r opened in front of the application's resources, a
// virtual clock, an application as the top commander and a clean input script.
#pragma once
#include <string>

#include "foundation/DialogBoxes.h"
#include "foundation/EditFields.h"
#include "support/HeadlessFixture.h"

class DialogsTest : public testsupport::HeadlessTest {
 protected:
  DialogsTest() : HeadlessTest("dialogs_test.r") {}

  static void Type(const std::string& keys) {
    for (char c : keys) Headless().PostKey(UInt8(c), 0);
  }
};

// A dialog test with the window of one of the test layouts open.
class DialogWindowTest : public DialogsTest {
 protected:
  explicit DialogWindowTest(ResIDT layoutID) : layoutID_(layoutID) {}

  void SetUp() override {
    DialogsTest::SetUp();
    window = Open(layoutID_);
    ASSERT_TRUE(window);
  }

  Window* window = nullptr;

 private:
  ResIDT layoutID_;
};
