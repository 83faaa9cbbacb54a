// The check box, radio button, list box, combo box and radio group on windows of the offscreen
// window system: the window holds the state, what the user clicks or selects is what the control
// reports, and the state survives the window.

#include <gtest/gtest.h>

#include <string>

#include "framework/check_box.h"
#include "framework/combo_box.h"
#include "framework/list_box.h"
#include "framework/radio_button.h"
#include "framework/radio_group.h"
#include "platform/control_styles.h"
#include "platform/offscreen/offscreen.h"

namespace {

namespace offscreen = platform::offscreen;

// Null until the control's native window exists; tests compare against nullptr to see whether
// DestroyHandle or HandleNeeded took effect.
platform::WindowHandle Window(fw::TWinControl& control) { return control.HandleIfAllocated(); }

// Sends straight to the control's window, not through the control's setters, so tests see what the
// window itself holds.
platform::LResult Send(fw::TWinControl& control, unsigned msg, platform::WParam wParam = 0,
                       platform::LParam lParam = 0) {
  return platform::SendNativeMessage(Window(control), msg, wParam, lParam);
}

// Puts a control on a form with a window.
template <class T>
class OnWindow : public testing::Test {
 protected:
  // The control is given the form as parent before form_.HandleNeeded, so the control's window is
  // made as a child when the form's is.
  OnWindow() : control_(new T(nullptr)) {
    control_->SetParent(&form_);
    control_->SetBounds(10, 10, 180, 120);
    form_.HandleNeeded();
  }

  T& control() { return *control_; }

  // Declared before control_, so the form is already built when the constructor body attaches the
  // control to it.
  fw::TWinControl form_{nullptr};

 private:
  T* control_;
};

using CheckBoxWindow = OnWindow<fw::TCheckBox>;

TEST_F(CheckBoxWindow, IsAnAutoCheckBoxButton) {
  ASSERT_NE(Window(control()), nullptr);
  EXPECT_EQ(offscreen::ClassNameOf(Window(control())), "TCheckBox");
  EXPECT_EQ(offscreen::BaseClassOf(Window(control())), "BUTTON");
  // Only the low four bits of a button's style hold its kind, hence the mask.
  EXPECT_EQ(offscreen::StyleOf(Window(control())) & 0xFu, platform::kBsAutoCheckBox);
}

TEST_F(CheckBoxWindow, UserClicksAreWhatCheckedGives) {
  int clicks = 0;
  control().OnClick = [&](fw::TObject*) { ++clicks; };
  EXPECT_FALSE(control().Checked());
  // A user click toggles the check and fires OnClick once. kBmClick then acts as a second click
  // and clears the check.
  offscreen::Click(Window(control()), 5, 5);
  EXPECT_TRUE(control().Checked());
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(control().Focused()) << "a clicked button takes the focus";
  Send(control(), platform::kBmClick);
  EXPECT_FALSE(control().Checked());
  EXPECT_EQ(clicks, 2);
}

// Changes made by the program reach the window's check state, but OnClick counts only user
// actions, so clicks stays 0.
TEST_F(CheckBoxWindow, SettingCheckedWritesTheWindowAndRaisesNothing) {
  int clicks = 0;
  control().OnClick = [&](fw::TObject*) { ++clicks; };
  control().SetChecked(true);
  EXPECT_EQ(Send(control(), platform::kBmGetCheck), platform::kBstChecked);
  control().SetChecked(false);
  EXPECT_EQ(Send(control(), platform::kBmGetCheck), 0);
  EXPECT_EQ(clicks, 0);
}

// After DestroyHandle the check is read from state the control keeps, and the new window must be
// given it back.
TEST_F(CheckBoxWindow, StateSurvivesANewWindow) {
  Send(control(), platform::kBmClick);
  control().DestroyHandle();
  EXPECT_EQ(Window(control()), nullptr);
  EXPECT_TRUE(control().Checked());
  control().HandleNeeded();
  ASSERT_NE(Window(control()), nullptr);
  EXPECT_EQ(Send(control(), platform::kBmGetCheck), platform::kBstChecked);
}

// Both buttons share a parent, so checking one clears the other, whether by a click or by
// SetChecked.
TEST(RadioButtonWindow, ClickingOneClearsTheOther) {
  fw::TWinControl form(nullptr);
  auto* a = new fw::TRadioButton(nullptr);
  auto* b = new fw::TRadioButton(nullptr);
  a->SetParent(&form);
  b->SetParent(&form);
  b->SetTop(30);
  form.HandleNeeded();
  EXPECT_EQ(offscreen::StyleOf(Window(*a)) & 0xFu, platform::kBsAutoRadioButton);
  int clicks = 0;
  b->OnClick = [&](fw::TObject*) { ++clicks; };

  a->SetChecked(true);
  Send(*b, platform::kBmClick);
  EXPECT_TRUE(b->Checked());
  EXPECT_FALSE(a->Checked());
  EXPECT_EQ(clicks, 1);

  a->SetChecked(true);  // from the program: the other is cleared as well
  EXPECT_EQ(Send(*b, platform::kBmGetCheck), 0);
}

// Raw numbers of the list box and combo box messages that these tests send to the windows.
constexpr unsigned kLbGetCount = 0x018B;
constexpr unsigned kLbGetCurSel = 0x0188;
constexpr unsigned kLbGetItemRect = 0x0198;
constexpr unsigned kCbGetCount = 0x0146;
constexpr unsigned kCbGetCurSel = 0x0147;

using ListBoxWindow = OnWindow<fw::TListBox>;

TEST_F(ListBoxWindow, HoldsTheItemsAndTheSelection) {
  control().SetItems({"zero", "one", "two"});
  EXPECT_EQ(offscreen::ClassNameOf(Window(control())), "TListBox");
  EXPECT_EQ(Send(control(), kLbGetCount), 3);
  EXPECT_EQ(control().Items(), (std::vector<std::string>{"zero", "one", "two"}));
  control().SetItemIndex(2);
  EXPECT_EQ(Send(control(), kLbGetCurSel), 2);
  // An index past the three items is not kept: the window answers -1, and ItemIndex reports -1
  // too.
  control().SetItemIndex(7);
  EXPECT_EQ(Send(control(), kLbGetCurSel), -1);
  EXPECT_EQ(control().ItemIndex(), -1);
  // AddItem appends to a list that already has a window, taking the count from three to four.
  control().AddItem("three");
  EXPECT_EQ(control().ItemCount(), 4);
}

TEST_F(ListBoxWindow, UserSelectionIsWhatItemIndexGives) {
  control().SetItems({"zero", "one", "two"});
  int clicks = 0;
  control().OnClick = [&](fw::TObject*) { ++clicks; };
  platform::Rect item;
  // The item's rectangle comes from the window, so the click lands in the middle of item 1
  // whatever the item height. An answer of -1 means the window refused.
  ASSERT_NE(Send(control(), kLbGetItemRect, 1, reinterpret_cast<platform::LParam>(&item)), -1);
  offscreen::Click(Window(control()), (item.left + item.right) / 2, (item.top + item.bottom) / 2);
  EXPECT_EQ(control().ItemIndex(), 1);
  EXPECT_EQ(clicks, 1);
  // The arrow key moves the selection from 1 to 2, and OnClick counts that as a second click.
  offscreen::PressKey(platform::kVkDown);
  EXPECT_EQ(control().ItemIndex(), 2);
  EXPECT_EQ(clicks, 2);
}

TEST_F(ListBoxWindow, ItemsAndSelectionSurviveANewWindow) {
  control().SetItems({"zero", "one", "two"});
  control().SetItemIndex(2);
  control().DestroyHandle();
  EXPECT_EQ(control().ItemIndex(), 2);
  EXPECT_EQ(control().ItemCount(), 3);
  // The new window is filled from the items and selection the control kept.
  control().HandleNeeded();
  EXPECT_EQ(Send(control(), kLbGetCount), 3);
  EXPECT_EQ(Send(control(), kLbGetCurSel), 2);
}

using ComboBoxWindow = OnWindow<fw::TComboBox>;

TEST_F(ComboBoxWindow, IsADropDownListWithTheItemsAndTheSelection) {
  control().SetItems({"zero", "one", "two"});
  EXPECT_EQ(offscreen::ClassNameOf(Window(control())), "TComboBox");
  // The low two bits of a combo box style give its kind; 3 is the drop-down list, where no text
  // can be typed.
  EXPECT_EQ(offscreen::StyleOf(Window(control())) & 3u, 3u);
  EXPECT_EQ(Send(control(), kCbGetCount), 3);
  control().SetItemIndex(1);
  EXPECT_EQ(Send(control(), kCbGetCurSel), 1);
  control().SetItemIndex(-1);
  EXPECT_EQ(Send(control(), kCbGetCurSel), -1);
  // Height is that of the closed box; 50 is a loose bound, well under the 120 passed to SetBounds.
  EXPECT_LT(control().Height(), 50) << "the dropped list's height is not the window's";
}

TEST_F(ComboBoxWindow, UserSelectionIsWhatItemIndexGives) {
  control().SetItems({"zero", "one", "two"});
  control().SetItemIndex(0);
  int changes = 0;
  control().OnChange = [&](fw::TObject*) { ++changes; };
  // The arrow key moves the selection of a closed drop-down list and notifies the parent.
  Send(control(), platform::kWmKeyDown, platform::kVkDown);
  // From item 0 the arrow moves the selection to item 1, and OnChange fires once.
  EXPECT_EQ(control().ItemIndex(), 1);
  EXPECT_EQ(changes, 1);
  // With the window gone, the selection and items are still read from the control.
  control().DestroyHandle();
  EXPECT_EQ(control().ItemIndex(), 1);
  EXPECT_EQ(control().Items(), (std::vector<std::string>{"zero", "one", "two"}));
}

using RadioGroupWindow = OnWindow<fw::TRadioGroup>;

TEST_F(RadioGroupWindow, IsAGroupBoxHoldingTheButtons) {
  control().SetItems({"a", "b", "c"});
  EXPECT_EQ(offscreen::ClassNameOf(Window(control())), "TRadioGroup");
  // Style kind 7 is the group box.
  EXPECT_EQ(offscreen::StyleOf(Window(control())) & 0xFu, 7u);
  for (int index = 0; index < 3; ++index) {
    ASSERT_NE(Window(*control().Button(index)), nullptr);
    // Each button's window is a child of the group's window, not of the form's.
    EXPECT_EQ(offscreen::ParentOf(Window(*control().Button(index))), Window(control()));
  }
}

TEST_F(RadioGroupWindow, ClickedButtonIsTheItemIndex) {
  control().SetItems({"a", "b", "c"});
  control().SetItemIndex(0);
  int clicks = 0;
  control().OnClick = [&](fw::TObject*) { ++clicks; };
  // Clicking button 2 through its window sets the group's ItemIndex and fires the group's OnClick
  // once.
  Send(*control().Button(2), platform::kBmClick);
  EXPECT_EQ(control().ItemIndex(), 2);
  EXPECT_EQ(clicks, 1);
  // Only one button stays checked: button 0, chosen earlier, is cleared.
  EXPECT_EQ(Send(*control().Button(0), platform::kBmGetCheck), 0);

  // SetItemIndex checks the chosen button and clears the one the click had checked.
  control().SetItemIndex(1);
  EXPECT_EQ(Send(*control().Button(1), platform::kBmGetCheck), platform::kBstChecked);
  EXPECT_EQ(Send(*control().Button(2), platform::kBmGetCheck), 0);

  // The index outlives the group's window.
  control().DestroyHandle();
  EXPECT_EQ(control().ItemIndex(), 1);
}

}  // namespace
