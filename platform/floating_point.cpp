#include "platform/floating_point.h"

#if defined(__i386__) || defined(__x86_64__)
#define MEASURE_X86 1
#include <cpuid.h>
#endif

namespace platform {

#if MEASURE_X86
namespace {

// The x87 environment as FNSTENV stores it in 32-bit form (also in 64-bit mode).
struct X87Environment {
  std::uint16_t control;
  std::uint16_t unused0;
  std::uint16_t status;
  std::uint16_t unused1;
  std::uint16_t tags;
  std::uint16_t unused2;
  std::uint32_t instructionOffset;
  std::uint16_t instructionSelector;
  std::uint16_t opcode;
  std::uint32_t operandOffset;
  std::uint16_t operandSelector;
  std::uint16_t unused3;
};
static_assert(sizeof(X87Environment) == 28);

// The status word's exception flags, stack fault and error summary.
constexpr std::uint16_t kX87StatusFlags = 0x00FF;

// Stores the environment and masks every x87 exception. (FNSTENV itself masks them on the
// processor, but not under every emulator: qemu leaves the control word as it was.)
X87Environment StoreX87EnvironmentMaskingAll() {
  X87Environment environment;
  __asm__ __volatile__("fnstenv %0" : "=m"(environment));
  const auto masked = static_cast<std::uint16_t>(environment.control | kX87ExceptionMasks);
  __asm__ __volatile__("fldcw %0" : : "m"(masked));
  return environment;
}

void LoadX87Environment(const X87Environment& environment) {
  __asm__ __volatile__("fldenv %0" : : "m"(environment));
}

bool DetectMxcsr() {
#if defined(__x86_64__)
  return true;
#else
  unsigned eax = 0;
  unsigned ebx = 0;
  unsigned ecx = 0;
  unsigned edx = 0;
  constexpr unsigned kSseBit = 1u << 25;
  return __get_cpuid(1, &eax, &ebx, &ecx, &edx) != 0 && (edx & kSseBit) != 0;
#endif
}

// Asked once, at load: cpuid is slow in a virtual machine.
const bool kHasMxcsr = DetectMxcsr();

}  // namespace

std::uint16_t X87ControlWord() {
  std::uint16_t controlWord = 0;
  __asm__ __volatile__("fnstcw %0" : "=m"(controlWord));
  return controlWord;
}

void SetX87ControlWord(std::uint16_t controlWord) {
  __asm__ __volatile__("fldcw %0" : : "m"(controlWord));
}

bool HasMxcsr() { return kHasMxcsr; }

std::uint32_t Mxcsr() {
  std::uint32_t value = 0;
  if (kHasMxcsr) {
    __asm__ __volatile__("stmxcsr %0" : "=m"(value));
  }
  return value;
}

void SetMxcsr(std::uint32_t value) {
  if (kHasMxcsr) {
    __asm__ __volatile__("ldmxcsr %0" : : "m"(value));
  }
}

HostEnvironmentScope::HostEnvironmentScope() noexcept {
  const X87Environment host = StoreX87EnvironmentMaskingAll();
  x87Control_ = host.control;
  x87Status_ = host.status;
  mxcsr_ = Mxcsr();
  SetMxcsr(mxcsr_ | kMxcsrExceptionMasks);
}

HostEnvironmentScope::~HostEnvironmentScope() {
  // The host's control word and exception flags; the register stack as it is now. Flags our code
  // raised go: under the host's unmasked exceptions they would trap at its next instruction.
  X87Environment now = StoreX87EnvironmentMaskingAll();
  now.control = x87Control_;
  now.status =
      static_cast<std::uint16_t>((now.status & ~kX87StatusFlags) | (x87Status_ & kX87StatusFlags));
  LoadX87Environment(now);
  SetMxcsr(mxcsr_);
}

ExactReadingScope::ExactReadingScope() noexcept : x87Control_(X87ControlWord()), mxcsr_(Mxcsr()) {
  constexpr std::uint32_t kFlushToZero = 0x8000;
  constexpr std::uint32_t kDenormalsAreZero = 0x0040;
  SetX87ControlWord(static_cast<std::uint16_t>(
      (x87Control_ & ~(kX87PrecisionField | kX87RoundingField)) | kX87Precision53));
  SetMxcsr(mxcsr_ & ~(kMxcsrRoundingField | kFlushToZero | kDenormalsAreZero));
}

ExactReadingScope::~ExactReadingScope() {
  SetX87ControlWord(x87Control_);
  SetMxcsr(mxcsr_);
}

#else

std::uint16_t X87ControlWord() { return 0; }
void SetX87ControlWord(std::uint16_t) {}
bool HasMxcsr() { return false; }
std::uint32_t Mxcsr() { return 0; }
void SetMxcsr(std::uint32_t) {}
HostEnvironmentScope::HostEnvironmentScope() noexcept = default;
HostEnvironmentScope::~HostEnvironmentScope() = default;
ExactReadingScope::ExactReadingScope() noexcept = default;
ExactReadingScope::~ExactReadingScope() = default;

#endif

}  // namespace platform
