#pragma once
// The host's floating-point environment (--fpu, --mxcsr): hosts built with other compilers run
// with other x87 precision and rounding, and some unmask floating-point exceptions. The stand-in
// sets the chosen environment before it loads the plug-in and keeps it for the whole run: after
// every call into the plug-in it checks that the environment is still the one it set, reports
// any change, and sets it again.

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace host {

struct FloatingPointSettings {
  std::optional<std::uint16_t> x87Control;  // the x87 control word
  std::optional<std::uint32_t> mxcsr;       // the SSE control and status register

  bool Any() const { return x87Control || mxcsr; }
};

// A control register's value as written on a command line: hexadecimal after "0x", decimal
// otherwise; empty unless it is a 16-bit value (MXCSR's upper half is reserved).
std::optional<std::uint16_t> ReadRegisterValue(std::string_view text);

// "control word 0x027F, mxcsr 0x1F80": the environment as it is now on this thread.
std::string DescribeFloatingPointEnvironment();

class HostFloatingPoint {
 public:
  // Remembers the environment the thread has now, the program's own.
  explicit HostFloatingPoint(FloatingPointSettings settings);

  const FloatingPointSettings& Settings() const { return settings_; }
  // Sets the chosen environment (nothing when none was chosen).
  void Establish() const;
  // Sets the program's own environment again (for its own way out: under Wine even the end of a
  // process computes, and would trap under a host's unmasked inexact-result exception).
  void RestoreProgramEnvironment() const;
  // After `step` (a call into the plug-in): reports to `out` when the environment is no longer
  // the chosen one, and sets it again. False after a change.
  bool Check(const char* step, std::ostream& out) const;

 private:
  FloatingPointSettings settings_;
  std::uint16_t programX87Control_;
  std::uint32_t programMxcsr_;
};

// The environment a thread started now begins with (a new thread of the host's).
std::string DescribeNewThreadEnvironment();

}  // namespace host
