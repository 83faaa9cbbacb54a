// The arrow pair inside a field, as the spin edit has it, natively on the offscreen window system
// and under Wine on real windows: clicks, the focus rule on a press, and the repetition while an
// arrow is held, in the order things happen. (The repeat schedule itself, tick by tick, on the
// offscreen system's clock: spin_button_offscreen_test.cpp.)

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "framework/custom_edit.h"
#include "framework/spin_button.h"
#include "platform/messages.h"
#include "platform/window.h"
#include "tests/case_name.h"
#include "tests/driver/driver.h"

namespace {

using fw::TSpinButton;

class PairFixture : public ::testing::Test {
 protected:
  PairFixture() {
    field = new fw::TCustomEdit(nullptr);
    field->SetParent(&drive::Form());
    field->SetBounds(8, 20, 81, 22);
    other = new fw::TCustomEdit(nullptr);
    other->SetParent(&drive::Form());
    other->SetBounds(8, 60, 81, 22);
    pair = new TSpinButton(field);
    pair->SetParent(field);
    pair->SetBounds(61, 0, 15, 17);
    pair->SetFocusControl(field);
    pair->OnUpClick = [this](fw::TObject* sender) {
      EXPECT_EQ(sender, pair);
      clicks.push_back("up");
    };
    pair->OnDownClick = [this](fw::TObject* sender) {
      EXPECT_EQ(sender, pair);
      clicks.push_back("down");
    };
    drive::Form().HandleNeeded();
    other->SetFocus();
  }
  ~PairFixture() override {
    delete other;
    delete field;  // and the pair with it
  }
  void Press(int x, int y) {
    drive::Mouse(platform::kWmLButtonDown, pair->Handle(), x, y, platform::kMkLButton);
  }
  void Move(int x, int y) {
    drive::Mouse(platform::kWmMouseMove, pair->Handle(), x, y, platform::kMkLButton);
  }
  void Release(int x, int y) { drive::Mouse(platform::kWmLButtonUp, pair->Handle(), x, y); }

  fw::TCustomEdit* field = nullptr;
  fw::TCustomEdit* other = nullptr;
  TSpinButton* pair = nullptr;
  std::vector<std::string> clicks;
};

std::pair<int, int> OnTheScreen(platform::WindowHandle window, int x, int y) {
  platform::MapClientToScreen(window, x, y);
  return {x, y};
}

TEST_F(PairFixture, LiesInsideTheFieldWithTheArrowsStackedOverlappingByOneRow) {
  EXPECT_EQ(OnTheScreen(pair->Handle(), 0, 0), OnTheScreen(field->Handle(), 61, 0));
  EXPECT_EQ(platform::NativeClientRect(pair->Handle()), (platform::Rect{0, 0, 15, 17}));
  EXPECT_EQ(pair->UpButton()->BoundsRect(), platform::RectOf(0, 0, 15, 8));
  EXPECT_EQ(pair->DownButton()->BoundsRect(), platform::RectOf(0, 7, 15, 10));
}

TEST_F(PairFixture, APressAndReleaseOverAnArrowIsOneClick) {
  Press(7, 3);
  EXPECT_TRUE(pair->UpButton()->Down());
  EXPECT_EQ(platform::MouseCaptureWindow(), pair->Handle());
  EXPECT_TRUE(clicks.empty());
  Release(7, 3);
  EXPECT_EQ(platform::MouseCaptureWindow(), nullptr);
  Press(7, 12);
  Release(7, 12);
  EXPECT_EQ(clicks, (std::vector<std::string>{"up", "down"}));
  EXPECT_FALSE(pair->UpButton()->Down());
  EXPECT_FALSE(pair->DownButton()->Tracking());
}

TEST_F(PairFixture, TheOverlappingRowBelongsToTheDownArrow) {
  Press(7, 7);
  Release(7, 7);
  EXPECT_EQ(clicks, std::vector<std::string>{"down"});
}

TEST_F(PairFixture, AReleaseAwayFromThePressedArrowIsNoClick) {
  Press(7, 3);
  Move(7, 12);  // over the other arrow: the pressed one lets go of its pressed look
  EXPECT_FALSE(pair->UpButton()->Down());
  EXPECT_FALSE(pair->DownButton()->Down());
  Release(7, 12);
  Press(7, 3);
  Move(30, 3);
  Move(7, 4);  // back over it before the release
  Release(7, 4);
  EXPECT_EQ(clicks, std::vector<std::string>{"up"});
}

TEST_F(PairFixture, HeldOverTheArrowItRepeatsPausesOffItAndTheReleaseEndsIt) {
  Press(7, 3);
  drive::AdvanceTime(450);  // the first repetition is due at 400 ms
  EXPECT_GE(clicks.size(), 1u);
  Move(40, 3);  // off the arrow: the repetition pauses
  const std::size_t paused = clicks.size();
  drive::AdvanceTime(300);
  EXPECT_EQ(clicks.size(), paused);
  Move(7, 3);
  drive::AdvanceTime(250);
  EXPECT_GT(clicks.size(), paused);
  Release(7, 3);  // the release over the arrow is itself a click, and ends the repetition
  const std::size_t released = clicks.size();
  drive::AdvanceTime(300);
  EXPECT_EQ(clicks.size(), released);
  EXPECT_EQ(clicks, std::vector<std::string>(released, "up"));
}

TEST_F(PairFixture, PressedAndHeldOffTheArrowNothingRepeatsAndTheReleaseIsNoClick) {
  Press(7, 3);
  Move(60, 3);
  drive::AdvanceTime(600);
  Release(60, 3);
  EXPECT_TRUE(clicks.empty());
}

TEST_F(PairFixture, LosingTheCaptureEndsThePressWithoutAClick) {
  Press(7, 3);
  platform::ReleaseMouse();
  EXPECT_FALSE(pair->UpButton()->Tracking());
  drive::AdvanceTime(500);
  Release(7, 3);
  EXPECT_TRUE(clicks.empty());
}

TEST_F(PairFixture, APressGivesTheFocusToTheFocusControlButNeverToThePair) {
  Press(7, 3);
  Release(7, 3);
  EXPECT_TRUE(field->Focused());
  EXPECT_FALSE(pair->Focused());
  EXPECT_NE(platform::FocusedWindow(), pair->Handle());
  EXPECT_FALSE(pair->TabStop());
}

struct FocusRuleCase {
  const char* name;
  bool tabStop;
  bool enabled;
  bool alreadyFocused;
  bool focusedAfter;
};
void PrintTo(const FocusRuleCase& c, std::ostream* os) { *os << c.name; }

class PairFocusRule : public PairFixture, public ::testing::WithParamInterface<FocusRuleCase> {};

TEST_P(PairFocusRule, FocusGoesOnlyToAFocusableTabStopThatLacksIt) {
  const FocusRuleCase& c = GetParam();
  std::vector<std::string> log;
  field->SetTabStop(c.tabStop);
  if (c.alreadyFocused) field->SetFocus();
  field->OnEnter = [&log](fw::TObject*) { log.push_back("enter"); };
  // A disabled field still holds the pair; only the focus rule sees it.
  field->SetEnabled(c.enabled);
  Press(7, 3);
  Release(7, 3);
  EXPECT_EQ(field->Focused(), c.focusedAfter);
  EXPECT_EQ(log.empty(), !(c.focusedAfter && !c.alreadyFocused));
}

INSTANTIATE_TEST_SUITE_P(Rules, PairFocusRule,
                         ::testing::Values(FocusRuleCase{"FocusableTabStop", true, true, false,
                                                         true},
                                           FocusRuleCase{"NotATabStop", false, true, false, false},
                                           FocusRuleCase{"CannotFocus", true, false, false, false},
                                           FocusRuleCase{"AlreadyFocused", true, true, true, true}),
                         testcases::CaseName());

}  // namespace
