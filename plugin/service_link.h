#pragma once
// The calling form of the host's service function (measure/host_protocol.h): the plug-in's link
// to the host, which passes the addresses of its integers as 32-bit operands.

#include <cstdint>
#include <optional>

#include "measure/host_link.h"
#include "measure/host_protocol.h"

namespace plugin {

// The 32-bit operand that stands for `address`: 0 for null, otherwise the address's 32 bits.
// Empty when the address lies above 4 GiB and so cannot be passed (possible only in 64-bit
// builds).
std::optional<std::int32_t> AddressOperand(const void* address);

// Calls the service function it holds at the time of the call, so a service handed over later
// is used from then on. Without a service function every call answers 0 and nothing is called.
class ServiceLink final : public measure::HostLink {
 public:
  measure::HostServiceProc Service() const { return service_; }
  void SetService(measure::HostServiceProc service) { service_ = service; }

  std::optional<std::int32_t> Call(std::int32_t command, std::int32_t first, std::int32_t* second,
                                   std::int32_t* third) override;

 private:
  measure::HostServiceProc service_ = nullptr;
};

}  // namespace plugin
