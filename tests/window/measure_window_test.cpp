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
#include "settings_file.h"

namespace {

using window_test::SavedLines;

class MeasureWindowTest : public ::testing::Test {
 protected:
  void SetUp() override { controls::SetDecimalSeparator('.'); }
  void TearDown() override { fw::Application().DestroyForms(); }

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
  EXPECT_EQ(w->BorderStyle(), d.borderStyle);
  EXPECT_EQ(w->FormStyle(), d.formStyle);
  EXPECT_EQ(w->Position(), d.position);
  EXPECT_FALSE(w->Visible()) << "shown by the activation, not by construction";

  ASSERT_EQ(static_cast<std::size_t>(w->ComponentCount()), d.components.size());
  int control = 0;  // the visible components are also the painting order
  for (std::size_t i = 0; i < d.components.size(); ++i) {
    const measure::ComponentDescription& c = d.components[i];
    SCOPED_TRACE(c.name);
    fw::TComponent* component = w->Components(static_cast<int>(i));
    EXPECT_EQ(component->Name(), c.name);
    EXPECT_EQ(component->Tag(), c.tag);
    if (auto* visible = component->As<fw::TControl>()) {
      EXPECT_EQ(w->Controls(control++), visible);
      EXPECT_EQ(visible->Left(), c.left);
      EXPECT_EQ(visible->Top(), c.top);
      EXPECT_EQ(visible->Font(), c.font.value_or(d.font));
    }
    switch (c.kind) {
      case measure::ComponentKind::kBevel: {
        auto* bevel = component->As<fw::TBevel>();
        ASSERT_NE(bevel, nullptr);
        EXPECT_EQ(bevel->BoundsRect(), platform::RectOf(c.left, c.top, c.width, c.height));
        EXPECT_EQ(bevel->Shape(), c.bevelShape);
        EXPECT_EQ(bevel->Style(), c.bevelStyle);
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
    }
  }
  EXPECT_EQ(w->ControlCount(), control);
  // The window's fields name its components.
  for (const fw::TComponent* field : std::initializer_list<const fw::TComponent*>{
           w->Bevel1, w->Label1, w->Label2, w->Labl, w->butcalc, w->edd, w->edfov, w->asave}) {
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(w->FindComponent(field->Name()), field);
  }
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

}  // namespace
