/*
 * Checks what plugin::Initialize does with the host's arguments: it writes the name and
 * description into the host's buffers, returns 1, sets the decimal separator to a point, stores
 * the service function in LibraryHostLink and records the host window as fw::Application's owner.
 * GuardedBuffer puts guard bytes around each buffer, so a write that is too long or starts too
 * early shows up. ServiceA and ServiceB count their calls to show which stored service a
 * measurement reaches. These settings outlive a test, so TearDown resets all three.
 */
#include "plugin/library_state.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>

#include "error_boxes.h"
#include "framework/application.h"
#include "measure/measurement.h"
#include "number_text/decimal_separator.h"
#include "number_text/number_text.h"
#include "plugin/service_link.h"

namespace {

// Each byte starts as kGuard, so any byte that no longer holds it has been written.
constexpr unsigned char kGuard = 0xA5;
// There are kSlack guard bytes before Data() and 48 after it in the 64-byte array.
constexpr std::size_t kSlack = 16;

// A buffer with guard bytes on both sides of the part the host hands over.
struct GuardedBuffer {
  GuardedBuffer() { bytes.fill(kGuard); }
  char* Data() { return reinterpret_cast<char*>(bytes.data() + kSlack); }
  // Whether exactly the first `expected.size()` bytes from Data() on hold `expected`, and every
  // other byte still holds the guard.
  bool Holds(const std::string& expected) const {
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      // Example: for "Measure" plus its zero, expected.size() is 8, so indices 16 to 23 must match
      // the text and indices 0 to 15 and 24 to 63 must still be kGuard. A ninth byte written, or a
      // byte just before Data(), fails the check.
      const bool inside = i >= kSlack && i < kSlack + expected.size();
      const unsigned char want = inside ? static_cast<unsigned char>(expected[i - kSlack]) : kGuard;
      if (bytes[i] != want) {
        return false;
      }
    }
    return true;
  }
  std::array<unsigned char, 64> bytes;
};

// These are globals because a plain service function carries no context; the test that reads them
// resets them first.
int callsOfA = 0;
int callsOfB = 0;
std::int32_t MEASURE_STDCALL ServiceA(std::int32_t, std::int32_t, std::int32_t, std::int32_t) {
  ++callsOfA;
  // Answering 0 makes a measurement report that no image is open, as the test below checks.
  return 0;
}
std::int32_t MEASURE_STDCALL ServiceB(std::int32_t, std::int32_t, std::int32_t, std::int32_t) {
  ++callsOfB;
  return 0;
}

class InitializeTest : public ::testing::Test {
 protected:
  void TearDown() override {
    plugin::LibraryHostLink().SetService(nullptr);
    fw::Application().SetOwnerWindow(nullptr);
    number_text::SetDecimalSeparator('.');
  }

  GuardedBuffer name;
  GuardedBuffer description;
};

TEST_F(InitializeTest, HandsOverNameAndDescriptionAndReturnsOne) {
  int hostWindow = 0;
  EXPECT_EQ(plugin::Initialize(&ServiceA, name.Data(), description.Data(), &hostWindow), 1);

  EXPECT_TRUE(name.Holds(std::string("Measure") + '\0')) << "8 bytes, with the zero";
  EXPECT_TRUE(description.Holds(std::string("Measure plugin (feet)") + '\0')) << "22 bytes";
}

// (What it does with a window that still exists: tests/window/activation_test.cpp.)
TEST_F(InitializeTest, SetsSeparatorServiceAndOwner) {
  // Sets a comma first, so the checks below prove that Initialize set the point.
  number_text::SetDecimalSeparator(',');
  int hostWindow = 0;

  plugin::Initialize(&ServiceA, name.Data(), description.Data(), &hostWindow);

  EXPECT_EQ(number_text::DecimalSeparator(), '.');
  EXPECT_EQ(number_text::FormatText("%.5g", {1.25}), "1.25");
  EXPECT_EQ(plugin::LibraryHostLink().Service(), &ServiceA);
  EXPECT_EQ(fw::Application().OwnerWindow(), &hostWindow);
}

TEST_F(InitializeTest, NullBuffersAreNotWrittenAndTheRestStillHappens) {
  int hostWindow = 0;
  // A null name buffer is skipped, but the description is still written and the call still returns
  // 1.
  EXPECT_EQ(plugin::Initialize(&ServiceA, nullptr, description.Data(), &hostWindow), 1);
  EXPECT_TRUE(description.Holds(std::string("Measure plugin (feet)") + '\0'));
  // The second call also replaces the stored service with ServiceB, even with a null description
  // buffer and a null window.
  EXPECT_EQ(plugin::Initialize(&ServiceB, name.Data(), nullptr, nullptr), 1);
  EXPECT_TRUE(name.Holds(std::string("Measure") + '\0'));
  EXPECT_EQ(plugin::LibraryHostLink().Service(), &ServiceB);
}

TEST_F(InitializeTest, NullHostWindowLeavesNoOwner) {
  int hostWindow = 0;
  plugin::Initialize(&ServiceA, name.Data(), description.Data(), &hostWindow);
  // The second call with a null window clears the owner recorded by the first.
  plugin::Initialize(&ServiceA, name.Data(), description.Data(), nullptr);
  EXPECT_EQ(fw::Application().OwnerWindow(), nullptr);
}

TEST_F(InitializeTest, LaterMeasurementsCallTheLatestService) {
  // Reset here because the counters keep their values from earlier tests.
  callsOfA = callsOfB = 0;
  plugin::Initialize(&ServiceA, name.Data(), description.Data(), nullptr);
  plugin::ServiceLink& link = plugin::LibraryHostLink();
  {
    const measure_test::ErrorBoxes boxes;
    // A ratio of -1 with one box means the measurement stopped after the first host call, which is
    // why callsOfA is 1.
    EXPECT_EQ(measure::MeasureSelection(link).ratio, -1);
    EXPECT_EQ(boxes.Messages(), std::vector<std::string>{"No images opened inside Velicore"});
  }
  EXPECT_EQ(callsOfA, 1);

  GuardedBuffer name2;
  GuardedBuffer description2;
  // link is the same reference as before, yet the next call reaches ServiceB, so the link reads
  // the stored service at call time.
  plugin::Initialize(&ServiceB, name2.Data(), description2.Data(), nullptr);
  {
    const measure_test::ErrorBoxes boxes;
    EXPECT_EQ(measure::MeasureSelection(link).ratio, -1);
    EXPECT_EQ(boxes.Messages(), std::vector<std::string>{"No images opened inside Velicore"});
  }
  // ServiceA is not called again after being replaced.
  EXPECT_EQ(callsOfA, 1);
  EXPECT_EQ(callsOfB, 1);
}

}  // namespace
