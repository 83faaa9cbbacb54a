/*
 * Exact arithmetic on a fixed array of 32-bit limbs, least significant first, where used_ counts
 * the limbs up to the highest nonzero one and every limb above stays zero. Each operation works in
 * place and returns *this, so calls chain. Grow aborts past kLimbs and relies on that zero
 * invariant instead of clearing new limbs. Powers of ten are built from powers of five and of two.
 */
#include "number_text/big_integer.h"

#include <algorithm>
#include <cstdlib>

namespace number_text {

BigInteger::BigInteger(std::uint64_t value) {
  limbs_[0] = static_cast<std::uint32_t>(value);
  limbs_[1] = static_cast<std::uint32_t>(value >> 32);
  // Zero gives used_ 0, and 2^32 gives limbs {0, 1} with used_ 2.
  used_ = limbs_[1] != 0 ? 2 : limbs_[0] != 0 ? 1 : 0;
}

void BigInteger::Grow(int used) {
  if (used > kLimbs) {
    std::abort();
  }
  used_ = used;
}

BigInteger& BigInteger::MultiplyBy(std::uint32_t factor) {
  std::uint64_t carry = 0;
  for (int i = 0; i < used_; ++i) {
    const std::uint64_t product = std::uint64_t{limbs_[i]} * factor + carry;
    limbs_[i] = static_cast<std::uint32_t>(product);
    carry = product >> 32;
  }
  // The final carry is below factor, so one extra limb holds it.
  if (carry != 0) {
    const int at = used_;
    Grow(used_ + 1);
    limbs_[at] = static_cast<std::uint32_t>(carry);
  }
  // With factor 0 every limb is already zero; resetting used_ keeps the top used limb nonzero,
  // which Compare relies on.
  if (factor == 0) {
    std::fill(limbs_.begin(), limbs_.begin() + used_, 0U);
    used_ = 0;
  }
  return *this;
}

BigInteger& BigInteger::MultiplyBy(std::uint64_t factor) {
  // this * factor = this * low + (this * high) * 2^32, so the copy must be taken before the low
  // half changes this.
  BigInteger high = *this;
  MultiplyBy(static_cast<std::uint32_t>(factor));
  high.MultiplyBy(static_cast<std::uint32_t>(factor >> 32)).MultiplyByPowerOf2(32);
  Add(high);
  return *this;
}

BigInteger& BigInteger::Add(const BigInteger& other) {
  const int length = std::max(used_, other.used_);
  std::uint64_t carry = 0;
  for (int i = 0; i < length; ++i) {
    // Limbs of other past its used_ are zero, so the shorter operand reads as zero-padded.
    const std::uint64_t sum = std::uint64_t{limbs_[i]} + other.limbs_[i] + carry;
    limbs_[i] = static_cast<std::uint32_t>(sum);
    carry = sum >> 32;
  }
  Grow(length);
  if (carry != 0) {
    Grow(length + 1);
    limbs_[length] = static_cast<std::uint32_t>(carry);
  }
  return *this;
}

BigInteger& BigInteger::Add(std::uint32_t addend) {
  std::uint64_t carry = addend;
  for (int i = 0; carry != 0; ++i) {
    if (i == used_) {
      Grow(used_ + 1);  // the new limb is zero
    }
    const std::uint64_t sum = std::uint64_t{limbs_[i]} + carry;
    limbs_[i] = static_cast<std::uint32_t>(sum);
    carry = sum >> 32;
  }
  return *this;
}

BigInteger& BigInteger::MultiplyByPowerOf2(int exponent) {
  if (used_ == 0) {
    return *this;
  }
  const int wholeLimbs = exponent / 32;
  const int bits = exponent % 32;
  const int oldUsed = used_;
  Grow(used_ + wholeLimbs + (bits != 0 ? 1 : 0));
  // Going from the top down writes each target only after its source is read, and the OR joins a
  // limb's high bits to the low bits stored the step before. Example: 1 shifted by 33 gives
  // wholeLimbs 1, bits 1, limbs {0, 2}.
  for (int i = oldUsed - 1; i >= 0; --i) {
    const std::uint64_t shifted = std::uint64_t{limbs_[i]} << bits;
    if (bits != 0) {
      limbs_[i + wholeLimbs + 1] |= static_cast<std::uint32_t>(shifted >> 32);
    }
    limbs_[i + wholeLimbs] = static_cast<std::uint32_t>(shifted);
  }
  // The lowest wholeLimbs limbs still hold old values.
  std::fill(limbs_.begin(), limbs_.begin() + wholeLimbs, 0U);
  // The extra limb Grow added stays zero when no bits reach it.
  while (used_ > 0 && limbs_[used_ - 1] == 0) {
    --used_;
  }
  return *this;
}

BigInteger& BigInteger::MultiplyByPowerOf5(int exponent) {
  constexpr std::uint32_t kFiveTo13 = 1220703125;  // the largest power of 5 below 2^32
  constexpr std::uint32_t kSmallPowers[13] = {
      1, 5, 25, 125, 625, 3125, 15625, 78125, 390625, 1953125, 9765625, 48828125, 244140625};
  // Example: exponent 27 multiplies twice by 5^13, then by kSmallPowers[1] = 5.
  for (; exponent >= 13; exponent -= 13) {
    MultiplyBy(kFiveTo13);
  }
  return MultiplyBy(kSmallPowers[exponent]);
}

BigInteger& BigInteger::MultiplyByPowerOf10(int exponent) {
  return MultiplyByPowerOf5(exponent).MultiplyByPowerOf2(exponent);
}

int Compare(const BigInteger& a, const BigInteger& b) {
  // More used limbs means a larger value, since the top used limb is never zero.
  if (a.used_ != b.used_) {
    return a.used_ < b.used_ ? -1 : 1;
  }
  for (int i = a.used_ - 1; i >= 0; --i) {
    if (a.limbs_[i] != b.limbs_[i]) {
      return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
    }
  }
  return 0;
}

}  // namespace number_text
