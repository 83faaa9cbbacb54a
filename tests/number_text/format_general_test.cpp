// The general number format: notation switches, the two-step rounding, special values, the
// precision and exponent-digit limits, and the decimal separator.

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "number_text/decimal_separator.h"
#include "number_text/number_text.h"
#include "tests/case_name.h"

namespace {

using number_text::FloatText;
using number_text::FormatGeneral;

// Used only in the special-value rows, where the label and FloatText agree: INF and -INF keep
// their sign, while NAN is written for either sign of NaN.
constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The result label (precision 5, three exponent digits) and FloatText (15, no padding).
struct LabelAndFloatTextCase {
  const char* name;
  double value;
  // Expected FormatGeneral(value, 5, 3): five significant digits and a three-digit exponent, so
  // 0.00001234 gives 1.234E-005.
  const char* label;
  // Expected FloatText(value): the rows show 15 significant digits and an unpadded exponent, so
  // 999999999999999.6 gives 1E15 while 1E14 is still written in full.
  const char* floatText;
};

class LabelAndFloatText : public testing::TestWithParam<LabelAndFloatTextCase> {};

// Each row checks both formatters on one value, so the two precisions show where notation
// switches: 123456 has one digit more than the label's precision and goes scientific (1.2346E005),
// while FloatText writes 123456.
TEST_P(LabelAndFloatText, Writes) {
  const LabelAndFloatTextCase& c = GetParam();
  EXPECT_EQ(FormatGeneral(c.value, 5, 3), c.label);
  EXPECT_EQ(FloatText(c.value), c.floatText);
}

// The rows bracket the fixed range: a value is written fixed when its rounded decimal exponent
// lies from -4 up to one less than the precision. So 0.0001 is fixed and 0.000099999 is not, and
// 99999.5 rounds to 100000 at five digits and is then written as 1E005.
INSTANTIATE_TEST_SUITE_P(
    Values, LabelAndFloatText,
    testing::Values(
        LabelAndFloatTextCase{"Fraction", 12.3456789, "12.346", "12.3456789"},
        LabelAndFloatTextCase{"SmallestFixed", 0.0001, "0.0001", "0.0001"},
        LabelAndFloatTextCase{"SmallScientific", 0.00001234, "1.234E-005", "1.234E-5"},
        LabelAndFloatTextCase{"JustBelowSmallestFixed", 0.000099999, "9.9999E-005", "9.9999E-5"},
        LabelAndFloatTextCase{"BelowFixedLimit", 99999.4, "99999", "99999.4"},
        LabelAndFloatTextCase{"RoundsUpToFixedLimit", 99999.5, "1E005", "99999.5"},
        LabelAndFloatTextCase{"FiveDigitInteger", 12345, "12345", "12345"},
        LabelAndFloatTextCase{"SixDigitInteger", 123456, "1.2346E005", "123456"},
        LabelAndFloatTextCase{"Negative", -1234.5678, "-1234.6", "-1234.5678"},
        LabelAndFloatTextCase{"TenToFourteen", 1E14, "1E014", "100000000000000"},
        LabelAndFloatTextCase{"RoundsUpToTenToFifteen", 999999999999999.6, "1E015", "1E15"},
        LabelAndFloatTextCase{"TenToTwenty", 1E20, "1E020", "1E20"},
        LabelAndFloatTextCase{"Zero", 0.0, "0", "0"},
        LabelAndFloatTextCase{"NegativeZero", -0.0, "0", "0"},
        LabelAndFloatTextCase{"NegativeHalf", -0.5, "-0.5", "-0.5"},
        LabelAndFloatTextCase{"OneThird", 1.0 / 3.0, "0.33333", "0.333333333333333"},
        LabelAndFloatTextCase{"TwoThirds", 2.0 / 3.0, "0.66667", "0.666666666666667"},
        LabelAndFloatTextCase{"PointOnePlusPointTwo", 0.1 + 0.2, "0.3", "0.3"},
        LabelAndFloatTextCase{"LargestDouble", std::numeric_limits<double>::max(), "1.7977E308",
                              "1.79769313486232E308"},
        LabelAndFloatTextCase{"SmallestSubnormal", std::numeric_limits<double>::denorm_min(),
                              "4.9407E-324", "4.94065645841247E-324"},
        LabelAndFloatTextCase{"SmallestNormal", std::numeric_limits<double>::min(), "2.2251E-308",
                              "2.2250738585072E-308"},
        LabelAndFloatTextCase{"Infinity", kInfinity, "INF", "INF"},
        LabelAndFloatTextCase{"NegativeInfinity", -kInfinity, "-INF", "-INF"},
        LabelAndFloatTextCase{"NaN", kNaN, "NAN", "NAN"},
        LabelAndFloatTextCase{"NegativeNaN", -kNaN, "NAN", "NAN"}),
    testcases::CaseName());

// Any precision and exponent-digit count.
struct GeneralCase {
  const char* name;
  double value;
  // Rows show values below 2 counting as 2 and values above 18 counting as 18.
  int precision;
  // Minimum exponent width, zero-padded after any minus sign; 0 means unpadded, the rows show 5
  // and -1 acting like 0, and a longer exponent such as 300 is written whole.
  int exponentDigits;
  const char* text;
};

class GeneralFormat : public testing::TestWithParam<GeneralCase> {};

TEST_P(GeneralFormat, Writes) {
  const GeneralCase& c = GetParam();
  EXPECT_EQ(FormatGeneral(c.value, c.precision, c.exponentDigits), c.text);
}

// Rounding takes two steps: the exact value first becomes 18 digits with ties to even, then those
// digits are cut to the precision with a half going away from zero. A carry can add a digit, as
// 9.995 becomes 10 at precision 2, or push past the precision into scientific notation, as 100
// does.
INSTANTIATE_TEST_SUITE_P(
    Rounding, GeneralFormat,
    testing::Values(
        // Halves of the intermediate round away from zero.
        GeneralCase{"EighthUp", 0.125, 2, 3, "0.13"},
        GeneralCase{"NegativeEighthAwayFromZero", -0.125, 2, 3, "-0.13"},
        GeneralCase{"TwelveAndAHalf", 12.5, 2, 3, "13"},
        // The doubles lie below the halves, and so do their intermediates.
        GeneralCase{"BelowHalfStaysDown", 2.675, 3, 3, "2.67"},
        GeneralCase{"BelowHalfStaysDownSmall", 0.285, 2, 3, "0.28"},
        // Below the half too, but the intermediate is 826530275555914500: judged on it.
        GeneralCase{"IntermediateHalfRoundsUp", 826.5302755559145, 15, 0, "826.530275555915"},
        GeneralCase{"CarryIntoNewDecade", 9.995, 2, 3, "10"},
        GeneralCase{"CarryPastPrecisionGoesScientific", 100, 2, 3, "1E002"},
        // 0.000099999999 rounds to 0.0001, whose exponent allows fixed notation.
        GeneralCase{"RoundsUpIntoFixedRange", 0.000099999999, 5, 3, "0.0001"},
        GeneralCase{"CarryKeepsSign", -99999.5, 5, 3, "-1E005"}),
    testcases::CaseName());

// Precision 18 exposes the intermediate itself; at 17 the second step rounds it again, so
// 0.100000000000000006 drops its 6 and carries into 0.10000000000000001.
INSTANTIATE_TEST_SUITE_P(
    Intermediate, GeneralFormat,
    testing::Values(
        // The 18 digits come from the exact binary value: 0.1 is 0.1000000000000000055511...
        GeneralCase{"EighteenDigitsOfPointOne", 0.1, 18, 0, "0.100000000000000006"},
        GeneralCase{"SeventeenDigitsOfPointOne", 0.1, 17, 0, "0.10000000000000001"},
        // 1000000000000000.125 is exact: its nineteenth digit is a tie, resolved to even.
        GeneralCase{"ExactTieToEven", 1000000000000000.125, 18, 0, "1000000000000000.12"},
        GeneralCase{"ExactTieUpToEven", 1000000000000000.375, 18, 0, "1000000000000000.38"},
        GeneralCase{"LargestDoubleInFull", std::numeric_limits<double>::max(), 18, 0,
                    "1.79769313486231571E308"},
        GeneralCase{"LargestSubnormal", 2.2250738585072009E-308, 18, 3,
                    "2.22507385850720089E-308"}),
    testcases::CaseName());

// Out-of-range settings are clamped, not refused, and the fixed range follows the clamped
// precision, so at 18 the value 1E17 is fixed and 1E18 scientific. Trailing fraction zeros are
// never written, but integer zeros up to the point are (1.2E4 gives 12000).
INSTANTIATE_TEST_SUITE_P(
    Limits, GeneralFormat,
    testing::Values(GeneralCase{"PrecisionZeroCountsAsTwo", 12.3456789, 0, 3, "12"},
                    GeneralCase{"PrecisionOneCountsAsTwo", 12.3456789, 1, 3, "12"},
                    GeneralCase{"NegativePrecisionCountsAsTwo", 12.3456789, -7, 3, "12"},
                    GeneralCase{"PrecisionAboveEighteenCountsAsEighteen", 0.1, 19, 3,
                                "0.100000000000000006"},
                    GeneralCase{"FixedUpToPrecisionEighteen", 1E17, 18, 3, "100000000000000000"},
                    GeneralCase{"ScientificFromTenToPrecision", 1E18, 18, 3, "1E018"},
                    GeneralCase{"FourExponentDigits", 1E20, 5, 4, "1E0020"},
                    GeneralCase{"NegativeFourExponentDigits", 1.5E-5, 5, 4, "1.5E-0005"},
                    GeneralCase{"FiveExponentDigitsCountAsNone", 1E20, 5, 5, "1E20"},
                    GeneralCase{"NegativeExponentDigitsCountAsNone", 1E20, 5, -1, "1E20"},
                    GeneralCase{"ExponentLongerThanPadding", 1E-300, 5, 2, "1E-300"},
                    GeneralCase{"ExponentZero", 1.5E5, 5, 3, "1.5E005"},
                    GeneralCase{"ScientificOfOneDecade", 123456, 5, 0, "1.2346E5"},
                    GeneralCase{"ZerosBeyondLastDigit", 1.2E4, 5, 3, "12000"},
                    GeneralCase{"FixedNoFraction", 99999, 5, 3, "99999"},
                    GeneralCase{"FixedLeadingZeros", 0.00012345, 5, 3, "0.00012345"},
                    GeneralCase{"FixedBelowOne", 0.5, 5, 3, "0.5"}),
    testcases::CaseName());

// The separator is read at every call; fixtures restore it.
class Separator : public testing::Test {
 protected:
  // Saves whatever separator was set before the test rather than assuming '.', so TearDown puts
  // back that exact value.
  void SetUp() override { saved_ = number_text::DecimalSeparator(); }
  // TearDown runs even after a failed assertion, so a ',' set by a test never leaks into later
  // tests, whose expected strings use '.'.
  void TearDown() override { number_text::SetDecimalSeparator(saved_); }

 private:
  char saved_ = '.';
};

// The setting reaches every writer: FormatGeneral, FloatText and the %g directive of FormatText
// all write ',' in place of the point, in fixed and scientific notation alike.
TEST_F(Separator, IsWrittenBetweenIntegerAndFractionDigits) {
  number_text::SetDecimalSeparator(',');
  EXPECT_EQ(FormatGeneral(12.3456789, 5, 3), "12,346");
  EXPECT_EQ(FormatGeneral(0.00012345, 5, 3), "0,00012345");
  EXPECT_EQ(FormatGeneral(123456, 5, 3), "1,2346E005");
  EXPECT_EQ(FloatText(-0.5), "-0,5");
  EXPECT_EQ(number_text::FormatText("%.5g", {0.25}), "0,25");
  // Whole numbers get none.
  EXPECT_EQ(FormatGeneral(12345, 5, 3), "12345");
  EXPECT_EQ(FormatGeneral(1E20, 5, 3), "1E020");

  // Switching back mid-test shows the change takes effect at the very next call, with no other
  // reset needed.
  number_text::SetDecimalSeparator('.');
  EXPECT_EQ(FormatGeneral(12.3456789, 5, 3), "12.346");
}

// Reading always expects '.': with ',' set, "12.5" still reads and "12,5" is refused, so text
// written with ',' does not read back.
TEST_F(Separator, IsNotConsultedWhenReading) {
  number_text::SetDecimalSeparator(',');
  EXPECT_EQ(number_text::ParseDecimal("12.5"), 12.5);
  EXPECT_FALSE(number_text::ParseDecimal("12,5").has_value());
}

}  // namespace
