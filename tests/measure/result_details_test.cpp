// The result's details (tooltip and "Copy details") and its bare number ("Copy result"), from a
// calculation through a recording host, as the Calculate button makes it.

#include "measure/result_details.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "error_boxes.h"
#include "fake_host.h"
#include "number_text/decimal_separator.h"
#include "tests/case_name.h"

namespace measure_test {
namespace {

struct DetailsCase {
  const char* name;
  double distance;     // what the distance field reads
  double fieldOfView;  // what the field-of-view field reads
  std::int32_t width;
  FakePoint from;
  FakePoint to;
  std::vector<std::string> details;
  const char* number;
};

void PrintTo(const DetailsCase& c, std::ostream* out) { *out << c.name; }

class ResultDetailsTest : public ::testing::TestWithParam<DetailsCase> {
 protected:
  void SetUp() override { number_text::SetDecimalSeparator('.'); }

  ErrorBoxes boxes;
  FakeHost host;
};

TEST_P(ResultDetailsTest, DescribeTheCalculation) {
  const DetailsCase& c = GetParam();
  host.width = c.width;
  host.points = {c.from, c.to};
  const std::optional<measure::Measurement> m = measure::MeasureLength(
      host, [&] { return c.fieldOfView; }, [&] { return c.distance; });
  ASSERT_TRUE(m);
  EXPECT_EQ(measure::ResultDetails(*m), c.details);
  EXPECT_EQ(measure::ResultNumber(*m), c.number);
  EXPECT_EQ("L = " + measure::ResultNumber(*m), measure::ResultText(m->length))
      << "the number is the label's";
  std::string joined;
  for (const std::string& line : c.details) {
    joined += (joined.empty() ? "" : "\r\n") + line;
  }
  EXPECT_EQ(measure::ResultDetailsText(*m), joined);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Calculations, ResultDetailsTest,
    ::testing::Values(
        DetailsCase{"DefaultScene", 15.5, 45.5, 1000, {100, 300}, {200, 300},
                    {"L = 1.2999 \xB1 0.026", "p = 100 px of W = 1000 px", "D = 15.5, F = 45.5\xB0",
                     "\xB1: each point one pixel off"},
                    "1.2999"},
        DetailsCase{"ThreeFourFivePixels", 15.5, 45.5, 1000, {0, 0}, {3, 4},
                    {"L = 0.064997 \xB1 0.026", "p = 5 px of W = 1000 px",
                     "D = 15.5, F = 45.5\xB0", "\xB1: each point one pixel off"},
                    "0.064997"},
        // Two points 8 pixels apart: a pixel off at each end is a quarter of the length.
        DetailsCase{"CloseTogether", 15.5, 45.5, 1000, {0, 0}, {8, 0},
                    {"L = 0.104 \xB1 0.026", "p = 8 px of W = 1000 px", "D = 15.5, F = 45.5\xB0",
                     "\xB1: each point one pixel off"},
                    "0.104"},
        DetailsCase{"PointsCoincide", 15.5, 45.5, 1000, {7, 7}, {7, 7},
                    {"L = 0", "p = 0 px of W = 1000 px", "D = 15.5, F = 45.5\xB0",
                     "The two points coincide."},
                    "0"},
        // What the fields read after clamping (a typed 150 reads as 120), and exponent forms.
        DetailsCase{"ClampedFieldsAndExponents", 10000, 120, 100, {0, 0}, {1000, 0},
                    {"L = 3.4641E005 \xB1 6.9E002", "p = 1000 px of W = 100 px",
                     "D = 10000, F = 120\xB0", "\xB1: each point one pixel off"},
                    "3.4641E005"},
        DetailsCase{"FractionalDistance", 0.001, 5, 1000, {0, 0}, {1, 1},
                    {"L = 1.2349E-007 \xB1 1.7E-007", "p = 1.4142 px of W = 1000 px",
                     "D = 0.001, F = 5\xB0", "\xB1: each point one pixel off"},
                    "1.2349E-007"}),
    testcases::CaseName());
// clang-format on

}  // namespace
}  // namespace measure_test
