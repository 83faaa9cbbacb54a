#pragma once
// What the user must see, worked out by the random session on its own, apart from the plug-in's
// code: how a field's text reads as a number (substitution and clamping), how a number is
// written, what a step or leaving a field makes of a text, what "Calculate" shows for a scene,
// which texts a new window takes from the settings file, and what a save writes. The number texts
// and the line split are the fuzz targets' independent references (fuzz/reference_*.h).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/scene.h"

namespace host::monkey {

// The number a decimal text denotes (leading blanks, a sign, digits with an optional point and
// fraction, an optional exponent, nothing after), rounded to the nearest double; nothing for a
// text of another form or a number beyond the doubles.
std::optional<double> ReadDecimal(std::string_view text);

// The general number format: `precision` significant digits (2 to 18), fixed notation from
// 0.0001 up to below 10^precision, otherwise d.dddE[-]xxx with at least `exponentDigits` digits.
std::string GeneralText(double value, int precision, int exponentDigits);

// A decimal field of the measure window.
struct FieldRules {
  double minValue;
  double maxValue;
  double errValue;
  double increment;
};
inline constexpr FieldRules kDistanceRules{0, 10000, 10, 0.5};
inline constexpr FieldRules kFieldOfViewRules{5, 120, 45, 0.5};

// The text's number (its first 100 characters), or the error value.
double FieldNumber(const FieldRules& rules, std::string_view text);
double Clamped(const FieldRules& rules, double value);
// The text the field shows for a number written to it (clamped, 15 digits).
std::string ValueText(const FieldRules& rules, double value);
// The text after one step up (+1) or down (-1).
std::string SteppedText(const FieldRules& rules, std::string_view text, int direction);
// The text after the focus leaves the field: a number out of the range is written clamped.
std::string LeftText(const FieldRules& rules, std::string_view text);
// Whether the field lets the character be typed: not the ones its multi-line edit would lay out
// (tab, line feed, return).
bool TypeableCharacter(unsigned char c);

// What "Calculate" gives for a scene and the two fields' texts: the result label's new text, or
// the message of the error box (the label keeping its text).
struct Outcome {
  bool box = false;
  std::string text;
};
Outcome ExpectedCalculation(const Scene& scene, std::string_view distanceText,
                            std::string_view fieldOfViewText);
// The result label's text for a length: "L = " and five significant digits.
std::string ResultText(double length);
// The lengths whose result texts are accepted for an exact length: the length and its
// neighbouring doubles (the order of operations may move the last bit).
std::vector<std::string> AcceptedResultTexts(double length);

// The settings file: its lines as the store reads them, and what a window takes from it.
std::vector<std::string> SettingsLines(std::string_view bytes);
struct StoredValues {
  std::string distance = "15.5";
  std::string fieldOfView = "45.5";
  std::int32_t tagInteger = 0;
  std::string tagString;
};
// What a new window shows and keeps after reading the file (none: the design values).
StoredValues Restored(const std::optional<std::string>& bytes);
// The bytes a save writes for these values.
std::string StoreBytes(const StoredValues& values);
// The file after a save of `values` over `old`: untouched when it already holds the same lines
// (whatever its line breaks), else exactly the store's bytes.
std::string FileAfterSave(const std::optional<std::string>& old, const StoredValues& values);

// The file after the save of a window whose load failed (the file was held by another process):
// only what changed from `seen` (what the window showed after the failed load) to `values` is
// written. Each changed tag's line takes the place of the first line that addresses the tag and
// the others that do go; with none, it goes before the first slot line, or at the end. Every
// other line stays as it was. Nothing (the file as it was) when the result has the file's lines.
std::optional<std::string> FileAfterChangesOnly(const std::optional<std::string>& old,
                                                const StoredValues& seen,
                                                const StoredValues& values);

}  // namespace host::monkey
