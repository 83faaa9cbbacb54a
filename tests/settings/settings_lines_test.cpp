/*
 * Tests the line helpers of the settings file. SplitLines cuts bytes into lines at CRLF, a lone CR
 * or a lone LF, and stops at the first NUL. JoinLines ends every line with CRLF. TagOfTagLine
 * reads the integer tag in front of "->".
 */
#include "settings/settings_lines.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/case_name.h"

namespace {

using settings::JoinLines;
using settings::SplitLines;
using settings::TagOfTagLine;
using Lines = std::vector<std::string>;

struct SplitCase {
  const char* name;
  std::string data;
  Lines lines;
};

void PrintTo(const SplitCase& c, std::ostream* os) { *os << c.name; }

class SplitLinesTest : public testing::TestWithParam<SplitCase> {};

// Each case compares the whole vector of lines, so a missing or extra empty line fails.
TEST_P(SplitLinesTest, GivesTheLines) { EXPECT_EQ(SplitLines(GetParam().data), GetParam().lines); }

using namespace std::string_literals;

// CR directly followed by LF is one break, so "a\r\r\nb" holds one empty line, whereas LF followed
// by CR is two breaks. A final break adds no line, so "a\r\n\r\n" gives two lines. Bytes from the
// first NUL on are dropped, even after a break. A byte order mark stays in the first line.
INSTANTIATE_TEST_SUITE_P(
    Breaks, SplitLinesTest,
    testing::Values(SplitCase{"Empty", "", {}}, SplitCase{"NoBreak", "abc", {"abc"}},
                    SplitCase{"CrLf", "a\r\nb\r\n", {"a", "b"}},
                    SplitCase{"LoneCr", "a\rb\r", {"a", "b"}},
                    SplitCase{"LoneLf", "a\nb\n", {"a", "b"}},
                    SplitCase{"LastLineWithoutBreak", "a\r\nb", {"a", "b"}},
                    SplitCase{"LfCrLeavesEmptyLine", "a\n\rb", {"a", "", "b"}},
                    SplitCase{"CrCrLeavesEmptyLine", "a\r\rb", {"a", "", "b"}},
                    SplitCase{"CrCrLfLeavesEmptyLine", "a\r\r\nb", {"a", "", "b"}},
                    SplitCase{"TwoBreaksAtEndGiveOneEmptyLine", "a\r\n\r\n", {"a", ""}},
                    SplitCase{"OnlyABreak", "\r\n", {""}},
                    SplitCase{"EmptyLinesKept", "\n\nx", {"", "", "x"}},
                    SplitCase{"NulEndsLineAndText", "ab\0cd\r\nef"s, {"ab"}},
                    SplitCase{"NulAfterBreakAddsNoLine", "ab\r\n\0cd"s, {"ab"}},
                    SplitCase{"NulFirst", "\0ab"s, {}},
                    SplitCase{"ByteOrderMarkKept",
                              "\xEF\xBB\xBF"
                              "1001->x\r\n",
                              {"\xEF\xBB\xBF"
                               "1001->x"}},
                    SplitCase{"HighBytesUnchanged", "\xE9\xFF\x01\r\n", {"\xE9\xFF\x01"}}),
    testcases::CaseName());

TEST(JoinLines, EveryLineEndsWithCrLf) {
  EXPECT_EQ(JoinLines({}), "");
  // A single empty line still gives a CRLF, so empty lines are written out.
  EXPECT_EQ(JoinLines({""}), "\r\n");
  EXPECT_EQ(JoinLines({"1001->15.5", "9991->"}), "1001->15.5\r\n9991->\r\n");
}

TEST(JoinLines, SplitOfJoinGivesTheLinesBack) {
  // The empty line in the middle must come back as its own line.
  const Lines lines{"1001->15.5", "", "9990->0", "9991->"};
  EXPECT_EQ(SplitLines(JoinLines(lines)), lines);
}

struct TagCase {
  const char* name;
  std::string line;
  // nullopt when "->" does not follow the first four characters, or the line is shorter than six.
  // Otherwise those four are read as an integer, decimal or $-hexadecimal, with leading blanks
  // allowed.
  std::optional<std::int32_t> tag;
};

void PrintTo(const TagCase& c, std::ostream* os) { *os << c.name; }

class TagOfTagLineTest : public testing::TestWithParam<TagCase> {};

TEST_P(TagOfTagLineTest, GivesTheTagItSets) {
  EXPECT_EQ(TagOfTagLine(GetParam().line), GetParam().tag);
}

// "$3E9" gives 1001. "-001" reads as -1, which is also the value a non-integer such as "ab12"
// gives. Five-digit and signed five-character tags such as "-0005" have the arrow too late and
// give nullopt.
INSTANTIATE_TEST_SUITE_P(
    Lines, TagOfTagLineTest,
    testing::Values(TagCase{"Plain", "1001->15.5", 1001}, TagCase{"EmptyValue", "1001->", 1001},
                    TagCase{"ZeroFilled", "0007->x", 7}, TagCase{"Hexadecimal", "$3E9->x", 1001},
                    TagCase{"LeadingBlanks", "  12->b", 12}, TagCase{"NotAnInteger", "ab12->x", -1},
                    TagCase{"Negative", "-001->x", -1},
                    TagCase{"FiveCharacters", "10001->x", std::nullopt},
                    TagCase{"NegativeAsWritten", "-0005->x", std::nullopt},
                    TagCase{"ShorterThanSix", "1001-", std::nullopt},
                    TagCase{"ArrowTooEarly", "012->xy", std::nullopt},
                    TagCase{"NameKeyed", "[U\\%x1", std::nullopt}),
    testcases::CaseName());

}  // namespace
