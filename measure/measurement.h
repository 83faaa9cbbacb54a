#pragma once
// The two-point measurement: the separation of the two points marked on the host's image, as a
// fraction of the image's width, and the real length L = 2 · D · tan(F / 2) · p / W that the
// Calculate action shows.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "measure/host_link.h"

namespace measure {

// Results of MeasureSelection below 0.
inline constexpr double kMeasureFailed = -1.0;      // its message has been shown already
inline constexpr double kPointNotDelivered = -2.0;  // the caller shows the message

// What MeasureSelection found: the ratio p / W, or after a failure one of the codes above (p and
// W are then 0).
struct Selection {
  double ratio = kMeasureFailed;
  double pixels = 0;       // p: the two points' distance in pixels
  std::int32_t width = 0;  // W: the image's width in pixels
};

// Asks the host, in this order and stopping at the first failure, for the current image
// (command 16), its width (command 1), the number of marked points (command 12, count form) and
// points 0 and 1 (command 12, point form). No image, not exactly two points, a width that is not
// positive (or that the host did not write) and an address the host cannot be given are reported
// through ShowError and give kMeasureFailed; a point the host does not deliver (answers 0 for, or
// answers success for without writing it) gives kPointNotDelivered without a message.
Selection MeasureSelection(HostLink& host);

// MeasureSelection for an action that goes on from the selection (the Calculate action, the field
// of view found from a known length): empty after any failure, whose message has then been shown,
// MeasureSelection's own or, for a point the host did not deliver, the one the Calculate action
// shows.
std::optional<Selection> MeasureSelectionOrReport(HostLink& host);

// What a successful Calculate action worked from and found.
struct Measurement {
  double pixels = 0;       // p
  std::int32_t width = 0;  // W
  double fieldOfView = 0;  // F in degrees, as its field read it (substituted and clamped)
  double distance = 0;     // D, likewise
  double length = 0;       // L
};

// pi / 180 rounded to the nearest extended-precision number: 0x8EFA351294E9C8AE * 2^-69.
long double RadiansPerDegree();

// The Calculate action: measures the selection and, on success only, reads the field of view F
// in degrees and then the distance D (each reader once, in that order) and computes L. Empty
// after a failure, whose message has been shown (the one for an undelivered point here); the
// result label then keeps its text.
std::optional<Measurement> MeasureLength(HostLink& host,
                                         const std::function<double()>& readFieldOfView,
                                         const std::function<double()>& readDistance);

// The result label's text for a length: "L = " and five significant digits.
std::string ResultText(double length);

}  // namespace measure
