// The decimal spin edit on windows of the offscreen window system, continued: what reaches the
// edit's own handling (the wheel, paste and cut), entering and leaving the field, the height and
// the layout on the window, overridden steps and the control's end.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "controls/spindoub.h"
#include "number_text/decimal_separator.h"
#include "platform/messages.h"
#include "platform/offscreen/offscreen.h"
#include "spin_fixture.h"
#include "tests/case_name.h"

namespace {

using spintest::SpinFixture;
namespace offscreen = platform::offscreen;

// A spin edit that records what reaches the window's default handling.
class Spy : public controls::TDoubSpin {
 public:
  explicit Spy(fw::TWinControl& parent) : TDoubSpin(nullptr) { SetParent(&parent); }
  void DefaultHandler(platform::Message& m) override {
    defaults.push_back(m.msg);
    TDoubSpin::DefaultHandler(m);
  }
  bool Reached(unsigned msg) const {
    return std::find(defaults.begin(), defaults.end(), msg) != defaults.end();
  }
  std::vector<unsigned> defaults;
};

TEST_F(SpinFixture, TheWheelIsNotPassedOnWhenItDoesNothingAndPassedOnAfterAStep) {
  Spy spy(form);
  spy.SetChangeOnWheel(false);
  offscreen::Wheel(120, spy.Handle());
  EXPECT_FALSE(spy.Reached(platform::kWmMouseWheel));
  EXPECT_EQ(spy.Text(), "0.0");
  spy.SetChangeOnWheel(true);
  offscreen::Wheel(120, spy.Handle());
  EXPECT_TRUE(spy.Reached(platform::kWmMouseWheel));
  EXPECT_EQ(spy.Text(), "0.5");
}

TEST_F(SpinFixture, PasteNeverReachesTheEditAndCutOnlyWhenEditable) {
  Spy spy(form);
  offscreen::SetClipboardText("999");
  spy.SetText("123");
  spy.SelectAll();
  platform::SendNativeMessage(spy.Handle(), platform::kWmPaste, 0, 0);
  EXPECT_FALSE(spy.Reached(platform::kWmPaste));
  EXPECT_EQ(spy.Text(), "123");
  spy.SetEditorEnabled(false);
  platform::SendNativeMessage(spy.Handle(), platform::kWmCut, 0, 0);
  EXPECT_EQ(spy.Text(), "123");
  spy.SetEditorEnabled(true);
  spy.SetReadOnly(true);
  platform::SendNativeMessage(spy.Handle(), platform::kWmCut, 0, 0);
  EXPECT_EQ(spy.Text(), "123");
  EXPECT_FALSE(spy.Reached(platform::kWmCut));
  EXPECT_EQ(offscreen::ClipboardText(), "999");
  spy.SetReadOnly(false);
  platform::SendNativeMessage(spy.Handle(), platform::kWmCut, 0, 0);
  EXPECT_EQ(spy.Text(), "");
  EXPECT_EQ(offscreen::ClipboardText(), "123");
}

TEST_F(SpinFixture, EveryKeyRouteToPasteIsRefusedAndShiftDeleteCutsByTheCutRule) {
  offscreen::SetClipboardText("9");
  SetTextQuietly("15.5");
  offscreen::HoldKey(platform::kVkControl, true);
  Key('V');
  offscreen::HoldKey(platform::kVkControl, false);
  offscreen::HoldKey(platform::kVkShift, true);
  Key(platform::kVkInsert);
  EXPECT_EQ(spin->Text(), "15.5");
  spin->SetEditorEnabled(false);
  spin->SelectAll();
  Key(platform::kVkDelete);
  EXPECT_EQ(spin->Text(), "15.5");
  spin->SetEditorEnabled(true);
  Key(platform::kVkDelete);
  offscreen::HoldKey(platform::kVkShift, false);
  EXPECT_EQ(spin->Text(), "");
  EXPECT_EQ(offscreen::ClipboardText(), "15.5");
  EXPECT_EQ(offscreen::Beeps(), 0);
}

// ---------------------------------------------------------------------------------------------
// Entering and leaving

TEST_F(SpinFixture, EnteringSelectsAllBeforeOnEnter) {
  SetTextQuietly("123.5");
  int selectedInOnEnter = -1;
  spin->OnEnter = [&](fw::TObject*) { selectedInOnEnter = spin->SelLength(); };
  other->SetFocus();
  spin->SetSelection(2, 0);
  spin->SetFocus();
  EXPECT_EQ(selectedInOnEnter, 5);
}

TEST_F(SpinFixture, EnteringByAPressOnTheFieldSelectsNothingButByAnArrowItDoes) {
  SetTextQuietly("123.5");
  other->SetFocus();
  spin->SetSelection(2, 0);
  offscreen::Click(spin->Handle(), 5, 5);
  EXPECT_TRUE(spin->Focused());
  EXPECT_EQ(spin->SelLength(), 0);
  other->SetFocus();
  spin->SetSelection(2, 0);
  offscreen::Mouse(platform::kWmLButtonDown, spin->SpinButton()->Handle(), 7, 3,
                   platform::kMkLButton);
  EXPECT_TRUE(spin->Focused());
  EXPECT_EQ(spin->SelLength(), 5);
  offscreen::Mouse(platform::kWmLButtonUp, spin->SpinButton()->Handle(), 7, 3);
  EXPECT_EQ(spin->Text(), "124");
}

TEST_F(SpinFixture, WithoutAutoSelectEnteringKeepsTheSelection) {
  SetTextQuietly("123.5");
  spin->SetAutoSelect(false);
  other->SetFocus();
  spin->SetSelection(2, 0);
  spin->SetFocus();
  EXPECT_EQ(spin->SelLength(), 0);
}

struct LeaveCase {
  const char* name;
  std::string text;
  std::string after;
  int beeps;
};
void PrintTo(const LeaveCase& c, std::ostream* os) { *os << c.name; }

class Leaving : public SpinFixture, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(Leaving, RewritesOnlyANumberOutsideTheRangeAfterOnExit) {
  const LeaveCase& c = GetParam();
  MakeDistanceField();
  SetTextQuietly(c.text);
  std::string textInOnExit;
  spin->OnExit = [&](fw::TObject*) { textInOnExit = spin->Text(); };
  other->SetFocus();
  EXPECT_EQ(textInOnExit, c.text);
  EXPECT_EQ(spin->Text(), c.after);
  EXPECT_EQ(offscreen::Beeps(), c.beeps);
}

INSTANTIATE_TEST_SUITE_P(
    DistanceField, Leaving,
    ::testing::Values(LeaveCase{"AboveTheRange", "20000", "10000", 0},
                      LeaveCase{"BelowTheRange", "-2.50", "0", 0},
                      LeaveCase{"WithinTheRangeKeepsItsForm", "0015.50", "0015.50", 0},
                      LeaveCase{"UnreadableWithErrValueInRange", "abc", "abc", 1},
                      LeaveCase{"Empty", "", "", 0}),
    testcases::CaseName());

TEST_F(SpinFixture, LeavingWithAnUnreadableTextAndErrValueOutsideTheRangeWritesTheBound) {
  MakeDistanceField();
  spin->SetErrValue(-1);
  SetTextQuietly("abc");
  other->SetFocus();
  EXPECT_EQ(spin->Text(), "0");
}

// ---------------------------------------------------------------------------------------------
// Height and layout on the window

TEST_F(SpinFixture, TheMinimumHeightFollowsTheSystemsMetrics) {
  spin->SetFont(fw::TFont("Tahoma", 11));
  EXPECT_EQ(spin->MinimumHeight(), 22);  // 13 + 3 + 4 + 2
  offscreen::Metrics metrics;
  metrics.thinBorderHeight = 2;
  metrics.defaultFontLineHeight = 8;
  offscreen::SetMetrics(metrics);
  EXPECT_EQ(spin->MinimumHeight(), 25);  // 13 + 2 + 8 + 2
}

TEST_F(SpinFixture, TheMeasureWindowFieldsPlaceThePairAndTheTextArea) {
  spin->SetBounds(8, 20, 81, 22);
  EXPECT_EQ(platform::NativeWindowRect(spin->Handle()), platform::RectOf(8, 20, 81, 22));
  EXPECT_EQ(spin->ClientWidth(), 77);
  EXPECT_EQ(spin->ClientHeight(), 18);
  EXPECT_EQ(platform::NativeWindowRect(spin->SpinButton()->Handle()),
            platform::RectOf(61, 0, 15, 17));
  EXPECT_EQ(spin->SpinButton()->UpButton()->BoundsRect(), platform::RectOf(0, 0, 15, 8));
  EXPECT_EQ(spin->SpinButton()->DownButton()->BoundsRect(), platform::RectOf(0, 7, 15, 10));
  EXPECT_EQ(spin->EditRect(), (platform::Rect{0, 0, 60, 19}));
}

TEST_F(SpinFixture, AHeightBelowTheMinimumIsRaised) {
  spin->SetBounds(8, 20, 81, 15);
  EXPECT_EQ(spin->Height(), 22);
  EXPECT_EQ(platform::NativeWindowRect(spin->Handle()).Height(), 22);
  EXPECT_EQ(spin->SpinButton()->Height(), 17);
}

TEST_F(SpinFixture, AWindowMadeTooLowIsRaisedAtOnce) {
  auto* low = new controls::TDoubSpin(&form);
  low->SetAutoSize(false);
  low->SetBounds(8, 100, 81, 15);
  low->SetParent(&form);  // the window is made here
  EXPECT_EQ(platform::NativeWindowRect(low->Handle()), platform::RectOf(8, 100, 81, 22));
  EXPECT_EQ(low->SpinButton()->BoundsRect(), platform::RectOf(61, 0, 15, 17));
}

TEST_F(SpinFixture, WithoutTheSunkenBorderThePairSitsAtTheRightEdge) {
  spin->SetCtl3D(false);
  spin->SetBounds(8, 20, 81, 22);
  EXPECT_EQ(spin->SpinButton()->BoundsRect(), platform::RectOf(66, 1, 15, 19));
  EXPECT_EQ(spin->EditRect(), (platform::Rect{0, 0, 79 - 15 - 2, 21}));
}

TEST_F(SpinFixture, OldStyleControlsUseTheFlatLayoutEvenWithCtl3D) {
  offscreen::Metrics metrics;
  metrics.newStyleControls = false;
  offscreen::SetMetrics(metrics);
  spin->SetBounds(8, 20, 81, 22);
  EXPECT_EQ(spin->SpinButton()->BoundsRect(), platform::RectOf(66, 1, 15, 19));
}

// ---------------------------------------------------------------------------------------------
// Overriding the steps

class Doubling : public controls::TDoubSpin {
 public:
  explicit Doubling(fw::TWinControl& parent) : TDoubSpin(nullptr) { SetParent(&parent); }
  void StepUp(fw::TObject*) override { SetValue(Value() * 2); }
  bool AcceptsKey(char key) const override { return key == 'x' || TDoubSpin::AcceptsKey(key); }
};

TEST_F(SpinFixture, AStepUpOverrideDrivesTheUpArrowTheKeyAndTheWheel) {
  Doubling doubling(form);
  doubling.SetText("3");
  doubling.SetFocus();
  offscreen::Click(doubling.SpinButton()->Handle(), 7, 3);
  EXPECT_EQ(doubling.Text(), "6");
  offscreen::PressKey(platform::kVkUp);
  offscreen::Wheel(120, doubling.Handle());
  EXPECT_EQ(doubling.Text(), "24");
  // The down arrow still takes the inherited step.
  offscreen::Click(doubling.SpinButton()->Handle(), 7, 12);
  EXPECT_EQ(doubling.Text(), "23.5");
  doubling.SetText("");
  offscreen::TypeText("x");
  EXPECT_EQ(doubling.Text(), "x");
}

TEST(SpinLifetime, DestroyingAFocusedFieldOnAFormRaisesNoEvents) {
  int events = 0;
  {
    fw::TWinControl form(nullptr);
    auto* spin = new controls::TDoubSpin(&form);
    spin->SetParent(&form);
    spin->SetMaxValue(10);
    spin->SetText("99");
    spin->SetFocus();
    ASSERT_TRUE(spin->Focused());
    spin->OnChange = [&](fw::TObject*) { ++events; };
    spin->OnExit = [&](fw::TObject*) { ++events; };
  }
  EXPECT_EQ(events, 0);
  EXPECT_EQ(fw::TWinControl::FocusedControl(), nullptr);
}

}  // namespace
