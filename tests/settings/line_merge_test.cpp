// Merging the lines that changed since a failed load into the file's lines: which lines go, where
// the new ones land, and that every other line stays.

#include "settings/line_merge.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/case_name.h"

namespace {

using settings::MergeChangedLines;
using settings::SavedLine;
using Lines = std::vector<std::string>;
using Saved = std::vector<SavedLine>;

// The measure window's lines with the two fields' values.
Saved Window(const std::string& distance, const std::string& fieldOfView) {
  // Tags 1001 and 1002 carry the two fields' values. 9990 and 9991 are the slot lines, and a line
  // for a tag missing from the file is inserted before the first of them.
  return {{1001, "1001->" + distance},
          {1002, "1002->" + fieldOfView},
          {9990, "9990->0"},
          {9991, "9991->"}};
}

// One scenario: seen and now are compared tag by tag, and only tags whose lines differ are
// rewritten in file. A tag found only in seen leaves the file as it is, and a tag found only in
// now is inserted.
struct MergeCase {
  const char* name;
  Lines file;
  Saved seen;  // right after the failed load
  Saved now;
  // The file's lines expected after the merge.
  Lines merged;
};

// Makes gtest print a failing case by its name instead of its fields.
void PrintTo(const MergeCase& c, std::ostream* os) { *os << c.name; }

class MergeTest : public testing::TestWithParam<MergeCase> {};

TEST_P(MergeTest, PutsInTheChangedLinesOnly) {
  const MergeCase& c = GetParam();
  EXPECT_EQ(MergeChangedLines(c.file, c.seen, c.now), c.merged);
}

// Values here differ from both windows' values, so a kept line can be told apart from a rewritten
// one.
const Lines kStored{"1001->20", "1002->46", "9990->0", "9991->"};

// In OneChangedInItsPlace, 1001 goes from 15.5 to 33 while 1002 stays 45.5. Only "1001->20"
// becomes "1001->33", at its own index, and the file's 46 for 1002 is kept although the window
// holds 45.5. In EveryLineForTheTagGoes, "$3E9" is 1001 in hexadecimal (3·256 + 14·16 + 9), so
// that line goes too, and the new line takes the place of the first line removed. With no slot
// line the new line is appended, as in NoSlotLinesAtTheEnd.
INSTANTIATE_TEST_SUITE_P(
    Cases, MergeTest,
    testing::Values(
        MergeCase{"NothingChanged",
                  {"junk", "", "1001->20", "[U\\%x", "1002->46", "9990->7", "9991->s"},
                  Window("15.5", "45.5"),
                  Window("15.5", "45.5"),
                  {"junk", "", "1001->20", "[U\\%x", "1002->46", "9990->7", "9991->s"}},
        MergeCase{"OneChangedInItsPlace",
                  {"junk", "1001->20", "", "1002->46", "9990->7", "9991->s"},
                  Window("15.5", "45.5"),
                  Window("33", "45.5"),
                  {"junk", "1001->33", "", "1002->46", "9990->7", "9991->s"}},
        MergeCase{"BothChanged",
                  kStored,
                  Window("15.5", "45.5"),
                  Window("33", "60"),
                  {"1001->33", "1002->60", "9990->0", "9991->"}},
        // Every form the reader takes for the tag goes; lines it never applies stay.
        MergeCase{"EveryLineForTheTagGoes",
                  {"1002->46", "$3E9->1", "1001->2", " 1001->3", "1001-", "9990->0", "1001->"},
                  Window("15.5", "45.5"),
                  Window("33", "45.5"),
                  {"1002->46", "1001->33", " 1001->3", "1001-", "9990->0"}},
        MergeCase{"NoLineForTheTagComesBeforeTheSlotLines",
                  {"1002->46", "0007->x", "9990->0", "9991->"},
                  Window("15.5", "45.5"),
                  Window("33", "45.5"),
                  {"1002->46", "0007->x", "1001->33", "9990->0", "9991->"}},
        MergeCase{"BeforeTheFirstSlotLineWhicheverItIs",
                  {"1002->46", "9991->s", "9990->0"},
                  Window("15.5", "45.5"),
                  Window("33", "45.5"),
                  {"1002->46", "1001->33", "9991->s", "9990->0"}},
        MergeCase{"NoSlotLinesAtTheEnd",
                  {"1002->46", "junk"},
                  Window("15.5", "45.5"),
                  Window("33", "45.5"),
                  {"1002->46", "junk", "1001->33"}},
        MergeCase{"SeveralWithoutLinesInTheirOrder",
                  {"9990->0", "9991->"},
                  Window("15.5", "45.5"),
                  Window("33", "60"),
                  {"1001->33", "1002->60", "9990->0", "9991->"}},
        MergeCase{"NoFileLines", {}, Window("15.5", "45.5"), Window("33", "45.5"), {"1001->33"}},
        MergeCase{"ASlotChanged",
                  kStored,
                  Window("15.5", "45.5"),
                  {{1001, "1001->15.5"}, {1002, "1002->45.5"}, {9990, "9990->3"}, {9991, "9991->"}},
                  {"1001->20", "1002->46", "9990->3", "9991->"}},
        // Tags the reader never takes back are found by how the store writes them.
        MergeCase{"LongAndNegativeTags",
                  {"10001->a", "-0005->b", "-005->c", "9990->0"},
                  {{10001, "10001->a"}, {-5, "-0005->b"}},
                  {{10001, "10001->x"}, {-5, "-0005->y"}},
                  {"10001->x", "-0005->y", "-005->c", "9990->0"}},
        // Two components of one tag: their lines go together, in the first one's place.
        MergeCase{"TwoComponentsOfOneTag",
                  {"1001->a", "1002->46", "1001->b"},
                  {{1001, "1001->a"}, {1001, "1001->b"}},
                  {{1001, "1001->a"}, {1001, "1001->c"}},
                  {"1001->a", "1001->c", "1002->46"}},
        MergeCase{"AComponentAddedSinceTheLoad",
                  kStored,
                  {{9990, "9990->0"}},
                  {{1003, "1003->x"}, {9990, "9990->0"}},
                  {"1001->20", "1002->46", "1003->x", "9990->0", "9991->"}},
        MergeCase{"AComponentGoneSinceTheLoad",
                  kStored,
                  {{1001, "1001->15.5"}, {9990, "9990->0"}},
                  {{9990, "9990->0"}},
                  kStored}),
    testcases::CaseName());

}  // namespace
