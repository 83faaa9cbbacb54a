/*
 * Implements the spin edit's rules as standalone functions over plain values: reading and writing
 * the text, clamping, filtering typed characters, choosing steps, and working out heights and
 * rectangles. None of them touches a window; the control passes in the separator, flags and sizes
 * it reads.
 */
#include "controls/spindoub_rules.h"

#include <algorithm>
#include <cmath>

#include "number_text/number_text.h"
#include "platform/messages.h"

namespace controls::spin_rules {
namespace {

// Only the first characters of a text are read.
constexpr std::size_t kReadLimit = 100;

}  // namespace

double Clamp(double x, const Range& range) {
  // With the field's default bounds of 0 and 0, every x passes through unchanged.
  if (range.max == range.min) {
    return x;
  }
  if (x < range.min) {
    return range.min;
  }
  if (x > range.max) {
    return range.max;
  }
  return x;
}

bool AcceptsCharacter(char key, char separator, bool editorEnabled) {
  const auto code = static_cast<unsigned char>(key);
  const bool control = code < 32;
  const bool layout = code == '\t' || code == '\n' || code == '\r';
  // With ',' as the separator, both ',' and '.' pass, while a typed letter such as 'e' never does.
  const bool accepted = key == '-' || key == '.' || (key >= '0' && key <= '9') ||
                        key == separator || (control && !layout);
  // With the editor disabled no printable character passes, and Backspace is excluded too; a
  // control character such as Ctrl+C (3) still gets through.
  if (!editorEnabled) {
    return accepted && control && code != 8;
  }
  return accepted;
}

TextReading ReadText(std::string_view text, char separator, double errValue, bool beepError) {
  std::string read(text.substr(0, kReadLimit));
  // With ',' as the separator, "1,5" is read as "1.5".
  std::replace(read.begin(), read.end(), separator, '.');
  // A number beyond the range of a double counts as unreadable.
  if (const std::optional<double> number = number_text::ParseDecimal(read);
      number && std::isfinite(*number)) {
    return {*number, false};
  }
  // An empty text gives errValue silently; only an unreadable non-empty text asks for the beep.
  return {errValue, !text.empty() && beepError};
}

ValueTexts FormatValue(double y, int precision, bool alwaysSeparator, char separator) {
  ValueTexts texts;
  texts.text =
      precision >= 15 ? number_text::FloatText(y) : number_text::FormatText("%.*g", {precision, y});
  // A whole y gets the second text: 3 with separator ',' gives "3" and then "3,0", while 2.5 gives
  // only "2.5".
  if (alwaysSeparator && y - std::trunc(y) == 0 && texts.text.find('E') == std::string::npos) {
    texts.withSeparator = texts.text + separator + "0";
  }
  return texts;
}

std::optional<Step> KeyStep(unsigned virtualKey) {
  if (virtualKey == platform::kVkUp) return Step::kUp;
  if (virtualKey == platform::kVkDown) return Step::kDown;
  return std::nullopt;
}

std::optional<Step> WheelStep(int delta) {
  if (delta > 0) return Step::kUp;
  if (delta < 0) return Step::kDown;
  return std::nullopt;
}

// Nothing is clamped here. For example, value 2.5 with increment 0.5 and kDown gives 2.0, and
// SetValue clamps it afterwards.
double StepSum(double value, double increment, Step step) {
  // Stored to a double, whatever precision the arithmetic ran in.
  const volatile double sum = step == Step::kUp ? value + increment : value - increment;
  return sum;
}

bool WheelActs(bool readOnly, bool changeOnWheel) { return !readOnly && changeOnWheel; }

bool CutAllowed(bool editorEnabled, bool readOnly) { return editorEnabled && !readOnly; }

bool SelectsAllOnEntering(bool autoSelect, bool fromLeftPressOnField) {
  return autoSelect && !fromLeftPressOnField;
}

std::optional<double> LeavingRewrite(double textNumber, const Range& range) {
  // With range 0..10, a text number of 12 clamps to 10, which differs, so 12 itself is returned
  // and SetValue clamps it when writing. A number inside the range, or any number with no range,
  // gives nullopt.
  if (Clamp(textNumber, range) != textNumber) {
    return textNumber;
  }
  return std::nullopt;
}

int MinimumHeight(int fontLineHeight, int systemFontLineHeight, int thinBorderHeight) {
  const int smaller = std::min(fontLineHeight, systemFontLineHeight);
  // Example: a font line of 16, a system line of 13 and a border of 1 give 16 + 3 + 4 + 2 = 25.
  return fontLineHeight + smaller / 4 + 4 * thinBorderHeight + 2;
}

platform::Rect PairBounds(int width, int height, int pairWidth, bool sunkenEdge) {
  if (sunkenEdge) {
    // Example: a field 100 wide and 25 high with a pair 15 wide puts the pair at x 80, y 0, 15
    // wide and 20 high.
    return platform::RectOf(width - pairWidth - 5, 0, pairWidth, height - 5);
  }
  return platform::RectOf(width - pairWidth, 1, pairWidth, height - 3);
}

platform::Rect TextArea(int clientWidth, int clientHeight, int pairWidth) {
  // Example: a client area 96 wide with a pair 15 wide ends the text area at x 79.
  return platform::Rect{0, 0, clientWidth - pairWidth - 2, clientHeight + 1};
}

}  // namespace controls::spin_rules
