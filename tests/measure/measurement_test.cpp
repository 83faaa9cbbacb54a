/*
 * Checks the length measurement against a recording fake host. Each calculation asks the host for
 * the image, then its width, then the point count, then each of the two points, in that fixed
 * sequence; only after that does it read the field-of-view and distance fields and format the
 * result. The length cases check the label text, the exact host calls and the order in which the
 * fields are read. The failure cases check where the sequence stops, the code returned and the
 * message shown, and that no field is read. Further tests pin the raw ratio at the coordinate
 * extremes, the decimal separator and the radians-per-degree constant.
 */
#include "measure/measurement.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>

#include "error_boxes.h"
#include "fake_host.h"
#include "number_text/decimal_separator.h"
#include "tests/case_name.h"

namespace measure_test {
namespace {

// The extreme 32-bit coordinates, so that point differences reach 4294967295 and squared sums go
// past even 64 bits.
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// The field values of the measure window when it opens.
constexpr double kDistance = 15.5;
constexpr double kFieldOfView = 45.5;

class MeasurementTest : public ::testing::Test {
 protected:
  // Each test starts from '.', so the expected texts hold even after a test that switched the
  // separator.
  void SetUp() override { number_text::SetDecimalSeparator('.'); }

  // What the Calculate button does, with spin edits that log each reading: the result label's
  // new text, or none when it keeps its text.
  std::optional<std::string> Calculate(double distance = kDistance,
                                       double fieldOfView = kFieldOfView) {
    const std::optional<measure::Measurement> m = measure::MeasureLength(
        host,
        [&] {
          // Each callback logs its letter, so a test can check that the field of view is read
          // before the distance, and that neither is read on failure.
          reads.push_back("F");
          return fieldOfView;
        },
        [&] {
          reads.push_back("D");
          return distance;
        });
    // No text when the measurement fails, which the caller takes to mean the label keeps its old
    // text.
    return m ? std::optional(measure::ResultText(m->length)) : std::nullopt;
  }

  // Collects the messages shown during the test, read back through Messages().
  ErrorBoxes boxes;
  FakeHost host;
  // Reading order of the two fields, as "F" and "D".
  std::vector<std::string> reads;
};

// The calls written out with the host's own numbers (commands 16, 1 and 12, selector 4096, marker
// 65537), not with the protocol header's names: a wrong number there must fail here.
const std::vector<std::string> kAllCalls = {"16(4096, -, -)", "1(7, &, &)", "12(7, 65537, 65537)",
                                            "12(7, 65537, 0)", "12(7, 65537, 1)"};

// One successful calculation: field values, image width, the two points the host reports, and the
// exact label text expected.
struct LengthCase {
  const char* name;
  double distance;
  double fieldOfView;
  std::int32_t width;
  FakePoint from;
  FakePoint to;
  const char* text;
};

void PrintTo(const LengthCase& c, std::ostream* out) { *out << c.name; }

class LengthTest : public MeasurementTest, public ::testing::WithParamInterface<LengthCase> {};

// A successful run makes every host call and reads both fields, field of view first. It shows no
// message.
TEST_P(LengthTest, ShowsTheLengthWithFiveDigits) {
  const LengthCase& c = GetParam();
  host.width = c.width;
  host.points = {c.from, c.to};

  // The expected texts agree with 2·D·tan(F/2)·p/W: with 100 px over W = 1000, 31·tan(22.75°)·0.1
  // ≈ 1.2999. With D = 10000, F = 120 and 1000 px over 100, the value is 346410, shown as
  // 3.4641E005.
  EXPECT_EQ(Calculate(c.distance, c.fieldOfView), c.text);
  EXPECT_EQ(host.calls, kAllCalls);
  EXPECT_EQ(reads, (std::vector<std::string>{"F", "D"}));
  EXPECT_TRUE(boxes.Messages().empty());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Measurement, LengthTest,
    ::testing::Values(
        LengthCase{"HundredPixelsOnARow", kDistance, kFieldOfView, 1000, {10, 20}, {110, 20},
                   "L = 1.2999"},
        LengthCase{"ThreeFourFive", kDistance, kFieldOfView, 1000, {10, 20}, {13, 24},
                   "L = 0.064997"},
        LengthCase{"SamePixel", kDistance, kFieldOfView, 1000, {5, 5}, {5, 5}, "L = 0"},
        LengthCase{"ExponentForm", 10000, 120, 100, {0, 0}, {1000, 0}, "L = 3.4641E005"},
        LengthCase{"NegativeExponent", 0.001, 5, 1000, {0, 0}, {0, 1}, "L = 8.7322E-008"},
        // 46341^2 and 30000^2 + 40000^2 exceed 32 bits; the squared distance must not wrap.
        LengthCase{"BeyondThirtyTwoBitSquares", kDistance, kFieldOfView, 1000, {0, 0}, {46341, 0},
                   "L = 602.4"},
        LengthCase{"BeyondThirtyTwoBitSum", kDistance, kFieldOfView, 1000, {0, 0}, {30000, 40000},
                   "L = 649.97"},
        LengthCase{"PointsGivenInEitherOrder", kDistance, kFieldOfView, 1000, {110, 20}, {10, 20},
                   "L = 1.2999"}),
    testcases::CaseName());
// clang-format on

// A failure shows its message, leaves the result text alone and reads neither field.
struct FailureCase {
  const char* name;
  void (*arrange)(FakeHost&);
  // What MeasureSelection returns as ratio: -1 when the image, count or width check fails or a
  // call cannot be passed, and -2 when a point is not delivered or not written.
  double result;
  std::vector<std::string> calls;
  std::vector<std::string> messages;
};

void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }

class FailureTest : public MeasurementTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(FailureTest, ReportsAndStops) {
  const FailureCase& c = GetParam();
  host.points = {{10, 20}, {110, 20}};
  c.arrange(host);

  // The host calls stop at the failing step, so later queries are never made.
  EXPECT_EQ(measure::MeasureSelection(host).ratio, c.result);
  EXPECT_EQ(host.calls, c.calls);
}

TEST_P(FailureTest, CalculateShowsTheMessageAndKeepsTheResultText) {
  const FailureCase& c = GetParam();
  host.points = {{10, 20}, {110, 20}};
  c.arrange(host);

  // On every failure the label keeps its text and both fields stay unread, so reads must be empty.
  EXPECT_EQ(Calculate(), std::nullopt);
  EXPECT_EQ(host.calls, c.calls);
  EXPECT_EQ(boxes.Messages(), c.messages);
  EXPECT_TRUE(reads.empty());
}

// The image, width and count calls: where the sequence stops when the count is not exactly 2.
const std::vector<std::string> kUpToCount(kAllCalls.begin(), kAllCalls.begin() + 3);

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Measurement, FailureTest,
    ::testing::Values(
        FailureCase{"NoImage", [](FakeHost& h) { h.image = 0; }, -1, {"16(4096, -, -)"},
                    {"No images opened inside Velicore"}},
        FailureCase{"NoPoints", [](FakeHost& h) { h.points.clear(); }, -1, kUpToCount,
                    {"Select two points over the image"}},
        FailureCase{"OnePoint", [](FakeHost& h) { h.points.resize(1); }, -1, kUpToCount,
                    {"Select two points over the image"}},
        FailureCase{"ThreePoints", [](FakeHost& h) { h.points.push_back({1, 1}); }, -1, kUpToCount,
                    {"Select two points over the image"}},
        FailureCase{"PointZeroNotDelivered", [](FakeHost& h) { h.failingPoint = 0; }, -2,
                    {kAllCalls.begin(), kAllCalls.begin() + 4},
                    {"Please select two points over the image"}},
        FailureCase{"PointOneNotDelivered", [](FakeHost& h) { h.failingPoint = 1; }, -2, kAllCalls,
                    {"Please select two points over the image"}},
        // Answered with success but not written: the preset (65537, index) is no point.
        FailureCase{"PointZeroNotWritten", [](FakeHost& h) { h.unwrittenPoint = 0; }, -2,
                    {kAllCalls.begin(), kAllCalls.begin() + 4},
                    {"Please select two points over the image"}},
        FailureCase{"PointOneNotWritten", [](FakeHost& h) { h.unwrittenPoint = 1; }, -2, kAllCalls,
                    {"Please select two points over the image"}},
        // A count that is not 2, whatever is marked.
        FailureCase{"CountNegative", [](FakeHost& h) { h.count = -2; }, -1, kUpToCount,
                    {"Select two points over the image"}},
        FailureCase{"CountHuge", [](FakeHost& h) { h.count = kMax; }, -1, kUpToCount,
                    {"Select two points over the image"}},
        FailureCase{"CountTwoButNonePointsMarked",
                    [](FakeHost& h) {
                      // The count passes, so the failure only shows up when the first point call
                      // comes back unwritten, after four calls.
                      h.points.clear();
                      h.count = 2;
                    },
                    -2, {kAllCalls.begin(), kAllCalls.begin() + 4},
                    {"Please select two points over the image"}},
        // A width that is not positive would give an infinite, undefined or negative length.
        FailureCase{"ZeroWidth", [](FakeHost& h) { h.width = 0; }, -1,
                    {"16(4096, -, -)", "1(7, &, &)"}, {"The image has no width"}},
        FailureCase{"NegativeWidth", [](FakeHost& h) { h.width = -640; }, -1,
                    {"16(4096, -, -)", "1(7, &, &)"}, {"The image has no width"}},
        FailureCase{"WidthNotWritten", [](FakeHost& h) { h.writesWidth = false; }, -1,
                    {"16(4096, -, -)", "1(7, &, &)"}, {"The image has no width"}},
        // An address that cannot be a 32-bit operand: nothing more is asked.
        FailureCase{"FirstCallUnpassable", [](FakeHost& h) { h.unpassableCall = 0; }, -1, {},
                    {"Cannot exchange values with the host: an address does not fit in 32 bits"}},
        FailureCase{"WidthCallUnpassable", [](FakeHost& h) { h.unpassableCall = 1; }, -1,
                    {"16(4096, -, -)"},
                    {"Cannot exchange values with the host: an address does not fit in 32 bits"}},
        FailureCase{"PointCallUnpassable", [](FakeHost& h) { h.unpassableCall = 4; }, -1,
                    {kAllCalls.begin(), kAllCalls.begin() + 4},
                    {"Cannot exchange values with the host: an address does not fit in 32 bits"}}),
    testcases::CaseName());
// clang-format on

TEST_F(MeasurementTest, ReturnsTheSeparationOverTheWidth) {
  struct Case {
    std::int32_t width;
    FakePoint from;
    FakePoint to;
    double pixels;
    double ratio;
  };
  // pixels is the Euclidean separation and ratio is pixels / width. For example, 100 px over 1000
  // gives 0.1, and a 300000000 by 400000000 offset gives 500000000.
  const Case cases[] = {
      {1000, {10, 20}, {110, 20}, 100, 0.1},
      // Written by the host, so points although the marker is in them: only the whole preset
      // left unchanged means nothing was written.
      {100000, {65537, 1}, {65537, 0}, 1, 0.00001},
      {1, {0, 0}, {300000000, 400000000}, 500000000.0, 500000000.0},
      {1, {kMin, 0}, {kMax, 0}, 4294967295.0, 4294967295.0},
      {1, {0, kMax}, {0, kMin}, 4294967295.0, 4294967295.0},
  };
  // Every case replaces both the width and the points, so no case depends on the one before it.
  for (const Case& c : cases) {
    host.width = c.width;
    host.points = {c.from, c.to};
    const measure::Selection s = measure::MeasureSelection(host);
    EXPECT_EQ(s.ratio, c.ratio) << c.to.x << "," << c.to.y;
    EXPECT_EQ(s.pixels, c.pixels) << c.to.x << "," << c.to.y;
    EXPECT_EQ(s.width, c.width);
  }
  // Opposite corners of the coordinate range: the squared distance exceeds even 64 bits.
  host.width = 1;
  // Each difference is 4294967295, so the squared sum is about 3.7e19, above the 64-bit unsigned
  // range. The expected value is sqrt(2) times that difference.
  host.points = {{kMin, kMin}, {kMax, kMax}};
  EXPECT_DOUBLE_EQ(measure::MeasureSelection(host).ratio, std::sqrt(2.0) * 4294967295.0);
}

TEST_F(MeasurementTest, ResultTextUsesTheDecimalSeparator) {
  host.points = {{10, 20}, {110, 20}};
  // Switching to ',' must change the text itself, not only how it is parsed.
  number_text::SetDecimalSeparator(',');
  EXPECT_EQ(Calculate(), "L = 1,2999");
  // Set back here as well as in SetUp, so that a test without this fixture does not inherit ','.
  number_text::SetDecimalSeparator('.');
}

TEST(RadiansPerDegree, IsPiOver180RoundedToExtendedPrecision) {
  // The expected bits only have meaning for a 64-bit significand, so any other long double format
  // is refused at compile time.
  static_assert(LDBL_MANT_DIG == 64, "long double must be the 80-bit extended format");
  const long double k = measure::RadiansPerDegree();
  int exponent = 0;
  // frexp gives a mantissa in [0.5, 1) and an exponent of -5. Scaling the mantissa by 2^64 then
  // exposes all 64 significand bits as an integer.
  const long double mantissa = std::frexp(k, &exponent);
  EXPECT_EQ(exponent, -5);
  EXPECT_EQ(static_cast<unsigned long long>(std::ldexp(mantissa, 64)), 0x8EFA351294E9C8AEull);
  // Scaling k by 2^69 is the same as scaling the mantissa by 2^64 after an exponent of -5. The
  // value must therefore be an exact integer with no fraction left over.
  EXPECT_EQ(std::ldexp(k, 69), 0x8EFA351294E9C8AEull);
}

}  // namespace
}  // namespace measure_test
