#include "measure/field_of_view.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "number_text/decimal_separator.h"
#include "controls/spindoub_rules.h"
#include "number_text/number_text.h"
#include "error_boxes.h"
#include "fake_host.h"
#include "measure/measurement.h"
#include "tests/case_name.h"

namespace measure_test {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

const std::vector<std::string> kAllCalls = {"16(4096, -, -)", "1(7, &, &)", "12(7, 65537, 65537)",
                                            "12(7, 65537, 0)", "12(7, 65537, 1)"};

// What the Calculate button shows for the scene: the result label's new text, or none when it keeps
// its text.
std::optional<std::string> CalculatedText(FakeHost& host, double fieldOfView, double distance) {
  const std::optional<measure::Measurement> m = measure::MeasureLength(
      host, [=] { return fieldOfView; }, [=] { return distance; });
  return m ? std::optional(measure::ResultText(m->length)) : std::nullopt;
}

class FieldOfViewTest : public ::testing::Test {
 protected:
  void SetUp() override { number_text::SetDecimalSeparator('.'); }

  // From a known length, with fields that log each reading.
  std::optional<double> FromLength(double distance, double known) {
    return measure::FieldOfViewFromLength(
        host,
        [&] {
          reads.push_back("D");
          return distance;
        },
        [&] {
          reads.push_back("K");
          return known;
        });
  }

  ErrorBoxes boxes;
  FakeHost host;
  std::vector<std::string> reads;
};

// A scene on the host, the distance and the known length, and F as the field shows it (precision
// 15).
struct LengthCase {
  const char* name;
  std::int32_t width;
  FakePoint from;
  FakePoint to;
  double distance;
  double known;
  const char* fieldText;
};

void PrintTo(const LengthCase& c, std::ostream* out) { *out << c.name; }

class FromLengthTest : public FieldOfViewTest, public ::testing::WithParamInterface<LengthCase> {};

TEST_P(FromLengthTest, FindsTheFieldOfView) {
  const LengthCase& c = GetParam();
  host.width = c.width;
  host.points = {c.from, c.to};

  const std::optional<double> found = FromLength(c.distance, c.known);
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(number_text::FloatText(*found), c.fieldText);
  EXPECT_EQ(host.calls, kAllCalls);
  EXPECT_EQ(reads, (std::vector<std::string>{"D", "K"}));
  EXPECT_TRUE(boxes.Messages().empty());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    FieldOfView, FromLengthTest,
    ::testing::Values(
        // p = 5 (3 across, 4 down) of W = 1000 at D = 100, K = 1: tan(F / 2) = 1 · 1000 /
        // (2 · 100 · 5) = 1, so F is a right angle.
        LengthCase{"ThreeFourFiveRightAngle", 1000, {10, 20}, {13, 24}, 100, 1, "90"},
        // p = 2000 (1200 across, 1600 down) of W = 4000 at D = 25, K = 20: tan(F / 2) = 0.8.
        // The user's guide's example: a wall 6 long at D = 10, its ends 1600 pixels apart on one
        // row of a picture 4000 wide: tan(F / 2) = 0.75, as with a 24 mm lens on a full-frame
        // sensor.
        LengthCase{"WallOnOneRow", 4000, {1200, 1500}, {2800, 1500}, 10, 6, "73.739795291688"},
        LengthCase{"ThreeFourFiveDiagonal", 4000, {0, 0}, {1200, 1600}, 25, 20,
                   "77.3196165081802"},
        // The window's opening scene (p = 100 of W = 1000, D = 15.5): an object 1.3 long gives
        // tan(F / 2) = 13 / 31, a little above the opening 45.5.
        LengthCase{"OpeningScene", 1000, {10, 20}, {110, 20}, 15.5, 1.3, "45.5019526855753"},
        LengthCase{"PointsGivenInEitherOrder", 1000, {110, 20}, {10, 20}, 15.5, 1.3,
                   "45.5019526855753"}),
    testcases::CaseName());
// clang-format on

// The host's failures: the same calls and the same single message as the Calculate action, and
// neither field read.
struct HostFailureCase {
  const char* name;
  void (*arrange)(FakeHost&);
  std::vector<std::string> calls;
  const char* message;
};

void PrintTo(const HostFailureCase& c, std::ostream* out) { *out << c.name; }

class FromLengthHostFailureTest : public FieldOfViewTest,
                                  public ::testing::WithParamInterface<HostFailureCase> {};

TEST_P(FromLengthHostFailureTest, ReportsAsCalculateDoes) {
  const HostFailureCase& c = GetParam();
  host.points = {{10, 20}, {110, 20}};
  c.arrange(host);

  EXPECT_EQ(FromLength(15.5, 1.3), std::nullopt);
  EXPECT_EQ(host.calls, c.calls);
  EXPECT_EQ(boxes.Messages(), std::vector<std::string>{c.message});
  EXPECT_TRUE(reads.empty());

  // Calculate, on the same scene, asks and says the same.
  FakeHost calculateHost;
  calculateHost.points = {{10, 20}, {110, 20}};
  c.arrange(calculateHost);
  EXPECT_EQ(CalculatedText(calculateHost, 45.5, 15.5), std::nullopt);
  EXPECT_EQ(calculateHost.calls, host.calls);
  EXPECT_EQ(boxes.Messages(), (std::vector<std::string>{c.message, c.message}));
}

const std::vector<std::string> kUpToCount(kAllCalls.begin(), kAllCalls.begin() + 3);
const std::vector<std::string> kUpToPointZero(kAllCalls.begin(), kAllCalls.begin() + 4);

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    FieldOfView, FromLengthHostFailureTest,
    ::testing::Values(
        HostFailureCase{"NoImage", [](FakeHost& h) { h.image = 0; }, {"16(4096, -, -)"},
                        "No images opened inside Velicore"},
        HostFailureCase{"NoPoints", [](FakeHost& h) { h.points.clear(); }, kUpToCount,
                        "Select two points over the image"},
        HostFailureCase{"OnePoint", [](FakeHost& h) { h.points.resize(1); }, kUpToCount,
                        "Select two points over the image"},
        HostFailureCase{"ThreePoints", [](FakeHost& h) { h.points.push_back({1, 1}); },
                        kUpToCount, "Select two points over the image"},
        HostFailureCase{"PointZeroNotDelivered", [](FakeHost& h) { h.failingPoint = 0; },
                        kUpToPointZero, "Please select two points over the image"},
        HostFailureCase{"PointOneNotDelivered", [](FakeHost& h) { h.failingPoint = 1; },
                        kAllCalls, "Please select two points over the image"},
        HostFailureCase{"PointOneNotWritten", [](FakeHost& h) { h.unwrittenPoint = 1; },
                        kAllCalls, "Please select two points over the image"},
        HostFailureCase{"ZeroWidth", [](FakeHost& h) { h.width = 0; },
                        {"16(4096, -, -)", "1(7, &, &)"}, "The image has no width"},
        HostFailureCase{"PointCallUnpassable", [](FakeHost& h) { h.unpassableCall = 4; },
                        kUpToPointZero,
                        "Cannot exchange values with the host: an address does not fit in 32 "
                        "bits"}),
    testcases::CaseName());
// clang-format on

// What the host delivered is fine; the points, the fields or F are not. One message, nothing
// found, and a field read only when every check before it passed.
struct ValueFailureCase {
  const char* name;
  FakePoint to;  // from (10, 20), on an image 1000 wide
  double distance;
  double known;
  std::vector<std::string> reads;
  const char* message;
};

void PrintTo(const ValueFailureCase& c, std::ostream* out) { *out << c.name; }

class FromLengthValueFailureTest : public FieldOfViewTest,
                                   public ::testing::WithParamInterface<ValueFailureCase> {};

TEST_P(FromLengthValueFailureTest, ReportsAndFindsNothing) {
  const ValueFailureCase& c = GetParam();
  host.points = {{10, 20}, c.to};

  EXPECT_EQ(FromLength(c.distance, c.known), std::nullopt);
  EXPECT_EQ(host.calls, kAllCalls);
  EXPECT_EQ(reads, c.reads);
  EXPECT_EQ(boxes.Messages(), std::vector<std::string>{c.message});
}

const std::vector<std::string> kNoReads;
const std::vector<std::string> kDistanceRead = {"D"};
const std::vector<std::string> kBothRead = {"D", "K"};

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    FieldOfView, FromLengthValueFailureTest,
    ::testing::Values(
        ValueFailureCase{"PointsCoincide", {10, 20}, 15.5, 1.3, kNoReads,
                         "The two points coincide"},
        ValueFailureCase{"PointsCoincideAndNoDistance", {10, 20}, 0, 0, kNoReads,
                         "The two points coincide"},
        ValueFailureCase{"DistanceZero", {110, 20}, 0, 1.3, kDistanceRead,
                         "Enter a distance greater than 0"},
        ValueFailureCase{"DistanceNegative", {110, 20}, -15.5, 1.3, kDistanceRead,
                         "Enter a distance greater than 0"},
        ValueFailureCase{"DistanceNotANumber", {110, 20}, kNaN, 1.3, kDistanceRead,
                         "Enter a distance greater than 0"},
        ValueFailureCase{"DistanceAndKnownLengthZero", {110, 20}, 0, 0, kDistanceRead,
                         "Enter a distance greater than 0"},
        ValueFailureCase{"KnownLengthZero", {110, 20}, 15.5, 0, kBothRead,
                         "Enter a known length greater than 0"},
        ValueFailureCase{"KnownLengthNegativeZero", {110, 20}, 15.5, -0.0, kBothRead,
                         "Enter a known length greater than 0"},
        ValueFailureCase{"KnownLengthNegative", {110, 20}, 15.5, -1.3, kBothRead,
                         "Enter a known length greater than 0"},
        ValueFailureCase{"KnownLengthNotANumber", {110, 20}, 15.5, kNaN, kBothRead,
                         "Enter a known length greater than 0"},
        // p = 5 of W = 1000 at D = 100: K = 10 gives tan(F / 2) = 10, K = 0.01 gives 0.01.
        ValueFailureCase{"FieldOfViewTooWide", {13, 24}, 100, 10, kBothRead,
                         "The field of view found, 168.58\xB0, is outside 5 to 120\xB0"},
        ValueFailureCase{"FieldOfViewTooNarrow", {13, 24}, 100, 0.01, kBothRead,
                         "The field of view found, 1.1459\xB0, is outside 5 to 120\xB0"},
        // Just outside the range, where five digits would write the bound itself.
        // p = 100 of W = 1000 at D = 0.5: tan(F / 2) = 10 K.
        ValueFailureCase{"JustAboveTheRange", {110, 20}, 0.5, 0.17320508424754630, kBothRead,
                         "The field of view found, 120.000001\xB0, is outside 5 to 120\xB0"},
        ValueFailureCase{"JustBelowTheRange", {110, 20}, 0.5, 0.0043660942034183897, kBothRead,
                         "The field of view found, 4.9999999\xB0, is outside 5 to 120\xB0"}),
    testcases::CaseName());
// clang-format on

TEST_F(FieldOfViewTest, MessageWritesTheDecimalSeparator) {
  host.points = {{10, 20}, {13, 24}};
  number_text::SetDecimalSeparator(',');
  EXPECT_EQ(FromLength(100, 10), std::nullopt);
  number_text::SetDecimalSeparator('.');
  EXPECT_EQ(boxes.Messages(), std::vector<std::string>{
                                  "The field of view found, 168,58\xB0, is outside 5 to 120\xB0"});
}

// The round trip: F found from K, written into the field of view's field (precision 15) and read
// back as the field reads it, makes the next Calculate of the same points show K.
struct RoundTripCase {
  const char* name;
  std::int32_t width;
  FakePoint from;
  FakePoint to;
  double distance;
  double known;  // five significant digits at most, so that its text is exact
};

void PrintTo(const RoundTripCase& c, std::ostream* out) { *out << c.name; }

class RoundTripTest : public FieldOfViewTest,
                      public ::testing::WithParamInterface<RoundTripCase> {};

TEST_P(RoundTripTest, CalculateGivesTheKnownLengthBack) {
  namespace rules = controls::spin_rules;
  const RoundTripCase& c = GetParam();
  host.width = c.width;
  host.points = {c.from, c.to};

  const std::optional<double> found = FromLength(c.distance, c.known);
  ASSERT_TRUE(found.has_value());
  const rules::Range range{measure::kFieldOfViewMin, measure::kFieldOfViewMax};
  const std::string fieldText =
      rules::FormatValue(rules::Clamp(*found, range), 15, false, '.').text;
  const rules::TextReading reading = rules::ReadText(fieldText, '.', 45, true);
  ASSERT_FALSE(reading.beep) << fieldText;
  const double fieldOfView = rules::Clamp(reading.number, range);

  FakeHost again;
  again.width = c.width;
  again.points = {c.from, c.to};
 EXPECT_EQ(CalculatedText(again, fieldOfView, c.distance),
            "L = " + number_text::FormatText("%.5g", {c.known}))
      << "F = " << fieldText;
  EXPECT_TRUE(boxes.Messages().empty());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    FieldOfView, RoundTripTest,
    ::testing::Values(
        // The opening scene's own result, L = 1.2999, at F = 45.5.
        RoundTripCase{"OpeningScene", 1000, {10, 20}, {110, 20}, 15.5, 1.2999},
        RoundTripCase{"ThreeFourFive", 1000, {10, 20}, {13, 24}, 100, 1},
        RoundTripCase{"WallOnOneRow", 4000, {1200, 1500}, {2800, 1500}, 10, 6},
        RoundTripCase{"NearTheWidestAngle", 6000, {0, 0}, {5000, 0}, 2, 5.5},        // F 117.6
        RoundTripCase{"NearTheNarrowestAngle", 6000, {0, 0}, {0, 300}, 5000, 22},    // F 5.04
        RoundTripCase{"FarAndLong", 8000, {100, 200}, {4100, 3200}, 9999.5, 4321.7},  // F 38.1
        RoundTripCase{"NearAndSmall", 640, {0, 0}, {12, 35}, 0.75, 0.012345}),        // F 16.2
    testcases::CaseName());
// clang-format on

// From the lens: focal length and sensor width in millimetres, and F as the field shows it.
struct LensCase {
  const char* name;
  double focalLength;
  double sensorWidth;
  const char* fieldText;
};

void PrintTo(const LensCase& c, std::ostream* out) { *out << c.name; }

class FromLensTest : public FieldOfViewTest, public ::testing::WithParamInterface<LensCase> {};

TEST_P(FromLensTest, FindsTheFieldOfView) {
  const LensCase& c = GetParam();
  const std::optional<double> found = measure::FieldOfViewFromLens(c.focalLength, c.sensorWidth);
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(number_text::FloatText(*found), c.fieldText);
  EXPECT_TRUE(boxes.Messages().empty());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    FieldOfView, FromLensTest,
    ::testing::Values(
        // A 35 mm-equivalent 50 mm lens: tan(F / 2) = 36 / 100.
        LensCase{"Standard", 50, 36, "39.5977527090499"},
        // The same angle as the wall of the known length's example.
        LensCase{"WideAngle", 24, 36, "73.739795291688"},
        // tan(F / 2) = 1.
        LensCase{"RightAngle", 18, 36, "90"},
        // A smaller sensor: 35 mm on one 23.6 mm wide.
        LensCase{"SmallerSensor", 35, 23.6, "37.2623329576319"},
        // Just inside the range: accepted as found (the field keeps 15 digits of it).
        LensCase{"JustBelowTheTop", 1, 3.4641015453245856, "119.999999"},
        LensCase{"JustAboveTheBottom", 1, 0.087321887565680459, "5.0000001"}),
    testcases::CaseName());
// clang-format on

struct LensFailureCase {
  const char* name;
  double focalLength;
  double sensorWidth;
  const char* message;
};

void PrintTo(const LensFailureCase& c, std::ostream* out) { *out << c.name; }

class FromLensFailureTest : public FieldOfViewTest,
                            public ::testing::WithParamInterface<LensFailureCase> {};

TEST_P(FromLensFailureTest, ReportsAndFindsNothing) {
  const LensFailureCase& c = GetParam();
  EXPECT_EQ(measure::FieldOfViewFromLens(c.focalLength, c.sensorWidth), std::nullopt);
  EXPECT_EQ(boxes.Messages(), std::vector<std::string>{c.message});
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    FieldOfView, FromLensFailureTest,
    ::testing::Values(
        LensFailureCase{"FocalLengthZero", 0, 36, "Enter a focal length greater than 0"},
        LensFailureCase{"FocalLengthNegative", -50, 36, "Enter a focal length greater than 0"},
        LensFailureCase{"FocalLengthNotANumber", kNaN, 36, "Enter a focal length greater than 0"},
        LensFailureCase{"BothZero", 0, 0, "Enter a focal length greater than 0"},
        LensFailureCase{"SensorWidthZero", 50, 0, "Enter a sensor width greater than 0"},
        LensFailureCase{"SensorWidthNegative", 50, -36, "Enter a sensor width greater than 0"},
        LensFailureCase{"SensorWidthNotANumber", 50, kNaN, "Enter a sensor width greater than 0"},
        LensFailureCase{"TooWide", 1, 36,
                        "The field of view found, 173.64\xB0, is outside 5 to 120\xB0"},
        LensFailureCase{"TooNarrow", 1000, 36,
                        "The field of view found, 2.0624\xB0, is outside 5 to 120\xB0"},
        // A focal length so long that the angle is all but 0.
        LensFailureCase{"NoAngleLeft", 1e300, 36,
                        "The field of view found, 2.0626E-297\xB0, is outside 5 to 120\xB0"}),
    testcases::CaseName());
// clang-format on

}  // namespace
}  // namespace measure_test
