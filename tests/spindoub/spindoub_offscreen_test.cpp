// The decimal spin edit on the offscreen window system, whose metrics a test can change: the
// minimum height follows the system's line heights and thin border, and a system that draws
// old-style controls gets the flat layout even with Ctl3D.

#include <gtest/gtest.h>

#include "controls/spindoub.h"
#include "platform/offscreen/offscreen.h"

namespace {

namespace offscreen = platform::offscreen;

class Metrics : public ::testing::Test {
 protected:
  Metrics() { offscreen::ResetMetrics(); }
  ~Metrics() override { offscreen::ResetMetrics(); }
  fw::TWinControl form{nullptr};
};

TEST_F(Metrics, TheMinimumHeightFollowsTheSystemsMetrics) {
  auto* spin = new controls::TDoubSpin(&form);
  spin->SetParent(&form);
  form.HandleNeeded();
  spin->SetFont(fw::TFont("Tahoma", 11));
  EXPECT_EQ(spin->MinimumHeight(), 22);  // 13 + 3 + 4 + 2
  offscreen::Metrics metrics;
  metrics.thinBorderHeight = 2;
  metrics.defaultFontLineHeight = 8;
  offscreen::SetMetrics(metrics);
  EXPECT_EQ(spin->MinimumHeight(), 25);  // 13 + 2 + 8 + 2
  spin->SetBounds(8, 20, 81, 22);
  EXPECT_EQ(spin->Height(), 25);
}

TEST_F(Metrics, OldStyleControlsUseTheFlatLayoutEvenWithCtl3D) {
  offscreen::Metrics metrics;
  metrics.newStyleControls = false;
  offscreen::SetMetrics(metrics);
  auto* spin = new controls::TDoubSpin(&form);
  spin->SetParent(&form);
  form.HandleNeeded();
  spin->SetBounds(8, 20, 81, 22);
  EXPECT_EQ(spin->SpinButton()->BoundsRect(), platform::RectOf(66, 1, 15, 19));
}

}  // namespace
