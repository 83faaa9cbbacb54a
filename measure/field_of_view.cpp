#include "measure/field_of_view.h"

#include <cmath>
#include <string>

#include "number_text/number_text.h"
#include "measure/measurement.h"
#include "measure/show_error.h"

namespace measure {
namespace {

constexpr char kDegree[] = "\xB0";

// An angle for a message: five significant digits, as many as the result shows, or more when
// five would write a bound of the range itself ("120" for 120.000001), which would make the
// refusal look wrong. Seventeen digits tell any two doubles apart.
std::string AngleText(double degrees) {
  std::string text;
  for (int digits = 5; digits <= 17; ++digits) {
    text = number_text::FormatGeneral(degrees, digits, 0);
    if (text != number_text::FormatGeneral(kFieldOfViewMin, digits, 0) &&
        text != number_text::FormatGeneral(kFieldOfViewMax, digits, 0)) {
      break;
    }
  }
  return text;
}

// F = 2 · atan(t) in degrees, from the tangent t of half the angle: the inverse of Calculate's
// tan(F / 2 · k), with the same k and in the same extended precision, rounded to a double once.
// Refused with its value when it lies outside the field's range (NaN included).
std::optional<double> FieldOfView(long double halfAngleTangent) {
  const double degrees = static_cast<double>(std::atan(halfAngleTangent) * 2 / RadiansPerDegree());
  if (degrees >= kFieldOfViewMin && degrees <= kFieldOfViewMax) {
    return degrees;
  }
  ShowError("The field of view found, " + AngleText(degrees) + kDegree + ", is outside " +
            number_text::FormatGeneral(kFieldOfViewMin, 5, 0) + " to " +
            number_text::FormatGeneral(kFieldOfViewMax, 5, 0) + kDegree);
  return std::nullopt;
}

// A value that must be greater than 0; NaN is not.
bool Positive(double value, const char* message) {
  if (value > 0) {
    return true;
  }
  ShowError(message);
  return false;
}

}  // namespace

std::optional<double> FieldOfViewFromLength(HostLink& host,
                                            const std::function<double()>& readDistance,
                                            const std::function<double()>& readKnownLength) {
  const std::optional<Selection> selection = MeasureSelectionOrReport(host);
  if (!selection) {
    return std::nullopt;
  }
  if (selection->pixels == 0) {
    ShowError("The two points coincide");
    return std::nullopt;
  }
  const double distance = readDistance();
  if (!Positive(distance, "Enter a distance greater than 0")) {
    return std::nullopt;
  }
  const double known = readKnownLength();
  if (!Positive(known, "Enter a known length greater than 0")) {
    return std::nullopt;
  }
  // Calculate finds L = ((D · p/W) · t) · 2 with t = tan(F / 2); this is t for L = K, with the
  // same rounded p / W, so that the next Calculate of these points gives K back.
  const long double tangent =
      static_cast<long double>(known) / (static_cast<long double>(distance) * selection->ratio * 2);
  return FieldOfView(tangent);
}

std::optional<double> FieldOfViewFromLens(double focalLength, double sensorWidth) {
  if (!Positive(focalLength, "Enter a focal length greater than 0") ||
      !Positive(sensorWidth, "Enter a sensor width greater than 0")) {
    return std::nullopt;
  }
  return FieldOfView(static_cast<long double>(sensorWidth) /
                     (static_cast<long double>(focalLength) * 2));
}

}  // namespace measure
