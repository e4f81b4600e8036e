// Amount texts: the decimals table, the suffixes, the sign rules and halves to even.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "game/core/AbbrevationUtility.h"
#include "game/core/MyExtensions.h"
#include "game/core/NumberFormat.h"
#include "tests/support/GameHarness.h"

namespace {

// One input and its expected text. GoogleTest finds PrintTo through the argument's type and uses
// it to show the case readably instead of as raw bytes.
struct AbbrevCase {
  double number;
  const char* text;
  friend void PrintTo(const AbbrevCase& c, std::ostream* os) { *os << c.number << " -> " << c.text; }
};

class AbbreviateNumberTest : public ::testing::TestWithParam<AbbrevCase> {};

TEST_P(AbbreviateNumberTest, GivesTheShortText) {
  EXPECT_EQ(AbbrevationUtility::AbbreviateNumber(GetParam().number), GetParam().text) << GetParam().number;
}

// The suffix is picked before rounding: 999999 / 1000 = 999.999 takes no decimals and becomes
// "1000K", not "1M". Past the last suffix the number simply grows, so 1e40 gives "10000Un".
// Negative amounts get no decimals, which is why -1234 is "-1K" while 1234 is "1.23K". Trailing
// zeros are dropped, so 1005 gives "1K", and -0.4 rounds to "0" without a minus.
INSTANTIATE_TEST_SUITE_P(
    Cases, AbbreviateNumberTest,
    ::testing::Values(AbbrevCase{999, "999"}, AbbrevCase{1000, "1K"}, AbbrevCase{1234, "1.23K"},
                      AbbrevCase{10000, "10K"}, AbbrevCase{12345, "12.3K"}, AbbrevCase{123456, "123K"},
                      AbbrevCase{999999, "1000K"}, AbbrevCase{1e6, "1M"}, AbbrevCase{1234567, "1.23M"},
                      AbbrevCase{1e7, "10M"}, AbbrevCase{12345678, "12.3M"}, AbbrevCase{1.23456789e9, "1.2B"},
                      AbbrevCase{2.5, "2"}, AbbrevCase{3.5, "4"}, AbbrevCase{0, "0"}, AbbrevCase{-5000, "-5K"},
                      AbbrevCase{-1234, "-1K"}, AbbrevCase{-999, "-999"}, AbbrevCase{1e40, "10000Un"},
                      // Each suffix at its threshold.
                      AbbrevCase{1e9, "1B"}, AbbrevCase{1e12, "1T"}, AbbrevCase{1e15, "1Qd"}, AbbrevCase{1e18, "1Qt"},
                      AbbrevCase{1e21, "1Sx"}, AbbrevCase{1e24, "1Sp"}, AbbrevCase{1e27, "1Oc"},
                      AbbrevCase{1e30, "1No"}, AbbrevCase{1e33, "1De"}, AbbrevCase{1e36, "1Un"},
                      // Decimals bounds are exclusive: exactly 1e4 and 1e5 take none.
                      AbbrevCase{1e5, "100K"}, AbbrevCase{100500, "100K"}, AbbrevCase{1005, "1K"},
                      AbbrevCase{1016, "1.02K"},
                      // A quotient that rounds on an exact half goes to the even neighbour.
                      AbbrevCase{1125, "1.12K"}, AbbrevCase{1135, "1.14K"}, AbbrevCase{-2500, "-2K"},
                      AbbrevCase{-3500, "-4K"}, AbbrevCase{0.5, "0"}, AbbrevCase{1.5, "2"}, AbbrevCase{-0.4, "0"}));

// An amount with its abbreviated text and its whole text, which spells out every digit.
struct DollarsCase {
  int64_t amount;
  const char* text;
  const char* whole;
  friend void PrintTo(const DollarsCase& c, std::ostream* os) { *os << c.amount << " -> " << c.text; }
};

class DollarsTest : public ::testing::TestWithParam<DollarsCase> {};

// The minus goes in front of the dollar sign; positive texts are the sign and the abbreviation.
TEST_P(DollarsTest, PutsTheMinusBeforeTheSign) {
  EXPECT_EQ(AbbrevationUtility::Dollars(GetParam().amount), GetParam().text);
  EXPECT_EQ(AbbrevationUtility::WholeDollars(GetParam().amount), GetParam().whole);
}

// The two forms part ways once an amount reaches the thousands: -1234 is "-$1K" when abbreviated,
// losing 234, but "-$1234" when whole.
INSTANTIATE_TEST_SUITE_P(Cases, DollarsTest,
                         ::testing::Values(DollarsCase{0, "$0", "$0"}, DollarsCase{6, "$6", "$6"},
                                           DollarsCase{-6, "-$6", "-$6"}, DollarsCase{-84, "-$84", "-$84"},
                                           DollarsCase{999, "$999", "$999"}, DollarsCase{1234, "$1.23K", "$1234"},
                                           DollarsCase{-1234, "-$1K", "-$1234"},
                                           DollarsCase{12345678, "$12.3M", "$12345678"},
                                           DollarsCase{-5000000, "-$5M", "-$5000000"}));

struct RoundCase {
  double value;
  double digits;
  double expected;
  friend void PrintTo(const RoundCase& c, std::ostream* os) {
    *os << "Round(" << c.value << ", " << c.digits << ") = " << c.expected;
  }
};

class RoundTest : public ::testing::TestWithParam<RoundCase> {};

TEST_P(RoundTest, RoundsHalvesToEven) {
  // Compares within a few units in the last place, since a result scaled back from whole steps,
  // such as 0.12, has no exact binary form.
  EXPECT_DOUBLE_EQ(AbbrevationUtility::Round(GetParam().value, GetParam().digits), GetParam().expected)
      << GetParam().value << " to " << GetParam().digits;
}

// 0.125 and 0.375 are exact in binary, so they are true halves at two digits: 12.5 goes to 12 and
// gives 0.12, while 37.5 goes to 38 and gives 0.38. The negative cases mirror the positive ones.
INSTANTIATE_TEST_SUITE_P(Cases, RoundTest,
                         ::testing::Values(RoundCase{2.5, 0, 2}, RoundCase{3.5, 0, 4}, RoundCase{-2.5, 0, -2},
                                           RoundCase{-3.5, 0, -4}, RoundCase{0.125, 2, 0.12}, RoundCase{0.375, 2, 0.38},
                                           RoundCase{2.4, 0, 2}, RoundCase{2.6, 0, 3}, RoundCase{-2.6, 0, -3},
                                           RoundCase{12.345, 1, 12.3}, RoundCase{1.234, 2, 1.23}));

// Large values are written out in full, and negative zero loses its sign. The sum 0.1 + 0.2 is not
// the double nearest 0.3, so its text needs enough digits to tell the two apart when read back.
TEST(NumberFormat, GeneralFormHasNoTrailingZerosOrExponent) {
  EXPECT_EQ(NumberFormat::General(0.1), "0.1");
  EXPECT_EQ(NumberFormat::General(1.0), "1");
  EXPECT_EQ(NumberFormat::General(-0.0), "0");
  EXPECT_EQ(NumberFormat::General(1e20), "100000000000000000000");
  EXPECT_EQ(NumberFormat::General(2.5f), "2.5");
  // Reads back as the same double.
  EXPECT_EQ(*NumberFormat::ParseDouble(NumberFormat::General(0.1 + 0.2)), 0.1 + 0.2);
}

TEST(NumberFormat, TwoDecimalsPattern) {
  EXPECT_EQ(NumberFormat::Fixed2(0), "0.00");
  EXPECT_EQ(NumberFormat::Fixed2(12.5), "12.50");
  // Here a half goes up, unlike AbbrevationUtility::Round, which takes the same value to 0.12.
  EXPECT_EQ(NumberFormat::Fixed2(0.125), "0.13");
  // A negative value that rounds to zero must not show as "-0.00".
  EXPECT_EQ(NumberFormat::Fixed2(-0.001), "0.00");
  EXPECT_EQ(NumberFormat::Fixed2(999), "999.00");
}

// A result is empty unless the entire text is a number in range. INT64_MAX is accepted and the
// next integer up is refused rather than wrapped or clamped.
TEST(NumberFormat, ParsesWholeTextsOnly) {
  EXPECT_EQ(NumberFormat::ParseInt64("-3000"), -3000);
  EXPECT_EQ(NumberFormat::ParseInt64("9223372036854775807"), INT64_MAX);
  EXPECT_FALSE(NumberFormat::ParseInt64("9223372036854775808"));
  EXPECT_FALSE(NumberFormat::ParseInt64("12abc"));
  EXPECT_FALSE(NumberFormat::ParseInt64(""));
  EXPECT_FALSE(NumberFormat::ParseDouble("1.5.2"));
  EXPECT_EQ(NumberFormat::ParseDouble("2.5"), 2.5);
}

TEST(MyExtensions, ShuffleKeepsTheElements) {
  std::vector<int> v{1, 2, 3, 4, 5, 6, 7, 8};
  MyExtensions::Shuffle(v);
  std::vector<int> sorted = v;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
  std::vector<int> one{42}, none;
  MyExtensions::Shuffle(one);
  // An empty vector has nothing to compare afterwards; the check is that the call returns
  // normally.
  MyExtensions::Shuffle(none);
  EXPECT_EQ(one, std::vector<int>{42});
}

TEST(MyExtensions, ShuffleReachesEveryOrder) {
  // Three elements have six orders; an unbiased walk-down shuffle reaches each of them.
  std::set<std::vector<int>> seen;
  // Stops as soon as all six orders have turned up. With an even shuffle, the chance of still
  // missing one after 600 tries is far below one in 10^40, so a failure points to the shuffle and
  // not to bad luck.
  for (int i = 0; i < 600 && seen.size() < 6; ++i) {
    std::vector<int> v{1, 2, 3};
    MyExtensions::Shuffle(v);
    seen.insert(v);
  }
  EXPECT_EQ(seen.size(), 6u);
}

// A run on a fixed clock deals the same pieces, whatever ran before it in the process: the
// autoplay fingerprint and every scripted bonus test rely on it.
TEST(MyExtensions, EachRunOnTheSameClockShufflesTheSame) {
  // Returns the last deal of a run that makes shufflesBefore + 1 shuffles under its own harness.
  // The vector is refilled in sorted order each time, so a difference between deals can come only
  // from the random sequence, not from the starting order.
  auto dealt = [](int shufflesBefore) {
    GameHarness h;
    std::vector<int> v;
    for (int i = 0; i <= shufflesBefore; ++i) {
      v = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
      MyExtensions::Shuffle(v);
    }
    return v;
  };
  const std::vector<int> first = dealt(0);
  EXPECT_EQ(dealt(0), first);
  // The result is dropped on purpose. This run draws six shuffles, and the next harness must still
  // start from the same point, or the last comparison fails.
  dealt(5);
  EXPECT_EQ(dealt(0), first);
}

}  // namespace
