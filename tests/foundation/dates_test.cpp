/*
 * Checks the conversions between dates as typed or shown, separate day, month and year numbers,
 * and packed eight-digit YYYYMMDD text, in month-first and day-first order. Today is pinned in the
 * fixture because two-digit years, completion of partial entries and the system date all depend on
 * it. The conversions report failure by returning false, and several tests also check what is then
 * left in the output, since this differs from one function to another.
 */
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "Shorthand.h"
#include "foundation/Dates.h"
#include "platform/Clock.h"
#include "platform/MacRoman.h"

namespace {

// Each order can be given as a number or as a letter in either case; the tests run through all
// three spellings.
constexpr SInt8 kMonthFirstFlags[] = {0, 'A', 'a'};
constexpr SInt8 kDayFirstFlags[] = {1, 'E', 'e'};
// Includes the number next to the valid ones, a negative, other letters and the largest SInt8.
constexpr SInt8 kRefusedFlags[] = {2, -1, 'B', 'x', 127};

// Today is 14 December 2026 in every date test.
class DatesTest : public ::testing::Test {
 protected:
  void SetUp() override { clock_testing::SetToday({2026, 12, 14, 10, 0, 0, 2}); }
  void TearDown() override { clock_testing::UseRealClock(); }
};

TEST(DateRules, LeapYearsAndValidDates) {
  // 1900 divides by 100 but not by 400, so it is no leap year; 2000 divides by 400 and is one.
  EXPECT_FALSE(ValidDate(29, 2, 1900));
  EXPECT_TRUE(ValidDate(29, 2, 2000));
  EXPECT_TRUE(ValidDate(29, 2, 2024));
  EXPECT_FALSE(ValidDate(29, 2, 2026));
  EXPECT_FALSE(ValidDate(31, 4, 2001));
  EXPECT_TRUE(ValidDate(31, 12, 2001));
  EXPECT_FALSE(ValidDate(0, 1, 2001));
  EXPECT_FALSE(ValidDate(1, 0, 2001));
  EXPECT_FALSE(ValidDate(1, 13, 2001));
  EXPECT_FALSE(ValidDate(32, 1, 2001));
}

TEST(DateRules, ValidStringDateChecksShapeOnly) {
  // Only digits and separators in their places count, so 00/00/0000 passes although no such day
  // exists.
  for (const char* good : {"12/31/1999", "12-31-99", "31:12:1999", "00/00/0000"})
    EXPECT_TRUE(ValidStringDate(PasText(good).s)) << good;
  // "1/2/2003" has the 8 characters of a short date but a digit where the first separator belongs.
  // Nine or eleven characters fail on length, and a period is not accepted as a separator.
  for (const char* bad :
       {"", "1/2/2003", "12/31/199", "12/31/19999", "12.31.1999", "1a/31/1999", "12/31/19x9"})
    EXPECT_FALSE(ValidStringDate(PasText(bad).s)) << bad;
}

TEST_F(DatesTest, BothOrdersReadAndWriteTheirGroups) {
  for (SInt8 order : kMonthFirstFlags) {
    short d, m, y;
    ASSERT_TRUE(StringDateToNumDate(PasText("03/15/2026").s, &d, &m, &y, order));
    EXPECT_EQ(d, 15);
    EXPECT_EQ(m, 3);
    EXPECT_EQ(y, 2026);
    PasText out("");
    ASSERT_TRUE(NumDateToStringDate(out.s, 15, 3, 2026, order));
    EXPECT_EQ(out.str(), "03/15/2026");
    // Eight digits and the terminating zero.
    char packed[9];
    // The input may use dashes or colons; text written from a packed date uses slashes.
    ASSERT_TRUE(StringDateToDate(PasText("03-15-2026").s, packed, order));
    EXPECT_STREQ(packed, "20260315");
    ASSERT_TRUE(DateToStringDate(out.s, "20260315", order));
    EXPECT_EQ(out.str(), "03/15/2026");
  }
  for (SInt8 order : kDayFirstFlags) {
    short d, m, y;
    ASSERT_TRUE(StringDateToNumDate(PasText("15/03/2026").s, &d, &m, &y, order));
    EXPECT_EQ(d, 15);
    EXPECT_EQ(m, 3);
    PasText out("");
    ASSERT_TRUE(NumDateToStringDate(out.s, 15, 3, 2026, order));
    EXPECT_EQ(out.str(), "15/03/2026");
    char packed[9];
    ASSERT_TRUE(StringDateToDate(PasText("15:03:2026").s, packed, order));
    EXPECT_STREQ(packed, "20260315");
    ASSERT_TRUE(DateToStringDate(out.s, "20260315", order));
    EXPECT_EQ(out.str(), "15/03/2026");
  }
}

TEST_F(DatesTest, EveryConversionRefusesOtherOrderFlags) {
  for (SInt8 order : kRefusedFlags) {
    short d = 9, m = 9, y = 9;
    EXPECT_FALSE(StringDateToNumDate(PasText("03/15/2026").s, &d, &m, &y, order));
    PasText out("keep");
    EXPECT_FALSE(NumDateToStringDate(out.s, 15, 3, 2026, order));
    // A refused flag leaves this output as it was, whereas StringDateToDate below empties its own.
    EXPECT_EQ(out.str(), "keep");
    // Sized for the in-place conversions below, which need room for ten characters and the
    // terminating zero.
    char packed[11] = "x";
    EXPECT_FALSE(StringDateToDate(PasText("03/15/2026").s, packed, order));
    EXPECT_STREQ(packed, "");
    EXPECT_FALSE(DateToStringDate(out.s, "20260315", order));
    EXPECT_FALSE(GetSystemStringDate(out.s, order));
    PasText typed("3/5/26");
    EXPECT_FALSE(StringDateToPDate(typed.s, out.s, order));
    EXPECT_FALSE(PDateToStringDate(PasText("20260315").s, out.s, order));
    // The buffer is filled with valid text before each in-place call, so only the flag can cause
    // the refusal.
    std::strcpy(packed, "3/5/26");
    EXPECT_FALSE(CDateToDate(packed, order));
    std::strcpy(packed, "20260315");
    EXPECT_FALSE(DateToCDate(packed, order));
  }
}

TEST_F(DatesTest, TwoDigitYears) {
  short d, m, y;
  ASSERT_TRUE(StringDateToNumDate(PasText("12/31/99").s, &d, &m, &y, 0));
  EXPECT_EQ(d, 31);
  EXPECT_EQ(m, 12);
  EXPECT_EQ(y, 1999);
  char packed[9];
  ASSERT_TRUE(StringDateToDate(PasText("12/31/99").s, packed, 0));
  EXPECT_STREQ(packed, "19991231");
  // A year near today stays in this century rather than going back to 19YY.
  ASSERT_TRUE(StringDateToDate(PasText("01/15/27").s, packed, 0));
  EXPECT_STREQ(packed, "20270115");
  // A two-digit year stays in this century while it is less than 50 years ahead: from 2026, 75 is
  // 49 years on and gives 2075, but 76 would be 50 years on and gives 1976.
  ASSERT_TRUE(StringDateToDate(PasText("01/15/76").s, packed, 0));
  EXPECT_STREQ(packed, "19760115");
  ASSERT_TRUE(StringDateToDate(PasText("01/15/75").s, packed, 0));
  EXPECT_STREQ(packed, "20750115");

  PasText out("");
  // A year below 100 is written with two digits, here 5 as "05".
  ASSERT_TRUE(NumDateToStringDate(out.s, 1, 2, 5, 0));
  EXPECT_EQ(out.str(), "02/01/05");
  EXPECT_FALSE(NumDateToStringDate(out.s, 1, 2, 10000, 0));
  EXPECT_FALSE(NumDateToStringDate(out.s, 1, 2, -5, 0));
  // The numbers are checked as a real date before anything is written, and 2026 has no 29
  // February.
  EXPECT_FALSE(NumDateToStringDate(out.s, 29, 2, 2026, 0));
}

TEST_F(DatesTest, EmptyAndDamagedDatesFailClearly) {
  short d = 9, m = 9, y = 9;
  EXPECT_FALSE(StringDateToNumDate(PasText("").s, &d, &m, &y, 0));
  // A failed parse clears the three numbers instead of leaving the 9s.
  EXPECT_EQ(d + m + y, 0);
  EXPECT_FALSE(StringDateToNumDate(PasText("1/2/2003").s, &d, &m, &y, 0));

  char packed[9] = "x";
  EXPECT_FALSE(StringDateToDate(PasText("").s, packed, 0));
  EXPECT_STREQ(packed, "");
  EXPECT_FALSE(StringDateToDate(PasText("12/31/9").s, packed, 0));
  EXPECT_STREQ(packed, "");

  // Exactly eight digits are required: too short, too long, and eight characters that are not all
  // digits are refused.
  for (const char* bad : {"", "2026121", "202612145", "2026-2-1", "2026121x"}) {
    PasText out("keep");
    EXPECT_FALSE(DateToStringDate(out.s, bad, 0)) << bad;
    // Bad packed text empties the output, so no earlier date stays on show.
    EXPECT_EQ(out.str(), "") << bad;
  }
  PasText out("keep");
  EXPECT_FALSE(DateToStringDate(out.s, nullptr, 0));
}

TEST_F(DatesTest, TodayInBothOrders) {
  PasText out("");
  ASSERT_TRUE(GetSystemStringDate(out.s, 'a'));
  EXPECT_EQ(out.str(), "12/14/2026");
  ASSERT_TRUE(GetSystemStringDate(out.s, 'e'));
  EXPECT_EQ(out.str(), "14/12/2026");
}

TEST_F(DatesTest, FullStringDateCompletesWhatWasTyped) {
  // What is typed is laid from its right end over today's date. "5" replaces only the last digit
  // of 2026 and gives 2025; in "7/" the slash skips the year, and 7 turns day 14 into 17. In
  // "3/5/26" the single digits of day and month are padded with a zero. Typed dashes replace the
  // slashes.
  const struct {
    const char* typed;
    SInt8 order;
    const char* expected;
  } cases[] = {
      {"3/5/26", 0, "03/05/2026"},
      {"3/15/26", 0, "03/15/2026"},
      {"5", 0, "12/14/2025"},
      {"5", 1, "14/12/2025"},
      {"3/5/26", 1, "03/05/2026"},
      {"1.5.26", 0, "01/05/2026"},  // other separators count but keep the template's "/"
      {"15/3/2027", 1, "15/03/2027"},
      {"1-2-2003", 'A', "01-02-2003"},
      {"12/31/1999", 0, "12/31/1999"},
      {"7/", 0, "12/17/2026"},
      {"", 0, ""},
      {"1/2/3/4/5/6/7/8/9", 0, "/7/08/2029"},  // a long entry stops at the template's start
  };
  for (const auto& c : cases) {
    PasText s(c.typed);
    FullStringDate(s.s, c.order);
    EXPECT_EQ(s.str(), c.expected) << c.typed;
  }
}

TEST_F(DatesTest, TypedToPackedAndBack) {
  PasText typed("3/5/26");
  PasText packed("");
  ASSERT_TRUE(StringDateToPDate(typed.s, packed.s, 0));
  // The conversion also completes the typed text in place, so the caller can show the full date.
  EXPECT_EQ(typed.str(), "03/05/2026");
  EXPECT_EQ(packed.str(), "20260305");
  PasText shown("");
  // Packed text carries no order, so a date typed month first can be shown day first.
  ASSERT_TRUE(PDateToStringDate(packed.s, shown.s, 1));
  EXPECT_EQ(shown.str(), "05/03/2026");

  char buffer[11] = "14/3/27";
  // Both calls convert within the one buffer: "14/3/27" becomes "20270314", then grows to ten
  // characters month first.
  ASSERT_TRUE(CDateToDate(buffer, 'E'));
  EXPECT_STREQ(buffer, "20270314");
  ASSERT_TRUE(DateToCDate(buffer, 'A'));
  EXPECT_STREQ(buffer, "03/14/2027");

  char empty[11] = "";
  // Empty input counts as a failure here, but the buffer stays a valid empty string.
  EXPECT_FALSE(CDateToDate(empty, 0));
  EXPECT_STREQ(empty, "");
  EXPECT_FALSE(DateToCDate(empty, 0));
  EXPECT_STREQ(empty, "");
}

}  // namespace
