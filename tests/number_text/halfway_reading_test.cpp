// Reading texts at and beside the midpoint between two neighbouring doubles, where only an exact
// comparison can tell which way the number rounds: the exact midpoint rounds to the even
// neighbour, anything above it up and anything below it down, however far down the digits the
// difference lies. The midpoints' decimal digits are worked out here with integers, so the
// expected doubles follow from their construction and no library reader is the judge.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "number_text/number_text.h"

namespace {

constexpr std::uint64_t kFractionMask = (std::uint64_t{1} << 52) - 1;

// A non-negative integer in base 10^9, least significant limb first.
class Decimal {
 public:
  explicit Decimal(std::uint64_t value) {
    do {
      limbs_.push_back(static_cast<std::uint32_t>(value % kBase));
      value /= kBase;
    } while (value != 0);
  }

  // factor^count, factor small enough for one limb times it to fit in 64 bits.
  void MultiplyByPower(std::uint32_t factor, int count) {
    for (int i = 0; i < count; ++i) {
      std::uint64_t carry = 0;
      for (std::uint32_t& limb : limbs_) {
        const std::uint64_t product = std::uint64_t{limb} * factor + carry;
        limb = static_cast<std::uint32_t>(product % kBase);
        carry = product / kBase;
      }
      if (carry != 0) {
        limbs_.push_back(static_cast<std::uint32_t>(carry));
      }
    }
  }

  std::string Digits() const {
    std::string text = std::to_string(limbs_.back());
    for (auto limb = limbs_.rbegin() + 1; limb != limbs_.rend(); ++limb) {
      const std::string part = std::to_string(*limb);
      text += std::string(9 - part.size(), '0') + part;
    }
    return text;
  }

 private:
  static constexpr std::uint64_t kBase = 1'000'000'000;
  std::vector<std::uint32_t> limbs_;
};

// The midpoint between a positive finite double and the next one up, exactly: `digits` times ten
// to the power `exponent`, `digits` ending in a nonzero digit.
struct Midpoint {
  std::string digits;
  int exponent;
};

Midpoint MidpointAbove(double value) {
  const auto bits = std::bit_cast<std::uint64_t>(value);
  const auto biased = static_cast<int>(bits >> 52);
  const std::uint64_t units =
      biased == 0 ? bits & kFractionMask : (bits & kFractionMask) | (kFractionMask + 1);
  const int unitExponent = biased == 0 ? -1074 : biased - 1075;
  // (2 * units + 1) * 2^(unitExponent - 1); a negative power of two is 5^n / 10^n.
  Decimal midpoint(2 * units + 1);
  const int binaryExponent = unitExponent - 1;
  Midpoint result{};
  if (binaryExponent >= 0) {
    midpoint.MultiplyByPower(2, binaryExponent);
    result = {midpoint.Digits(), 0};
  } else {
    midpoint.MultiplyByPower(5, -binaryExponent);
    result = {midpoint.Digits(), binaryExponent};
  }
  while (result.digits.back() == '0') {  // a large midpoint is an integer with trailing zeros
    result.digits.pop_back();
    ++result.exponent;
  }
  return result;
}

std::string Text(const std::string& digits, int exponent) {
  return digits + "e" + std::to_string(exponent);
}

// The digits less one in the last place (the digits end in a nonzero digit).
std::string LessOneInTheLastPlace(std::string digits) {
  --digits.back();
  return digits;
}

double Next(double value) { return std::nextafter(value, std::numeric_limits<double>::infinity()); }

std::vector<double> SampleValues() {
  std::vector<double> values = {std::numeric_limits<double>::denorm_min(),
                                std::numeric_limits<double>::min(),
                                std::nextafter(std::numeric_limits<double>::min(), 0.0),
                                std::numeric_limits<double>::max(),
                                1.0,
                                0.1,
                                9007199254740992.0,
                                1e23,
                                1e-300};
  std::mt19937_64 random(20261213);
  for (int i = 0; i < 300; ++i) {
    const double value = std::bit_cast<double>(random() >> 1);  // positive
    if (std::isfinite(value) && value != 0) {
      values.push_back(value);
    }
  }
  for (int i = 0; i < 60; ++i) {
    values.push_back(std::bit_cast<double>((random() & kFractionMask) | 1));  // subnormal
  }
  return values;
}

std::string Described(double value, const std::string& text) {
  return "below " + std::to_string(std::bit_cast<std::uint64_t>(value)) + " (bits), text " +
         text.substr(0, 40) + (text.size() > 40 ? "..." : "");
}

TEST(HalfwayReading, RoundsByTheExactValueOfEveryDigit) {
  for (const double value : SampleValues()) {
    const double next = Next(value);
    const bool valueEven = (std::bit_cast<std::uint64_t>(value) & 1) == 0;
    const Midpoint mid = MidpointAbove(value);
    // The midpoint more or less one unit `places` after its last digit (20 places lie within half a
    // unit of the double however short the midpoint's digits are).
    const auto above = [&mid](std::size_t places) {
      return Text(mid.digits + std::string(places - 1, '0') + "1",
                  mid.exponent - static_cast<int>(places));
    };
    const auto below = [&mid](std::size_t places) {
      return Text(LessOneInTheLastPlace(mid.digits) + std::string(places, '9'),
                  mid.exponent - static_cast<int>(places));
    };
    const struct {
      const char* what;
      std::string text;
      double expected;
    } cases[] = {
        {"the midpoint, to even", Text(mid.digits, mid.exponent), valueEven ? value : next},
        {"just above", above(20), next},
        {"just below", below(20), value},
        {"above by one 800 places after the midpoint's last digit", above(800), next},
        {"below by one 800 places after the midpoint's last digit", below(800), value},
    };
    for (const auto& c : cases) {
      const std::optional<double> read = number_text::ParseDecimal(c.text);
      ASSERT_TRUE(read) << Described(value, c.text);
      EXPECT_EQ(std::bit_cast<std::uint64_t>(*read), std::bit_cast<std::uint64_t>(c.expected))
          << c.what << ", " << Described(value, c.text);
    }
  }
}

}  // namespace
