#include "host/monkey_rules.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace host::monkey {
namespace {

constexpr std::size_t kReadLimit = 100;
constexpr std::size_t kLongestStoredText = 32767;
constexpr std::int32_t kMarker = 65537;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The integer rule of the settings file: blanks, a sign, then decimal digits or a hexadecimal
// number after "$", "x", "X", "0x" or "0X", to the end.
std::optional<std::int32_t> ReadInteger(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  std::string_view rest = text.substr(i);
  bool hex = false;
  if (!rest.empty() && (rest[0] == '$' || rest[0] == 'x' || rest[0] == 'X')) {
    hex = true;
    rest.remove_prefix(1);
  } else if (rest.size() >= 2 && rest[0] == '0' && (rest[1] == 'x' || rest[1] == 'X')) {
    hex = true;
    rest.remove_prefix(2);
  }
  if (rest.empty()) return std::nullopt;
  std::uint64_t magnitude = 0;
  for (const char c : rest) {
    int digit = -1;
    if (IsDigit(c)) digit = c - '0';
    if (hex && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    if (hex && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    if (digit < 0) return std::nullopt;
    magnitude = magnitude * (hex ? 16u : 10u) + static_cast<std::uint64_t>(digit);
    if (magnitude > 0xFFFFFFFFull) return std::nullopt;
  }
  if (hex) {
    const auto bits = static_cast<std::uint32_t>(magnitude);
    const auto value = static_cast<std::int32_t>(bits);
    return negative ? static_cast<std::int32_t>(0u - bits) : value;
  }
  if (magnitude > (negative ? 2147483648ull : 2147483647ull)) return std::nullopt;
  const auto value = static_cast<std::int64_t>(magnitude);
  return static_cast<std::int32_t>(negative ? -value : value);
}

std::int32_t IntegerOr(std::string_view text, std::int32_t fallback) {
  return ReadInteger(text).value_or(fallback);
}

// The store's lines joined, each followed by CR LF.
std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) {
    text += line;
    text += "\r\n";
  }
  return text;
}

}  // namespace

std::optional<double> ReadDecimal(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  if (i == text.size()) return std::nullopt;  // nothing, or only blanks and a sign
  const std::size_t start = i;
  std::size_t digits = 0;
  while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  }
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t exponentDigits = 0;
    while (i < text.size() && IsDigit(text[i])) ++i, ++exponentDigits;
    if (exponentDigits == 0) return std::nullopt;
  }
  if (i != text.size()) return std::nullopt;
  double magnitude = 0;
  if (digits > 0) {
    // from_chars reads exactly this form and rounds to the nearest double. Out of the range of
    // the doubles it gives no value: too large is no number, too small is zero.
    const std::string number(text.substr(start));
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), magnitude);
    if (error == std::errc::result_out_of_range) {
      if (std::isinf(std::strtod(number.c_str(), nullptr))) return std::nullopt;
      magnitude = 0;
    } else if (error != std::errc{} || end != number.data() + number.size()) {
      return std::nullopt;
    }
  }
  return negative ? -magnitude : magnitude;
}

std::string GeneralText(double value, int precision, int exponentDigits) {
  const int p = precision < 2 ? 2 : precision > 18 ? 18 : precision;
  const int padding = exponentDigits >= 0 && exponentDigits <= 4 ? exponentDigits : 0;
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  if (value == 0) return "0";
  // The 18 significant digits of the exact value, rounded half to even: the intermediate.
  char buffer[64];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific, 17);
  const std::string scientific(buffer, result.ptr);
  std::string digits = scientific.substr(0, 1) + scientific.substr(2, 17);
  int exponent = std::atoi(scientific.c_str() + scientific.find('e') + 1) + 1;
  // Rounded to p digits, halves up, on the intermediate.
  if (p < 18) {
    const bool up = digits[static_cast<std::size_t>(p)] >= '5';
    digits.resize(static_cast<std::size_t>(p));
    if (up) {
      int k = p - 1;
      while (k >= 0 && digits[static_cast<std::size_t>(k)] == '9') {
        digits[static_cast<std::size_t>(k)] = '0';
        --k;
      }
      if (k < 0) {
        digits = "1";
        ++exponent;
      } else {
        ++digits[static_cast<std::size_t>(k)];
      }
    }
  }
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  std::string text = value < 0 ? "-" : "";
  const auto count = static_cast<int>(digits.size());
  if (exponent >= -3 && exponent <= p) {
    if (exponent <= 0) {
      text += "0.";
      text.append(static_cast<std::size_t>(-exponent), '0');
      text += digits;
    } else {
      for (int k = 0; k < exponent; ++k) {
        text += k < count ? digits[static_cast<std::size_t>(k)] : '0';
      }
      if (count > exponent) {
        text += '.';
        text += digits.substr(static_cast<std::size_t>(exponent));
      }
    }
    return text;
  }
  text += digits[0];
  if (count > 1) {
    text += '.';
    text += digits.substr(1);
  }
  text += 'E';
  const int shown = exponent - 1;
  if (shown < 0) text += '-';
  std::string magnitude = std::to_string(shown < 0 ? -shown : shown);
  if (static_cast<int>(magnitude.size()) < padding) {
    magnitude.insert(0, static_cast<std::size_t>(padding) - magnitude.size(), '0');
  }
  return text + magnitude;
}

double FieldNumber(const FieldRules& rules, std::string_view text) {
  return ReadDecimal(text.substr(0, kReadLimit)).value_or(rules.errValue);
}

double Clamped(const FieldRules& rules, double value) {
  if (rules.maxValue == rules.minValue) return value;
  if (value < rules.minValue) return rules.minValue;
  if (value > rules.maxValue) return rules.maxValue;
  return value;
}

std::string ValueText(const FieldRules& rules, double value) {
  return GeneralText(Clamped(rules, value), 15, 0);
}

std::string SteppedText(const FieldRules& rules, std::string_view text, int direction) {
  const double value = Clamped(rules, FieldNumber(rules, text));
  return ValueText(rules, direction > 0 ? value + rules.increment : value - rules.increment);
}

std::string LeftText(const FieldRules& rules, std::string_view text) {
  const double number = FieldNumber(rules, text);
  return Clamped(rules, number) != number ? ValueText(rules, number) : std::string(text);
}

bool TypeableCharacter(unsigned char c) {
  return c == '-' || c == '.' || (c >= '0' && c <= '9') || (c < 32 && c != 13);
}

std::string ResultText(double length) { return "L = " + GeneralText(length, 5, 3); }

std::vector<std::string> AcceptedResultTexts(double length) {
  return {ResultText(length), ResultText(std::nextafter(length, -INFINITY)),
          ResultText(std::nextafter(length, INFINITY))};
}

Outcome ExpectedCalculation(const Scene& scene, std::string_view distanceText,
                            std::string_view fieldOfViewText) {
  const std::int32_t image = scene.imageOpen ? scene.announcedImageId.value_or(scene.imageId) : 0;
  if (image == 0) return {true, "No images opened inside Velicore"};
  const bool known = scene.imageOpen && image == scene.imageId;
  // An image the host does not know, or an answer that writes nothing, leaves no width.
  const std::int32_t width = known && !scene.widthUnwritten ? scene.width : 0;
  if (width <= 0) return {true, "The image has no width"};
  const std::int32_t count =
      scene.countUnwritten ? kMarker
                           : scene.reportedCount.value_or(static_cast<std::int32_t>(scene.points.size()));
  if (count != 2) return {true, "Select two points over the image"};
  Point points[2];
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
  const long double dx = static_cast<long double>(static_cast<std::int64_t>(points[0].x) - points[1].x);
  const long double dy = static_cast<long double>(static_cast<std::int64_t>(points[0].y) - points[1].y);
  const double separation = static_cast<double>(std::sqrt(dx * dx + dy * dy));
  const double ratio = static_cast<double>(static_cast<long double>(separation) / width);
  const long double fieldOfView = Clamped(kFieldOfViewRules, FieldNumber(kFieldOfViewRules, fieldOfViewText));
  const long double distance = Clamped(kDistanceRules, FieldNumber(kDistanceRules, distanceText));
  // pi / 180, rounded to the extended format.
  const long double perDegree = std::ldexp(static_cast<long double>(0x8EFA351294E9C8AEull), -69);
  const long double tangent = std::tan(fieldOfView / 2 * perDegree);
  const double length = static_cast<double>(distance * ratio * tangent * 2);
  return {false, ResultText(length)};
}

std::vector<std::string> SettingsLines(std::string_view bytes) {
  std::vector<std::string> lines;
  std::size_t i = 0;
  while (i < bytes.size() && bytes[i] != '\0') {
    std::size_t end = i;
    while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n' && bytes[end] != '\0') {
      ++end;
    }
    lines.emplace_back(bytes.substr(i, end - i));
    i = end;
    if (i < bytes.size() && bytes[i] == '\r') ++i;
    if (i < bytes.size() && bytes[i] == '\n') ++i;
  }
  return lines;
}

StoredValues Restored(const std::optional<std::string>& bytes) {
  StoredValues values;
  if (!bytes) return values;
  for (const std::string& line : SettingsLines(*bytes)) {
    if (line.size() < 6 || line.find("->") != 4) continue;
    const std::int32_t tag = IntegerOr(std::string_view(line).substr(0, 4), -1);
    const std::string value = line.substr(6);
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
  return Joined({"1001->" + values.distance, "1002->" + values.fieldOfView,
                 "9990->" + std::to_string(values.tagInteger), "9991->" + values.tagString});
}

std::string FileAfterSave(const std::optional<std::string>& old, const StoredValues& values) {
  const std::string written = StoreBytes(values);
  if (old && Joined(SettingsLines(*old)) == written) return *old;
  return written;
}

}  // namespace host::monkey
