// ReadInteger reading: decimal and hexadecimal forms, the 32-bit limits, and the fallback.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "number_text/number_text.h"
#include "tests/case_name.h"

namespace {

using number_text::IntegerOrDefault;
using number_text::ParseInteger;

// Written as -2147483647 - 1 because 2147483648 does not fit in a 32-bit int, so the literal
// -2147483648 would be a negation applied to a wider type; this form stays an int32 and serves
// both the decimal lower limit and the hex top-bit cases.
constexpr std::int32_t kMostNegative = -2147483647 - 1;

struct IntegerCase {
  const char* name;
  const char* text;
  std::optional<std::int32_t> value;  // none: the text does not read
};

class ReadInteger : public testing::TestWithParam<IntegerCase> {};

// EXPECT_EQ compares the optionals themselves, so a refused text must give nullopt and an accepted
// one its exact value; a 0 returned for a refused text fails.
TEST_P(ReadInteger, Reads) {
  const IntegerCase& c = GetParam();
  EXPECT_EQ(ParseInteger(c.text), c.value);
}

// The int32 range is checked after leading zeros, so thirty characters ending in 2147483647 still
// read. 4294967297 is 2^32 + 1 and would read as 1 if the value wrapped modulo 2^32, so its
// refusal shows the overflow is caught.
INSTANTIATE_TEST_SUITE_P(
    Decimal, ReadInteger,
    testing::Values(IntegerCase{"LeadingZeros", "0012", 12},
                    IntegerCase{"NegativeLeadingZeros", "-001", -1},
                    IntegerCase{"LeadingSpace", " 7", 7}, IntegerCase{"PlusSign", "+5", 5},
                    IntegerCase{"Zero", "0", 0}, IntegerCase{"NegativeZero", "-0", 0},
                    IntegerCase{"MostPositive", "2147483647", 2147483647},
                    IntegerCase{"MostNegative", "-2147483648", kMostNegative},
                    IntegerCase{"ManyLeadingZeros", "000000000000000000002147483647", 2147483647},
                    IntegerCase{"AboveMostPositive", "2147483648", std::nullopt},
                    IntegerCase{"BelowMostNegative", "-2147483649", std::nullopt},
                    IntegerCase{"FarAboveRange", "99999999999999999999", std::nullopt},
                    IntegerCase{"FourGigaDoesNotWrap", "4294967297", std::nullopt}),
    testcases::CaseName());

// Hex is a 32-bit pattern read as two's complement: $FFFFFFFF gives -1 and $80000000 the most
// negative value. A minus negates with wrapping, so -$FFFFFFFF is -(-1) = 1 and -$80000000 stays
// most negative. $00000000F has one significant digit and reads; $100000000 has nine and does not.
INSTANTIATE_TEST_SUITE_P(
    Hexadecimal, ReadInteger,
    testing::Values(IntegerCase{"Dollar", "$3E8", 1000}, IntegerCase{"ZeroX", "0x1A", 26},
                    IntegerCase{"ZeroCapitalX", "0X1f", 31}, IntegerCase{"CapitalX", "X1a", 26},
                    IntegerCase{"X", "x10", 16}, IntegerCase{"NegativeDollar", "-$10", -16},
                    IntegerCase{"NegativeZeroX", "-0x10", -16},
                    IntegerCase{"SpacesAndPlus", "  +$ff", 255},
                    IntegerCase{"AllBitsAreMinusOne", "$FFFFFFFF", -1},
                    IntegerCase{"TopBitIsMostNegative", "$80000000", kMostNegative},
                    IntegerCase{"NegatedTopBitWraps", "-$80000000", kMostNegative},
                    IntegerCase{"NegatedAllBits", "-$FFFFFFFF", 1},
                    IntegerCase{"LeadingZerosAreFree", "$00000000F", 15},
                    IntegerCase{"NinthSignificantDigit", "$100000000", std::nullopt},
                    IntegerCase{"NinthDigitAfterZeros", "0x000123456789", std::nullopt}),
    testcases::CaseName());

// Only spaces may lead, and a tab is not one. At most one sign and at most one prefix may follow,
// right after the sign, and nothing may trail. Hex digits need a prefix, and a prefix needs a
// digit.
INSTANTIATE_TEST_SUITE_P(Refused, ReadInteger,
                         testing::Values(IntegerCase{"TrailingSpace", "7 ", std::nullopt},
                                         IntegerCase{"Empty", "", std::nullopt},
                                         IntegerCase{"DollarAlone", "$", std::nullopt},
                                         IntegerCase{"ZeroXAlone", "0x", std::nullopt},
                                         IntegerCase{"MinusAlone", "-", std::nullopt},
                                         IntegerCase{"SpacesOnly", "  ", std::nullopt},
                                         IntegerCase{"ExponentLetter", "1e3", std::nullopt},
                                         IntegerCase{"DecimalPoint", "12.0", std::nullopt},
                                         IntegerCase{"TwoSigns", "+-5", std::nullopt},
                                         IntegerCase{"Tab", "\t5", std::nullopt},
                                         IntegerCase{"NotAHexDigit", "0x1G", std::nullopt},
                                         IntegerCase{"SpaceAfterPrefix", "$ 1", std::nullopt},
                                         IntegerCase{"PrefixAfterZero", "0$1", std::nullopt},
                                         IntegerCase{"HexDigitsWithoutPrefix", "1A", std::nullopt},
                                         IntegerCase{"TwoPrefixes", "0x$1", std::nullopt}),
                         testcases::CaseName());

// A refused text gives the fallback, so "" with fallback 0 looks like a read zero. $FFFFFFFF gives
// -1 rather than 99, because the hex wrap yields a value, not a refusal.
TEST(IntegerOrDefault, GivesTheValueOrTheFallback) {
  EXPECT_EQ(IntegerOrDefault("0012", -1), 12);
  EXPECT_EQ(IntegerOrDefault("7 ", -1), -1);
  EXPECT_EQ(IntegerOrDefault("", 0), 0);
  EXPECT_EQ(IntegerOrDefault("2147483648", 99), 99);
  EXPECT_EQ(IntegerOrDefault("$FFFFFFFF", 99), -1);
}

}  // namespace
