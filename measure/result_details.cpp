/*
 * Builds the result texts from a Measurement: ResultNumber gives L alone, ResultDetails builds
 * four lines, and ResultDetailsText joins them with CR LF.
 */
#include "measure/result_details.h"

#include "number_text/number_text.h"

namespace measure {
namespace {

constexpr char kPlusMinus[] = "\xB1";
constexpr char kDegree[] = "\xB0";

}  // namespace

std::string ResultNumber(const Measurement& measurement) {
  return number_text::FormatText("%.5g", {measurement.length});
}

std::vector<std::string> ResultDetails(const Measurement& m) {
  // With p at 0, no error is computed, which avoids dividing by zero, and the first line stays the
  // label's text alone.
  const bool coincide = m.pixels == 0;
  std::string first = ResultText(m.length);
  if (!coincide) {
    // Each point one pixel off along the line between them: p changes by up to 2.
    const double error = m.length * 2 / m.pixels;
    // For L = 1.2999 and p = 100, error = 0.025998, written "0.026" with two significant digits.
    first += std::string(" ") + kPlusMinus + " " + number_text::FormatText("%.2g", {error});
  }
  return {
      first,
      "p = " + number_text::FormatText("%.5g", {m.pixels}) +
          " px of W = " + number_text::IntegerText(m.width) + " px",
      "D = " + number_text::FloatText(m.distance) +
          ", F = " + number_text::FloatText(m.fieldOfView) + kDegree,
      coincide ? std::string("The two points coincide.")
               : std::string(kPlusMinus) + ": each point one pixel off",
  };
}

std::string ResultDetailsText(const Measurement& measurement) {
  std::string text;
  for (const std::string& line : ResultDetails(measurement)) {
    // Only between lines, so the text neither starts nor ends with CR LF.
    if (!text.empty()) {
      text += "\r\n";
    }
    text += line;
  }
  return text;
}

}  // namespace measure
