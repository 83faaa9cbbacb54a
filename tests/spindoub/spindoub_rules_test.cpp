// The decimal spin edit's rules as pure functions: reading the text, the range, the written text,
// the typing filter, stepping, the leaving rule, the minimum height and the layout of the arrow
// pair and the text area. Each is a table of cases.

#include "controls/spindoub_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <ostream>
#include <string>

#include "number_text/decimal_separator.h"
#include "platform/messages.h"
#include "tests/case_name.h"

namespace {

namespace rules = controls::spin_rules;
using rules::Range;
using rules::Step;

// ---------------------------------------------------------------------------------------------
// TextNumber

struct ReadCase {
  const char* name;
  std::string text;
  char separator;
  double number;
  bool beeps;  // with BeepError set
};
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class ReadText : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadText, GivesTheNumberOrErrValueWithABeepUnlessEmpty) {
  const ReadCase& c = GetParam();
  // The 7 is the value given back when the text can't be read. Every failing case expects 7, and
  // an empty text also yields 7, but without a beep.
  const rules::TextReading reading = rules::ReadText(c.text, c.separator, 7, true);
  EXPECT_EQ(reading.number, c.number);
  // EXPECT_EQ counts -0.0 and 0.0 as equal, so the sign is checked on its own; the NegativeZero
  // case depends on this.
  EXPECT_EQ(std::signbit(reading.number), std::signbit(c.number));
  EXPECT_EQ(reading.beep, c.beeps);
  // Without BeepError nothing ever beeps; the number is the same.
  const rules::TextReading quiet = rules::ReadText(c.text, c.separator, 7, false);
  EXPECT_EQ(quiet.number, reading.number);
  EXPECT_FALSE(quiet.beep);
}

// Leading blanks are skipped but a trailing blank fails. A lone '.' reads as 0 with no beep, and
// "1e400" overflows a double, so it falls back to 7 with a beep. With ',' as the separator the dot
// is still read as a decimal point, e.g. "2.5" gives 2.5.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadText,
    ::testing::Values(
        ReadCase{"Empty", "", '.', 7, false}, ReadCase{"Blanks", "   ", '.', 7, true},
        ReadCase{"LoneMinus", "-", '.', 7, true}, ReadCase{"LoneDot", ".", '.', 0, false},
        ReadCase{"LeadingBlanks", "  12.5", '.', 12.5, false},
        ReadCase{"TrailingBlank", "12.5 ", '.', 7, true}, ReadCase{"Letters", "abc", '.', 7, true},
        ReadCase{"CommaWithDotSeparator", "1,5", '.', 7, true},
        ReadCase{"CommaSeparator", "1,5", ',', 1.5, false},
        ReadCase{"DotWithCommaSeparator", "2.5", ',', 2.5, false},
        ReadCase{"Exponent", "1e3", '.', 1000, false},
        ReadCase{"NegativeZero", "-0", '.', -0.0, false},
        ReadCase{"BeyondDoubleRange", "1e400", '.', 7, true},
        ReadCase{"NegativeBeyondDoubleRange", "-1e400", '.', 7, true},
        // Only the first 100 characters are read: the letter at 101 is not seen.
        ReadCase{"HundredDigitsThenALetter", "1" + std::string(99, '0') + "x", '.', 1e99, false},
        ReadCase{"LetterWithinTheFirstHundred", "1" + std::string(98, '0') + "xx", '.', 7, true}),
    testcases::CaseName());

// ---------------------------------------------------------------------------------------------
// ClampValue

struct ClampCase {
  const char* name;
  double x;
  Range range;
  double clamped;
};
void PrintTo(const ClampCase& c, std::ostream* os) { *os << c.name; }

class Clamp : public ::testing::TestWithParam<ClampCase> {};

TEST_P(Clamp, BringsTheNumberIntoTheRangeUnlessTheBoundsAreEqual) {
  // Equal bounds mean no range at all: bounds 0,0 keep -1e300 and bounds 3,3 keep 1e300 unchanged.
  EXPECT_EQ(rules::Clamp(GetParam().x, GetParam().range), GetParam().clamped);
}

// Sample ranges shared by the clamp, stepping and leaving tables.
constexpr Range kFieldOfView{5, 120};
constexpr Range kDistance{0, 10000};

// Infinity clamps to the upper bound like any other large number: with kDistance it becomes 10000.
INSTANTIATE_TEST_SUITE_P(
    Numbers, Clamp,
    ::testing::Values(
        ClampCase{"Above", 150, kFieldOfView, 120}, ClampCase{"Below", 1, kFieldOfView, 5},
        ClampCase{"Inside", 60, kFieldOfView, 60}, ClampCase{"AtTheLowerBound", 5, kFieldOfView, 5},
        ClampCase{"FarBelow", -1e300, kFieldOfView, 5},
        ClampCase{"NoRange", -1e300, Range{0, 0}, -1e300},
        ClampCase{"NoRangeAtOtherEqualBounds", 1e300, Range{3, 3}, 1e300},
        ClampCase{"Infinity", std::numeric_limits<double>::infinity(), kDistance, 10000}),
    testcases::CaseName());

// ---------------------------------------------------------------------------------------------
// Writing Value

struct WriteCase {
  const char* name;
  int precision;
  bool alwaysSeparator;
  double value;
  char separator;
  std::string text;
  std::optional<std::string> second;  // the text written after it, with the separator
};
void PrintTo(const WriteCase& c, std::ostream* os) { *os << c.name; }

class FormatValue : public ::testing::TestWithParam<WriteCase> {};

TEST_P(FormatValue, FormatsByPrecisionAndTheSeparatorRule) {
  const WriteCase& c = GetParam();
  // The number itself is written with the process-wide separator (number text's rule).
  number_text::SetDecimalSeparator(c.separator);
  const rules::ValueTexts texts =
      rules::FormatValue(c.value, c.precision, c.alwaysSeparator, c.separator);
  // The separator is reset before the checks, so a failing expectation below still leaves '.' for
  // the next case.
  number_text::SetDecimalSeparator('.');
  EXPECT_EQ(texts.text, c.text);
  EXPECT_EQ(texts.withSeparator, c.second);
}

// Precision counts significant digits: 1234 at precision 3 has four whole digits that don't fit
// and becomes "1.23E003", while 2.96 at precision 2 rounds to "3". Precision 0 and 1 act as 2, and
// negatives act as 15. withSeparator is set only when alwaysSeparator is on and the written text
// is whole with no exponent, e.g. 16 gives "16" and then "16.0".
INSTANTIATE_TEST_SUITE_P(
    Texts, FormatValue,
    ::testing::Values(
        WriteCase{"Plain", 15, false, 15.5, '.', "15.5", std::nullopt},
        WriteCase{"Zero", 15, false, 0, '.', "0", std::nullopt},
        WriteCase{"DisplayRounding", 15, false, 0.1 + 0.2, '.', "0.3", std::nullopt},
        WriteCase{"SmallInExponentForm", 15, false, 1.0 / 100000, '.', "1E-5", std::nullopt},
        WriteCase{"Precision3", 3, false, 1234, '.', "1.23E003", std::nullopt},
        WriteCase{"Precision2", 2, false, 2.96, '.', "3", std::nullopt},
        WriteCase{"NegativePrecisionCountsAs15", -1, false, 0.1 + 0.2, '.', "0.3", std::nullopt},
        WriteCase{"Precision1CountsAs2", 1, false, 123, '.', "1.2E002", std::nullopt},
        WriteCase{"Precision0CountsAs2", 0, false, 2.96, '.', "3", std::nullopt},
        WriteCase{"CommaSeparator", 15, false, 1.25, ',', "1,25", std::nullopt},
        WriteCase{"SeparatorOnAWholeNumber", 15, true, 16, '.', "16", "16.0"},
        WriteCase{"SeparatorOnZero", 15, true, 0, '.', "0", "0.0"},
        WriteCase{"CommaSeparatorOnAWholeNumber", 15, true, 16, ',', "16", "16,0"},
        WriteCase{"NoSeparatorOnAFraction", 15, true, 15.5, '.', "15.5", std::nullopt},
        WriteCase{"NoSeparatorWhenRoundingMadeItLookWhole", 2, true, 2.96, '.', "3", std::nullopt},
        // A whole number in exponent form stays readable: no suffix after the exponent.
        WriteCase{"NoSeparatorAfterAnExponent", 3, true, 1234, '.', "1.23E003", std::nullopt},
        WriteCase{"NoSeparatorAfterAnExponentAt15", 15, true, 1e15, '.', "1E15", std::nullopt}),
    testcases::CaseName());

// Each suffixed text must read back through ReadText as exactly the written value with no beep, so
// the second write never leaves the field unreadable; -3 becomes "-3.0".
TEST(FormatValue, TheSeparatorSuffixRereadsAsTheSameNumber) {
  for (const double value : {16.0, 0.0, -3.0, 120.0}) {
    const rules::ValueTexts texts = rules::FormatValue(value, 15, true, '.');
    ASSERT_TRUE(texts.withSeparator.has_value()) << value;
    const rules::TextReading reading = rules::ReadText(*texts.withSeparator, '.', 7, true);
    EXPECT_EQ(reading.number, value);
    EXPECT_FALSE(reading.beep);
  }
}

// ---------------------------------------------------------------------------------------------
// AcceptsKey

struct KeyCase {
  // The character code is an int so control codes and values above 127 can be listed beside
  // printable characters.
  int code;
  bool acceptedWhenEditable;
  bool acceptedWhenNotEditable;
};
void PrintTo(const KeyCase& c, std::ostream* os) { *os << "char " << c.code; }

class AcceptsCharacter : public ::testing::TestWithParam<KeyCase> {};

TEST_P(AcceptsCharacter, NumberCharactersAndControlCharactersExceptLayout) {
  const KeyCase& c = GetParam();
  const char key = static_cast<char>(c.code);
  // Checked with '.' as the separator, so ',' is refused here; the test after the table covers a
  // ',' separator.
  EXPECT_EQ(rules::AcceptsCharacter(key, '.', true), c.acceptedWhenEditable);
  EXPECT_EQ(rules::AcceptsCharacter(key, '.', false), c.acceptedWhenNotEditable);
}

// Digits, '-', '.' and backspace (8) pass only while the field is editable. Tab (9), line feed
// (10) and return (13) are refused either way, like '+', 'E', blanks, letters, 127 and 200. The
// other control codes listed pass even when the field is not editable.
INSTANTIATE_TEST_SUITE_P(Characters, AcceptsCharacter,
                         ::testing::Values(KeyCase{'-', true, false}, KeyCase{'.', true, false},
                                           KeyCase{'0', true, false}, KeyCase{'9', true, false},
                                           KeyCase{'+', false, false}, KeyCase{',', false, false},
                                           KeyCase{'E', false, false}, KeyCase{'e', false, false},
                                           KeyCase{' ', false, false}, KeyCase{'a', false, false},
                                           KeyCase{127, false, false}, KeyCase{200, false, false},
                                           KeyCase{13, false, false}, KeyCase{8, true, false},
                                           KeyCase{9, false, false}, KeyCase{10, false, false},
                                           KeyCase{11, true, true}, KeyCase{27, true, true},
                                           KeyCase{1, true, true}, KeyCase{3, true, true},
                                           KeyCase{22, true, true}, KeyCase{24, true, true},
                                           KeyCase{26, true, true}, KeyCase{0, true, true}));

// The separator is accepted alongside the dot, and like the dot it is refused when the field is
// not editable.
TEST(AcceptsCharacter, TheDecimalSeparatorIsAcceptedBesideTheDot) {
  EXPECT_TRUE(rules::AcceptsCharacter(',', ',', true));
  EXPECT_TRUE(rules::AcceptsCharacter('.', ',', true));
  EXPECT_FALSE(rules::AcceptsCharacter(',', ',', false));
}

// ---------------------------------------------------------------------------------------------
// Stepping

struct StepCase {
  const char* name;
  Range range;
  double value;
  double increment;
  Step step;
  double written;  // what the field shows after the (clamping) write
};
void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

class Stepping : public ::testing::TestWithParam<StepCase> {};

TEST_P(Stepping, WritesValuePlusOrMinusIncrementClamped) {
  const StepCase& c = GetParam();
  // Stepping is StepSum followed by the same Clamp used for writing. For example, 9999.8 + 0.5 =
  // 10000.3 clamps to 10000 and 20000 + 0.5 also clamps to 10000, while with no range 0 - 0.5
  // stays -0.5.
  EXPECT_EQ(rules::Clamp(rules::StepSum(c.value, c.increment, c.step), c.range), c.written);
}

// FractionStep expects 0.2 + 0.1 exactly as computed, not the literal 0.3, because the sum is
// compared exactly.
INSTANTIATE_TEST_SUITE_P(
    Cases, Stepping,
    ::testing::Values(StepCase{"NoRangeGoesNegative", Range{0, 0}, 0, 0.5, Step::kDown, -0.5},
                      StepCase{"UpAtTheTopBound", kDistance, 10000, 0.5, Step::kUp, 10000},
                      StepCase{"DownAtTheBottomBound", kDistance, 0, 0.5, Step::kDown, 0},
                      StepCase{"UpToTheTopBound", kDistance, 9999.8, 0.5, Step::kUp, 10000},
                      StepCase{"UpFromAboveTheRange", kDistance, 20000, 0.5, Step::kUp, 10000},
                      StepCase{"UpFromErrValue", kFieldOfView, 45, 0.5, Step::kUp, 45.5},
                      StepCase{"FractionStep", Range{0, 0}, 0.2, 0.1, Step::kUp, 0.2 + 0.1}),
    testcases::CaseName());

// KeyStep maps only the up and down virtual keys; left, right, return and 0 give no step.
TEST(Stepping, KeysAndWheelChooseTheStep) {
  EXPECT_EQ(rules::KeyStep(platform::kVkUp), Step::kUp);
  EXPECT_EQ(rules::KeyStep(platform::kVkDown), Step::kDown);
  for (unsigned other : {platform::kVkLeft, platform::kVkRight, platform::kVkReturn, 0u}) {
    EXPECT_EQ(rules::KeyStep(other), std::nullopt) << other;
  }
  // One step per wheel event whatever the size of the delta.
  for (int delta : {1, 120, 240, 32767}) EXPECT_EQ(rules::WheelStep(delta), Step::kUp) << delta;
  for (int delta : {-1, -120, -480, -32768})
    EXPECT_EQ(rules::WheelStep(delta), Step::kDown) << delta;
  // A zero delta is the only wheel value that gives no step.
  EXPECT_EQ(rules::WheelStep(0), std::nullopt);
}

// ---------------------------------------------------------------------------------------------
// Leaving the field

struct LeaveCase {
  const char* name;
  double textNumber;
  Range range;
  std::optional<double> rewrite;
};
void PrintTo(const LeaveCase& c, std::ostream* os) { *os << c.name; }

class Leaving : public ::testing::TestWithParam<LeaveCase> {};

// LeavingRewrite returns the number itself, unclamped, when it lies outside a real range: 20000
// against 0..10000 gives 20000 and -2.5 gives -2.5. Inside the range, or with equal bounds, it
// returns nothing.
TEST_P(Leaving, RewritesOnlyANumberOutsideTheRange) {
  EXPECT_EQ(rules::LeavingRewrite(GetParam().textNumber, GetParam().range), GetParam().rewrite);
}

// The ErrValue cases show that the rule looks only at the number, wherever it came from.
INSTANTIATE_TEST_SUITE_P(
    DistanceField, Leaving,
    ::testing::Values(LeaveCase{"AboveTheRange", 20000, kDistance, 20000},
                      LeaveCase{"BelowTheRange", -2.5, kDistance, -2.5},
                      LeaveCase{"WithinTheRange", 15.5, kDistance, std::nullopt},
                      LeaveCase{"ErrValueWithinTheRange", 10, kDistance, std::nullopt},
                      LeaveCase{"ErrValueOutsideTheRange", -1, kDistance, -1},
                      LeaveCase{"NoRange", 1e300, Range{0, 0}, std::nullopt}),
    testcases::CaseName());

// ---------------------------------------------------------------------------------------------
// Height and layout

struct HeightCase {
  int fontLine;
  int systemLine;
  int thinBorder;
  int minimum;
};
void PrintTo(const HeightCase& c, std::ostream* os) {
  *os << "font line " << c.fontLine << ", system " << c.systemLine << ", border " << c.thinBorder;
}

class MinimumHeight : public ::testing::TestWithParam<HeightCase> {};

TEST_P(MinimumHeight, FontLinePlusAQuarterOfTheSmallerLinePlusBorders) {
  const HeightCase& c = GetParam();
  EXPECT_EQ(rules::MinimumHeight(c.fontLine, c.systemLine, c.thinBorder), c.minimum);
}

INSTANTIATE_TEST_SUITE_P(Metrics, MinimumHeight,
                         ::testing::Values(HeightCase{13, 16, 1, 22},  // 13 + 3 + 4 + 2
                                           HeightCase{32, 16, 1, 42},  // 32 + 4 + 4 + 2
                                           HeightCase{13, 16, 2, 26},  // 13 + 3 + 8 + 2
                                           HeightCase{13, 8, 1, 21},   // 13 + 2 + 4 + 2
                                           HeightCase{3, 16, 0, 5}));  // 3 + 0 + 0 + 2

struct LayoutCase {
  const char* name;
  int width, height, clientWidth, clientHeight;
  bool sunken;
  platform::Rect pair, textArea;
};
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

class Layout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(Layout, ThePairLiesInsideTheRightEdgeAndTheTextStopsBeforeIt) {
  const LayoutCase& c = GetParam();
  // The 15 passed in is the pair's width, the same width every expected pair rect carries.
  EXPECT_EQ(rules::PairBounds(c.width, c.height, 15, c.sunken), c.pair);
  EXPECT_EQ(rules::TextArea(c.clientWidth, c.clientHeight, 15), c.textArea);
}

// Sunken pairs sit at width - 20 with height - 5 (81 → 61, 22 → 17). Flat pairs sit at width - 15
// and y 1 with height - 3 (81 → 66, 22 → 19). In every case the text area's last two numbers are
// clientWidth - 17 and clientHeight + 1, e.g. 77 - 17 = 60 and 18 + 1 = 19.
INSTANTIATE_TEST_SUITE_P(
    Fields, Layout,
    ::testing::Values(
        // The measure window's fields: 81 x 22 with a 2-pixel sunken edge, client 77 x 18.
        LayoutCase{"SunkenMeasureField", 81, 22, 77, 18, true, platform::RectOf(61, 0, 15, 17),
                   platform::Rect{0, 0, 60, 19}},
        // A thin border instead: client 79 x 20.
        LayoutCase{"FlatMeasureField", 81, 22, 79, 20, false, platform::RectOf(66, 1, 15, 19),
                   platform::Rect{0, 0, 62, 21}},
        LayoutCase{"Taller", 120, 42, 116, 38, true, platform::RectOf(100, 0, 15, 37),
                   platform::Rect{0, 0, 99, 39}}),
    testcases::CaseName());

}  // namespace
