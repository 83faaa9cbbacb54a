// The decimal spin edit on windows of the offscreen window system: the rules of
// doub_spin_rules.h wired to the window's messages. Reading and writing the text with its change
// events and beeps, typing, stepping by keys, wheel and arrows, paste and cut, entering and
// leaving, the height and the layout on the window.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "controls/decimal_separator.h"
#include "controls/spindoub.h"
#include "platform/messages.h"
#include "platform/offscreen/offscreen.h"
#include "spin_fixture.h"

namespace {

using spintest::SpinFixture;
namespace offscreen = platform::offscreen;

// ---------------------------------------------------------------------------------------------
// Reading the text

struct ReadCase {
  const char* name;
  std::string text;
  double value;
  int beeps;
};
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class Reading : public SpinFixture, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(Reading, ValueClampsTheTextsNumberBeepsWhenUnreadableAndNeverTouchesTheText) {
  const ReadCase& c = GetParam();
  MakeFieldOfViewField();
  SetTextQuietly(c.text);
  EXPECT_EQ(spin->Value(), c.value);
  EXPECT_EQ(offscreen::Beeps(), c.beeps);
  EXPECT_EQ(spin->Text(), c.text);
  spin->SetBeepError(false);
  spin->Value();
  EXPECT_EQ(offscreen::Beeps(), c.beeps);
  EXPECT_TRUE(changes.empty());
}

INSTANTIATE_TEST_SUITE_P(FieldOfView, Reading,
                         ::testing::Values(ReadCase{"Above", "150", 120, 0}, ReadCase{"Below", "1", 5, 0},
                                           ReadCase{"Inside", "60", 60, 0}, ReadCase{"Letters", "abc", 45, 1},
                                           ReadCase{"Empty", "", 45, 0}, ReadCase{"FarBelow", "-1e300", 5, 0}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(SpinFixture, WithACommaSeparatorBothCommaAndDotReadAsTheDecimalPoint) {
  controls::SetDecimalSeparator(',');
  SetTextQuietly("1,5");
  EXPECT_EQ(spin->Value(), 1.5);
  SetTextQuietly("2.5");
  EXPECT_EQ(spin->Value(), 2.5);
  EXPECT_EQ(offscreen::Beeps(), 0);
  SetTextQuietly("");
  Type("3,5");
  EXPECT_EQ(spin->Text(), "3,5");
  spin->SetValue(1.25);
  EXPECT_EQ(spin->Text(), "1,25");
}

TEST_F(SpinFixture, ErrValueOutsideTheRangeIsClampedToo) {
  MakeFieldOfViewField();
  spin->SetErrValue(200);
  SetTextQuietly("abc");
  EXPECT_EQ(spin->Value(), 120);
  EXPECT_EQ(spin->TextNumber(), 200);
}

// ---------------------------------------------------------------------------------------------
// Writing the value

TEST_F(SpinFixture, WritingValueClampsAndTheSameTextRaisesNothing) {
  MakeDistanceField();
  spin->SetValue(20000);
  spin->SetValue(10000);
  spin->SetValue(-3);
  EXPECT_EQ(changes, (std::vector<std::string>{"10000", "0"}));
}

TEST_F(SpinFixture, TheSeparatorSuffixIsASecondWrite) {
  spin->SetAlwaysSeparator(true);
  SetTextQuietly("x");
  spin->SetValue(16);
  EXPECT_EQ(changes, (std::vector<std::string>{"16", "16.0"}));
  EXPECT_EQ(spin->Value(), 16);
  EXPECT_EQ(offscreen::Beeps(), 0);
}

TEST_F(SpinFixture, WritingPrecisionRewritesTheTextAtOnce) {
  SetTextQuietly("3.14159");
  spin->SetPrecision(3);
  EXPECT_EQ(spin->Text(), "3.14");
}

TEST_F(SpinFixture, WritingPrecisionOverAnUnreadableTextBeepsAndWritesErrValue) {
  MakeFieldOfViewField();
  SetTextQuietly("abc");
  spin->SetPrecision(15);
  EXPECT_EQ(spin->Text(), "45");
  EXPECT_EQ(offscreen::Beeps(), 1);
}

// ---------------------------------------------------------------------------------------------
// Typing

TEST_F(SpinFixture, ARefusedCharacterIsDroppedWithABeepAndNeverReachesOnKeyPress) {
  SetTextQuietly("");
  Type("1a2+\r.5");
  EXPECT_EQ(spin->Text(), "12.5");
  EXPECT_EQ(pressed, "12.5");
  EXPECT_EQ(offscreen::Beeps(), 3);
  EXPECT_EQ(changes, (std::vector<std::string>{"1", "12", "12.", "12.5"}));
  spin->SetBeepError(false);
  Type("x");
  EXPECT_EQ(offscreen::Beeps(), 3);
  Type("\b");
  EXPECT_EQ(spin->Text(), "12.");
}

TEST_F(SpinFixture, WithTheEditorDisabledDigitsAndBackspaceAreRefused) {
  SetTextQuietly("12");
  spin->SetEditorEnabled(false);
  Type("3\b");
  EXPECT_EQ(spin->Text(), "12");
  EXPECT_EQ(offscreen::Beeps(), 2);
  EXPECT_EQ(pressed, "");
  EXPECT_TRUE(spin->AcceptsKey('\t'));
  EXPECT_TRUE(spin->AcceptsKey('\x1B'));
  // The arrows, the keys and the wheel still step.
  Key(platform::kVkUp);
  Wheel(120);
  ClickArrow(3);
  EXPECT_EQ(spin->Text(), "13.5");
}

// ---------------------------------------------------------------------------------------------
// Stepping

struct StepCase {
  const char* name;
  double minValue, maxValue, errValue, increment;
  int precision;
  std::string text;
  bool up;
  std::string after;
  int changeCount;
  int beeps;
};
void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

class Stepping : public SpinFixture, public ::testing::WithParamInterface<StepCase> {};

TEST_P(Stepping, WritesValuePlusOrMinusIncrementClamped) {
  const StepCase& c = GetParam();
  spin->SetMinValue(c.minValue);
  spin->SetMaxValue(c.maxValue);
  spin->SetErrValue(c.errValue);
  spin->SetIncrement(c.increment);
  spin->SetPrecision(c.precision);
  SetTextQuietly(c.text);
  if (c.up) {
    spin->StepUp(nullptr);
  } else {
    spin->StepDown(nullptr);
  }
  EXPECT_EQ(spin->Text(), c.after);
  EXPECT_EQ(static_cast<int>(changes.size()), c.changeCount);
  EXPECT_EQ(offscreen::Beeps(), c.beeps);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Stepping,
    ::testing::Values(StepCase{"NoRangeGoesNegative", 0, 0, 0, 0.5, 15, "0.0", false, "-0.5", 1, 0},
                      StepCase{"UpAtTheTopBound", 0, 10000, 10, 0.5, 15, "10000", true, "10000", 0, 0},
                      StepCase{"DownAtTheBottomBound", 0, 10000, 10, 0.5, 15, "0", false, "0", 0, 0},
                      StepCase{"UpToTheTopBound", 0, 10000, 10, 0.5, 15, "9999.8", true, "10000", 1, 0},
                      StepCase{"UpFromAboveTheRange", 0, 10000, 10, 0.5, 15, "20000", true, "10000", 1, 0},
                      StepCase{"UnreadableStepsFromErrValue", 5, 120, 45, 0.5, 15, "abc", true, "45.5", 1, 1},
                      StepCase{"FractionStep", 0, 0, 0, 0.1, 15, "0.2", true, "0.3", 1, 0},
                      StepCase{"StepLostInTheDisplay", 0, 0, 0, 0.04, 2, "1", true, "1", 0, 0}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(SpinFixture, UpAndDownKeysStepFirstAndAreNeverConsumed) {
  SetTextQuietly("1");
  std::vector<std::string> seen;
  spin->OnKeyDown = [&](fw::TObject*, unsigned& key, fw::TShiftState) {
    seen.push_back(std::to_string(key) + "@" + spin->Text());
  };
  Key(platform::kVkUp);
  Key(platform::kVkDown);
  Key(platform::kVkDown);
  Key(platform::kVkLeft);
  EXPECT_EQ(seen, (std::vector<std::string>{"38@1.5", "40@1", "40@0.5", "37@0.5"}));
}

TEST_F(SpinFixture, ModifierKeysHeldWithUpStillStep) {
  SetTextQuietly("1");
  offscreen::HoldKey(platform::kVkShift, true);
  Key(platform::kVkUp);
  offscreen::HoldKey(platform::kVkShift, false);
  offscreen::HoldKey(platform::kVkControl, true);
  Key(platform::kVkUp);
  offscreen::HoldKey(platform::kVkControl, false);
  EXPECT_EQ(spin->Text(), "2");
}

TEST_F(SpinFixture, ReadOnlyStepsBeepWhateverBeepErrorSaysAndChangeNothing) {
  SetTextQuietly("1");
  spin->SetReadOnly(true);
  spin->SetBeepError(false);
  Key(platform::kVkUp);
  spin->StepDown(nullptr);
  EXPECT_EQ(spin->Text(), "1");
  EXPECT_EQ(offscreen::Beeps(), 2);
  Wheel(120);  // the wheel does nothing at all, silently
  EXPECT_EQ(offscreen::Beeps(), 2);
  EXPECT_TRUE(changes.empty());
}

struct WheelCase {
  int delta;
  std::string after;
};
void PrintTo(const WheelCase& c, std::ostream* os) { *os << "delta " << c.delta; }

class WheelSteps : public SpinFixture, public ::testing::WithParamInterface<WheelCase> {};

TEST_P(WheelSteps, OneStepPerEventWhateverTheDelta) {
  SetTextQuietly("1");
  Wheel(GetParam().delta);
  EXPECT_EQ(spin->Text(), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(Deltas, WheelSteps,
                         ::testing::Values(WheelCase{120, "1.5"}, WheelCase{240, "1.5"}, WheelCase{1, "1.5"},
                                           WheelCase{-120, "0.5"}, WheelCase{-480, "0.5"}, WheelCase{0, "1"}));

TEST_F(SpinFixture, RepeatedStepsLostInTheDisplayNeverMove) {
  spin->SetPrecision(2);
  spin->SetIncrement(0.04);
  SetTextQuietly("1");
  for (int i = 0; i < 5; ++i) spin->StepUp(nullptr);
  EXPECT_EQ(spin->Text(), "1");
}

// A spin edit that records what reaches the window's default handling.
class Spy : public controls::TDoubSpin {
 public:
  explicit Spy(fw::TWinControl& parent) : TDoubSpin(nullptr) { SetParent(&parent); }
  void DefaultHandler(platform::Message& m) override {
    defaults.push_back(m.msg);
    TDoubSpin::DefaultHandler(m);
  }
  bool Reached(unsigned msg) const { return std::find(defaults.begin(), defaults.end(), msg) != defaults.end(); }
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
  offscreen::Mouse(platform::kWmLButtonDown, spin->SpinButton()->Handle(), 7, 3, platform::kMkLButton);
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

INSTANTIATE_TEST_SUITE_P(DistanceField, Leaving,
                         ::testing::Values(LeaveCase{"AboveTheRange", "20000", "10000", 0},
                                           LeaveCase{"BelowTheRange", "-2.50", "0", 0},
                                           LeaveCase{"WithinTheRangeKeepsItsForm", "0015.50", "0015.50", 0},
                                           LeaveCase{"UnreadableWithErrValueInRange", "abc", "abc", 1},
                                           LeaveCase{"Empty", "", "", 0}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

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
  EXPECT_EQ(platform::NativeWindowRect(spin->SpinButton()->Handle()), platform::RectOf(61, 0, 15, 17));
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
