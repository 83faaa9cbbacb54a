/*
 * Frames the settings file. SplitLines cuts bytes at CR, LF or NUL, and JoinLines puts CR LF after
 * every line. TagOfTagLine recognises the "NNNN->" form and folds unreadable or negative tags to
 * -1.
 */
#include "settings/settings_lines.h"

#include "number_text/number_text.h"

namespace settings {

std::vector<std::string> SplitLines(std::string_view data) {
  std::vector<std::string> lines;
  std::size_t pos = 0;
  // A NUL byte ends reading even where it sits at the start of a line.
  while (pos < data.size() && data[pos] != '\0') {
    const std::size_t end = data.find_first_of(std::string_view("\r\n\0", 3), pos);
    if (end == std::string_view::npos) {
      lines.emplace_back(data.substr(pos));
      break;
    }
    lines.emplace_back(data.substr(pos, end - pos));
    pos = end;
    // For "a\r\nb", end is 1; the CR and then the LF are skipped, so pos lands on "b".
    if (data[pos] == '\r') {
      ++pos;
    }
    if (pos < data.size() && data[pos] == '\n') {
      ++pos;
    }
  }
  return lines;
}

std::string JoinLines(const std::vector<std::string>& lines) {
  std::size_t size = 0;
  for (const std::string& line : lines) {
    size += line.size() + 2;
  }
  std::string text;
  text.reserve(size);
  for (const std::string& line : lines) {
    text += line;
    text += "\r\n";
  }
  return text;
}

std::optional<std::int32_t> TagOfTagLine(std::string_view line) {
  if (line.size() < 6 || line.find("->") != 4) {
    return std::nullopt;
  }
  const std::int32_t tag = number_text::IntegerOrDefault(line.substr(0, 4), -1);
  return tag < 0 ? -1 : tag;
}

}  // namespace settings
