// The arrow pair on windows of the offscreen window system: clicks, the focus rule on a press, and
// the repeat timing on the window's timer, tick by tick.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "framework/custom_edit.h"
#include "framework/spin_button.h"
#include "platform/messages.h"
#include "platform/offscreen/offscreen.h"
#include "tests/case_name.h"

namespace {

using fw::TSpinButton;
using fw::TTimerSpeedButton;
namespace offscreen = platform::offscreen;

// A pair inside a field, as the spin edit has it, with the clicks logged.
class PairFixture : public ::testing::Test {
 protected:
  PairFixture() {
    field = new fw::TCustomEdit(nullptr);
    field->SetParent(&form);
    field->SetBounds(8, 20, 81, 22);
    other = new fw::TCustomEdit(nullptr);
    other->SetParent(&form);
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
    form.HandleNeeded();
  }
  void Press(int x, int y) {
    offscreen::Mouse(platform::kWmLButtonDown, pair->Handle(), x, y, platform::kMkLButton);
  }
  void Move(int x, int y) {
    offscreen::Mouse(platform::kWmMouseMove, pair->Handle(), x, y, platform::kMkLButton);
  }
  void Release(int x, int y) { offscreen::Mouse(platform::kWmLButtonUp, pair->Handle(), x, y); }
  std::optional<unsigned> Timer(TTimerSpeedButton* arrow) {
    return offscreen::TimerInterval(pair->Handle(), arrow->TimerId());
  }

  fw::TWinControl form{nullptr};
  fw::TCustomEdit* field = nullptr;
  fw::TCustomEdit* other = nullptr;
  TSpinButton* pair = nullptr;
  std::vector<std::string> clicks;
};

TEST_F(PairFixture, IsAWindowOfItsOwnInsideTheFieldWithTheArrowsLaidOut) {
  EXPECT_EQ(offscreen::ParentOf(pair->Handle()), field->Handle());
  EXPECT_EQ(offscreen::BaseClassOf(pair->Handle()), "");
  EXPECT_EQ(platform::NativeWindowRect(pair->Handle()), platform::RectOf(61, 0, 15, 17));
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

TEST_F(PairFixture, RepeatsAfter400MsThenEvery100MsWhileHeldOverTheArrow) {
  TTimerSpeedButton* up = pair->UpButton();
  Press(7, 3);
  EXPECT_EQ(Timer(up), TTimerSpeedButton::kInitialRepeatDelay);
  offscreen::AdvanceTime(399);
  EXPECT_TRUE(clicks.empty());
  offscreen::AdvanceTime(1);
  EXPECT_EQ(clicks.size(), 1u);
  EXPECT_EQ(Timer(up), TTimerSpeedButton::kRepeatInterval);
  offscreen::AdvanceTime(200);
  EXPECT_EQ(clicks.size(), 3u);
  Move(40, 3);  // off the arrow: the repetition pauses
  offscreen::AdvanceTime(100);
  EXPECT_EQ(clicks.size(), 3u);
  Move(7, 3);
  offscreen::AdvanceTime(100);
  EXPECT_EQ(clicks.size(), 4u);
  Release(7, 3);  // the release over the arrow is itself a click, and ends the repetition
  EXPECT_EQ(clicks.size(), 5u);
  EXPECT_EQ(Timer(up), std::nullopt);
  EXPECT_EQ(Timer(pair->DownButton()), std::nullopt);
  offscreen::AdvanceTime(1000);
  EXPECT_EQ(clicks.size(), 5u);
}

TEST_F(PairFixture, LosingTheCaptureEndsThePressWithoutAClick) {
  Press(7, 3);
  platform::ReleaseMouse();
  EXPECT_FALSE(pair->UpButton()->Tracking());
  EXPECT_EQ(Timer(pair->UpButton()), std::nullopt);
  Release(7, 3);
  EXPECT_TRUE(clicks.empty());
}

TEST_F(PairFixture, APressGivesTheFocusToTheFocusControlButNeverToThePair) {
  other->SetFocus();
  Press(7, 3);
  Release(7, 3);
  EXPECT_TRUE(field->Focused());
  EXPECT_FALSE(pair->Focused());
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
  if (c.alreadyFocused) {
    field->SetFocus();
  } else {
    other->SetFocus();
  }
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
