#pragma once
// The thread's floating-point environment: the x87 unit's control and status words and, where
// the processor has one, the SSE unit's control and status register (MXCSR).
//
// The plug-in runs inside the host's process, on the host's thread, under whatever environment
// the host set: hosts built with different compilers use 24-, 53- or 64-bit x87 precision, any
// rounding mode, and some unmask floating-point exceptions. The plug-in's arithmetic follows the
// host's precision and rounding, but it must never trap (a trap would end the host) and must
// leave the environment exactly as it found it. Two scopes provide that:
// - HostEnvironmentScope, around every entry into the plug-in (the exported functions and the
//   window procedure): every exception masked, precision and rounding unchanged; on the way out
//   the host's control words and exception flags come back as they were.
// - ExactReadingScope, around the reading of a decimal text: 53-bit precision and rounding to
//   nearest, the environment in which the reader's floating-point fast path gives the correctly
//   rounded double (on x87 at 64-bit precision it rounds twice, and under another rounding mode
//   it rounds the other way).
// On processors other than x86 both scopes do nothing.

#include <cstdint>

namespace platform {

// x87 control word fields.
inline constexpr std::uint16_t kX87ExceptionMasks = 0x003F;  // IM DM ZM OM UM PM
inline constexpr std::uint16_t kX87PrecisionField = 0x0300;  // 00: 24, 10: 53, 11: 64 bits
inline constexpr std::uint16_t kX87Precision53 = 0x0200;
inline constexpr std::uint16_t kX87RoundingField =
    0x0C00;  // 00: nearest, 01: down, 10: up, 11: zero
// MXCSR fields.
inline constexpr std::uint32_t kMxcsrExceptionMasks = 0x1F80;
inline constexpr std::uint32_t kMxcsrRoundingField = 0x6000;

// The thread's x87 control word (0 where there is no x87 unit).
std::uint16_t X87ControlWord();
void SetX87ControlWord(std::uint16_t controlWord);
// Whether the processor has MXCSR, and its value (0 without).
bool HasMxcsr();
std::uint32_t Mxcsr();
void SetMxcsr(std::uint32_t value);

class HostEnvironmentScope {
 public:
  HostEnvironmentScope() noexcept;
  HostEnvironmentScope(const HostEnvironmentScope&) = delete;
  HostEnvironmentScope& operator=(const HostEnvironmentScope&) = delete;
  ~HostEnvironmentScope();

 private:
  std::uint16_t x87Control_ = 0;
  std::uint16_t x87Status_ = 0;
  std::uint32_t mxcsr_ = 0;
};

class ExactReadingScope {
 public:
  ExactReadingScope() noexcept;
  ExactReadingScope(const ExactReadingScope&) = delete;
  ExactReadingScope& operator=(const ExactReadingScope&) = delete;
  ~ExactReadingScope();

 private:
  std::uint16_t x87Control_ = 0;
  std::uint32_t mxcsr_ = 0;
};

}  // namespace platform
