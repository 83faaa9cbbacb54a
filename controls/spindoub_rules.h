#pragma once
// The decimal spin edit's rules, as pure functions of what they read: TDoubSpin (spindoub.h)
// only wires the window's messages to them. Every function is total: any text, number or size
// gives an answer and nothing throws.

#include <optional>
#include <string>
#include <string_view>

#include "platform/geometry.h"

namespace controls::spin_rules {

// MinValue and MaxValue. Equal bounds mean no range at all.
struct Range {
  double min = 0;
  double max = 0;
};

// ClampValue: x unchanged without a range, else brought into it.
double Clamp(double x, const Range& range);

// AcceptsKey: '-', '.', the digits, the decimal separator and the control characters below 32
// except those that the field's multi-line edit would turn into layout: Tab (9, also Ctrl+I),
// line feed (10: Ctrl+Enter, Ctrl+J) and Return (13). A tab or a line break in the text would
// make it unreadable while its visible line still shows the number. With the editor disabled
// only those control characters other than Backspace (8).
bool AcceptsCharacter(char key, char separator, bool editorEnabled);

// TextNumber: the text's first 100 characters, the decimal separator read as '.', read by
// ParseDecimal. A text that does not read (or reads beyond the range of a double) stands for
// errValue, and asks for the beep when it is not empty and beepError is set.
struct TextReading {
  double number = 0;
  bool beep = false;
};
TextReading ReadText(std::string_view text, char separator, double errValue, bool beepError);

// Writing Value: the text of the clamped number y in the precision (15 or more: FloatText;
// fewer: the general format "%.*g"; both write the process-wide decimal separator), and, for a
// whole number with AlwaysSeparator, the second text written after it, with `separator` and "0"
// appended (never after an exponent, where it would make the text unreadable).
struct ValueTexts {
  std::string text;
  std::optional<std::string> withSeparator;
};
ValueTexts FormatValue(double y, int precision, bool alwaysSeparator, char separator);

// Stepping: the Up and Down keys and the wheel's sign choose a step; a step writes the value plus
// or minus the increment, brought to a double (the writing clamps it). A read-only field refuses
// every step with a beep; the wheel does nothing at all while read-only or without ChangeOnWheel.
enum class Step { kUp, kDown };
std::optional<Step> KeyStep(unsigned virtualKey);
std::optional<Step> WheelStep(int delta);
double StepSum(double value, double increment, Step step);
bool WheelActs(bool readOnly, bool changeOnWheel);
// A cut request is carried out only while the editor is enabled and the field is not read-only.
bool CutAllowed(bool editorEnabled, bool readOnly);
// Entering: AutoSelect selects the whole text, unless the focus came from a left-button press on
// the field itself.
bool SelectsAllOnEntering(bool autoSelect, bool fromLeftPressOnField);
// Leaving: the number to write when the text's number lies outside the range (the text is left
// alone otherwise).
std::optional<double> LeavingRewrite(double textNumber, const Range& range);

// MinimumHeight: the font's line height, a quarter of the smaller of it and the system font's
// line height, four thin borders and 2 (integer arithmetic).
int MinimumHeight(int fontLineHeight, int systemFontLineHeight, int thinBorderHeight);
// The arrow pair's place in a field of the outer size width x height (client coordinates): with
// the sunken 3-D edge (new-style controls and Ctl3D) 5 pixels in from the right, from the top, 5
// pixels shorter; without it at the right edge, from y 1, 3 pixels shorter.
platform::Rect PairBounds(int width, int height, int pairWidth, bool sunkenEdge);
// FitEditRect: the text area ends 2 pixels left of the pair and one below the client area.
platform::Rect TextArea(int clientWidth, int clientHeight, int pairWidth);

}  // namespace controls::spin_rules
