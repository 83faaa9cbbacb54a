/*
 * Reads, describes, sets and checks the x87 control word and MXCSR through the platform layer.
 * HostFloatingPoint captures the thread's own environment when it is constructed, so it must be
 * created before Establish changes anything. After each plug-in call, Check compares the registers
 * with the chosen values and sets them again on a mismatch.
 */
#include "host/floating_point_environment.h"

#include <windows.h>

#include <charconv>
#include <cstdio>

#include "platform/floating_point.h"

namespace host {
namespace {

std::string Hex(unsigned value, int digits) {
  char text[16];
  // Zero-padded to `digits` hex digits: 0x27F with 4 digits gives "0x027F".
  std::snprintf(text, sizeof text, "0x%0*X", digits, value);
  return text;
}

// The exception flags of MXCSR change with every computation; only its control bits are the
// environment a host sets.
constexpr std::uint32_t kMxcsrFlags = 0x003F;

DWORD WINAPI DescribeThisThread(LPVOID result) {
  *static_cast<std::string*>(result) = DescribeFloatingPointEnvironment();
  return 0;
}

}  // namespace

std::optional<std::uint16_t> ReadRegisterValue(std::string_view text) {
  int base = 10;
  // "0x" on its own is read as decimal and fails at the x. "0x027F" gives 639, while "70000" is
  // out of range for 16 bits and gives nothing.
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    text.remove_prefix(2);
    base = 16;
  }
  std::uint16_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  // Characters left over after the number also make the value invalid.
  if (error != std::errc{} || end != text.data() + text.size()) {
    return std::nullopt;
  }
  return value;
}

std::string DescribeFloatingPointEnvironment() {
  std::string text = "control word " + Hex(platform::X87ControlWord(), 4);
  if (platform::HasMxcsr()) {
    text += ", mxcsr " + Hex(platform::Mxcsr() & ~kMxcsrFlags, 4);
  }
  return text;
}

HostFloatingPoint::HostFloatingPoint(FloatingPointSettings settings)
    : settings_(settings),
      programX87Control_(platform::X87ControlWord()),
      programMxcsr_(platform::Mxcsr()) {}

void HostFloatingPoint::RestoreProgramEnvironment() const {
  platform::SetX87ControlWord(programX87Control_);
  platform::SetMxcsr(programMxcsr_);
}

void HostFloatingPoint::Establish() const {
  if (settings_.x87Control) {
    platform::SetX87ControlWord(*settings_.x87Control);
  }
  if (settings_.mxcsr) {
    platform::SetMxcsr(*settings_.mxcsr);
  }
}

bool HostFloatingPoint::Check(const char* step, std::ostream& out) const {
  if (!settings_.Any()) {
    return true;
  }
  // A register that was not chosen counts as kept. MXCSR flag bits are masked on both sides,
  // because computation sets them.
  const bool x87Kept = !settings_.x87Control || platform::X87ControlWord() == *settings_.x87Control;
  const bool mxcsrKept =
      !settings_.mxcsr || (platform::Mxcsr() & ~kMxcsrFlags) == (*settings_.mxcsr & ~kMxcsrFlags);
  if (x87Kept && mxcsrKept) {
    return true;
  }
  // Reported before Establish, so the log shows what the step left behind.
  out << "fpu: changed by " << step << ": " << DescribeFloatingPointEnvironment() << '\n';
  Establish();
  return false;
}

std::string DescribeNewThreadEnvironment() {
  std::string result;
  // The result string lives on this stack. The thread writes it, and the wait makes sure the
  // thread has finished before the string is read.
  HANDLE thread = CreateThread(nullptr, 0, DescribeThisThread, &result, 0, nullptr);
  if (thread == nullptr) {
    return "no thread";
  }
  WaitForSingleObject(thread, INFINITE);
  CloseHandle(thread);
  return result;
}

}  // namespace host
