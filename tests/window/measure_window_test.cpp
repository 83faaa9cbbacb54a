// The measure window, natively (its windows are the offscreen window system's): built from its
// description (components, places,
// captions, fonts, tab order, tags, the fields' first values), the settings file read at creation
// and written at destruction, and the Calculate button.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "controls/decimal_separator.h"
#include "error_boxes.h"
#include "fake_host.h"
#include "framework/application.h"
#include "measure/Unit1.h"
#include "measure/window_description.h"
#include "platform/offscreen/offscreen.h"
#include "platform/tool_tips.h"
#include "settings_file.h"

namespace {

using window_test::SavedLines;

// The window's controls of those names, in that order.
std::vector<fw::TControl*> Controls(measure::TForm1& w, const std::vector<const char*>& names) {
  // Names that match no component or no control give null, so the list keeps the positions of the
  // names and a mismatch shows which one failed.
  std::vector<fw::TControl*> controls;
  for (const char* name : names) {
    fw::TComponent* component = w.FindComponent(name);
    controls.push_back(component != nullptr ? component->As<fw::TControl>() : nullptr);
  }
  return controls;
}

// Each test sets '.' as the separator before any window reads numbers; TearDown destroys every
// form the application owns, including windows a test never frees.
class MeasureWindowTest : public ::testing::Test {
 protected:
  void SetUp() override { controls::SetDecimalSeparator('.'); }
  void TearDown() override { fw::Application().DestroyForms(); }

  // Owned by the application, so TearDown destroys it when the test does not.
  measure::TForm1* NewWindow() {
    auto* window = new measure::TForm1(&fw::Application(), host);
    return window;
  }

  window_test::SettingsFile file;
  measure_test::FakeHost host;
};

// Every component of the description, in its order, with each of its properties; the window's
// own settings. (What the real window looks like is checked against a recorded layout under
// Wine.)
TEST_F(MeasureWindowTest, IsBuiltFromItsDescription) {
  const measure::WindowDescription& d = measure::MeasureWindowDescription();
  measure::TForm1* w = NewWindow();
  EXPECT_EQ(w->Name(), d.name);
  EXPECT_EQ(w->Caption(), d.caption);
  EXPECT_EQ(w->ClientWidth(), d.clientWidth);
  EXPECT_EQ(w->ClientHeight(), d.clientHeight);
  EXPECT_EQ(w->Color(), d.color);
  EXPECT_EQ(w->Font(), d.font);
  EXPECT_EQ(w->FormStyle(), d.formStyle);
  EXPECT_EQ(w->Position(), d.position);
  EXPECT_FALSE(w->Visible()) << "shown by the activation, not by construction";

  // The window has the described components and no others, in the same order.
  ASSERT_EQ(static_cast<std::size_t>(w->ComponentCount()), d.components.size());
  int control = 0;  // the visible components are also the painting order
  for (std::size_t i = 0; i < d.components.size(); ++i) {
    const measure::ComponentDescription& c = d.components[i];
    SCOPED_TRACE(c.name);
    fw::TComponent* component = w->Components(static_cast<int>(i));
    EXPECT_EQ(component->Name(), c.name);
    EXPECT_EQ(component->Tag(), c.tag);
    auto* visible = component->As<fw::TControl>();
    if (visible != nullptr && visible->Parent() == w) {  // not the tooltip, a window of its own
      EXPECT_EQ(w->Controls(control++), visible);
      EXPECT_EQ(visible->Left(), c.left);
      EXPECT_EQ(visible->Top(), c.top);
      // A component without its own font uses the window's.
      EXPECT_EQ(visible->Font(), c.font.value_or(d.font));
    }
    switch (c.kind) {
      case measure::ComponentKind::kBevel: {
        auto* bevel = component->As<fw::TBevel>();
        ASSERT_NE(bevel, nullptr);
        EXPECT_EQ(bevel->BoundsRect(), platform::RectOf(c.left, c.top, c.width, c.height));
        break;
      }
      case measure::ComponentKind::kLabel: {
        auto* label = component->As<fw::TLabel>();
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->Caption(), c.caption);
        EXPECT_TRUE(label->AutoSize()) << "sized to its caption from its left edge";
        break;
      }
      case measure::ComponentKind::kButton: {
        auto* button = component->As<fw::TBitBtn>();
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->BoundsRect(), platform::RectOf(c.left, c.top, c.width, c.height));
        EXPECT_EQ(button->Caption(), c.caption);
        EXPECT_EQ(button->TabOrder(), c.tabOrder);
        break;
      }
      case measure::ComponentKind::kDecimalSpinEdit: {
        auto* field = component->As<controls::TDoubSpin>();
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->BoundsRect(), platform::RectOf(c.left, c.top, c.width, c.height));
        EXPECT_EQ(field->TabOrder(), c.tabOrder);
        EXPECT_EQ(field->Increment(), c.field.increment);
        EXPECT_EQ(field->Precision(), c.field.precision);
        EXPECT_EQ(field->MaxValue(), c.field.maxValue);
        // An absent minimum means 0.
        EXPECT_EQ(field->MinValue(), c.field.minValue.value_or(0));
        EXPECT_EQ(field->ErrValue(), c.field.errValue);
        EXPECT_EQ(field->AlwaysSeparator(), c.field.alwaysSeparator);
        EXPECT_EQ(field->Value(), c.field.value);
        break;
      }
      case measure::ComponentKind::kSettingsStore: {
        auto* store = component->As<settings::TAutoSave>();
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(store->TagInteger(), c.storeTagInteger);
        EXPECT_EQ(store->TagString(), c.storeTagString);
        break;
      }
      case measure::ComponentKind::kToolTip: {
        auto* tip = component->As<fw::TToolTip>();
        ASSERT_NE(tip, nullptr);
        // The tooltip covers the controls named in the description, and has no window or text
        // until a result exists.
        EXPECT_EQ(tip->ToolControls(), Controls(*w, c.over));
        EXPECT_EQ(tip->Text(), "") << "no details before the first result";
        EXPECT_FALSE(tip->HandleAllocated());
        break;
      }
      case measure::ComponentKind::kPopupMenu: {
        auto* menu = component->As<fw::TPopupMenu>();
        ASSERT_NE(menu, nullptr);
        ASSERT_EQ(static_cast<std::size_t>(menu->Count()), c.items.size());
        for (std::size_t n = 0; n < c.items.size(); ++n) {
          const fw::TMenuItem& item = menu->Items(static_cast<int>(n));
          EXPECT_EQ(item.name, c.items[n].name);
          EXPECT_EQ(item.caption, c.items[n].caption);
          EXPECT_FALSE(item.enabled) << "nothing to copy before the first result";
        }
        // Every control the menu covers must open this menu on a right click.
        for (fw::TControl* over : Controls(*w, c.over)) {
          EXPECT_EQ(over->PopupMenu(), menu) << over->Name();
        }
        break;
      }
    }
  }
  // Only the described visible components are children of the window.
  EXPECT_EQ(w->ControlCount(), control);
  // The window's fields name its components.
  for (const fw::TComponent* field : std::initializer_list<const fw::TComponent*>{
           w->Bevel1, w->Label1, w->Label2, w->Labl, w->butcalc, w->edd, w->edfov, w->asave,
           w->ResultTip, w->ResultMenu}) {
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(w->FindComponent(field->Name()), field);
  }
}

// Without a settings file the fields show the described values and the label shows its empty
// result.
TEST_F(MeasureWindowTest, FieldsFirstShowTheirStoredValues) {
  measure::TForm1* w = NewWindow();
  EXPECT_EQ(w->edd->Text(), "15.5");
  EXPECT_EQ(w->edfov->Text(), "45.5");
  EXPECT_EQ(w->Labl->Caption(), "L = 00.000");
}

TEST_F(MeasureWindowTest, CreationRestoresTheSavedTextsAsSaved) {
  // A saved text is shown unchanged, even one that is not a number or is out of range.
  file.Write(SavedLines("20", "1e3x"));
  measure::TForm1* w = NewWindow();
  EXPECT_EQ(w->edd->Text(), "20");
  EXPECT_EQ(w->edfov->Text(), "1e3x") << "shown as stored, not clamped";
}

// The first destruction writes the four lines; a file with the same values but other line breaks
// is left untouched, and a changed field is written out.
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
  // Two points 100 pixels apart on the same row.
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

// Four clicks: the first succeeds, then three points, a failing point and no image each show one
// message. The label keeps the last good result throughout.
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
  // The window is shown, earlier popup menus are forgotten, and the clipboard gets a marker text
  // so that any copy is visible.
  void SetUp() override {
    MeasureWindowTest::SetUp();
    host.points = {{100, 300}, {200, 300}};
    w = NewWindow();
    w->Show();
    platform::offscreen::ClearPopupMenus();
    platform::offscreen::SetClipboardText("before");
  }
  // The offscreen switches are reset before the forms are destroyed, so the next test starts from
  // defaults.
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
    // The handler answers each menu with the given item index; -1 closes the menu with no choice.
    platform::offscreen::SetPopupMenuHandler([item](const auto&) { return item; });
    const platform::WindowHandle form = w->HandleIfAllocated();
    // Press and release at client coordinates of the window itself.
    platform::offscreen::Mouse(platform::kWmRButtonDown, form, x, y, platform::kMkRButton);
    platform::offscreen::Mouse(platform::kWmRButtonUp, form, x, y, 0);
  }

  measure::TForm1* w = nullptr;
};

TEST_F(ResultExtrasTest, TheTipCoversTheLabelAndTheFrameWithTheDetailsOfTheResultShown) {
  // The tooltip window is made only by the first result.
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
  // Two tools, the label's area and the frame's, both on the window with the subclass flag and the
  // same details text.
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
  // The label grows with the longer caption, and its tool's area follows it.
  EXPECT_EQ(Tools()[0].rect, w->Labl->BoundsRect());
  EXPECT_EQ(Tools()[0].text.substr(0, 16), "L = 6.4997 \xB1 2.6");
}

// Tools the system refused are not counted as held, so the next result offers both again and they
// are taken.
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

// While the clipboard is held elsewhere, both items beep once and leave "before"; once it is
// released, a copy succeeds without a beep.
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
  // Before the first result the menu still opens, with both items disabled, and nothing is copied.
  RightClick(110, 65, 0);
  ASSERT_EQ(platform::offscreen::PopupMenus().size(), 1u);
  const auto& first = platform::offscreen::PopupMenus()[0];
  ASSERT_EQ(first.items.size(), 2u);
  EXPECT_EQ(first.items[0].caption, "Copy result");
  EXPECT_EQ(first.items[1].caption, "Copy details");
  EXPECT_FALSE(first.items[0].enabled || first.items[1].enabled) << "before the first result";
  EXPECT_EQ(platform::offscreen::ClipboardText(), "before");

  w->butcalc->Click();
  // The label point copies the result, the frame point the details, and a dismissed menu copies
  // nothing.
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
    EXPECT_TRUE(menu.items[0].enabled && menu.items[1].enabled);
    // The menu's position is in screen coordinates, so the click point is mapped before comparing.
    int x = c.x;
    int y = c.y;
    platform::MapClientToScreen(w->HandleIfAllocated(), x, y);
    EXPECT_EQ(menu.x, x) << "shown where the click was";
    EXPECT_EQ(menu.y, y);
    EXPECT_EQ(platform::offscreen::ClipboardText(), c.copied);
  }

  // Elsewhere on the window there is no menu.
  platform::offscreen::ClearPopupMenus();
  // A point outside the label and the frame opens no menu.
  RightClick(140, 5, 0);
  EXPECT_TRUE(platform::offscreen::PopupMenus().empty());
}

}  // namespace
