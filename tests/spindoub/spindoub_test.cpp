// The decimal spin edit on a window, natively on the offscreen window system and under Wine on a
// real EDIT: the rules of spindoub_rules.h wired to the window's messages. Reading and writing
// the text with its change events and beeps, typing, stepping by keys, wheel and arrows. (Paste
// and cut, entering and leaving, height and layout: spindoub_edit_test.cpp.)

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "number_text/decimal_separator.h"
#include "controls/spindoub.h"
#include "platform/messages.h"
#include "spin_fixture.h"
#include "tests/case_name.h"
#include "tests/driver/driver.h"

namespace {

using spintest::SpinFixture;

// ---------------------------------------------------------------------------------------------
// Reading the text

struct ReadCase {
  const char* name;
  std::string text;
  double value;
  int beeps;
};
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

// Joins the spin fixture with a parameter, so each ReadCase runs on a new fixture.
class Reading : public SpinFixture, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(Reading, ValueClampsTheTextsNumberBeepsWhenUnreadableAndNeverTouchesTheText) {
  const ReadCase& c = GetParam();
  // The cases show this field's range as 5 to 120 and its ErrValue as 45.
  MakeFieldOfViewField();
  SetTextQuietly(c.text);
  EXPECT_EQ(spin->Value(), c.value);
  EXPECT_EQ(drive::Beeps(), c.beeps);
  EXPECT_EQ(spin->Text(), c.text);
  // With BeepError off, a second read of an unreadable text adds no beep, so the count stays at
  // its earlier value.
  spin->SetBeepError(false);
  spin->Value();
  EXPECT_EQ(drive::Beeps(), c.beeps);
  // Value only reads: it raises no change event even when it clamps 150 to 120 or falls back to
  // 45.
  EXPECT_TRUE(changes.empty());
}

INSTANTIATE_TEST_SUITE_P(
    FieldOfView, Reading,
    ::testing::Values(ReadCase{"Above", "150", 120, 0}, ReadCase{"Below", "1", 5, 0},
                      ReadCase{"Inside", "60", 60, 0}, ReadCase{"Letters", "abc", 45, 1},
                      ReadCase{"Empty", "", 45, 0}, ReadCase{"FarBelow", "-1e300", 5, 0}),
    testcases::CaseName());

TEST_F(SpinFixture, WithACommaSeparatorBothCommaAndDotReadAsTheDecimalPoint) {
  // Sets the process-wide separator. Typing "3,5" then shows that ',' passes the filter, and
  // SetValue writes 1.25 as "1,25".
  number_text::SetDecimalSeparator(',');
  SetTextQuietly("1,5");
  EXPECT_EQ(spin->Value(), 1.5);
  SetTextQuietly("2.5");
  EXPECT_EQ(spin->Value(), 2.5);
  EXPECT_EQ(drive::Beeps(), 0);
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
  // Value clamps an ErrValue of 200 to 120 like any other number, while TextNumber gives back the
  // unclamped 200.
  EXPECT_EQ(spin->Value(), 120);
  EXPECT_EQ(spin->TextNumber(), 200);
}

// ---------------------------------------------------------------------------------------------
// Writing the value

TEST_F(SpinFixture, WritingValueClampsAndTheSameTextRaisesNothing) {
  // As the clamps show, the range is 0 to 10000. Writing 20000 gives "10000", writing 10000 again
  // is the same text and raises nothing, and -3 gives "0".
  MakeDistanceField();
  spin->SetValue(20000);
  spin->SetValue(10000);
  spin->SetValue(-3);
  EXPECT_EQ(changes, (std::vector<std::string>{"10000", "0"}));
}

TEST_F(SpinFixture, TheSeparatorSuffixIsASecondWrite) {
  spin->SetAlwaysSeparator(true);
  // Starting from "x" makes the first write a real change.
  SetTextQuietly("x");
  // On a whole value the plain text is written first and the suffixed text second, so listeners
  // see two changes.
  spin->SetValue(16);
  EXPECT_EQ(changes, (std::vector<std::string>{"16", "16.0"}));
  EXPECT_EQ(spin->Value(), 16);
  EXPECT_EQ(drive::Beeps(), 0);
}

TEST_F(SpinFixture, WritingPrecisionRewritesTheTextAtOnce) {
  SetTextQuietly("3.14159");
  // The text is rewritten at once: 3.14159 at three significant digits is "3.14".
  spin->SetPrecision(3);
  EXPECT_EQ(spin->Text(), "3.14");
}

TEST_F(SpinFixture, WritingPrecisionOverAnUnreadableTextBeepsAndWritesErrValue) {
  MakeFieldOfViewField();
  SetTextQuietly("abc");
  // The rewrite reads the text first, so "abc" beeps once and the field takes ErrValue 45.
  spin->SetPrecision(15);
  EXPECT_EQ(spin->Text(), "45");
  EXPECT_EQ(drive::Beeps(), 1);
}

// ---------------------------------------------------------------------------------------------
// Typing

TEST_F(SpinFixture, ARefusedCharacterIsDroppedWithABeepAndNeverReachesOnKeyPress) {
  SetTextQuietly("");
  // 'a', '+' and '\r' are refused, which gives three beeps. pressed collects only the characters
  // that reached OnKeyPress, and changes shows one event per accepted character.
  Type("1a2+\r.5");
  EXPECT_EQ(spin->Text(), "12.5");
  EXPECT_EQ(pressed, "12.5");
  EXPECT_EQ(drive::Beeps(), 3);
  EXPECT_EQ(changes, (std::vector<std::string>{"1", "12", "12.", "12.5"}));
  // With BeepError off a refused 'x' makes no sound, and backspace still edits.
  spin->SetBeepError(false);
  Type("x");
  EXPECT_EQ(drive::Beeps(), 3);
  Type("\b");
  EXPECT_EQ(spin->Text(), "12.");
}

// The keys of the keyboard, translated into characters by the system.
TEST_F(SpinFixture, CharactersOfKeysPressedAreFilteredToo) {
  SetTextQuietly("");
  // Each key goes through the same filter once the system turns it into a character: 'X' is
  // dropped with one beep.
  Key('1');
  Key('X');
  Key('2');
  EXPECT_EQ(spin->Text(), "12");
  EXPECT_EQ(pressed, "12");
  EXPECT_EQ(drive::Beeps(), 1);
}

TEST_F(SpinFixture, CharactersTheMultiLineEditWouldLayOutNeverReachIt) {
  // Tab (Ctrl+I), line feed (Ctrl+Enter, Ctrl+J) and Return: the field's edit is multi-line, and
  // would take them into the text as a tab or a line break behind the number.
  SetTextQuietly("15.5");
  // With all the text selected, any accepted character would replace 15.5, so the unchanged text
  // shows that all three were dropped.
  spin->SelectAll();
  Type("\t\n\r");
  EXPECT_EQ(spin->Text(), "15.5");
  EXPECT_EQ(pressed, "");
  EXPECT_EQ(drive::Beeps(), 3);
  EXPECT_EQ(spin->Value(), 15.5);
}

TEST_F(SpinFixture, WithTheEditorDisabledDigitsAndBackspaceAreRefused) {
  SetTextQuietly("12");
  // With the editor off, digits and backspace are refused (two beeps) and tab stays refused, but
  // Escape still passes.
  spin->SetEditorEnabled(false);
  Type("3\b");
  EXPECT_EQ(spin->Text(), "12");
  EXPECT_EQ(drive::Beeps(), 2);
  EXPECT_EQ(pressed, "");
  EXPECT_FALSE(spin->AcceptsKey('\t'));
  EXPECT_TRUE(spin->AcceptsKey('\x1B'));
  // The arrows, the keys and the wheel still step.
  Key(platform::kVkUp);
  Wheel(120);
  ClickArrow(3);
  // The key, the wheel and the arrow click each step once by the default 0.5: 12 → 12.5 → 13 →
  // 13.5.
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

class FieldSteps : public SpinFixture, public ::testing::WithParamInterface<StepCase> {};

TEST_P(FieldSteps, WritesValuePlusOrMinusIncrementClamped) {
  const StepCase& c = GetParam();
  spin->SetMinValue(c.minValue);
  spin->SetMaxValue(c.maxValue);
  spin->SetErrValue(c.errValue);
  spin->SetIncrement(c.increment);
  spin->SetPrecision(c.precision);
  // The text is set after precision because setting precision rewrites the text at once.
  SetTextQuietly(c.text);
  if (c.up) {
    spin->StepUp(nullptr);
  } else {
    spin->StepDown(nullptr);
  }
  EXPECT_EQ(spin->Text(), c.after);
  EXPECT_EQ(static_cast<int>(changes.size()), c.changeCount);
  EXPECT_EQ(drive::Beeps(), c.beeps);
}

// StepLostInTheDisplay: 1 + 0.04 = 1.04, written with two significant digits, is "1" again, so no
// change event is raised. UnreadableStepsFromErrValue beeps once on reading "abc" and steps from
// 45 to 45.5.
INSTANTIATE_TEST_SUITE_P(
    Cases, FieldSteps,
    ::testing::Values(
        StepCase{"NoRangeGoesNegative", 0, 0, 0, 0.5, 15, "0.0", false, "-0.5", 1, 0},
        StepCase{"UpAtTheTopBound", 0, 10000, 10, 0.5, 15, "10000", true, "10000", 0, 0},
        StepCase{"DownAtTheBottomBound", 0, 10000, 10, 0.5, 15, "0", false, "0", 0, 0},
        StepCase{"UpToTheTopBound", 0, 10000, 10, 0.5, 15, "9999.8", true, "10000", 1, 0},
        StepCase{"UpFromAboveTheRange", 0, 10000, 10, 0.5, 15, "20000", true, "10000", 1, 0},
        StepCase{"UnreadableStepsFromErrValue", 5, 120, 45, 0.5, 15, "abc", true, "45.5", 1, 1},
        StepCase{"FractionStep", 0, 0, 0, 0.1, 15, "0.2", true, "0.3", 1, 0},
        StepCase{"StepLostInTheDisplay", 0, 0, 0, 0.04, 2, "1", true, "1", 0, 0}),
    testcases::CaseName());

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
  // Shift and Ctrl don't block the step: two steps up of 0.5 take 1 to 2.
  Key(platform::kVkUp, drive::kShift);
  Key(platform::kVkUp, drive::kCtrl);
  EXPECT_EQ(spin->Text(), "2");
}

TEST_F(SpinFixture, AtTheBoundTheUpKeyWritesTheSameTextAndRaisesNothing) {
  MakeDistanceField();
  SetTextQuietly("10000");
  Key(platform::kVkUp);
  EXPECT_EQ(spin->Text(), "10000");
  EXPECT_TRUE(changes.empty());
  EXPECT_EQ(drive::Beeps(), 0);
}

TEST_F(SpinFixture, ReadOnlyStepsBeepWhateverBeepErrorSaysAndChangeNothing) {
  SetTextQuietly("1");
  // A read-only field beeps on the up key and on StepDown even with BeepError off and keeps its
  // text, while the wheel makes no sound.
  spin->SetReadOnly(true);
  spin->SetBeepError(false);
  Key(platform::kVkUp);
  spin->StepDown(nullptr);
  EXPECT_EQ(spin->Text(), "1");
  EXPECT_EQ(drive::Beeps(), 2);
  Wheel(120);  // the wheel does nothing at all, silently
  EXPECT_EQ(drive::Beeps(), 2);
  EXPECT_TRUE(changes.empty());
}

struct WheelCase {
  int delta;
  std::string after;
};
void PrintTo(const WheelCase& c, std::ostream* os) { *os << "delta " << c.delta; }

class WheelSteps : public SpinFixture, public ::testing::WithParamInterface<WheelCase> {};

// Any positive delta steps up once, any negative delta steps down once, and 0 does nothing.
TEST_P(WheelSteps, OneStepPerEventWhateverTheDelta) {
  SetTextQuietly("1");
  Wheel(GetParam().delta);
  EXPECT_EQ(spin->Text(), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(Deltas, WheelSteps,
                         ::testing::Values(WheelCase{120, "1.5"}, WheelCase{240, "1.5"},
                                           WheelCase{1, "1.5"}, WheelCase{-120, "0.5"},
                                           WheelCase{-480, "0.5"}, WheelCase{0, "1"}));

TEST_F(SpinFixture, RepeatedStepsLostInTheDisplayNeverMove) {
  spin->SetPrecision(2);
  spin->SetIncrement(0.04);
  SetTextQuietly("1");
  // Each step starts again from the written text, so the lost 0.04 never adds up: after five steps
  // the text is still "1".
  for (int i = 0; i < 5; ++i) spin->StepUp(nullptr);
  EXPECT_EQ(spin->Text(), "1");
}

}  // namespace
