#pragma once
// Finding the camera's horizontal field of view F, in degrees, for the "Field of view" field:
// from an object of known length marked on the image, or from the lens's focal length and the
// sensor's width. Both are the Calculate formula solved for F, so a length calibrated here comes
// back from the next Calculate of the same points.
//
// Every failure is reported through ShowError and gives an empty result; the caller then changes
// nothing. Messages that carry a number write it through the number text (with the process-wide
// decimal separator), and the degree sign is the single byte 0xB0 of the Western code page, as in
// the window's other texts.

#include <functional>
#include <optional>

#include "measure/host_link.h"

namespace measure {

// The range of the field of view's field (edfov), in degrees; the window's description gives the
// field this range. A field of view found outside it is refused rather than clamped: it means the
// inputs do not describe the picture.
inline constexpr double kFieldOfViewMin = 5;
inline constexpr double kFieldOfViewMax = 120;

// From a known length: the two marked points are the ends of an object of length K that lies at
// the distance D, square to the camera, and
//   F = 2 · atan(K · W / (2 · D · p))
// with p / W taken as Calculate takes it. Asks the host exactly as Calculate does (same calls,
// same order, the same messages for the same failures); then, only when the host delivered both
// points, checks that they do not coincide, reads D (readDistance, the distance field) and
// checks it, reads K (readKnownLength) and checks it, each reader at most once and in that order,
// and checks that F lies within the field's range.
std::optional<double> FieldOfViewFromLength(HostLink& host,
                                            const std::function<double()>& readDistance,
                                            const std::function<double()>& readKnownLength);

// From the lens: the focal length f and the sensor's width s, both in millimetres (s = 36, a
// full-frame sensor, for a 35 mm-equivalent focal length), and
//   F = 2 · atan(s / (2 · f))
// which holds for the uncropped picture. Checks f, then s, then F's range.
std::optional<double> FieldOfViewFromLens(double focalLength, double sensorWidth);

}  // namespace measure
