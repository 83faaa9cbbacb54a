/*
 * Works out, apart from the plug-in's code, the texts a user should see in the measure window.
 * Field texts are read by ReadDecimal, clamped to the field's range and written back with 15
 * significant digits. ExpectedCalculation checks a Scene in a fixed order (image, width, point
 * count, then each point) and returns the first failure's message, or else a label for distance ×
 * (separation / width) × tan(fov / 2) × 2. The settings helpers parse "NNNN->value" lines into
 * StoredValues and rebuild the file in one of two ways: FileAfterSave writes it whole, and
 * FileAfterChangesOnly merges only the changed tags into the old lines.
 */
#include "host/monkey_rules.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "fuzz/reference_number_text.h"
#include "fuzz/reference_settings.h"

namespace host::monkey {
namespace {

// Only this many leading characters of a field's text are parsed; the rest is never looked at.
constexpr std::size_t kReadLimit = 100;
// On restore, a distance or field-of-view text longer than this is skipped, so the design value
// stays.
constexpr std::size_t kLongestStoredText = 32767;
// Used as the count when the count is unwritten, which can never equal 2. A point whose x is this
// value and whose y is the point's own index counts as unwritten.
constexpr std::int32_t kMarker = 65537;

std::int32_t IntegerOr(std::string_view text, std::int32_t fallback) {
  return fuzzing::ReferenceInteger(text).value_or(fallback);
}

}  // namespace

std::optional<double> ReadDecimal(std::string_view text) {
  // A number beyond the doubles counts as no number.
  const std::optional<double> value = fuzzing::ReferenceDecimal(text);
  return value && std::isfinite(*value) ? value : std::nullopt;
}

std::string GeneralText(double value, int precision, int exponentDigits) {
  return fuzzing::ExpectedGeneral(value, precision, exponentDigits, '.');
}

double FieldNumber(const FieldRules& rules, std::string_view text) {
  // Example with the distance rules: "abc" is no number and gives the error value 10.
  return ReadDecimal(text.substr(0, kReadLimit)).value_or(rules.errValue);
}

double Clamped(const FieldRules& rules, double value) {
  // Equal bounds mean the field has no range, so nothing is clamped.
  if (rules.maxValue == rules.minValue) return value;
  if (value < rules.minValue) return rules.minValue;
  if (value > rules.maxValue) return rules.maxValue;
  return value;
}

std::string ValueText(const FieldRules& rules, double value) {
  return GeneralText(Clamped(rules, value), 15, 0);
}

std::string SteppedText(const FieldRules& rules, std::string_view text, int direction) {
  // The value is clamped before the step and again inside ValueText. Example with the distance
  // rules: "10001" clamps to 10000, a step up gives 10000.5, and the text is written back as
  // "10000".
  const double value = Clamped(rules, FieldNumber(rules, text));
  return ValueText(rules, direction > 0 ? value + rules.increment : value - rules.increment);
}

std::string LeftText(const FieldRules& rules, std::string_view text) {
  const double number = FieldNumber(rules, text);
  // A number already in range keeps its text as typed, so "007" stays "007". Only an out-of-range
  // number is rewritten: a field of view of "200" becomes "120". An unreadable text reads as the
  // error value, which lies in range for both built-in rule sets, so it stays unchanged.
  return Clamped(rules, number) != number ? ValueText(rules, number) : std::string(text);
}

bool TypeableCharacter(unsigned char c) {
  // Besides the sign, the point and the digits, every control character below 32 passes except
  // tab, line feed and return. Letters, '+' and spaces are refused, so no exponent can be typed.
  return c == '-' || c == '.' || (c >= '0' && c <= '9') ||
         (c < 32 && c != '\t' && c != '\n' && c != '\r');
}

std::string ResultText(double length) { return "L = " + GeneralText(length, 5, 3); }

std::vector<std::string> AcceptedResultTexts(double length) {
  // The three texts differ only where a one-bit change crosses a rounding boundary of the
  // five-digit text.
  return {ResultText(length), ResultText(std::nextafter(length, -INFINITY)),
          ResultText(std::nextafter(length, INFINITY))};
}

Outcome ExpectedCalculation(const Scene& scene, std::string_view distanceText,
                            std::string_view fieldOfViewText) {
  // A scene with an announced id uses that id, otherwise its own imageId; with no image open the
  // id is 0. An announced id of 0 gets the same "no images" message.
  const std::int32_t image = scene.imageOpen ? scene.announcedImageId.value_or(scene.imageId) : 0;
  if (image == 0) return {true, "No images opened inside Velicore"};
  // Only an id equal to the scene's imageId counts as known; any other id passes the first check
  // but leaves no width.
  const bool known = scene.imageOpen && image == scene.imageId;
  // An image the host does not know, or an answer that writes nothing, leaves no width.
  const std::int32_t width = known && !scene.widthUnwritten ? scene.width : 0;
  if (width <= 0) return {true, "The image has no width"};
  // A reported count overrides the number of marked points: three marked points with a reported
  // count of 2 pass this check.
  const std::int32_t count =
      scene.countUnwritten
          ? kMarker
          : scene.reportedCount.value_or(static_cast<std::int32_t>(scene.points.size()));
  if (count != 2) return {true, "Select two points over the image"};
  Point points[2];
  // A reported count of 2 with fewer than two marked points fails here, with the second message.
  for (std::int32_t index = 0; index < 2; ++index) {
    const bool marked = index < static_cast<std::int32_t>(scene.points.size());
    const bool delivered = marked && scene.failingPoint != index && scene.unwrittenPoint != index;
    const Point point = marked ? scene.points[static_cast<std::size_t>(index)] : Point{};
    // A point that reads as the request itself was not written.
    if (!delivered || (point.x == kMarker && point.y == index)) {
      return {true, "Please select two points over the image"};
    }
    points[index] = point;
  }
  // The differences are taken in 64 bits, so coordinates at the int32 extremes do not overflow.
  const long double dx =
      static_cast<long double>(static_cast<std::int64_t>(points[0].x) - points[1].x);
  const long double dy =
      static_cast<long double>(static_cast<std::int64_t>(points[0].y) - points[1].y);
  const double separation = static_cast<double>(std::sqrt(dx * dx + dy * dy));
  const double ratio = static_cast<double>(static_cast<long double>(separation) / width);
  const long double fieldOfView =
      Clamped(kFieldOfViewRules, FieldNumber(kFieldOfViewRules, fieldOfViewText));
  const long double distance = Clamped(kDistanceRules, FieldNumber(kDistanceRules, distanceText));
  // pi / 180, rounded to the extended format.
  const long double perDegree = std::ldexp(static_cast<long double>(0x8EFA351294E9C8AEull), -69);
  const long double tangent = std::tan(fieldOfView / 2 * perDegree);
  // Traced with the default scene: points 100 apart and width 1000 give a ratio of 0.1. Then 15.5
  // × 0.1 × tan(22.75°) ≈ 0.4193, and × 2 gives a length ≈ 1.2999.
  const double length = static_cast<double>(distance * ratio * tangent * 2);
  return {false, ResultText(length)};
}

std::vector<std::string> SettingsLines(std::string_view bytes) {
  return fuzzing::ReferenceLines(bytes);
}

StoredValues Restored(const std::optional<std::string>& bytes) {
  StoredValues values;
  if (!bytes) return values;
  for (const std::string& line : SettingsLines(*bytes)) {
    // A tagged line has at least six characters, with "->" at index 4: four tag characters, the
    // arrow, then a value that may be empty.
    if (line.size() < 6 || line.find("->") != 4) continue;
    const std::int32_t tag = IntegerOr(std::string_view(line).substr(0, 4), -1);
    const std::string value = line.substr(6);
    // When a tag appears more than once, the last line holding it wins.
    if (tag == 9990) {
      values.tagInteger = IntegerOr(value, 0);
    } else if (tag == 9991) {
      values.tagString = value;
    } else if ((tag == 1001 || tag == 1002) && value.size() <= kLongestStoredText) {
      (tag == 1001 ? values.distance : values.fieldOfView) = value;
    }
  }
  return values;
}

std::string StoreBytes(const StoredValues& values) {
  return fuzzing::CrLfJoined({"1001->" + values.distance, "1002->" + values.fieldOfView,
                              "9990->" + std::to_string(values.tagInteger),
                              "9991->" + values.tagString});
}

std::string FileAfterSave(const std::optional<std::string>& old, const StoredValues& values) {
  std::string written = StoreBytes(values);
  // The old lines are rejoined with CR LF before the comparison, so a file that differs only in
  // its line breaks keeps its own bytes.
  if (old && fuzzing::CrLfJoined(SettingsLines(*old)) == written) return *old;
  return written;
}

std::optional<std::string> FileAfterChangesOnly(const std::optional<std::string>& old,
                                                const StoredValues& seen,
                                                const StoredValues& values) {
  const std::vector<std::string> lines = old ? SettingsLines(*old) : std::vector<std::string>{};
  auto tagOf = [](const std::string& line) {
    return line.size() >= 6 && line.find("->") == 4
               ? IntegerOr(std::string_view(line).substr(0, 4), -1)
               : -1;
  };
  // An empty text marks a value that did not change. A changed value always gives a non-empty
  // line, because of its tag prefix.
  const std::pair<std::int32_t, std::string> changes[] = {
      {1001, seen.distance != values.distance ? "1001->" + values.distance : ""},
      {1002, seen.fieldOfView != values.fieldOfView ? "1002->" + values.fieldOfView : ""},
      {9990,
       seen.tagInteger != values.tagInteger ? "9990->" + std::to_string(values.tagInteger) : ""},
      {9991, seen.tagString != values.tagString ? "9991->" + values.tagString : ""}};
  std::vector<std::string> merged = lines;
  for (const auto& [tag, line] : changes) {
    if (line.empty()) continue;
    std::vector<std::string> next;
    bool placed = false;
    for (const std::string& existing : merged) {
      if (tagOf(existing) != tag) {
        next.push_back(existing);
      } else if (!placed) {
        next.push_back(line);
        placed = true;
      }
    }
    // A tag missing from the file goes before the first 9990 or 9991 line, or at the end. Example:
    // the lines [9990->0] with a changed distance become [1001->…, 9990->0].
    if (!placed) {
      auto slot = std::find_if(next.begin(), next.end(), [&](const std::string& existing) {
        return tagOf(existing) == 9990 || tagOf(existing) == 9991;
      });
      next.insert(slot, line);
    }
    merged = std::move(next);
  }
  // The result is compared line by line, so a merge that changes nothing keeps the old bytes, line
  // breaks included. A missing file with no changes stays missing.
  if (merged == lines) return old;
  return fuzzing::CrLfJoined(merged);
}

}  // namespace host::monkey
