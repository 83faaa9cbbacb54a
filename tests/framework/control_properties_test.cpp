// What controls keep before they have windows, the same in every build: tab order, fonts
// following the parent, the client area worked out from the frame the styles give, whether a
// control can take the focus, and the arrow pair's geometry.

#include <gtest/gtest.h>

#include <ostream>

#include "framework/control.h"
#include "framework/custom_edit.h"
#include "framework/spin_button.h"

namespace {

using fw::TWinControl;

TEST(TabOrder, FollowsInsertionAndCanBeRearranged) {
  TWinControl form(nullptr);
  auto* a = new fw::TCustomEdit(nullptr);
  auto* b = new fw::TCustomEdit(nullptr);
  auto* c = new fw::TCustomEdit(nullptr);
  for (auto* e : {a, b, c}) e->SetParent(&form);
  EXPECT_EQ(a->TabOrder(), 0);
  EXPECT_EQ(c->TabOrder(), 2);
  c->SetTabOrder(0);
  EXPECT_EQ(c->TabOrder(), 0);
  EXPECT_EQ(a->TabOrder(), 1);
  EXPECT_EQ(b->TabOrder(), 2);
  a->SetTabOrder(99);  // beyond the end: last
  EXPECT_EQ(a->TabOrder(), 2);
  EXPECT_EQ(form.FindNextControl(c, true, true), b);
  EXPECT_EQ(form.FindNextControl(a, true, true), c);  // wraps round
  EXPECT_EQ(form.FindNextControl(c, false, true), a);
  b->SetTabStop(false);
  EXPECT_EQ(form.FindNextControl(c, true, true), a);
}

TEST(CanFocus, NeedsTheControlAndEveryParentVisibleAndEnabled) {
  TWinControl form(nullptr);
  auto* panel = new TWinControl(nullptr);
  panel->SetParent(&form);
  auto* edit = new fw::TCustomEdit(nullptr);
  edit->SetParent(panel);
  EXPECT_TRUE(edit->CanFocus());
  panel->SetEnabled(false);
  EXPECT_FALSE(edit->CanFocus());
  panel->SetEnabled(true);
  form.SetVisible(false);
  EXPECT_FALSE(edit->CanFocus());
  form.SetVisible(true);
  edit->SetVisible(false);
  EXPECT_FALSE(edit->CanFocus());
}

TEST(Fonts, ChildrenFollowTheirParentsFontUntilGivenOne) {
  TWinControl form(nullptr);
  auto* a = new fw::TCustomEdit(nullptr);
  auto* b = new fw::TCustomEdit(nullptr);
  a->SetParent(&form);
  b->SetParent(&form);
  const fw::TFont tahoma("Tahoma", 11);
  const fw::TFont arial("Arial", 15, fw::fsBold, fw::clNavy, fw::kAnsiCharset);
  b->SetFont(arial);
  form.SetFont(tahoma);
  EXPECT_EQ(a->Font(), tahoma);
  EXPECT_EQ(b->Font(), arial);
  EXPECT_TRUE(a->ParentFont());
  EXPECT_FALSE(b->ParentFont());
  EXPECT_EQ(arial.Size(), 11);
  EXPECT_EQ(tahoma.Size(), 8);
}

TEST(Bounds, WithoutAWindowAreKeptAndTheClientAreaFollowsTheFrame) {
  fw::TCustomEdit edit(nullptr);
  edit.SetBounds(8, 20, 81, 22);
  EXPECT_EQ(edit.BoundsRect(), platform::RectOf(8, 20, 81, 22));
  EXPECT_FALSE(edit.HandleAllocated());
  // The sunken edge is two pixels on every side.
  EXPECT_EQ(edit.ClientWidth(), 77);
  EXPECT_EQ(edit.ClientHeight(), 18);
  edit.SetCtl3D(false);  // a thin border instead
  EXPECT_EQ(edit.ClientWidth(), 79);
  // Without a window there is no selection, and the text area is the client area.
  edit.SetText("123");
  edit.SelectAll();
  EXPECT_EQ(edit.SelLength(), 0);
  EXPECT_EQ(edit.EditRect(), (platform::Rect{0, 0, 79, 20}));
}

struct ArrowCase {
  int width, height;
  platform::Rect up, down;
};
void PrintTo(const ArrowCase& c, std::ostream* os) { *os << c.width << "x" << c.height; }

class ArrowLayout : public ::testing::TestWithParam<ArrowCase> {};

TEST_P(ArrowLayout, StacksTheArrowsOverlappingByOnePixel) {
  const ArrowCase& c = GetParam();
  const fw::ArrowLayout arrows = fw::ArrowBounds(c.width, c.height);
  EXPECT_EQ(arrows.up, c.up);
  EXPECT_EQ(arrows.down, c.down);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, ArrowLayout,
    ::testing::Values(
        // The fields of the measure window: 15 x 17.
        ArrowCase{15, 17, platform::RectOf(0, 0, 15, 8), platform::RectOf(0, 7, 15, 10)},
        ArrowCase{15, 18, platform::RectOf(0, 0, 15, 9), platform::RectOf(0, 8, 15, 10)},
        ArrowCase{20, 31, platform::RectOf(0, 0, 20, 15), platform::RectOf(0, 14, 20, 17)}));

TEST(SpinButton, IsNeverNarrowerThan15) {
  fw::TSpinButton pair(nullptr);
  pair.SetBounds(61, 0, 9, 17);
  EXPECT_EQ(pair.BoundsRect(), platform::RectOf(61, 0, 15, 17));
  EXPECT_FALSE(pair.TabStop());
}

}  // namespace
