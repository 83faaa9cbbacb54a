// The measure window, natively (its windows are the offscreen window system's): what the user
// finds in it (captions, places, fonts, tab order, the fields' first values, steps and ranges),
// the settings file read at creation and written at destruction, and the Calculate button.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "number_text/decimal_separator.h"
#include "error_boxes.h"
#include "fake_host.h"
#include "framework/application.h"
#include "measure/Unit1.h"
#include "platform/offscreen/offscreen.h"
#include "platform/tool_tips.h"
#include "platform/window_styles.h"
#include "settings_file.h"

namespace {

using window_offscreen::SavedLines;

class MeasureWindowTest : public ::testing::Test {
 protected:
  void SetUp() override { number_text::SetDecimalSeparator('.'); }
  void TearDown() override { fw::Application().DestroyForms(); }

  measure::TForm1* NewWindow() {
    auto* window = new measure::TForm1(&fw::Application(), host);
    return window;
  }

  window_offscreen::SettingsFile file;
  measure_test::FakeHost host;
};

// What the user finds in the window: its caption and size, the texts of its labels and button,
// the places of the controls, the fonts, where the focus goes first and where Tab takes it, and
// the fields' steps, ranges and substitutes, each by the figures the window is designed with.
// (The real window's look is compared with a recorded layout under Wine.)
TEST_F(MeasureWindowTest, ShowsWhatTheUserFindsInIt) {
  measure::TForm1* w = NewWindow();
  EXPECT_FALSE(w->Visible()) << "shown by the activation, not by construction";
  w->Show();
  EXPECT_EQ(w->Caption(), "Measure plug-in");
  EXPECT_EQ(w->ClientWidth(), 191);
  EXPECT_EQ(w->ClientHeight(), 88);
  EXPECT_EQ(w->Label1->Caption(), "Distance");
  EXPECT_EQ(w->Label2->Caption(), "Field of view (\xB0)");
  EXPECT_EQ(w->Labl->Caption(), "L = 00.000");
  EXPECT_EQ(w->butcalc->Caption(), "Calculate");
  EXPECT_EQ(w->Bevel1->BoundsRect(), platform::RectOf(88, 52, 93, 28));
  EXPECT_EQ(w->butcalc->BoundsRect(), platform::RectOf(8, 52, 69, 29));
  EXPECT_EQ(w->edd->BoundsRect(), platform::RectOf(8, 20, 81, 22));
  EXPECT_EQ(w->edfov->BoundsRect(), platform::RectOf(100, 20, 81, 22));
  EXPECT_EQ(std::make_pair(w->Label1->Left(), w->Label1->Top()), std::make_pair(8, 4));
  EXPECT_EQ(std::make_pair(w->Label2->Left(), w->Label2->Top()), std::make_pair(100, 4));
  EXPECT_EQ(std::make_pair(w->Labl->Left(), w->Labl->Top()), std::make_pair(99, 59));
  EXPECT_EQ(w->Font(), fw::TFont("Tahoma", 11));
  EXPECT_EQ(w->edd->Font(), fw::TFont("Tahoma", 11));
  EXPECT_EQ(w->butcalc->Font(), fw::TFont("Tahoma", 12));
  EXPECT_EQ(w->Labl->Font(), fw::TFont("Arial", 15, fw::fsBold, fw::clNavy, fw::kAnsiCharset));
  // A tool window that stays on top, with the result painted over its frame.
  const std::uint32_t exStyle = platform::offscreen::ExStyleOf(w->HandleIfAllocated());
  EXPECT_NE(exStyle & platform::kWsExToolWindow, 0u);
  EXPECT_NE(exStyle & platform::kWsExTopmost, 0u);
  int bevel = -1;
  int result = -1;
  for (int i = 0; i < w->ControlCount(); ++i) {
    if (w->Controls(i) == w->Bevel1) bevel = i;
    if (w->Controls(i) == w->Labl) result = i;
  }
  EXPECT_LT(bevel, result);

  // The focus starts on Calculate; Tab goes to the distance, the field of view and round.
  EXPECT_TRUE(w->butcalc->Focused());
  std::vector<std::string> order;
  for (int i = 0; i < 3; ++i) {
    platform::offscreen::PressKey(platform::kVkTab);
    const fw::TWinControl* focused = fw::TWinControl::FocusedControl();
    order.push_back(focused != nullptr ? focused->Name() : "nothing");
  }
  EXPECT_EQ(order, (std::vector<std::string>{"edd", "edfov", "butcalc"}));

  // The distance steps by 0.5 up to 10000 and reads an unreadable text as 10; the field of view
  // keeps within 5 and 120 and reads an unreadable text as 45; both write 15 digits.
  w->edd->SetFocus();
  platform::offscreen::PressKey(platform::kVkUp);
  EXPECT_EQ(w->edd->Text(), "16");
  w->edd->SetText("9999.8");
  platform::offscreen::PressKey(platform::kVkUp);
  platform::offscreen::PressKey(platform::kVkUp);
  EXPECT_EQ(w->edd->Text(), "10000");
  w->edd->SetText("-3");
  EXPECT_EQ(w->edd->Value(), 0);
  w->edd->SetText("abc");
  EXPECT_EQ(w->edd->Value(), 10);
  w->edfov->SetText("1");
  EXPECT_EQ(w->edfov->Value(), 5);
  w->edfov->SetText("150");
  EXPECT_EQ(w->edfov->Value(), 120);
  w->edfov->SetText("abc");
  EXPECT_EQ(w->edfov->Value(), 45);
  w->edfov->SetValue(100.0 / 3);
  EXPECT_EQ(w->edfov->Text(), "33.3333333333333");
  w->edd->SetValue(16);
  EXPECT_EQ(w->edd->Text(), "16") << "no separator after a whole number";
}

TEST_F(MeasureWindowTest, FieldsFirstShowTheirStoredValues) {
  measure::TForm1* w = NewWindow();
  EXPECT_EQ(w->edd->Text(), "15.5");
  EXPECT_EQ(w->edfov->Text(), "45.5");
  EXPECT_EQ(w->Labl->Caption(), "L = 00.000");
}

TEST_F(MeasureWindowTest, CreationRestoresTheSavedTextsAsSaved) {
  file.Write(SavedLines("20", "1e3x"));
  measure::TForm1* w = NewWindow();
  EXPECT_EQ(w->edd->Text(), "20");
  EXPECT_EQ(w->edfov->Text(), "1e3x") << "shown as stored, not clamped";
}

TEST_F(MeasureWindowTest, DestructionWritesTheFourLinesOnFirstUseAndLeavesAnUnchangedFile) {
  NewWindow()->Free();
  EXPECT_EQ(file.Contents(), SavedLines("15.5", "45.5"));

  // The same content written with other line breaks is left as it is.
  file.Write("1001->15.5\n1002->45.5\n9990->0\n9991->\n");
  NewWindow()->Free();
  EXPECT_EQ(file.Contents(), "1001->15.5\n1002->45.5\n9990->0\n9991->\n");

  measure::TForm1* w = NewWindow();
  w->edd->SetText("33");
  w->Free();
  EXPECT_EQ(file.Contents(), SavedLines("33", "45.5"));
}

TEST_F(MeasureWindowTest, CalculateWritesTheResultIntoTheLabel) {
  measure_test::ErrorBoxes boxes;
  host.points = {{100, 300}, {200, 300}};
  measure::TForm1* w = NewWindow();
  w->butcalc->Click();
  EXPECT_EQ(w->Labl->Caption(), "L = 1.2999");
  EXPECT_TRUE(boxes.Messages().empty());

  // The typed field of view 150 is read as 120; the text stays as typed.
  w->edfov->SetText("150");
  w->butcalc->Click();
  EXPECT_EQ(w->Labl->Caption(), "L = 5.3694");
  EXPECT_EQ(w->edfov->Text(), "150");
}

TEST_F(MeasureWindowTest, AFailedCalculationShowsItsMessageAndKeepsTheResult) {
  measure_test::ErrorBoxes boxes;
  host.points = {{100, 300}, {200, 300}};
  measure::TForm1* w = NewWindow();
  w->butcalc->Click();
  host.points.push_back({5, 5});
  w->butcalc->Click();
  host.points.pop_back();
  host.failingPoint = 1;
  w->butcalc->Click();
  host.image = 0;
  w->butcalc->Click();
  EXPECT_EQ(boxes.Messages(), (std::vector<std::string>{"Select two points over the image",
                                                        "Please select two points over the image",
                                                        "No images opened inside Velicore"}));
  EXPECT_EQ(w->Labl->Caption(), "L = 1.2999");
}

// The tooltip's tools and the copy menu on the offscreen window system: what the window hands
// the system's tooltip control and popup menu, and what the menu's commands put on the clipboard
// (the real controls are driven under Wine by the end-to-end tests).
class ResultExtrasTest : public MeasureWindowTest {
 protected:
  void SetUp() override {
    MeasureWindowTest::SetUp();
    host.points = {{100, 300}, {200, 300}};
    w = NewWindow();
    w->Show();
    platform::offscreen::ClearPopupMenus();
    platform::offscreen::SetClipboardText("before");
  }
  void TearDown() override {
    platform::offscreen::SetPopupMenuHandler(nullptr);
    platform::offscreen::SetToolTipsRefuseTools(false);
    platform::offscreen::SetClipboardHeld(false);
    MeasureWindowTest::TearDown();
  }

  // The tooltip's tools, each as its window, area and text.
  std::vector<platform::offscreen::ToolRecord> Tools() const {
    return platform::offscreen::ToolsOf(w->ResultTip->HandleIfAllocated());
  }
  // A right click at a point of the window's client area, choosing `item` (-1: none).
  void RightClick(int x, int y, int item) {
    platform::offscreen::SetPopupMenuHandler([item](const auto&) { return item; });
    const platform::WindowHandle form = w->HandleIfAllocated();
    platform::offscreen::Mouse(platform::kWmRButtonDown, form, x, y, platform::kMkRButton);
    platform::offscreen::Mouse(platform::kWmRButtonUp, form, x, y, 0);
  }

  measure::TForm1* w = nullptr;
};

TEST_F(ResultExtrasTest, TheTipCoversTheLabelAndTheFrameWithTheDetailsOfTheResultShown) {
  EXPECT_FALSE(w->ResultTip->HandleAllocated()) << "no tooltip before the first result";
  w->butcalc->Click();
  ASSERT_TRUE(w->ResultTip->HandleAllocated());
  const std::string details =
      "L = 1.2999 \xB1 0.026\r\np = 100 px of W = 1000 px\r\nD = 15.5, F = 45.5\xB0\r\n"
      "\xB1: each point one pixel off";
  EXPECT_EQ(platform::offscreen::ClassNameOf(w->ResultTip->HandleIfAllocated()),
            platform::kToolTipsClass)
      << "the system's class itself, as tools outside the program know it";
  const auto tools = Tools();
  ASSERT_EQ(tools.size(), 2u);
  EXPECT_EQ(tools[0].rect, w->Labl->BoundsRect());
  EXPECT_EQ(tools[1].rect, w->Bevel1->BoundsRect());
  for (const auto& tool : tools) {
    EXPECT_EQ(tool.window, w->HandleIfAllocated()) << "areas of the window, which it watches";
    EXPECT_EQ(tool.text, details);
    EXPECT_NE(tool.flags & platform::kTtfSubclass, 0u);
  }

  // A longer result: the label's area grows with it.
  host.points = {{0, 0}, {3, 4}};
  host.width = 10;
  w->butcalc->Click();
  ASSERT_EQ(w->Labl->Caption(), "L = 6.4997");
  ASSERT_EQ(Tools().size(), 2u);
  EXPECT_EQ(Tools()[0].rect, w->Labl->BoundsRect());
  EXPECT_EQ(Tools()[0].text.substr(0, 16), "L = 6.4997 \xB1 2.6");
}

TEST_F(ResultExtrasTest, ToolsTheTipRefusedAreNotTakenForItsOwnAndAreOfferedWithTheNextResult) {
  platform::offscreen::SetToolTipsRefuseTools(true);
  w->butcalc->Click();
  ASSERT_TRUE(w->ResultTip->HandleAllocated());
  EXPECT_TRUE(Tools().empty());
  EXPECT_EQ(w->ResultTip->ToolCount(), 0);

  platform::offscreen::SetToolTipsRefuseTools(false);
  host.points = {{0, 0}, {3, 4}};
  host.width = 10;
  w->butcalc->Click();
  const auto tools = Tools();
  ASSERT_EQ(tools.size(), 2u);
  EXPECT_EQ(w->ResultTip->ToolCount(), 2);
  EXPECT_EQ(tools[0].rect, w->Labl->BoundsRect());
  EXPECT_EQ(tools[1].text.substr(0, 16), "L = 6.4997 \xB1 2.6");
}

TEST_F(ResultExtrasTest, ACopyWhileAnotherProgramHoldsTheClipboardBeepsAndLeavesIt) {
  w->butcalc->Click();
  platform::offscreen::SetClipboardHeld(true);
  for (int item : {0, 1}) {
    SCOPED_TRACE(item);
    platform::offscreen::ResetBeeps();
    RightClick(110, 65, item);
    EXPECT_EQ(platform::offscreen::Beeps(), 1);
    EXPECT_EQ(platform::offscreen::ClipboardText(), "before");
  }
  platform::offscreen::SetClipboardHeld(false);
  platform::offscreen::ResetBeeps();
  RightClick(110, 65, 0);
  EXPECT_EQ(platform::offscreen::Beeps(), 0);
  EXPECT_EQ(platform::offscreen::ClipboardText(), "1.2999");
}

TEST_F(ResultExtrasTest, ARightClickOnTheResultOpensTheMenuWhoseItemsCopy) {
  struct Case {
    const char* name;
    int x;
    int y;
    int item;
    const char* copied;
  };
  RightClick(110, 65, 0);
  ASSERT_EQ(platform::offscreen::PopupMenus().size(), 1u);
  const auto& first = platform::offscreen::PopupMenus()[0];
  ASSERT_EQ(first.items.size(), 4u);
  EXPECT_EQ(first.items[0].caption, "Copy result");
  EXPECT_EQ(first.items[1].caption, "Copy details");
  EXPECT_EQ(first.items[2].caption, "Field of view from a known length\x85");
  EXPECT_EQ(first.items[3].caption, "Field of view from the lens\x85");
  EXPECT_FALSE(first.items[0].enabled || first.items[1].enabled) << "before the first result";
  EXPECT_TRUE(first.items[2].enabled && first.items[3].enabled) << "from the start";
  EXPECT_EQ(platform::offscreen::ClipboardText(), "before");

  w->butcalc->Click();
  const Case cases[] = {
      {"on the label: Copy result", 110, 65, 0, "1.2999"},
      {"on the frame: Copy details", 90, 78, 1,
       "L = 1.2999 \xB1 0.026\r\np = 100 px of W = 1000 px\r\nD = 15.5, F = 45.5\xB0\r\n"
       "\xB1: each point one pixel off"},
      {"dismissed", 110, 65, -1, "before"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::offscreen::SetClipboardText("before");
    platform::offscreen::ClearPopupMenus();
    RightClick(c.x, c.y, c.item);
    ASSERT_EQ(platform::offscreen::PopupMenus().size(), 1u);
    const auto& menu = platform::offscreen::PopupMenus()[0];
    EXPECT_TRUE(menu.items[0].enabled && menu.items[1].enabled && menu.items[2].enabled &&
                menu.items[3].enabled);
    int x = c.x;
    int y = c.y;
    platform::MapClientToScreen(w->HandleIfAllocated(), x, y);
    EXPECT_EQ(menu.x, x) << "shown where the click was";
    EXPECT_EQ(menu.y, y);
    EXPECT_EQ(platform::offscreen::ClipboardText(), c.copied);
  }

  // Elsewhere on the window there is no menu.
  platform::offscreen::ClearPopupMenus();
  RightClick(140, 5, 0);
  EXPECT_TRUE(platform::offscreen::PopupMenus().empty());
}

}  // namespace
