// The real path of a measurement: the stored service function is the host stand-in's, which
// decodes the 32-bit operands back into the measurement's integers.

#include <windows.h>

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "error_boxes.h"
#include "host/host_service.h"
#include "measure/measurement.h"
#include "number_text/decimal_separator.h"
#include "number_text/number_text.h"
#include "platform/locale.h"
#include "plugin/library_state.h"

namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    lines.push_back(line);
  }
  return lines;
}

// Sets the user's decimal separator for as long as it lives.
class RegionalDecimalSeparator {
 public:
  // Reads the current separator into saved_ first, so the destructor can put it back once the test
  // has run.
  explicit RegionalDecimalSeparator(const char* separator) {
    GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, saved_, static_cast<int>(sizeof saved_));
    // changed_ is true only if the write succeeded, and the destructor restores only then, so a
    // failed change never writes saved_ over the user's setting.
    changed_ = SetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator) != FALSE;
  }
  ~RegionalDecimalSeparator() {
    if (changed_) {
      SetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, saved_);
    }
  }
  // Copying is deleted so only one object ever restores the setting.
  RegionalDecimalSeparator(const RegionalDecimalSeparator&) = delete;
  RegionalDecimalSeparator& operator=(const RegionalDecimalSeparator&) = delete;

  bool Changed() const { return changed_; }

 private:
  // saved_ holds up to eight characters with the terminator, which is the size passed to
  // GetLocaleInfoA.
  char saved_[8] = ".";
  bool changed_ = false;
};

class HostPathTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scene.points = {{10, 20}, {110, 20}};
    host::ServeScene(&scene, &log);
  }
  void TearDown() override {
    // Clears the scene and the library's stored service, so the next test starts with neither.
    host::ServeScene(nullptr, nullptr);
    plugin::LibraryHostLink().SetService(nullptr);
  }

  void Initialize() {
    char name[8];
    // The buffers are 8 and 22 bytes, the exact sizes of "Measure" and "Measure plugin (feet)"
    // with their terminating zeros.
    char description[22];
    // boxes.Owner() is handed over as the host window, so the error boxes shown during a
    // measurement are owned by it.
    plugin::Initialize(&host::HostService, name, description, boxes.Owner());
  }

  // What the Calculate button does: the result label's new text, or none.
  std::optional<std::string> Calculate() {
    // The two lambdas give MeasureLength fixed numbers for its callbacks, so the expected result
    // text is constant.
    const std::optional<measure::Measurement> m = measure::MeasureLength(
        link, [] { return 45.5; }, [] { return 15.5; });
    // A failed measurement gives no new label text; the failure is seen only as an error box.
    return m ? std::optional(measure::ResultText(m->length)) : std::nullopt;
  }

  measure_test::ErrorBoxes boxes;
  host::Scene scene;
  std::ostringstream log;
  plugin::ServiceLink& link = plugin::LibraryHostLink();
};

TEST_F(HostPathTest, MeasuresThroughTheHostsServiceFunction) {
  Initialize();
  EXPECT_EQ(Calculate(), "L = 1.2999");
  // The log is compared whole, so the order matters: the image query, the image size, the point
  // count, then each point by index.
  EXPECT_EQ(Lines(log.str()), (std::vector<std::string>{
                                  "host: command 16 (4096) -> 1: image",
                                  "host: command 1 (image 1) -> 1: width 1000, height 750",
                                  "host: command 12 (image 1, count) -> 1: 2 points",
                                  "host: command 12 (image 1, point 0) -> 1: (10, 20)",
                                  "host: command 12 (image 1, point 1) -> 1: (110, 20)",
                              }));
  EXPECT_TRUE(boxes.Messages().empty());
}

TEST_F(HostPathTest, FailuresShowRealErrorBoxesOwnedByTheHostWindow) {
  Initialize();
  // Each failure below produces exactly one box: no open image, a point that cannot be read, and
  // three points where two are needed. The messages come in that order.
  scene.imageOpen = false;
  EXPECT_EQ(Calculate(), std::nullopt);
  scene.imageOpen = true;
  scene.failingPoint = 1;
  EXPECT_EQ(Calculate(), std::nullopt);
  scene.failingPoint.reset();
  // A third point makes the selection invalid even though both earlier points still read
  // correctly.
  scene.points.push_back({1, 1});
  EXPECT_EQ(Calculate(), std::nullopt);

  EXPECT_EQ(boxes.Messages(), (std::vector<std::string>{"No images opened inside Velicore",
                                                        "Please select two points over the image",
                                                        "Select two points over the image"}));
}

TEST_F(HostPathTest, ResultUsesAPointWhateverTheRegionalSeparator) {
  const RegionalDecimalSeparator comma(",");
  // ASSERT stops the test if the user setting could not be changed, since the check would prove
  // nothing.
  ASSERT_TRUE(comma.Changed());
  ASSERT_EQ(platform::UserDecimalSeparator(), ',');
  // The separator as a freshly loaded library has it.
  number_text::SetDecimalSeparator(platform::UserDecimalSeparator());
  // Shows that formatting really follows the comma before Initialize runs, so the later "L =
  // 1.2999" proves that Initialize switched the separator back to a point.
  ASSERT_EQ(number_text::FormatText("%.5g", {1.5}), "1,5");

  Initialize();
  EXPECT_EQ(Calculate(), "L = 1.2999");
}

}  // namespace
