// A headless framework for one test: the test layouts and menus of tests/data/framework_test.r
// compiled and opened, the framework's classes registered, a virtual clock, an application
// as the top commander, and a clean input script.
#pragma once
#include "support/HeadlessFixture.h"

class FrameworkTest : public testsupport::HeadlessTest {
 protected:
  FrameworkTest() : HeadlessTest("framework_test.r") {}
};
