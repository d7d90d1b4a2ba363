/*
 * Checks the alert calls, the guarded allocations, the busy cursor and the byte helpers without
 * opening a window. Alerts go to a recorder that keeps each request and returns scripted answers,
 * so a test makes a call and then reads the last request. That recorder, the allocation limit and
 * the clock are shared by the whole process: the fixture empties the recorder before each test,
 * and a test that changes the limit or the clock sets it back itself.
 */
#include <gtest/gtest.h>

#include <set>

#include "foundation/Alerts.h"
#include "foundation/MemUtils.h"
#include "framework/AlertPresenter.h"
#include "platform/Clock.h"
#include "platform/MacRoman.h"
#include "platform/Memory.h"
#include "platform/Resources.h"

namespace {

class AlertsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    HeadlessAlerts().shown.clear();
    HeadlessAlerts().answers.clear();
  }
  // There must have been an alert since SetUp, as back() on an empty list is undefined.
  const AlertRequest& Last() { return HeadlessAlerts().shown.back(); }
};

TEST_F(AlertsTest, FileErrorIndexes) {
  // The order of the table is the expected numbering: position 0 gives index 2, and -43 at
  // position 10 gives 12. The 36 codes therefore take up indexes 2 to 37.
  const OSErr table[] = {-33, -34,   -35,   -36,   -37,   -38,   -39,   -40,   -41,
                         -42, -43,   -44,   -45,   -46,   -47,   -48,   -49,   -51,
                         -52, -53,   -54,   -55,   -56,   -57,   -58,   -59,   -60,
                         -61, -1300, -1301, -1302, -1303, -1304, -1305, -1306, -1307};
  for (size_t i = 0; i < std::size(table); ++i)
    EXPECT_EQ(GetSTRIndexIO(table[i]), short(i + 2)) << table[i];
  // Index 38 is the fallback. The codes tried include the gap at -50 and the neighbours just
  // outside both runs, -32, -62, -1299 and -1308.
  for (OSErr other : {0, -50, -32, -62, -108, -1299, -1308})
    EXPECT_EQ(GetSTRIndexIO(other), 38) << other;
  EXPECT_EQ(GetSTRIndexIO(-43), 12);
}

TEST_F(AlertsTest, EveryFileErrorHasItsOwnText) {
  std::set<std::string> texts;
  for (short index = 2; index <= 38; ++index) {
    Str255 text;
    GetIndString(text, 2061, index);
    EXPECT_GT(text[0], 0) << index;
    texts.insert(PToStd(text));
  }
  // Indexes 2 to 38 are 37 texts; two equal ones would collapse in the set and make it smaller.
  EXPECT_EQ(texts.size(), 37u);
}

TEST_F(AlertsTest, ListTextsTheProgramShowsExist) {
  // Each row names a string list and the indexes in it that must have a text; a text that is
  // absent comes back with length 0.
  const std::pair<short, std::vector<short>> shown[] = {
      {900, {2, 3, 4, 5, 6, 7, 16, 17, 18, 20, 23, 26, 27, 28, 30, 31}},
      {2060, {2, 3, 4}},
      {4000, {1, 2, 3, 4, 9, 11}},
      {4010, {4, 5}},
      {4011, {1, 3}},
      {4020, {3, 4, 5, 6, 7, 8}},
      {4021, {1, 2, 3, 4}},
      {4023, {2}},
      {4030, {2, 3, 4, 5}},
  };
  for (const auto& [list, indexes] : shown) {
    for (short index : indexes) {
      Str255 text;
      GetIndString(text, list, index);
      EXPECT_GT(text[0], 0) << list << " " << index;
    }
  }
}

TEST_F(AlertsTest, ErrorShowsTheNumberInBrackets) {
  DoError(4000, 4, -12345);
  EXPECT_EQ(Last().alertId, 2062);
  EXPECT_EQ(Last().alert.kind, kStopAlert);
  EXPECT_EQ(Last().text, "The frame could not be deleted. [ -12345 ]");
  // With the number 0 the brackets disappear, but the space in front of them stays.
  DoError(4000, 4, 0);
  EXPECT_EQ(Last().text, "The frame could not be deleted. ");
  // The error code is used twice: turned into index 12 it selects the text, and as it stands it is
  // the number shown.
  DoError(2061, GetSTRIndexIO(-43), -43);
  EXPECT_EQ(Last().text, "The file could not be found. [ -43 ]");
}

TEST_F(AlertsTest, MessagesWarningsAndParameters) {
  // Without a scripted answer the recorder answers with item 1.
  EXPECT_EQ(DoMsg(2060, 3), 1);
  EXPECT_EQ(Last().alertId, 2060);
  EXPECT_EQ(Last().text, "The file is locked.");

  // The answer serves one alert only; DoAlrtMessage2 further down gets 1 again.
  HeadlessAlerts().answers = {2};
  EXPECT_EQ(DoWarning(900, 26), 2);  // the scripted Cancel
  EXPECT_EQ(Last().alertId, 2061);
  EXPECT_EQ(Last().alert.buttons, (std::vector<std::string>{"OK", "Cancel"}));

  Str255 a, b;
  StdToP("100", a);
  StdToP("20", b);
  DoAlrtMessage(2066, a, b, nullptr, nullptr);
  EXPECT_NE(Last().text.find("100 bytes are needed and 20 bytes are free"), std::string::npos)
      << Last().text;
  DoAlrt(2065);
  EXPECT_NE(Last().text.find("The disk is full"), std::string::npos);

  Str255 missingText;
  StdToP("x", missingText);
  EXPECT_EQ(DoAlrtMessage2(2060, 4000, 200), 1);  // a missing string leaves ^0 empty
  EXPECT_EQ(Last().text, "");
  // The count is compared because Last() would still return the previous alert and could not show
  // that nothing was added.
  size_t before = HeadlessAlerts().shown.size();
  EXPECT_EQ(DoAlrt(31999), -1);  // no such alert: nothing is shown
  EXPECT_EQ(HeadlessAlerts().shown.size(), before);

  Alrt(missingText);  // parameters are cleared after each alert
  // Any parameter left over from the alert before would appear in this text.
  EXPECT_EQ(FillAlertText("^0^1^2^3"), "");
}

TEST_F(AlertsTest, ZorNewHandleGuardsAllocations) {
  // The handle starts as a value that is not null, so the check below proves that the failing call
  // itself set it to null.
  Handle h = reinterpret_cast<Handle>(1);
  // The result is 1 for failure and 0 for success.
  EXPECT_EQ(ZorNewHandle(&h, -1, true), 1);
  EXPECT_EQ(h, nullptr);
  EXPECT_EQ(Last().alertId, 2060);
  EXPECT_EQ(Last().text, "NewHandle (Size < 0)");

  EXPECT_EQ(ZorNewHandle(&h, 100, false), 0);
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(GetHandleSize(h), 100);
  DisposeHandle(h);

  SetAllocationLimitForTesting(1000);
  // This call fails for lack of memory and not for a bad size, and again the handle from before is
  // replaced by null.
  EXPECT_EQ(ZorNewHandle(&h, 5000, false), 1);
  EXPECT_EQ(h, nullptr);
  // A limit of -1 means no limit; a limit left in force would make allocations in later tests
  // fail.
  SetAllocationLimitForTesting(-1);
}

TEST_F(AlertsTest, LowMemoryAlertAtMostEvery500Ticks) {
  clock_testing::UseVirtualClock(10000);
  SetAllocationLimitForTesting(4000);
  // True means that the memory is short, whether or not an alert is shown.
  EXPECT_TRUE(FreeAppMem(5000, true, false));
  ASSERT_EQ(HeadlessAlerts().shown.size(), 1u);
  EXPECT_EQ(Last().alertId, 2066);
  EXPECT_NE(Last().text.find("5000 bytes are needed and 4000 bytes are free"), std::string::npos)
      << Last().text;
  // At 499 ticks the shortage is still reported but the alert is held back; one tick more makes
  // 500 and it appears again.
  clock_testing::AdvanceTicks(499);
  EXPECT_TRUE(FreeAppMem(5000, true, true));
  EXPECT_EQ(HeadlessAlerts().shown.size(), 1u);
  clock_testing::AdvanceTicks(1);
  EXPECT_TRUE(FreeAppMem(5000, true, false));
  EXPECT_EQ(HeadlessAlerts().shown.size(), 2u);
  // The interval is long past here, so the missing alert can only be due to the second argument.
  clock_testing::AdvanceTicks(1000);
  EXPECT_TRUE(FreeAppMem(5000, false, false));  // no warning asked for
  // 3000 bytes fit within the limit of 4000, so nothing is short.
  EXPECT_FALSE(FreeAppMem(3000, true, false));
  EXPECT_EQ(HeadlessAlerts().shown.size(), 2u);
  SetAllocationLimitForTesting(-1);
  clock_testing::UseRealClock();
}

TEST_F(AlertsTest, BusyCursorNests) {
  for (int round = 0; round < 2; ++round) {  // a finished pair lets the next pair spin again
    SetAutoWatchCursor();
    EXPECT_TRUE(IsBusyCursorSpinning());
    // The second call only raises the count to 2, so the first arrow call leaves the cursor
    // spinning and the second one stops it.
    SetAutoWatchCursor();
    SetArrowCursor();
    EXPECT_TRUE(IsBusyCursorSpinning());
    EXPECT_EQ(BusyCursorNesting(), 1);
    SetArrowCursor();
    EXPECT_FALSE(IsBusyCursorSpinning());
    SetArrowCursor();  // one too many keeps the count at 0
    EXPECT_EQ(BusyCursorNesting(), 0);
  }
}

TEST_F(AlertsTest, MemoryCompareAndClear) {
  const uint8_t a[] = {1, 2, 200}, b[] = {1, 2, 100}, c[] = {1, 3, 0};
  EXPECT_EQ(MemCmp(a, a, 3), 0);
  // The result is 1 when the first block is greater and 2 when it is smaller. As signed bytes 200
  // would be -56 and the order would be reversed.
  EXPECT_EQ(MemCmp(a, b, 3), 1);  // bytes compare unsigned
  EXPECT_EQ(MemCmp(b, a, 3), 2);
  // The second byte decides, 2 against 3; the third, 200 against 0, would say the opposite but is
  // not reached.
  EXPECT_EQ(MemCmp(a, c, 3), 2);
  EXPECT_EQ(MemCmp(a, b, 2), 0);
  uint8_t d[4] = {1, 2, 3, 4};
  // A length of 0 must leave the block alone; the next clearing stops at three bytes, so the
  // fourth still holds 4.
  MemClear(d, 0);
  EXPECT_FALSE(IsMemClear(d, 4));
  MemClear(d, 3);
  EXPECT_TRUE(IsMemClear(d, 3));
  EXPECT_FALSE(IsMemClear(d, 4));
}

}  // namespace
