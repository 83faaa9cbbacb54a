#pragma once
// What the measurement talks to: one call of the host's service function (host_protocol.h) with
// the first operand given as a value and the second and third as addresses of integers (or null
// for operand 0). The plug-in's link calls the service function the host handed over; tests give
// a recording fake.

#include <cstdint>
#include <optional>

namespace measure {

class HostLink {
 public:
  HostLink() = default;
  HostLink(const HostLink&) = delete;
  HostLink& operator=(const HostLink&) = delete;
  virtual ~HostLink() = default;

  // The host's answer; empty when the call could not be made because an address does not fit
  // a 32-bit operand (the host was then not called).
  virtual std::optional<std::int32_t> Call(std::int32_t command, std::int32_t first,
                                           std::int32_t* second, std::int32_t* third) = 0;
};

}  // namespace measure
