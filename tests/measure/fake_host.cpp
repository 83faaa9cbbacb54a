/*
 * Stands in for the measurement host. Call may refuse one chosen attempt, then logs the call as
 * text and answers three commands over the scene held in the public fields. The image command
 * returns image for the right selector. The size command writes width and 480. The points command
 * answers either the count form or one point by index. Any other command or image number gets 0.
 */
#include "fake_host.h"

#include "measure/host_protocol.h"

namespace measure_test {
namespace {

using measure::protocol::kCountMarker;
using measure::protocol::kImageCommand;
using measure::protocol::kImageSelector;
using measure::protocol::kPointsCommand;
using measure::protocol::kSizeCommand;

// Shows an address operand in the log: "-" when null, the held value when the caller preset it,
// otherwise "&".
std::string Held(const std::int32_t* address, bool valueIsMeaningful) {
  if (address == nullptr) {
    return "-";
  }
  return valueIsMeaningful ? std::to_string(*address) : "&";
}

}  // namespace

std::optional<std::int32_t> FakeHost::Call(std::int32_t command, std::int32_t first,
                                           std::int32_t* second, std::int32_t* third) {
  // attempts_ counts refused calls too, so unpassableCall = 4 refuses the fifth call, which is
  // then not logged.
  if (unpassableCall && *unpassableCall == attempts_++) {
    return std::nullopt;
  }
  const bool preset = command != kSizeCommand;
  calls.push_back(std::to_string(command) + "(" + std::to_string(first) + ", " +
                  Held(second, preset) + ", " + Held(third, preset) + ")");

  switch (command) {
    case kImageCommand:
      return first == kImageSelector ? image : 0;
    case kSizeCommand:
      if (first != image || second == nullptr || third == nullptr) {
        return 0;
      }
      if (writesWidth) {
        *second = width;
        *third = 480;
      }
      return 1;
    case kPointsCommand: {
      if (first != image || second == nullptr || third == nullptr) {
        return 0;
      }
      // The count marker in third asks for the number of points, written through second.
      if (*third == kCountMarker) {
        *second = count.value_or(static_cast<std::int32_t>(points.size()));
        return 1;
      }
      const std::int32_t index = *third;
      // A negative, past-the-end or failing index answers 0 and writes nothing.
      if (index < 0 || static_cast<std::size_t>(index) >= points.size() || failingPoint == index) {
        return 0;
      }
      if (unwrittenPoint == index) {
        return 1;
      }
      *second = points[static_cast<std::size_t>(index)].x;
      *third = points[static_cast<std::size_t>(index)].y;
      return 1;
    }
    default:
      return 0;
  }
}

}  // namespace measure_test
