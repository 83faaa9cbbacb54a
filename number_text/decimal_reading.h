#pragma once
// The double nearest to a decimal number: the last step of reading a decimal text, after the
// reading rule has accepted it. Correctly rounded (ties to even) for any number of digits, and the
// same under every floating-point environment a host may set.

#include <cstdint>
#include <string_view>

namespace number_text {

// A decimal number as the reading rule found it: integerDigits "." fractionDigits, times ten to
// the power `exponent`. Either run of digits may be empty or start with zeros; both hold nothing
// but the characters 0 to 9.
struct DecimalDigits {
  std::string_view integerDigits;
  std::string_view fractionDigits;
  std::int64_t exponent;  // at most 10^9 either way
};

// The double nearest to the number, ties to even: zero when every digit is 0 or the number lies
// at or below half the smallest subnormal, an infinity when it lies at or above the largest
// double plus half a unit in its last place. Never negative.
double NearestDouble(const DecimalDigits& number);

}  // namespace number_text
