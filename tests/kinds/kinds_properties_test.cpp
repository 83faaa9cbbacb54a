// The check box, radio button, list box, combo box and radio group without windows: their state
// lives in the object, and the six kinds the settings store tells apart do not overlap.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/check_box.h"
#include "framework/combo_box.h"
#include "framework/custom_edit.h"
#include "framework/list_box.h"
#include "framework/radio_button.h"
#include "framework/radio_group.h"

namespace {

// Which of the six kinds a component is.
std::vector<bool> KindsOf(const fw::TObject& object) {
  // The order of these six checks fixes each kind's index in the result, and Only(kind) relies on
  // the same order: 0 edit, 1 check box, 2 radio button, 3 list box, 4 combo box, 5 radio group.
  return {object.Is<fw::TCustomEdit>(),     object.Is<fw::TCheckBox>(),
          object.Is<fw::TRadioButton>(),    object.Is<fw::TCustomListBox>(),
          object.Is<fw::TCustomComboBox>(), object.Is<fw::TRadioGroup>()};
}

// Builds the expected pattern with exactly one true entry. For example, Only(3) gives {false,
// false, false, true, false, false}.
std::vector<bool> Only(std::size_t kind) {
  std::vector<bool> kinds(6, false);
  kinds[kind] = true;
  return kinds;
}

// The derived list and combo boxes must report the same single kind as their custom bases. A plain
// TComponent must report none of the six, which the all-false vector checks.
TEST(Kinds, EachClassIsExactlyOneKind) {
  fw::TComponent owner(nullptr);
  EXPECT_EQ(KindsOf(fw::TCustomEdit(&owner)), Only(0));
  EXPECT_EQ(KindsOf(fw::TCheckBox(&owner)), Only(1));
  EXPECT_EQ(KindsOf(fw::TRadioButton(&owner)), Only(2));
  EXPECT_EQ(KindsOf(fw::TCustomListBox(&owner)), Only(3));
  EXPECT_EQ(KindsOf(fw::TListBox(&owner)), Only(3));
  EXPECT_EQ(KindsOf(fw::TCustomComboBox(&owner)), Only(4));
  EXPECT_EQ(KindsOf(fw::TComboBox(&owner)), Only(4));
  EXPECT_EQ(KindsOf(fw::TRadioGroup(&owner)), Only(5));
  EXPECT_EQ(KindsOf(fw::TComponent(&owner)), std::vector<bool>(6, false));
}

// Checks `a`, then `b`, and expects both to stay checked: neither clears the other.
template <class Checkable>
void ExpectBothStayChecked(Checkable& a, Checkable& b) {
  // The order matters: b is checked after a, so if b's SetChecked cleared its siblings, a would
  // read false on the next line.
  a.SetChecked(true);
  b.SetChecked(true);
  EXPECT_TRUE(a.Checked());
  EXPECT_TRUE(b.Checked());
}

TEST(CheckBox, KeepsItsState) {
  // With no owner and no window, the box keeps Checked and Caption in the object itself, and
  // starts unchecked.
  fw::TCheckBox box(nullptr);
  EXPECT_FALSE(box.Checked());
  box.SetChecked(true);
  EXPECT_TRUE(box.Checked());
  box.SetChecked(false);
  EXPECT_FALSE(box.Checked());
  box.SetCaption("Remember");
  EXPECT_EQ(box.Caption(), "Remember");
}

TEST(CheckBox, CheckBoxesDoNotClearEachOther) {
  fw::TWinControl parent(nullptr);
  auto* a = new fw::TCheckBox(&parent);
  auto* b = new fw::TCheckBox(&parent);
  // Both boxes get the same parent so that they are siblings, the situation in which radio buttons
  // would clear each other.
  a->SetParent(&parent);
  b->SetParent(&parent);
  ExpectBothStayChecked(*a, *b);
}

TEST(RadioButton, CheckingOneClearsItsSiblings) {
  fw::TWinControl parent(nullptr);
  fw::TWinControl otherParent(nullptr);
  auto* a = new fw::TRadioButton(&parent);
  auto* b = new fw::TRadioButton(&parent);
  auto* box = new fw::TCheckBox(&parent);
  auto* elsewhere = new fw::TRadioButton(&otherParent);
  // a, b and the check box share one parent. elsewhere has a different parent, so it is not a
  // sibling of a or b.
  for (fw::TControl* control : std::vector<fw::TControl*>{a, b, box}) {
    control->SetParent(&parent);
  }
  elsewhere->SetParent(&otherParent);
  // These two are checked before a and b. The later expectations then show that checking b clears
  // neither a check-box sibling nor a radio button under another parent.
  box->SetChecked(true);
  elsewhere->SetChecked(true);

  a->SetChecked(true);
  EXPECT_TRUE(a->Checked());
  b->SetChecked(true);
  EXPECT_FALSE(a->Checked());
  EXPECT_TRUE(b->Checked());
  EXPECT_TRUE(box->Checked());
  EXPECT_TRUE(elsewhere->Checked());

  // Unchecking b does not re-check a, so afterwards no button under the parent is checked.
  b->SetChecked(false);
  EXPECT_FALSE(a->Checked());
  EXPECT_FALSE(b->Checked());
}

TEST(RadioButton, WithoutAParentItStandsAlone) {
  // Without a parent there are no siblings, so checking one button cannot clear the other.
  fw::TRadioButton a(nullptr);
  fw::TRadioButton b(nullptr);
  ExpectBothStayChecked(a, b);
}

// The three kinds with items and an ItemIndex behave alike.
template <class T>
class ItemKinds : public testing::Test {};

using ItemKindTypes = testing::Types<fw::TListBox, fw::TComboBox, fw::TRadioGroup>;
// Each TYPED_TEST below runs once for each of the three types in ItemKindTypes.
TYPED_TEST_SUITE(ItemKinds, ItemKindTypes);

TYPED_TEST(ItemKinds, SelectsNothingAtFirst) {
  TypeParam control(nullptr);
  // -1 means no item is selected, and giving the control items does not pick one.
  EXPECT_EQ(control.ItemIndex(), -1);
  control.SetItems({"a", "b"});
  EXPECT_EQ(control.ItemIndex(), -1);
}

TYPED_TEST(ItemKinds, ItemIndexInsideTheItems) {
  TypeParam control(nullptr);
  control.SetItems({"a", "b", "c"});
  EXPECT_EQ(control.ItemCount(), 3);
  EXPECT_EQ(control.Items(), (std::vector<std::string>{"a", "b", "c"}));
  // The indices are set out of order to show that each valid index is stored as given.
  for (std::int32_t index : {2, 0, 1}) {
    control.SetItemIndex(index);
    EXPECT_EQ(control.ItemIndex(), index);
  }
  control.SetItemIndex(-1);
  EXPECT_EQ(control.ItemIndex(), -1);
}

TYPED_TEST(ItemKinds, ItemIndexOutsideTheItemsSelectsNothing) {
  TypeParam control(nullptr);
  control.SetItems({"a", "b", "c"});
  // Each pass first selects 1, so a rejected index visibly drops the selection to -1 instead of
  // just leaving it unchanged. The values cover one past the end, far above, negatives other than
  // -1, and both 32-bit extremes.
  for (std::int32_t index : {3, 100, -2, INT32_MIN, INT32_MAX}) {
    control.SetItemIndex(1);
    control.SetItemIndex(index);
    EXPECT_EQ(control.ItemIndex(), -1) << index;
  }
  TypeParam empty(nullptr);
  // With no items, even index 0 lies outside them.
  empty.SetItemIndex(0);
  EXPECT_EQ(empty.ItemIndex(), -1);
}

TYPED_TEST(ItemKinds, AddingKeepsTheSelectionReplacingClearsIt) {
  TypeParam control(nullptr);
  control.SetItems({"a", "b"});
  control.SetItemIndex(1);
  control.AddItem("c");
  EXPECT_EQ(control.ItemIndex(), 1);
  control.SetItemIndex(2);
  EXPECT_EQ(control.ItemIndex(), 2);
  // Replacing the items clears the selection even though index 2 still fits the three new items.
  control.SetItems({"x", "y", "z"});
  EXPECT_EQ(control.ItemIndex(), -1);
  control.SetItemIndex(0);
  control.ClearItems();
  EXPECT_EQ(control.ItemCount(), 0);
  EXPECT_EQ(control.ItemIndex(), -1);
}

TEST(RadioGroup, ItsButtonsBelongToTheGroupNotToItsOwner) {
  fw::TComponent form(nullptr);
  auto* group = new fw::TRadioGroup(&form);
  group->SetItems({"feet", "metres", "yards"});
  // The buttons made by SetItems are owned by the group, so the form still owns only the group.
  EXPECT_EQ(form.ComponentCount(), 1);
  ASSERT_EQ(group->ControlCount(), 3);
  EXPECT_EQ(group->Button(1)->Caption(), "metres");
  EXPECT_EQ(group->Button(1)->Owner(), group);
  EXPECT_EQ(group->Button(1)->Parent(), group);
  group->ClearItems();
  EXPECT_EQ(group->ControlCount(), 0);
}

TEST(RadioGroup, ItemIndexFollowsItsButtons) {
  fw::TRadioGroup group(nullptr);
  group.SetItems({"a", "b", "c"});
  group.SetItemIndex(0);
  // Checking a button directly moves ItemIndex to it and clears button 0. SetItemIndex in turn
  // checks its button and clears the one checked before.
  group.Button(2)->SetChecked(true);
  EXPECT_EQ(group.ItemIndex(), 2);
  EXPECT_FALSE(group.Button(0)->Checked());
  group.SetItemIndex(1);
  EXPECT_TRUE(group.Button(1)->Checked());
  EXPECT_FALSE(group.Button(2)->Checked());
}

TEST(RadioGroup, ButtonsAreLaidOutInsideTheFrameOneBelowTheOther) {
  fw::TRadioGroup group(nullptr);
  group.SetBounds(0, 0, 185, 105);
  group.SetItems({"a", "b", "c"});
  // previousTop starts at 0, so even the first button must lie below the group's top edge, inside
  // the frame.
  int previousTop = 0;
  for (int index = 0; index < 3; ++index) {
    const fw::TRadioButton& button = *group.Button(index);
    EXPECT_GT(button.Top(), previousTop);
    EXPECT_LE(button.Top() + button.Height(), group.Height());
    EXPECT_GT(button.Width(), 0);
    EXPECT_LE(button.Left() + button.Width(), group.Width());
    previousTop = button.Top();
  }
  // After the loop, previousTop holds button 2's top in the 105-high group; the taller group must
  // place that button lower.
  group.SetBounds(0, 0, 185, 200);  // a taller group spreads them out
  EXPECT_GT(group.Button(2)->Top(), previousTop);
}

}  // namespace
