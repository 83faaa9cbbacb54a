// Saving after a load that could not read the file: the fields showed their design values, not
// what was stored, so only what the user changed since is written, into the file's lines as they
// are then; every other stored line stays, and nothing is written when nothing changed.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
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

// The measure window: its two fields at their design values.
struct MeasureWindow {
  Window window;
  fw::TCustomEdit* distance = window.Edit(1001, "15.5");
  fw::TCustomEdit* fieldOfView = window.Edit(1002, "45.5");
};

const std::string kStored = "1001->20\r\n1002->46\r\n9990->0\r\n9991->\r\n";

struct FailedLoadCase {
  const char* name;
  std::optional<std::string> stored;  // the file when the window saves; none: no file
  std::function<void(MeasureWindow&)> change;
  std::optional<std::string> saved;  // the file afterwards; none: untouched (or still absent)
};

void PrintTo(const FailedLoadCase& c, std::ostream* os) { *os << c.name; }

void TypeDistance(MeasureWindow& w) { w.distance->SetText("33"); }

class FailedLoadTest : public testing::TestWithParam<FailedLoadCase> {};

TEST_P(FailedLoadTest, WritesOnlyWhatChanged) {
  const FailedLoadCase& c = GetParam();
  TempFolder folder;
  MeasureWindow w;
  // The load fails (here: nothing to read at that path) and changes nothing.
  EXPECT_ANY_THROW(w.window.store().LoadFromFile(folder.File("unreadable.ini"), w.window.form()));
  ASSERT_EQ(w.distance->Text(), "15.5");
  c.change(w);

  const std::string path = folder.File("measure.ini");
  std::filesystem::file_time_type time{};
  if (c.stored) {
    WriteBytes(path, *c.stored);
    time = AgeFile(path);
  }
  w.window.store().SaveToFile(path, w.window.form());
  if (c.saved) {
    EXPECT_EQ(ReadBytes(path), *c.saved);
  } else if (c.stored) {
    EXPECT_EQ(ReadBytes(path), *c.stored);
    EXPECT_EQ(std::filesystem::last_write_time(path), time);
  }
  EXPECT_EQ(folder.Entries(),
            c.stored || c.saved ? std::set<std::string>{"measure.ini"} : std::set<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Saves, FailedLoadTest,
    testing::Values(
        FailedLoadCase{"NothingChanged", kStored, [](MeasureWindow&) {}, std::nullopt},
        FailedLoadCase{"OneFieldChanged", kStored, TypeDistance,
                       "1001->33\r\n1002->46\r\n9990->0\r\n9991->\r\n"},
        FailedLoadCase{"ChangedAndChangedBack", kStored,
                       [](MeasureWindow& w) {
                         TypeDistance(w);
                         w.distance->SetText("15.5");
                       },
                       std::nullopt},
        FailedLoadCase{"TheFileHoldsTheChangeAlready",
                       "1001->33\r\n1002->46\r\n9990->0\r\n9991->\r\n", TypeDistance, std::nullopt},
        // Lines of every other kind stay where they are, byte for byte; the breaks become CR LF.
        FailedLoadCase{
            "OtherLinesKept",
            "0007->abc\n[U\\%x\n\n1001->20\n1002->46 \n9990->5\n9991->kept\nnoise", TypeDistance,
            "0007->abc\r\n[U\\%x\r\n\r\n1001->33\r\n1002->46 \r\n9990->5\r\n9991->kept\r\n"
            "noise\r\n"},
        // Every line that would set the field goes; the first one's place takes the new line.
        FailedLoadCase{"SeveralLinesForTheTag",
                       "1002->46\r\n1001->20\r\n$3E9->21\r\n 1001->x\r\n9990->0\r\n1001->22\r\n",
                       TypeDistance, "1002->46\r\n1001->33\r\n 1001->x\r\n9990->0\r\n"},
        FailedLoadCase{"NoLineForTheTag", "1002->46\r\n9990->0\r\n9991->\r\n", TypeDistance,
                       "1002->46\r\n1001->33\r\n9990->0\r\n9991->\r\n"},
        FailedLoadCase{"NoSlotLines", "1002->46\r\n", TypeDistance, "1002->46\r\n1001->33\r\n"},
        FailedLoadCase{"EmptyFile", "", TypeDistance, "1001->33\r\n"},
        FailedLoadCase{"BothFieldsChanged", kStored,
                       [](MeasureWindow& w) {
                         TypeDistance(w);
                         w.fieldOfView->SetText("60");
                       },
                       "1001->33\r\n1002->60\r\n9990->0\r\n9991->\r\n"},
        FailedLoadCase{"ASlotChanged", kStored,
                       [](MeasureWindow& w) { w.window.store().SetTagString("s"); },
                       "1001->20\r\n1002->46\r\n9990->0\r\n9991->s\r\n"},
        // No file is no lines: the changed line alone, and nothing when nothing changed.
        FailedLoadCase{"NoFileWhenSaving", std::nullopt, TypeDistance, "1001->33\r\n"},
        FailedLoadCase{"NoFileAndNothingChanged", std::nullopt, [](MeasureWindow&) {},
                       std::nullopt}),
    testcases::CaseName());

TEST(FailedLoad, ALoadThatReadsTheFileEndsIt) {
  TempFolder folder;
  const std::string path = folder.File("measure.ini");
  MeasureWindow w;
  EXPECT_ANY_THROW(w.window.store().LoadFromFile(folder.File("unreadable.ini"), w.window.form()));
  WriteBytes(path, "0007->x\r\n1002->46\r\n");
  w.window.store().LoadFromFile(path, w.window.form());
  w.window.store().SaveToFile(path, w.window.form());
  EXPECT_EQ(ReadBytes(path), "1001->15.5\r\n1002->46\r\n9990->0\r\n9991->\r\n");
}

TEST(FailedLoad, AFileThatCannotBeReadWhenSavingIsNotWritten) {
  TempFolder folder;
  MeasureWindow w;
  EXPECT_ANY_THROW(w.window.store().LoadFromFile(folder.File("unreadable.ini"), w.window.form()));
  TypeDistance(w);
  // A directory with an entry: reading fails and so would any write.
  std::filesystem::create_directories(folder.path() / "measure.ini" / "inside");
  EXPECT_ANY_THROW(w.window.store().SaveToFile(folder.File("measure.ini"), w.window.form()));
  EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "measure.ini" / "inside"));
}

}  // namespace
