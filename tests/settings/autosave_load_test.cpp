// Loading: which lines reach which controls, and what each kind makes of a value.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "settings/autosave.h"
#include "store_fixture.h"
#include "tests/case_name.h"

namespace {

using namespace std::string_literals;
using settings_test::ReadBytes;
using settings_test::ShiftKey;
using settings_test::TempFolder;
using settings_test::Window;
using settings_test::WriteBytes;

// Loads `bytes` as the settings file of `window`.
void Load(Window& window, const std::string& bytes) {
  // Each call makes its own TempFolder and writes the bytes unchanged, so a test can load several
  // files in turn into one window, as the slot test below does.
  TempFolder folder;
  const std::string path = folder.File("measure.ini");
  WriteBytes(path, bytes);
  // The form is the container whose components are matched by tag; a path that cannot be read
  // makes LoadFromFile throw, which fails the calling test.
  window.store().LoadFromFile(path, window.form());
}

// Tag lines: four edits (tags 7, 12, 31 and 1001) and a file of one line or a few.
struct TagLineCase {
  const char* name;
  // The whole file as written, including bytes that are not text: a byte order mark, a NUL, or
  // bare CR or LF breaks.
  std::string file;
  std::vector<std::string> texts;  // of the edits with tags 7, 12, 31, 1001 afterwards
};

void PrintTo(const TagLineCase& c, std::ostream* os) { *os << c.name; }

class TagLineTest : public testing::TestWithParam<TagLineCase> {};

// Each edit starts as "i" plus its tag, so an edit that no line reached is easy to spot; the texts
// are gathered in the order of tags 7, 12, 31 and 1001 to match the case.
TEST_P(TagLineTest, ReachesTheEditsWithThatTag) {
  Window window;
  std::vector<fw::TCustomEdit*> edits{window.Edit(7, "i7"), window.Edit(12, "i12"),
                                      window.Edit(31, "i31"), window.Edit(1001, "i1001")};
  Load(window, GetParam().file);
  std::vector<std::string> texts;
  texts.reserve(edits.size());
  for (auto* edit : edits) {
    texts.push_back(edit->Text());
  }
  EXPECT_EQ(texts, GetParam().texts);
}

// The cases show the rules for a tag line. "->" must come right after four characters, and those
// four must read wholly as an integer of 0 or more. Leading blanks, a plus sign and the $ or 0x
// hexadecimal prefixes are allowed ("$3E9" is 1001, "0x1F" is 31); a trailing blank or a minus
// sign is not. The value is everything after the arrow up to the line break. A byte order mark
// spoils only the first line, a NUL ends the reading, and CR, LF or both end a line.
INSTANTIATE_TEST_SUITE_P(
    Fields, TagLineTest,
    testing::Values(
        // Any tag from 0 up is applied, tag window or not.
        TagLineCase{"OutsideTheTagWindow", "0007->abc\r\n", {"abc", "i12", "i31", "i1001"}},
        TagLineCase{"InsideTheTagWindow", "1001->15.5\r\n", {"i7", "i12", "i31", "15.5"}},
        TagLineCase{"Hexadecimal", "$3E9->20\r\n", {"i7", "i12", "i31", "20"}},
        TagLineCase{"HexadecimalWithX", "0x1F->h\r\n", {"i7", "i12", "h", "i1001"}},
        TagLineCase{"LeadingBlanks", "  12->b\r\n", {"i7", "b", "i31", "i1001"}},
        TagLineCase{"PlusSign", "+012->p\r\n", {"i7", "p", "i31", "i1001"}},
        TagLineCase{"ValueKeptByteForByte",
                    "0012-> a->b %x\xE9 \r\n",
                    {"i7", " a->b %x\xE9 ", "i31", "i1001"}},
        TagLineCase{"EmptyValueClears", "1001->\r\n", {"i7", "i12", "i31", ""}},
        TagLineCase{"NotAnInteger", "ab12->x\r\n", {"i7", "i12", "i31", "i1001"}},
        TagLineCase{"Negative", "-001->x\r\n", {"i7", "i12", "i31", "i1001"}},
        TagLineCase{"TrailingBlankInTag", "12  ->x\r\n", {"i7", "i12", "i31", "i1001"}},
        TagLineCase{"ArrowTooEarly", "012->xy\r\n", {"i7", "i12", "i31", "i1001"}},
        TagLineCase{"FiveDigitTag", "01001->x\r\n", {"i7", "i12", "i31", "i1001"}},
        TagLineCase{"NegativeFourDigitTag", "-0007->x\r\n", {"i7", "i12", "i31", "i1001"}},
        TagLineCase{"ShorterThanSix", "0007-\r\n", {"i7", "i12", "i31", "i1001"}},
        TagLineCase{"ByteOrderMark",
                    "\xEF\xBB\xBF"
                    "0007->x\r\n",
                    {"i7", "i12", "i31", "i1001"}},
        // Several lines.
        TagLineCase{"LaterLinesOverrideEarlierOnes",
                    "1001->first\r\n1001->second\r\n",
                    {"i7", "i12", "i31", "second"}},
        TagLineCase{"LinesAfterAByteOrderMarkLineStillApply",
                    "\xEF\xBB\xBF"
                    "0007->x\r\n0012->y\r\n",
                    {"i7", "y", "i31", "i1001"}},
        TagLineCase{"NothingAfterANulByteIsApplied",
                    "0007->x\0\r\n0012->y\r\n"s,
                    {"x", "i12", "i31", "i1001"}},
        TagLineCase{"EveryLineBreakEndsALine",
                    "0007->a\r0012->b\n0031->c\n\r1001->d",
                    {"a", "b", "c", "d"}}),
    testcases::CaseName());

// Tag 1001 is on two edits with a 1002 edit between them: a non-empty value reaches every match,
// not only the first, and the second line overwrites the first in both.
TEST(LoadFromFile, EveryLineReachesEveryComponentWithItsTag) {
  Window window;
  auto* a = window.Edit(1001, "a");
  auto* other = window.Edit(1002, "other");
  auto* b = window.Edit(1001, "b");
  Load(window, "1001->x\r\n1001->y\r\n");
  EXPECT_EQ(a->Text(), "y");
  EXPECT_EQ(b->Text(), "y");
  EXPECT_EQ(other->Text(), "other");
}

// A path with nothing to read makes the load throw rather than return with the components
// unchanged.
TEST(LoadFromFile, MissingFileIsAnError) {
  Window window;
  TempFolder folder;
  EXPECT_ANY_THROW(window.store().LoadFromFile(folder.File("none.ini"), window.form()));
}

// One value applied to an edit, a check box and another edit, all with one tag.
TEST(ApplyValue, ReachesTheMatches) {
  // The expected state after the call: the first edit's text, the check box, and the second edit's
  // text.
  struct Case {
    std::string value;
    std::string first;
    bool checked;
    std::string second;
  };
  // Each case builds a fresh window, so the first edit starts at "a", the box checked and the
  // second edit at "b". With "0" the box clears, since 0 is not a non-zero integer.
  for (const Case& c : {
           // The empty value reaches only the first match, and only a text edit changes.
           Case{"", "", true, "b"},
           // Any other value reaches every match.
           Case{"0", "0", false, "0"},
       }) {
    // The quoted value names the failing case, since an empty value would otherwise print as
    // nothing.
    SCOPED_TRACE('"' + c.value + '"');
    Window window;
    auto* first = window.Edit(1001, "a");
    auto* box = window.CheckBox(1001, true);
    auto* second = window.Edit(1001, "b");
    // The empty name argument plays no part here: only the name-keyed tag compares names, as the
    // last test in this file shows.
    window.store().ApplyValue(c.value, "", 1001, window.form());
    EXPECT_EQ(first->Text(), c.first);
    EXPECT_EQ(box->Checked(), c.checked);
    EXPECT_EQ(second->Text(), c.second);
  }
}

TEST(ApplyValue, EmptyValueStopsAtAFirstMatchOfAnotherKind) {
  Window window;
  window.Edit(1002, "not matched");
  // The 1002 edit does not match, so the check box is the first match. The empty value stops there
  // even though a check box takes no change from it, so the 1001 edit after it keeps its text.
  auto* box = window.CheckBox(1001, true);
  auto* edit = window.Edit(1001, "kept");
  Load(window, "1001->\r\n");
  EXPECT_TRUE(box->Checked());
  EXPECT_EQ(edit->Text(), "kept");
}

// A bare TComponent carrying the tag matches but has no kind to set; the walk passes over it, so
// the edit after it still takes the value.
TEST(ApplyValue, ComponentsOfNoKindAreVisitedAndLeftAlone) {
  Window window;
  window.Add<fw::TComponent>(1001);
  auto* edit = window.Edit(1001, "a");
  window.store().ApplyValue("v", "", 1001, window.form());
  EXPECT_EQ(edit->Text(), "v");
}

// A text edit takes a value no longer than a user could type into it: 32767 characters, or its
// MaxLength where that is larger. A longer value leaves it as it was, and the walk goes on to
// the components after it.
struct TypingLimitCase {
  const char* name;
  // Set through SetMaxLength. 0 and 10 are below 32767, so the limit stays 32767; 40000 raises the
  // limit to 40000.
  int maxLength;
  std::size_t length;
  // Whether the edit should end with exactly the loaded value.
  bool taken;
};

void PrintTo(const TypingLimitCase& c, std::ostream* os) { *os << c.name; }

class TypingLimitTest : public testing::TestWithParam<TypingLimitCase> {};

TEST_P(TypingLimitTest, EditTakesAValueUpToItsTypingLimit) {
  const TypingLimitCase& c = GetParam();
  Window window;
  auto* edit = window.Edit(1001, "design");
  edit->SetMaxLength(c.maxLength);
  // A check box with the same tag comes after the edit and starts unchecked. The value reads as
  // the integer 1 however many leading zeros it has, so the box ends checked even when the edit
  // refuses the value.
  auto* box = window.CheckBox(1001, false);
  // Zeros ended by a 1 make the value exactly c.length characters long; a cut copy would lose the
  // final 1 and compare unequal.
  const std::string value = std::string(c.length - 1, '0') + "1";
  Load(window, "1001->" + value + "\r\n");
  // Comparing whole texts means a value taken only in part counts as not taken, and a refused
  // value must also leave the design text in place.
  EXPECT_EQ(edit->Text() == value, c.taken);
  if (!c.taken) {
    EXPECT_EQ(edit->Text(), "design");
  }
  EXPECT_TRUE(box->Checked()) << "the components after the edit still take the value";
}

// 10u << 20 is 10485760 characters, far past both limits.
INSTANTIATE_TEST_SUITE_P(
    Lengths, TypingLimitTest,
    testing::Values(TypingLimitCase{"SystemLimit", 0, 32767, true},
                    TypingLimitCase{"OnePastTheSystemLimit", 0, 32768, false},
                    TypingLimitCase{"TenMegabytes", 0, 10u << 20, false},
                    TypingLimitCase{"SmallerMaxLengthKeepsTheSystemLimit", 10, 32767, true},
                    TypingLimitCase{"LargerMaxLength", 40000, 40000, true},
                    TypingLimitCase{"OnePastALargerMaxLength", 40000, 40001, false}),
    testcases::CaseName());

// What the non-text kinds make of a value.
struct CheckedCase {
  std::string value;
  bool checked;
};

void PrintTo(const CheckedCase& c, std::ostream* os) { *os << '"' << c.value << '"'; }

class CheckedKindsTest : public testing::TestWithParam<CheckedCase> {};

// Both controls start in the opposite of the expected state, so a value that changed nothing
// fails. The cases check a control only when the value reads wholly as a non-zero integer: "$10"
// is 16 and " 1" allows a leading blank. "1 " with its trailing blank, and words like "yes" or
// "true", clear the controls.
TEST_P(CheckedKindsTest, CheckedWhenTheValueIsANonZeroInteger) {
  Window window;
  auto* box = window.CheckBox(1001, !GetParam().checked);
  auto* radio = window.Add<fw::TRadioButton>(1002);
  radio->SetChecked(!GetParam().checked);
  Load(window, "1001->" + GetParam().value + "\r\n1002->" + GetParam().value + "\r\n");
  EXPECT_EQ(box->Checked(), GetParam().checked);
  EXPECT_EQ(radio->Checked(), GetParam().checked);
}

INSTANTIATE_TEST_SUITE_P(Values, CheckedKindsTest,
                         testing::Values(CheckedCase{"1", true}, CheckedCase{"2", true},
                                         CheckedCase{"-1", true}, CheckedCase{"$10", true},
                                         CheckedCase{" 1", true}, CheckedCase{"0", false},
                                         CheckedCase{"000", false}, CheckedCase{"yes", false},
                                         CheckedCase{"1 ", false}, CheckedCase{"true", false}));

struct IndexCase {
  std::string value;
  std::int32_t index;
};

void PrintTo(const IndexCase& c, std::ostream* os) { *os << '"' << c.value << '"'; }

class IndexKindsTest : public testing::TestWithParam<IndexCase> {};

TEST_P(IndexKindsTest, ItemIndexFromTheValue) {
  Window window;
  // As the save test shows, the second argument is the starting item index. Here it is 1, which no
  // case expects, so an unapplied line would show. Index 2 is taken and 3 is not, so each list
  // holds three items.
  auto* list = window.List<fw::TListBox>(1001, 1);
  auto* combo = window.List<fw::TComboBox>(1002, 1);
  auto* group = window.List<fw::TRadioGroup>(1003, 1);
  const std::string& v = GetParam().value;
  Load(window, "1001->" + v + "\r\n1002->" + v + "\r\n1003->" + v + "\r\n");
  EXPECT_EQ(list->ItemIndex(), GetParam().index);
  EXPECT_EQ(combo->ItemIndex(), GetParam().index);
  EXPECT_EQ(group->ItemIndex(), GetParam().index);
}

INSTANTIATE_TEST_SUITE_P(Values, IndexKindsTest,
                         testing::Values(IndexCase{"2", 2}, IndexCase{"0", 0}, IndexCase{"$2", 2},
                                         // not an integer: 0
                                         IndexCase{"two", 0}, IndexCase{"1.0", 0},
                                         // -1 asks for no selection
                                         IndexCase{"-1", -1},
                                         // outside the items: the controls select nothing
                                         IndexCase{"3", -1}, IndexCase{"-7", -1}));

// The store starts with values that no line sets, so each assignment is visible. The three loads
// go one after another into the same store: "forty" is not an integer and sets 0 instead of
// keeping 42, an empty value empties the string, and "$FF" is read as hexadecimal 255.
TEST(LoadFromFile, SlotLinesSetTheStoresProperties) {
  Window window;
  window.store().SetTagInteger(5);
  window.store().SetTagString("design");
  Load(window, "9990->42\r\n9991->some text\r\n");
  EXPECT_EQ(window.store().TagInteger(), 42);
  EXPECT_EQ(window.store().TagString(), "some text");

  Load(window, "9990->forty\r\n9991->\r\n");
  EXPECT_EQ(window.store().TagInteger(), 0);
  EXPECT_EQ(window.store().TagString(), "");

  Load(window, "9990->$FF\r\n");
  EXPECT_EQ(window.store().TagInteger(), 255);
}

TEST(LoadFromFile, SlotTagsNeverReachAComponent) {
  // The second argument is the store's own tag, so with 9900 the tags 9990 and 9991 lie 90 and 91
  // above it. Even so, lines for them go only to the integer and text slots, never to the edits
  // carrying those tags.
  Window window("Form1", 9900);
  auto* integerTagged = window.Edit(9990, "a");
  auto* textTagged = window.Edit(9991, "b");
  Load(window, "9990->7\r\n9991->x\r\n");
  EXPECT_EQ(integerTagged->Text(), "a");
  EXPECT_EQ(textTagged->Text(), "b");
  EXPECT_EQ(window.store().TagInteger(), 7);
  EXPECT_EQ(window.store().TagString(), "x");
}

TEST(LoadFromFile, ContainerWithoutComponentsStillLoadsTheSlots) {
  Window owner;
  // A bare TComponent serves as the container. The 1001 line finds nothing in it, yet the slot
  // lines still set the owner's store.
  fw::TComponent empty(nullptr);
  TempFolder folder;
  WriteBytes(folder.File("a.ini"), "1001->x\r\n9990->3\r\n9991->t\r\n");
  owner.store().LoadFromFile(folder.File("a.ini"), empty);
  EXPECT_EQ(owner.store().TagInteger(), 3);
  EXPECT_EQ(owner.store().TagString(), "t");
}

// Name-keyed lines: "<shifted FORM?COMPONENT>%<value>", acting on components with tag 12345.
class NameKeyedTest : public testing::Test {
 protected:
  Window window_;  // "Form1"
  // The arguments are tag, starting text and component name.
  fw::TCustomEdit* edd_ = window_.Edit(settings::NameKeyedTag, "edd", "edd");
  // Named in mixed case, so a match shows that names compare upper-cased.
  fw::TCustomEdit* edfov_ = window_.Edit(settings::NameKeyedTag, "edfov", "EdFov");
  // Same name as edd_ but another tag, so name-keyed lines must not reach it.
  fw::TCustomEdit* eddOtherTag_ = window_.Edit(1001, "other", "edd");
  // Starts unchecked, so a name-keyed "1" that reaches it shows as checked.
  fw::TCheckBox* box_ = window_.CheckBox(settings::NameKeyedTag, false, "cb");
};

TEST_F(NameKeyedTest, ReachesTheNamedComponentOfThisForm) {
  // Only the component that both carries the name-keyed tag and is named edd changes; the edit
  // named edd with tag 1001 keeps its text.
  Load(window_, ShiftKey("FORM1?EDD") + "%12.5\r\n");
  EXPECT_EQ(edd_->Text(), "12.5");
  EXPECT_EQ(edfov_->Text(), "edfov");
  EXPECT_EQ(eddOtherTag_->Text(), "other");
}

TEST_F(NameKeyedTest, ComponentNamesCompareUpperCased) {
  // Two lines in one file: "EdFov" is reached by the upper-cased key, and "1" checks the box by
  // the same non-zero integer rule as tag lines.
  Load(window_, ShiftKey("FORM1?EDFOV") + "%3\r\n" + ShiftKey("FORM1?CB") + "%1\r\n");
  EXPECT_EQ(edfov_->Text(), "3");
  EXPECT_TRUE(box_->Checked());
}

TEST_F(NameKeyedTest, ValueRunsFromTheFirstPercentToTheEnd) {
  // The first "%" after the key starts the value; any later "%" and "->" are plain text.
  Load(window_, ShiftKey("FORM1?EDD") + "%a%b->c\r\n");
  EXPECT_EQ(edd_->Text(), "a%b->c");
}

TEST_F(NameKeyedTest, EmptyValueClearsTheFirstMatch) {
  // An empty value clears a text edit, as it does for tag lines.
  Load(window_, ShiftKey("FORM1?EDD") + "%\r\n");
  EXPECT_EQ(edd_->Text(), "");
}

TEST_F(NameKeyedTest, LinesThatDoNotAct) {
  const std::vector<std::string> lines{
      ShiftKey("FORM2?EDD") + "%x",  // another form
      ShiftKey("?EDD") + "%x",       // empty form part
      ShiftKey("FORM1?EDX") + "%x",  // no such component
      ShiftKey("FORM1?edd") + "%x",  // lower case does not decode
      ShiftKey("FORM1EDD") + "%x",   // no "?"
      ShiftKey("FORM1?") + "%x",     // ends in "?"
      "FORM1?EDD%x",                 // not shifted
      "%" + ShiftKey("FORM1?EDD"),   // nothing before the "%"
  };
  // All eight lines go into one file and are loaded in one pass; none of them may change any of
  // the four components.
  std::string file;
  for (const std::string& line : lines) {
    file += line + "\r\n";
  }
  Load(window_, file);
  EXPECT_EQ(edd_->Text(), "edd");
  EXPECT_EQ(edfov_->Text(), "edfov");
  EXPECT_EQ(eddOtherTag_->Text(), "other");
  EXPECT_FALSE(box_->Checked());
}

// One line against one edit: which lines count as name-keyed.
struct NameKeyedLineCase {
  const char* name;
  std::string form;  // upper-cased in the key
  std::int32_t tag;
  std::string editName;
  std::string line;
  std::string text;  // of the edit afterwards; it starts as "design"
};

void PrintTo(const NameKeyedLineCase& c, std::ostream* os) { *os << c.name; }

class NameKeyedLineTest : public testing::TestWithParam<NameKeyedLineCase> {};

TEST_P(NameKeyedLineTest, SetsTheEditOrLeavesIt) {
  const NameKeyedLineCase& c = GetParam();
  Window window(c.form);
  // The edit starts as "design", so a case that expects "design" is a line that did nothing.
  auto* edit = window.Edit(c.tag, "design", c.editName);
  Load(window, c.line + "\r\n");
  EXPECT_EQ(edit->Text(), c.text);
}

constexpr std::int32_t kNameKeyed = settings::NameKeyedTag;

// Tag 12346 is not the name-keyed tag, so a correct key and value still reach nothing. "12345->x"
// holds no "%", so once its five-digit tag is rejected it is no line of either kind.
INSTANTIATE_TEST_SUITE_P(
    Lines, NameKeyedLineTest,
    testing::Values(
        // Five characters are too short, six are read.
        NameKeyedLineCase{"FiveCharacters", "f", kNameKeyed, "e", ShiftKey("F?E") + "%1", "design"},
        NameKeyedLineCase{"SixCharacters", "f", kNameKeyed, "e", ShiftKey("F?E") + "%12", "12"},
        // "->" first at position 5 makes this a tag line with an unreadable tag; it is skipped
        // and not tried as a name-keyed line (which would set the text to "->x").
        NameKeyedLineCase{"ArrowAtPositionFive", "f", kNameKeyed, "e", ShiftKey("F?E") + "%->x",
                          "design"},
        NameKeyedLineCase{"ArrowAfterPositionFive", "f", kNameKeyed, "e", ShiftKey("F?E") + "%x->",
                          "x->"},
        NameKeyedLineCase{"ReachesOnlyTheNameKeyedTag", "Form1", 12346, "edd",
                          ShiftKey("FORM1?EDD") + "%x", "design"},
        // Five digits before "->" are never a tag line.
        NameKeyedLineCase{"NameKeyedTagIsNotReachedByATagLine", "Form1", kNameKeyed, "edd",
                          "12345->x", "design"}),
    testcases::CaseName());

// The name passed here is already upper-case. The edit named "edd" matches because its upper-cased
// name equals it; "ed" is a different name, not a prefix match.
TEST(ApplyValue, NameKeyedTagComparesTheUpperCasedName) {
  Window window;
  auto* edd = window.Edit(settings::NameKeyedTag, "a", "edd");
  auto* ed = window.Edit(settings::NameKeyedTag, "b", "ed");
  window.store().ApplyValue("v", "EDD", settings::NameKeyedTag, window.form());
  EXPECT_EQ(edd->Text(), "v");
  EXPECT_EQ(ed->Text(), "b");
  // For any other tag the name plays no part.
  auto* tagged = window.Edit(1001, "c", "zzz");
  window.store().ApplyValue("w", "EDD", 1001, window.form());
  EXPECT_EQ(tagged->Text(), "w");
}

}  // namespace
