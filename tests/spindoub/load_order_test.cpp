// Applying a stored window description: the properties in the class's order, so Precision
// rewrites the construction text before the range is known and Value comes after the range. The
// description is applied before the field has a window, as when the measure window is built.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/spindoub_description.h"
#include "distance_field.h"
#include "number_text/decimal_separator.h"

namespace {

using spintest::DistanceField;

class LoadOrder : public ::testing::Test {
 protected:
  LoadOrder() { number_text::SetDecimalSeparator('.'); }
  fw::TWinControl form{nullptr};
};

TEST_F(LoadOrder, TheDistanceFieldGoesFromTheConstructionTextToZeroToItsValue) {
  (new controls::TDoubSpin(&form))->SetParent(&form);  // the field of view, first in tab order
  auto* edd = new controls::TDoubSpin(&form);
  edd->SetParent(&form);
  std::vector<std::string> texts{edd->Text()};
  edd->OnChange = [&](fw::TObject*) { texts.push_back(edd->Text()); };
  controls::ApplyDescription(*edd, DistanceField());
  EXPECT_EQ(texts, (std::vector<std::string>{"0.0", "0", "15.5"}));
  EXPECT_EQ(edd->Name(), "edd");
  EXPECT_EQ(edd->Tag(), 1001);
  EXPECT_EQ(edd->BoundsRect(), platform::RectOf(8, 20, 81, 22));
  EXPECT_EQ(edd->TabOrder(), 1);
  EXPECT_FALSE(edd->HandleAllocated());
}

TEST_F(LoadOrder, TheFieldOfViewFieldIsClampedAndFormattedWithItsLoadedSettings) {
  auto* spin = new controls::TDoubSpin(&form);
  spin->SetParent(&form);
  controls::DoubSpinDescription d = DistanceField();
  d.minValue = 5;
  d.maxValue = 120;
  d.errValue = 45;
  d.alwaysSeparator = true;
  d.value = 200;  // clamped by the range loaded before it
  controls::ApplyDescription(*spin, d);
  EXPECT_EQ(spin->Text(), "120.0");
  d.alwaysSeparator = false;
  d.value = 45.5;
  controls::ApplyDescription(*spin, d);
  EXPECT_EQ(spin->Text(), "45.5");
}

TEST_F(LoadOrder, PrecisionComesBeforeTheRangeSoItRewritesWithNoRangeInForce) {
  controls::TDoubSpin field(nullptr);
  field.SetText("500");
  controls::DoubSpinDescription d;
  d.precision = 15;
  d.minValue = 1;
  d.maxValue = 100;
  controls::ApplyDescription(field, d);
  EXPECT_EQ(field.Text(), "500");  // not clamped: the range came after the rewrite
  EXPECT_EQ(field.Value(), 100);
}

TEST(Construction, ANewControlHasItsConstructionDefaults) {
  controls::TDoubSpin fresh(nullptr);
  EXPECT_EQ(fresh.Text(), "0.0");
  EXPECT_EQ(fresh.Increment(), 0.5);
  EXPECT_EQ(fresh.Precision(), 15);
  EXPECT_EQ(fresh.MinValue(), 0);
  EXPECT_EQ(fresh.MaxValue(), 0);
  EXPECT_EQ(fresh.ErrValue(), 0);
  EXPECT_TRUE(fresh.EditorEnabled());
  EXPECT_TRUE(fresh.ChangeOnWheel());
  EXPECT_TRUE(fresh.BeepError());
  EXPECT_FALSE(fresh.AlwaysSeparator());
  EXPECT_TRUE(fresh.TabStop());
  EXPECT_TRUE(fresh.AutoSelect());
  EXPECT_TRUE(fresh.AutoSize());
  EXPECT_FALSE(fresh.ReadOnly());
  ASSERT_NE(fresh.SpinButton(), nullptr);
  EXPECT_EQ(fresh.SpinButton()->Owner(), &fresh);
  EXPECT_EQ(fresh.SpinButton()->Parent(), &fresh);
  EXPECT_EQ(fresh.SpinButton()->FocusControl(), &fresh);
  EXPECT_EQ(fresh.SpinButton()->Width(), 15);
  EXPECT_EQ(fresh.SpinButton()->Height(), 17);
  EXPECT_TRUE(fresh.SpinButton()->Visible());
  // Writing Precision rewrites the construction text at once.
  fresh.SetPrecision(15);
  EXPECT_EQ(fresh.Text(), "0");
}

}  // namespace
