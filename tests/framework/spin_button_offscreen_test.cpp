// The arrow pair's repeat schedule on the offscreen window system's clock, which only a test
// moves: the first repetition at 400 ms, then one every 100 ms, on the pair window's timer.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/custom_edit.h"
#include "framework/spin_button.h"
#include "platform/messages.h"
#include "platform/offscreen/offscreen.h"

namespace {

using fw::TTimerSpeedButton;
namespace offscreen = platform::offscreen;

TEST(PairClock, RepeatsAfter400MsThenEvery100MsWhileHeldOverTheArrow) {
  fw::TWinControl form(nullptr);
  auto* field = new fw::TCustomEdit(nullptr);
  field->SetParent(&form);
  field->SetBounds(8, 20, 81, 22);
  auto* pair = new fw::TSpinButton(field);
  pair->SetParent(field);
  pair->SetBounds(61, 0, 15, 17);
  int clicks = 0;
  pair->OnUpClick = [&clicks](fw::TObject*) { ++clicks; };
  const auto timer = [pair](TTimerSpeedButton* arrow) {
    return offscreen::TimerInterval(pair->Handle(), arrow->TimerId());
  };
  TTimerSpeedButton* up = pair->UpButton();
  offscreen::Mouse(platform::kWmLButtonDown, pair->Handle(), 7, 3, platform::kMkLButton);
  EXPECT_EQ(timer(up), TTimerSpeedButton::kInitialRepeatDelay);
  offscreen::AdvanceTime(399);
  EXPECT_EQ(clicks, 0);
  offscreen::AdvanceTime(1);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(timer(up), TTimerSpeedButton::kRepeatInterval);
  offscreen::AdvanceTime(200);
  EXPECT_EQ(clicks, 3);
  offscreen::Mouse(platform::kWmMouseMove, pair->Handle(), 40, 3, platform::kMkLButton);
  offscreen::AdvanceTime(100);
  EXPECT_EQ(clicks, 3);
  offscreen::Mouse(platform::kWmMouseMove, pair->Handle(), 7, 3, platform::kMkLButton);
  offscreen::AdvanceTime(100);
  EXPECT_EQ(clicks, 4);
  offscreen::Mouse(platform::kWmLButtonUp, pair->Handle(), 7, 3);
  EXPECT_EQ(clicks, 5);
  EXPECT_EQ(timer(up), std::nullopt);
  EXPECT_EQ(timer(pair->DownButton()), std::nullopt);
  // Losing the capture stops the timer too.
  offscreen::Mouse(platform::kWmLButtonDown, pair->Handle(), 7, 3, platform::kMkLButton);
  platform::ReleaseMouse();
  EXPECT_EQ(timer(up), std::nullopt);
}

}  // namespace
