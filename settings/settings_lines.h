#pragma once
// The line structure of the settings file.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace settings {

// The tags of the two slot lines, which carry the store's TagInteger and TagString.
inline constexpr std::int32_t IntegerSlotTag = 9990;
inline constexpr std::int32_t TextSlotTag = 9991;

// Splits file data into lines. A line ends at the first CR, LF or NUL byte; after it one CR is
// skipped if present, then one LF if present. Reading stops at a NUL byte or at the end of the
// data. So CR LF, a lone CR and a lone LF each end one line, LF CR and CR CR leave an empty line
// between, a break at the very end adds no empty line, and an empty text has no lines. Bytes are
// taken unchanged.
std::vector<std::string> SplitLines(std::string_view data);

// The lines joined, each one (the last included) followed by CR LF.
std::string JoinLines(const std::vector<std::string>& lines);

// The tag of a line of the tag-line form: at least six characters, the first "->" at positions 5
// and 6. The tag is the first four characters read as an integer (blanks, a sign and hexadecimal
// forms allowed), or -1 when they give no integer or a negative one; such a line is applied to
// nothing. No value for a line of any other form.
std::optional<std::int32_t> TagOfTagLine(std::string_view line);

}  // namespace settings
