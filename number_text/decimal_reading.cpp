// The double nearest to a decimal number.
//
// It is our own, not std::from_chars, because of the size of the DLL: libstdc++'s floating-point
// from_chars comes as one object, with readers for float, double and long double and their
// tables, all kept for the one double conversion the reading needs. Measured on the stripped
// i686 DLL: 274 446 bytes with from_chars, 232 974 with this reader, which rests on the table of
// powers of ten and the big integers that exact formatting already has. Reading is as fast as
// before (the number text benchmark's parse_decimal, docs/performance.md).
//
// Three steps, each for what the one before leaves open:
// 1. Exact floating point (Clinger's fast path): digits whose integer is at most 2^53 and a power
//    of ten up to 10^22 are both exact doubles, so one multiplication or division rounds
//    correctly, at 53-bit precision with rounding to nearest.
// 2. An approximation: the first 19 digits times the 128-bit truncated power of ten, kept to
//    64 bits with a bound on how far below the exact value it may lie (as in Eisel and Lemire's
//    reader). When the whole interval rounds to the same double, that is the result.
// 3. Exact comparison: otherwise the value lies within that bound of the midpoint between two
//    neighbouring doubles, and big-integer arithmetic compares it with that midpoint.

#include "number_text/decimal_reading.h"

#include <algorithm>
#include <array>
#include <bit>
#include <limits>
#include <optional>

#include "number_text/big_integer.h"
#include "number_text/decimal_powers.h"
#include "number_text/wide_multiply.h"
#include "platform/floating_point.h"

namespace number_text {
namespace {

// binary64: 52 stored mantissa bits and the hidden one, units down to 2^-1074.
constexpr std::uint64_t kHiddenBit = std::uint64_t{1} << 52;
constexpr int kSmallestUnitExponent = -1074;
constexpr int kBiasedExponentOfUnit = 1075;  // biased exponent = unit exponent + this
constexpr int kInfiniteBiasedExponent = 2047;

// Leading powers of ten outside these give an infinity or zero whatever the digits:
// 10^309 > 2^1024, and 10^-324 < 2^-1075, half the smallest subnormal.
constexpr std::int64_t kMaxLeadingPower = 308;
constexpr std::int64_t kMinLeadingPower = -324;

// ---------------------------------------------------------------------------------------------
// The digits.

// The significant digits of a nonzero number, from its first nonzero digit on, in the two runs
// that the point separates (the second may be empty).
struct SignificantDigits {
  std::array<std::string_view, 2> runs;
  std::int64_t leadingPower;  // the power of ten of the first digit
};

std::optional<SignificantDigits> FindSignificantDigits(const DecimalDigits& number) {
  const std::string_view integer = number.integerDigits;
  const std::string_view fraction = number.fractionDigits;
  const std::size_t integerLead = integer.find_first_not_of('0');
  if (integerLead != std::string_view::npos) {
    const auto integerPlaces = static_cast<std::int64_t>(integer.size() - integerLead);
    return SignificantDigits{{integer.substr(integerLead), fraction},
                             integerPlaces - 1 + number.exponent};
  }
  const std::size_t fractionLead = fraction.find_first_not_of('0');
  if (fractionLead == std::string_view::npos) {
    return std::nullopt;
  }
  const auto leadingZeros = static_cast<std::int64_t>(fractionLead);
  return SignificantDigits{{fraction.substr(fractionLead), {}},
                           -leadingZeros - 1 + number.exponent};
}

// Calls visit(digit) for the significant digits in order, while it returns true.
template <class Visit>
void ForEachDigit(const SignificantDigits& digits, Visit visit) {
  for (const std::string_view run : digits.runs) {
    for (const char c : run) {
      if (!visit(static_cast<std::uint32_t>(c - '0'))) {
        return;
      }
    }
  }
}

// As many leading digits as fit in 64 bits whatever they are.
constexpr int kLeadingDigits = 19;

// The first (up to) 19 significant digits as an integer.
struct LeadingDigits {
  std::uint64_t value;
  int count;
  bool inexact;  // a nonzero digit follows them
};

LeadingDigits ReadLeadingDigits(const SignificantDigits& digits) {
  LeadingDigits leading{0, 0, false};
  ForEachDigit(digits, [&leading](std::uint32_t digit) {
    if (leading.count < kLeadingDigits) {
      leading.value = leading.value * 10 + digit;
      ++leading.count;
      return true;
    }
    leading.inexact = digit != 0;
    return !leading.inexact;
  });
  return leading;
}

// ---------------------------------------------------------------------------------------------
// Step 1: exact floating point.

constexpr std::uint64_t kLargestExactInteger = std::uint64_t{1} << 53;
constexpr int kLargestExactPower = 22;
constexpr std::array<double, kLargestExactPower + 1> kExactPowersOf10 = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// leading * 10^power when both factors are exact doubles. The host may have set any precision
// and rounding; the arithmetic runs at 53-bit precision with rounding to nearest (on x87 at 64
// bits it would round twice, and other modes round the other way).
std::optional<double> ExactInFloatingPoint(const LeadingDigits& leading, int power) {
  if (leading.inexact || leading.value > kLargestExactInteger || power < -kLargestExactPower ||
      power > kLargestExactPower) {
    return std::nullopt;
  }
  // Volatile, so that the conversion and the arithmetic cannot move out of the scope.
  volatile std::uint64_t integer = leading.value;
  volatile double result = 0;
  {
    const platform::ExactReadingScope exact;
    const auto value = static_cast<double>(integer);
    const double scale = kExactPowersOf10[static_cast<std::size_t>(power < 0 ? -power : power)];
    result = power < 0 ? value / scale : value * scale;
  }
  return result;
}

// ---------------------------------------------------------------------------------------------
// Step 2: the approximation.

// The number lies in [mantissa, mantissa + slack) * 2^exponent; the mantissa's top bit is set.
struct Approximation {
  std::uint64_t mantissa;
  int exponent;
  std::uint64_t slack;
};

Approximation Normalized(const LeadingDigits& leading) {
  const int shift = std::countl_zero(leading.value);
  // Further digits add less than one unit of the leading ones' last digit.
  const std::uint64_t slack = leading.inexact ? std::uint64_t{1} << shift : 1;
  return {leading.value << shift, -shift, slack};
}

// Times the table's 10^power (truncated to 128 bits), kept to the top 64 bits of the product.
Approximation ScaledByTablePower(const Approximation& a, int power) {
  const DecimalPower& p = kDecimalPowers[power - kMinDecimalPower];
  const Product128 low = Multiply64(a.mantissa, p.low);
  const Product128 high = Multiply64(a.mantissa, p.high);
  const std::uint64_t middle = low.high + high.low;
  const std::uint64_t top = high.high + (middle < low.high ? 1 : 0);
  // The exact product lies below (mantissa + slack) * (P + 1) = mantissa * P + mantissa +
  // slack * (P + 1), less than 2 * slack + 1 units of the kept bits above the product (P < 2^128,
  // kept from bit 127 or 128 on), and the cut bits take one unit more.
  const std::uint64_t slack = 2 * a.slack + 2;
  const int exponent = a.exponent + p.binaryExponent;
  // Both factors have their top bit set, so the product's is bit 191 or bit 190.
  if ((top >> 63) != 0) {
    return {top, exponent + 128, slack};
  }
  return {(top << 1) | (middle >> 63), exponent + 127, slack};
}

// Times 10^power. Below the table's smallest power it takes two steps (power >= -342 for every
// number that is not settled by its leading power, so the slack stays below 2 * 34 + 2 = 70).
Approximation ScaledByPowerOf10(Approximation a, int power) {
  while (power < kMinDecimalPower) {
    a = ScaledByTablePower(a, kMinDecimalPower);
    power -= kMinDecimalPower;
  }
  return ScaledByTablePower(a, power);
}

// The approximation among the doubles: the double at or below it, as a count of units of
// 2^unitExponent, and which way it rounds, when the whole interval rounds the same way.
struct Candidate {
  std::uint64_t units;
  int unitExponent;
  std::optional<bool> roundsUp;
};

Candidate Place(const Approximation& a) {
  // A normal double keeps the top 53 of the mantissa's 64 bits, a subnormal fewer.
  const int unitExponent = std::max(a.exponent + 11, kSmallestUnitExponent);
  const int shift = unitExponent - a.exponent;  // at least 11
  if (shift > 64) {
    // The number lies below (2^64 + slack) * 2^exponent, while half the smallest subnormal is
    // 2^(shift - 1) * 2^exponent: zero from shift 66 on, too close to tell at 65.
    return {0, unitExponent, shift > 65 ? std::optional<bool>(false) : std::nullopt};
  }
  const std::uint64_t units = shift == 64 ? 0 : a.mantissa >> shift;
  const std::uint64_t rest =
      shift == 64 ? a.mantissa : a.mantissa & ((std::uint64_t{1} << shift) - 1);
  const std::uint64_t half = std::uint64_t{1} << (shift - 1);  // at least 1024, above any slack
  if (rest <= half - a.slack) {
    return {units, unitExponent, false};  // even rest + slack stays at or below halfway
  }
  if (rest > half) {
    return {units, unitExponent, true};
  }
  return {units, unitExponent, std::nullopt};
}

// ---------------------------------------------------------------------------------------------
// Step 3: the exact comparison with the midpoint.

// The midpoint between two neighbouring doubles (2 * units + 1) * 2^(unitExponent - 1) has at
// most 768 significant digits (2^54 * 5^1075 < 10^768), and its first digit lies at most one
// place below the number's (a power of ten can lie between them). So all of the midpoint's
// digits lie within the number's first 769, and comparing those digits, with a flag for any
// nonzero digit after them, decides every rounding. One more digit is kept as a margin.
constexpr int kKeptDigits = 770;

// An upper bound of log2(5^n): 2378 / 1024 > log2(5).
constexpr int BitsOfPowerOf5(int n) { return (n * 2378 + 1023) / 1024; }

// The largest integer the comparison builds is the midpoint's side times 5^-e, for the kept
// digits' last power of ten e >= -324 - 769: below 2^54 * 5^1093. The other side, aligned to
// it, is within 2 bits of it (the number lies between 0.4 and 2 times the midpoint), and the
// big integer's shift takes one limb more while it works.
constexpr int kComparedBits =
    54 + BitsOfPowerOf5(static_cast<int>(-kMinLeadingPower) + kKeptDigits - 1) + 2;
static_assert(BigInteger::kBits >= kComparedBits + 32, "the comparison needs larger integers");

// The first 770 significant digits as an integer.
struct KeptDigits {
  BigInteger value;
  int count;
  bool sticky;  // a nonzero digit follows them
};

KeptDigits KeepDigits(const SignificantDigits& digits) {
  constexpr int kChunkDigits = 9;  // 10^9 < 2^32
  constexpr std::array<std::uint32_t, kChunkDigits + 1> kPowersOf10 = {
      1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};
  KeptDigits kept{BigInteger(0), 0, false};
  std::uint32_t chunk = 0;
  int chunkDigits = 0;
  ForEachDigit(digits, [&](std::uint32_t digit) {
    if (kept.count == kKeptDigits) {
      kept.sticky = digit != 0;
      return !kept.sticky;
    }
    chunk = chunk * 10 + digit;
    ++chunkDigits;
    ++kept.count;
    if (chunkDigits == kChunkDigits) {
      kept.value.MultiplyBy(kPowersOf10[kChunkDigits]).Add(chunk);
      chunk = 0;
      chunkDigits = 0;
    }
    return true;
  });
  kept.value.MultiplyBy(kPowersOf10[static_cast<std::size_t>(chunkDigits)]).Add(chunk);
  return kept;
}

// Whether the number lies above the midpoint between units and units + 1 (in units of
// 2^unitExponent), or on it with units odd: ties go to the even neighbour.
bool RoundsUpExactly(const SignificantDigits& digits, std::uint64_t units, int unitExponent) {
  KeptDigits kept = KeepDigits(digits);
  // kept * 10^decimalExponent against midpoint * 2^binaryExponent, as integers: each power of
  // five and of two goes to the side where it is not negative.
  const auto decimalExponent = static_cast<int>(digits.leadingPower - (kept.count - 1));
  const int binaryExponent = unitExponent - 1;
  BigInteger midpoint(2 * units + 1);
  if (decimalExponent >= 0) {
    kept.value.MultiplyByPowerOf5(decimalExponent);
  } else {
    midpoint.MultiplyByPowerOf5(-decimalExponent);
  }
  if (decimalExponent >= binaryExponent) {
    kept.value.MultiplyByPowerOf2(decimalExponent - binaryExponent);
  } else {
    midpoint.MultiplyByPowerOf2(binaryExponent - decimalExponent);
  }
  const int order = Compare(kept.value, midpoint);
  if (order != 0) {
    return order > 0;
  }
  return kept.sticky || units % 2 != 0;
}

// ---------------------------------------------------------------------------------------------
// The result.

// The double of `units` units of 2^unitExponent (units at most 2^53; below 2^52 only at the
// smallest unit, a subnormal): beyond the largest double, an infinity.
double Assemble(std::uint64_t units, int unitExponent) {
  if (units == 2 * kHiddenBit) {  // a rounding that carried into the next binade
    units = kHiddenBit;
    ++unitExponent;
  }
  if (units < kHiddenBit) {
    return std::bit_cast<double>(units);
  }
  const int biasedExponent = unitExponent + kBiasedExponentOfUnit;
  if (biasedExponent >= kInfiniteBiasedExponent) {
    return std::numeric_limits<double>::infinity();
  }
  return std::bit_cast<double>((static_cast<std::uint64_t>(biasedExponent) << 52) |
                               (units - kHiddenBit));
}

}  // namespace

double NearestDouble(const DecimalDigits& number) {
  const std::optional<SignificantDigits> digits = FindSignificantDigits(number);
  if (!digits || digits->leadingPower < kMinLeadingPower) {
    return 0.0;
  }
  if (digits->leadingPower > kMaxLeadingPower) {
    return std::numeric_limits<double>::infinity();
  }
  const LeadingDigits leading = ReadLeadingDigits(*digits);
  const int power = static_cast<int>(digits->leadingPower) - (leading.count - 1);
  if (const std::optional<double> exact = ExactInFloatingPoint(leading, power)) {
    return *exact;
  }
  const Candidate candidate = Place(ScaledByPowerOf10(Normalized(leading), power));
  const bool up = candidate.roundsUp.has_value()
                      ? *candidate.roundsUp
                      : RoundsUpExactly(*digits, candidate.units, candidate.unitExponent);
  return Assemble(candidate.units + (up ? 1 : 0), candidate.unitExponent);
}

}  // namespace number_text
