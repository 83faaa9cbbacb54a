// ReadDecimal reading: the reading rule, correct rounding, and texts beyond the double range.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "number_text/number_text.h"
#include "tests/case_name.h"

namespace {

using number_text::ParseDecimal;

// Used in the BeyondRange rows: a text past the midpoint above the largest double reads as an
// infinity of its sign, as 1.7976931348623159e308 does, while 1.7976931348623158e308 stays the
// largest double.
constexpr double kInfinity = std::numeric_limits<double>::infinity();

struct DecimalCase {
  const char* name;
  // A std::string rather than a C string, so rows can hold built texts hundreds of digits long and
  // an embedded zero byte, which must count as part of the text.
  std::string text;
  std::optional<double> value;  // none: the text does not read
};

class ReadDecimal : public testing::TestWithParam<DecimalCase> {};

// Presence is asserted first so that *c.value is only read when a value is expected.
TEST_P(ReadDecimal, Reads) {
  const DecimalCase& c = GetParam();
  // The Rounding rows need correct rounding even for long texts: 9007199254740993 is a tie going
  // to the even 2^53, while a 1 in the 23rd fraction place breaks it upward.
  const std::optional<double> read = ParseDecimal(c.text);
  ASSERT_EQ(read.has_value(), c.value.has_value());
  if (read) {
    // Equality compares exactly but treats 0.0 and -0.0 as equal, so the sign is checked apart;
    // rows such as "-0", "-." and "-1e-400" need it, as they read as -0.0.
    EXPECT_EQ(*read, *c.value);
    EXPECT_EQ(std::signbit(*read), std::signbit(*c.value)) << "sign of " << *read;
  }
}

// Builds the long digit runs of the rounding and range rows, such as 400 zeros.
std::string Repeated(char c, std::size_t count) { return std::string(count, c); }

// The rule the rows show: leading spaces, an optional sign, digits with an optional point on
// either side, and an optional e or E with sign and leading zeros, so the formatter's padded
// exponents such as E005 read back. The EmptyMantissa rows show the digits may be missing entirely
// when a point or exponent is present.
INSTANTIATE_TEST_SUITE_P(
    Accepted, ReadDecimal,
    testing::Values(
        DecimalCase{"LeadingSpace", " 5", 5}, DecimalCase{"LeadingSpaces", "   -12.5", -12.5},
        DecimalCase{"NoIntegerDigits", ".5", 0.5}, DecimalCase{"NoFractionDigits", "5.", 5},
        DecimalCase{"Exponent", "1e5", 100000},
        DecimalCase{"CapitalExponentWithSignAndZeros", "1E+05", 100000},
        DecimalCase{"NegativeExponent", "1.5e-3", 0.0015},
        DecimalCase{"SignPointExponent", "-.5e1", -5}, DecimalCase{"PlusSign", "+5", 5},
        DecimalCase{"PointBeforeExponent", "5.e3", 5000},
        DecimalCase{"FormatterExponent", "1.2346E005", 123460},
        DecimalCase{"FormatterNegativeExponent", "1.234E-005", 1.234E-5},
        DecimalCase{"NegativeZero", "-0", -0.0}, DecimalCase{"LeadingZeros", "007.50", 7.5}),
    testcases::CaseName());

// A mantissa without digits counts as zero.
INSTANTIATE_TEST_SUITE_P(EmptyMantissa, ReadDecimal,
                         testing::Values(DecimalCase{"LonePoint", ".", 0},
                                         DecimalCase{"ExponentOnly", "e5", 0},
                                         DecimalCase{"PointAndExponent", ".e5", 0},
                                         DecimalCase{"SignAndPoint", "-.", -0.0},
                                         DecimalCase{"SignAndExponent", "-E-7", -0.0},
                                         DecimalCase{"PlusAndPoint", "+.", 0}),
                         testcases::CaseName());

// Anything after the number is refused, even a space, as are a sign alone, an exponent marker
// without digits, a comma whatever the separator setting, tabs, and the INF and NAN words the
// formatter writes. The embedded zero byte shows that the whole string length is read, not just
// the text up to the first zero.
INSTANTIATE_TEST_SUITE_P(
    Refused, ReadDecimal,
    testing::Values(
        DecimalCase{"TrailingSpace", "5 ", std::nullopt}, DecimalCase{"Empty", "", std::nullopt},
        DecimalCase{"PlusAlone", "+", std::nullopt}, DecimalCase{"MinusAlone", "-", std::nullopt},
        DecimalCase{"SpacesOnly", "   ", std::nullopt},
        DecimalCase{"SpacesAndSign", "  -", std::nullopt},
        DecimalCase{"TrailingLetter", "12a", std::nullopt},
        DecimalCase{"ExponentWithoutDigits", "1e", std::nullopt},
        DecimalCase{"ExponentSignWithoutDigits", "1e+", std::nullopt},
        DecimalCase{"PointExponentWithoutDigits", ".e", std::nullopt},
        DecimalCase{"Comma", "1,5", std::nullopt}, DecimalCase{"TwoSigns", "+-5", std::nullopt},
        DecimalCase{"TwoMinusSigns", "--5", std::nullopt},
        DecimalCase{"SpaceAfterSign", "- 5", std::nullopt}, DecimalCase{"Tab", "\t5", std::nullopt},
        DecimalCase{"SecondPoint", "1.2.3", std::nullopt},
        DecimalCase{"SecondExponent", "1e5e5", std::nullopt},
        DecimalCase{"FractionalExponent", "1e5.5", std::nullopt},
        DecimalCase{"Infinity", "INF", std::nullopt},
        DecimalCase{"NegativeInfinity", "-INF", std::nullopt},
        DecimalCase{"NaN", "NAN", std::nullopt},
        DecimalCase{"LowerCaseInfinity", "inf", std::nullopt},
        DecimalCase{"HexadecimalFloat", "0x1p3", std::nullopt},
        DecimalCase{"EmbeddedZeroByte", std::string("5\0", 2), std::nullopt}),
    testcases::CaseName());

// The nearest double, also for long digit strings and at the ends of the range.
INSTANTIATE_TEST_SUITE_P(
    Rounding, ReadDecimal,
    testing::Values(
        DecimalCase{"LargestDouble", "1.7976931348623157E308", std::numeric_limits<double>::max()},
        DecimalCase{"BelowOverflowHalf", "1.7976931348623158e308",
                    std::numeric_limits<double>::max()},
        DecimalCase{"SmallestSubnormal", "4.9406564584124654E-324",
                    std::numeric_limits<double>::denorm_min()},
        DecimalCase{"AboveHalfSmallestSubnormal", "2.4703282292062328e-324",
                    std::numeric_limits<double>::denorm_min()},
        DecimalCase{"SmallestNormal", "2.2250738585072014e-308",
                    std::numeric_limits<double>::min()},
        // 2^53 + 1 is a tie between two doubles, resolved to even; any excess breaks the tie.
        DecimalCase{"TieToEven", "9007199254740993", 9007199254740992.0},
        DecimalCase{"JustAboveTie", "9007199254740993.00000000000000000000001", 9007199254740994.0},
        DecimalCase{"ManyLeadingZeros", "0." + Repeated('0', 399) + "1e400", 1},
        DecimalCase{"LongMantissa", "1" + Repeated('0', 300), 1E300},
        DecimalCase{"PointOne", "0.1", 0.1}),
    testcases::CaseName());

// Texts beyond the double range read: too large gives an infinity of the text's sign, too small
// (below half the smallest subnormal) a zero of the text's sign, and a zero mantissa zero, whatever
// the exponent.
INSTANTIATE_TEST_SUITE_P(
    BeyondRange, ReadDecimal,
    testing::Values(DecimalCase{"TooLarge", "1e400", kInfinity},
                    DecimalCase{"TooLargeNegative", "-1e400", -kInfinity},
                    DecimalCase{"JustAboveOverflowHalf", "1.7976931348623159e308", kInfinity},
                    DecimalCase{"TooSmall", "1e-400", 0},
                    DecimalCase{"TooSmallNegative", "-1e-400", -0.0},
                    DecimalCase{"BelowHalfSmallestSubnormal", "2.4703282292062327e-324", 0},
                    DecimalCase{"ZeroMantissaHugeExponent", "0e99999999999", 0},
                    DecimalCase{"NegativeZeroMantissaHugeExponent", "-0.000e99999999999", -0.0},
                    DecimalCase{"HugeExponent", "1e99999999999", kInfinity},
                    DecimalCase{"HugeExponentNegative", "-1e99999999999", -kInfinity},
                    DecimalCase{"HugeNegativeExponent", "1e-99999999999", 0},
                    DecimalCase{"TooManyIntegerDigits", "1" + Repeated('0', 400), kInfinity},
                    DecimalCase{"TooManyLeadingZeros", "0." + Repeated('0', 400) + "1", 0}),
    testcases::CaseName());

}  // namespace
