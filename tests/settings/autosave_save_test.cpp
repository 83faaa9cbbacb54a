// Saving: which controls get a line, how it is written, and when the file is left alone.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <limits>
#include <set>
#include <string>

#include "settings/autosave.h"
#include "store_fixture.h"
#include "tests/case_name.h"

namespace {

using namespace std::string_literals;
using settings_test::AgeFile;
using settings_test::ReadBytes;
using settings_test::TempFolder;
using settings_test::Window;
using settings_test::WriteBytes;

// Each test gets its own folder, with measure.ini as the target path.
class SaveTest : public testing::Test {
 protected:
  // Returns the bytes on disk after the save, whether or not SaveToFile rewrote them.
  std::string Save(Window& window) {
    window.store().SaveToFile(path_, window.form());
    return ReadBytes(path_);
  }

  TempFolder folder_;
  // Declared after folder_, so folder_ is built first; reversing the two members would call File
  // on a folder not yet built.
  std::string path_ = folder_.File("measure.ini");
};

// Store tag 1000 saves the edits 1001 and 1002 in container order, then the integer and text slot
// lines close the file. Only measure.ini is left in the folder, with no other file beside it.
TEST_F(SaveTest, MeasureWindowWritesItsFourLines) {
  Window window("Form1", 1000);
  window.Edit(1001, "15.5", "edd");
  window.Edit(1002, "45.5", "edfov");
  EXPECT_EQ(Save(window), "1001->15.5\r\n1002->45.5\r\n9990->0\r\n9991->\r\n");
  EXPECT_EQ(folder_.Entries(), std::set<std::string>{"measure.ini"});
}

TEST_F(SaveTest, MeasureWindowRoundTrip) {
  Window before;
  before.Edit(1001, "12.25");
  before.Edit(1002, "60");
  before.store().SetTagInteger(-3);
  before.store().SetTagString("free text");
  before.store().SaveToFile(path_, before.form());

  Window after;
  auto* edd = after.Edit(1001, "15.5");
  auto* edfov = after.Edit(1002, "45.5");
  after.store().LoadFromFile(path_, after.form());
  EXPECT_EQ(edd->Text(), "12.25");
  EXPECT_EQ(edfov->Text(), "60");
  // -3 comes back because only the value is negative; the slot tag 9990 still has four digits.
  EXPECT_EQ(after.store().TagInteger(), -3);
  EXPECT_EQ(after.store().TagString(), "free text");
}

// Store tag 1000 saves tags 1001 to 1099 only: 1000 itself, 999 and 1100 get no line. A checked
// box writes 1, an unchecked radio button 0, and lists write their item index, -1 included. Only
// the exact text "%NoDaTa%" is dropped; the lower-case form and the empty text are written.
TEST_F(SaveTest, TagWindowAndKindsInContainerOrder) {
  Window window("Form1", 1000);
  window.Edit(1000, "own tag");  // not above the store's tag
  window.Edit(1099, "last");     // 99 above: inside
  window.Edit(1100, "too far");  // 100 above: outside
  window.Edit(999, "below");
  window.CheckBox(1002, true);
  window.Add<fw::TRadioButton>(1003);
  window.List<fw::TListBox>(1004, 2);
  window.List<fw::TComboBox>(1005, -1);
  window.List<fw::TRadioGroup>(1006, 1);
  window.Add<fw::TComponent>(1007);  // no kind: no line
  window.Edit(1008, "%NoDaTa%");     // the marker itself: no line
  window.Edit(1009, "%nodata%");
  window.Edit(1010, "");
  window.store().SetTagInteger(-12);
  window.store().SetTagString("s");
  EXPECT_EQ(Save(window),
            "1099->last\r\n"
            "1002->1\r\n"
            "1003->0\r\n"
            "1004->2\r\n"
            "1005->-1\r\n"
            "1006->1\r\n"
            "1009->%nodata%\r\n"
            "1010->\r\n"
            "9990->-12\r\n"
            "9991->s\r\n");
}

// Store tag 0 puts 7 and 99 inside the window. They are zero-filled to four digits, the width a
// tag line needs to be read back.
TEST_F(SaveTest, SmallTagsAreZeroFilled) {
  Window window("Form1", 0);
  window.Edit(7, "x");
  window.Edit(99, "y");
  EXPECT_EQ(Save(window), "0007->x\r\n0099->y\r\n9990->0\r\n9991->\r\n");
}

// Both components get a line, and on reload both take the last one, "b", so the first component's
// own value is lost.
TEST_F(SaveTest, TwoComponentsWithOneTagGetALineEachAndEndAlike) {
  Window window;
  auto* first = window.Edit(1001, "a");
  auto* second = window.Edit(1001, "b");
  EXPECT_EQ(Save(window), "1001->a\r\n1001->b\r\n9990->0\r\n9991->\r\n");
  window.store().LoadFromFile(path_, window.form());
  EXPECT_EQ(first->Text(), "b");
  EXPECT_EQ(second->Text(), "b");
}

// Store tag 9900 brings 9990 and 9991 into the window, so the edits are saved under the slot tags.
// On reload those lines go to the slots and the edits keep "changed". The closing slot lines then
// override, so TagInteger ends at 0 rather than 5 or 99.
TEST_F(SaveTest, SlotTaggedComponentsAreSavedButReadIntoTheSlots) {
  Window window("Form1", 9900);
  auto* integerTagged = window.Edit(9990, "5");
  auto* textTagged = window.Edit(9991, "abc");
  window.store().SetTagString("kept");
  EXPECT_EQ(Save(window), "9990->5\r\n9991->abc\r\n9990->0\r\n9991->kept\r\n");
  integerTagged->SetText("changed");
  textTagged->SetText("changed");
  window.store().SetTagInteger(99);
  window.store().LoadFromFile(path_, window.form());
  EXPECT_EQ(integerTagged->Text(), "changed");
  EXPECT_EQ(textTagged->Text(), "changed");
  // The slot lines come last and override what the components' lines set.
  EXPECT_EQ(window.store().TagInteger(), 0);
  EXPECT_EQ(window.store().TagString(), "kept");
}

// Tag 10001 lies 51 above 9950 and -5 lies 45 above -50, so both are saved, as "10001" and
// "-0005". Each has five characters before the arrow, which the loader rejects, so the edits keep
// "changed".
TEST_F(SaveTest, LongAndNegativeTagsAreWrittenButNeverReadBack) {
  Window high("Form1", 9950);
  auto* fiveDigits = high.Edit(10001, "x");
  EXPECT_EQ(Save(high), "10001->x\r\n9990->0\r\n9991->\r\n");
  fiveDigits->SetText("changed");
  high.store().LoadFromFile(path_, high.form());
  EXPECT_EQ(fiveDigits->Text(), "changed");

  Window low("Form1", -50);
  auto* negative = low.Edit(-5, "y");
  EXPECT_EQ(Save(low), "-0005->y\r\n9990->0\r\n9991->\r\n");
  negative->SetText("changed");
  low.store().LoadFromFile(path_, low.form());
  EXPECT_EQ(negative->Text(), "changed");
}

// The distance from the store's tag to the edit's tag is not taken modulo 2^32. If it wrapped,
// INT_MIN minus INT_MAX would be 1 and fall inside the window; here only the slot lines are
// written.
TEST_F(SaveTest, TagDistanceDoesNotWrapAround) {
  Window window("Form1", std::numeric_limits<std::int32_t>::max());
  window.Edit(std::numeric_limits<std::int32_t>::min(), "wrapped");
  EXPECT_EQ(Save(window), "9990->0\r\n9991->\r\n");
}

// Texts are written with their breaks as they are. On reload the CR LF inside the first value ends
// that line, so the edit gets "first" and "0007->second" acts as a tag line for the 7 edit. The
// text slot stops at its LF and keeps "a".
TEST_F(SaveTest, LineBreaksInTextsCutTheValueOnReadBack) {
  Window window;
  auto* edit = window.Edit(1001, "first\r\n0007->second");
  auto* seven = window.Edit(7, "seven");
  window.store().SetTagString("a\nb");
  EXPECT_EQ(Save(window), "1001->first\r\n0007->second\r\n9990->0\r\n9991->a\nb\r\n");
  window.store().LoadFromFile(path_, window.form());
  EXPECT_EQ(edit->Text(), "first");
  EXPECT_EQ(seven->Text(), "second");  // the rest became a line of its own
  EXPECT_EQ(window.store().TagString(), "a");
}

// With no components nothing is written, not even the slot lines: no file is made, and an existing
// file keeps its bytes and its write time.
TEST_F(SaveTest, ContainerWithoutComponentsLeavesTheFileAlone) {
  Window owner;
  fw::TComponent empty(nullptr);
  owner.store().SaveToFile(path_, empty);
  EXPECT_TRUE(folder_.Entries().empty());

  WriteBytes(path_, "anything\n");
  // The time from AgeFile is compared after the save, so any rewrite would show.
  const auto time = AgeFile(path_);
  owner.store().SaveToFile(path_, empty);
  EXPECT_EQ(ReadBytes(path_), "anything\n");
  EXPECT_EQ(std::filesystem::last_write_time(path_), time);
}

// The file is rewritten only when its lines differ from the store's.
struct ExistingFileCase {
  const char* name;
  std::string bytes;
  // Whether saving should replace the file with the store's lines.
  bool rewritten;
};

void PrintTo(const ExistingFileCase& c, std::ostream* os) { *os << c.name; }

class ExistingFileTest : public testing::TestWithParam<ExistingFileCase> {};

// The save compares lines, not bytes. CR, LF or CR LF breaks, a missing last break, and anything
// from a NUL on make no difference. Another order, an extra empty line, a line the store would not
// write, or a byte order mark forces a rewrite.
TEST_P(ExistingFileTest, RewrittenOnlyWhenTheLinesDiffer) {
  TempFolder folder;
  const std::string path = folder.File("measure.ini");
  WriteBytes(path, GetParam().bytes);
  const auto time = AgeFile(path);

  Window window;
  window.Edit(1001, "15.5");
  window.Edit(1002, "45.5");
  window.store().SaveToFile(path, window.form());

  const std::string expected = "1001->15.5\r\n1002->45.5\r\n9990->0\r\n9991->\r\n";
  if (GetParam().rewritten) {
    EXPECT_EQ(ReadBytes(path), expected);
  } else {
    EXPECT_EQ(ReadBytes(path), GetParam().bytes);
    EXPECT_EQ(std::filesystem::last_write_time(path), time);
  }
  // Either way no other file is left in the folder.
  EXPECT_EQ(folder.Entries(), std::set<std::string>{"measure.ini"});
}

INSTANTIATE_TEST_SUITE_P(
    Files, ExistingFileTest,
    testing::Values(
        ExistingFileCase{"SameBytes", "1001->15.5\r\n1002->45.5\r\n9990->0\r\n9991->\r\n", false},
        ExistingFileCase{"LfBreaks", "1001->15.5\n1002->45.5\n9990->0\n9991->\n", false},
        ExistingFileCase{"CrBreaks", "1001->15.5\r1002->45.5\r9990->0\r9991->\r", false},
        ExistingFileCase{"NoBreakAtTheEnd", "1001->15.5\r\n1002->45.5\r\n9990->0\r\n9991->", false},
        ExistingFileCase{"NulAndGarbageAfterTheLines",
                         "1001->15.5\r\n1002->45.5\r\n9990->0\r\n9991->\r\n\0junk\r\n"s, false},
        ExistingFileCase{"ChangedValue", "1001->15.5\r\n1002->45\r\n9990->0\r\n9991->\r\n", true},
        ExistingFileCase{"OtherOrder", "1002->45.5\r\n1001->15.5\r\n9990->0\r\n9991->\r\n", true},
        ExistingFileCase{"ExtraEmptyLine", "1001->15.5\r\n1002->45.5\r\n9990->0\r\n9991->\r\n\r\n",
                         true},
        ExistingFileCase{"LineOutsideTheWindow",
                         "0007->abc\r\n1001->15.5\r\n1002->45.5\r\n9990->0\r\n9991->\r\n", true},
        ExistingFileCase{"NameKeyedLine",
                         "[U\\%x\r\n1001->15.5\r\n1002->45.5\r\n9990->0\r\n9991->\r\n", true},
        ExistingFileCase{"ByteOrderMark",
                         "\xEF\xBB\xBF"
                         "1001->15.5\r\n1002->45.5\r\n9990->0\r\n9991->\r\n",
                         true},
        ExistingFileCase{"Empty", "", true}),
    testcases::CaseName());

// The second save finds the same lines and keeps the write time. After a text change the file is
// rewritten and its time moves.
TEST_F(SaveTest, SecondSaveWithoutChangeLeavesTheFileUntouched) {
  Window window;
  auto* edit = window.Edit(1001, "15.5");
  window.store().SaveToFile(path_, window.form());
  const std::string first = ReadBytes(path_);
  const auto time = AgeFile(path_);
  window.store().SaveToFile(path_, window.form());
  EXPECT_EQ(ReadBytes(path_), first);
  EXPECT_EQ(std::filesystem::last_write_time(path_), time);

  edit->SetText("16");
  window.store().SaveToFile(path_, window.form());
  EXPECT_EQ(ReadBytes(path_), "1001->16\r\n9990->0\r\n9991->\r\n");
  EXPECT_NE(std::filesystem::last_write_time(path_), time);
}

// A directory at the path makes the save throw; the directory stays, and no other entry appears
// beside it.
TEST_F(SaveTest, ADirectoryAtThePathIsAnErrorAndStaysADirectory) {
  std::filesystem::create_directory(path_);
  Window window;
  window.Edit(1001, "15.5");
  EXPECT_ANY_THROW(window.store().SaveToFile(path_, window.form()));
  EXPECT_TRUE(std::filesystem::is_directory(path_));
  EXPECT_EQ(folder_.Entries(), std::set<std::string>{"measure.ini"});
}

}  // namespace
