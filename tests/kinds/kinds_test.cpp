// The check box, radio button, list box, combo box and radio group on windows, natively on the
// offscreen window system and under Wine on real ones: the window holds the state, what the user
// clicks or selects is what the control reports, and the state survives the window.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/check_box.h"
#include "framework/combo_box.h"
#include "framework/list_box.h"
#include "framework/radio_button.h"
#include "framework/radio_group.h"
#include "platform/control_styles.h"
#include "platform/window.h"
#include "tests/driver/driver.h"

namespace {

// Returns the window only if it already exists, and null after DestroyHandle. It never creates
// one.
platform::WindowHandle Window(fw::TWinControl& control) { return control.HandleIfAllocated(); }

platform::LResult Send(fw::TWinControl& control, unsigned msg, platform::WParam wParam = 0,
                       platform::LParam lParam = 0) {
  // Sends straight to the native window, bypassing the control's setters, so tests can read and
  // change the window's own state.
  return platform::SendNativeMessage(Window(control), msg, wParam, lParam);
}

// A point of the window on the screen: where the user sees it.
std::pair<int, int> OnTheScreen(fw::TWinControl& control) {
  // The client origin (0, 0) is mapped to screen coordinates, giving where the window's client
  // area starts on the screen.
  int x = 0;
  int y = 0;
  platform::MapClientToScreen(Window(control), x, y);
  return {x, y};
}

// Puts a control on the test form and deletes it afterwards.
template <class T>
class OnWindow : public testing::Test {
 protected:
  // The control has no owner, so the destructor deletes it. The form's handle is requested last,
  // after the control is placed and sized inside it.
  OnWindow() : control_(new T(nullptr)) {
    control_->SetParent(&drive::Form());
    control_->SetBounds(10, 10, 180, 120);
    drive::Form().HandleNeeded();
  }
  ~OnWindow() override { delete control_; }

  T& control() { return *control_; }

 private:
  T* control_;
};

using CheckBoxWindow = OnWindow<fw::TCheckBox>;

TEST_F(CheckBoxWindow, UserClicksAreWhatCheckedGives) {
  int clicks = 0;
  control().OnClick = [&](fw::TObject*) { ++clicks; };
  EXPECT_FALSE(control().Checked());
  // (5, 5) lies inside the box's client area. The click acts as the user's, so Checked, OnClick
  // and the focus all come from the window.
  drive::Click(Window(control()), 5, 5);
  EXPECT_TRUE(control().Checked());
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(control().Focused()) << "a clicked button takes the focus";
  // A click message sent to the window toggles the check back and raises OnClick a second time, as
  // a user click does.
  Send(control(), platform::kBmClick);
  EXPECT_FALSE(control().Checked());
  EXPECT_EQ(clicks, 2);
}

TEST_F(CheckBoxWindow, SettingCheckedWritesTheWindowAndRaisesNothing) {
  int clicks = 0;
  control().OnClick = [&](fw::TObject*) { ++clicks; };
  // A change from the program writes the window's check state, while OnClick stays at 0.
  control().SetChecked(true);
  EXPECT_EQ(Send(control(), platform::kBmGetCheck), platform::kBstChecked);
  control().SetChecked(false);
  EXPECT_EQ(Send(control(), platform::kBmGetCheck), 0);
  EXPECT_EQ(clicks, 0);
}

TEST_F(CheckBoxWindow, StateSurvivesANewWindow) {
  // The click leaves its state only in the window. After DestroyHandle the control must still
  // report it, and the new window must be created checked.
  Send(control(), platform::kBmClick);
  control().DestroyHandle();
  EXPECT_EQ(Window(control()), nullptr);
  EXPECT_TRUE(control().Checked());
  control().HandleNeeded();
  ASSERT_NE(Window(control()), nullptr);
  EXPECT_EQ(Send(control(), platform::kBmGetCheck), platform::kBstChecked);
}

TEST(RadioButtonWindow, ClickingOneClearsTheOther) {
  auto* a = new fw::TRadioButton(nullptr);
  auto* b = new fw::TRadioButton(nullptr);
  a->SetParent(&drive::Form());
  b->SetParent(&drive::Form());
  // b is moved down 30 so the two buttons do not overlap and a click at (5, 5) hits b alone.
  b->SetTop(30);
  int clicks = 0;
  b->OnClick = [&](fw::TObject*) { ++clicks; };

  a->SetChecked(true);
  // a was checked by the program, so the user's click on b must clear a both in the control and in
  // a's window.
  drive::Click(Window(*b), 5, 5);
  EXPECT_TRUE(b->Checked());
  EXPECT_FALSE(a->Checked());
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(Send(*a, platform::kBmGetCheck), 0);

  a->SetChecked(true);  // from the program: the other is cleared as well
  EXPECT_EQ(Send(*b, platform::kBmGetCheck), 0);
  // Changes from the program raise no OnClick, so the count stays at the one user click.
  EXPECT_EQ(clicks, 1);
  delete a;
  delete b;
}

// Raw message numbers, sent through Send to read and set the native list and combo boxes directly.
constexpr unsigned kLbGetText = 0x0189;
constexpr unsigned kLbGetCount = 0x018B;
constexpr unsigned kLbSetCurSel = 0x0186;
constexpr unsigned kLbGetCurSel = 0x0188;
constexpr unsigned kLbGetItemRect = 0x0198;
constexpr unsigned kCbGetCount = 0x0146;
constexpr unsigned kCbGetCurSel = 0x0147;

using ListBoxWindow = OnWindow<fw::TListBox>;

TEST_F(ListBoxWindow, HoldsTheItemsAndTheSelection) {
  control().SetItems({"zero", "one", "two"});
  EXPECT_EQ(Send(control(), kLbGetCount), 3);
  char text[16] = {};
  // The 16-byte buffer holds "two" and its terminator. The item index goes in wParam and the
  // buffer's address in lParam.
  Send(control(), kLbGetText, 2, reinterpret_cast<platform::LParam>(text));
  EXPECT_STREQ(text, "two");
  EXPECT_EQ(control().Items(), (std::vector<std::string>{"zero", "one", "two"}));
  control().SetItemIndex(2);
  EXPECT_EQ(Send(control(), kLbGetCurSel), 2);
  // 7 is past the three items, so both the window and ItemIndex report no selection.
  control().SetItemIndex(7);
  EXPECT_EQ(Send(control(), kLbGetCurSel), -1);
  EXPECT_EQ(control().ItemIndex(), -1);
  control().AddItem("three");
  EXPECT_EQ(control().ItemCount(), 4);
  EXPECT_EQ(Send(control(), kLbGetCount), 4);
}

TEST_F(ListBoxWindow, UserSelectionIsWhatItemIndexGives) {
  control().SetItems({"zero", "one", "two"});
  int clicks = 0;
  control().OnClick = [&](fw::TObject*) { ++clicks; };
  platform::Rect item;
  // The window reports where item 1 is drawn, so the click lands at that rectangle's centre
  // whatever the item height; -1 means the request failed.
  ASSERT_NE(Send(control(), kLbGetItemRect, 1, reinterpret_cast<platform::LParam>(&item)), -1);
  drive::Click(Window(control()), (item.left + item.right) / 2, (item.top + item.bottom) / 2);
  EXPECT_EQ(control().ItemIndex(), 1);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(control().Focused());
  // The key goes to the list box because the click gave it the focus; it moves the selection to 2
  // and raises OnClick again.
  drive::PressKey(platform::kVkDown);
  EXPECT_EQ(control().ItemIndex(), 2);
  EXPECT_EQ(clicks, 2);
}

TEST_F(ListBoxWindow, ItemsAndTheWindowsSelectionSurviveANewWindow) {
  control().SetItems({"zero", "one", "two"});
  // The selection exists only in the window, so ItemIndex can report 2 after DestroyHandle only if
  // it is read back before the window goes.
  Send(control(), kLbSetCurSel, 2);  // selected in the window, not through the control
  control().DestroyHandle();
  EXPECT_EQ(control().ItemIndex(), 2);
  EXPECT_EQ(control().ItemCount(), 3);
  control().HandleNeeded();
  EXPECT_EQ(Send(control(), kLbGetCount), 3);
  EXPECT_EQ(Send(control(), kLbGetCurSel), 2);
}

using ComboBoxWindow = OnWindow<fw::TComboBox>;

TEST_F(ComboBoxWindow, IsADropDownListWithTheItemsAndTheSelection) {
  control().SetItems({"zero", "one", "two"});
  EXPECT_EQ(Send(control(), kCbGetCount), 3);
  control().SetItemIndex(1);
  EXPECT_EQ(Send(control(), kCbGetCurSel), 1);
  control().SetItemIndex(-1);
  EXPECT_EQ(Send(control(), kCbGetCurSel), -1);
  // The fixture asked for a height of 120, yet the window stays lower than 50.
  EXPECT_LT(control().Height(), 50) << "the dropped list's height is not the window's";
}

TEST_F(ComboBoxWindow, UserSelectionIsWhatItemIndexGives) {
  control().SetItems({"zero", "one", "two"});
  control().SetItemIndex(0);
  int changes = 0;
  control().OnChange = [&](fw::TObject*) { ++changes; };
  // The arrow key moves the selection of a closed drop-down list and notifies the parent.
  control().SetFocus();
  drive::PressKey(platform::kVkDown);
  EXPECT_EQ(control().ItemIndex(), 1);
  EXPECT_EQ(changes, 1);
  // The selection the user made must still be reported once the window is gone.
  control().DestroyHandle();
  EXPECT_EQ(control().ItemIndex(), 1);
  EXPECT_EQ(control().Items(), (std::vector<std::string>{"zero", "one", "two"}));
}

using RadioGroupWindow = OnWindow<fw::TRadioGroup>;

TEST_F(RadioGroupWindow, ClickedButtonIsTheItemIndex) {
  control().SetItems({"a", "b", "c"});
  control().SetItemIndex(0);
  int clicks = 0;
  control().OnClick = [&](fw::TObject*) { ++clicks; };
  // The click goes to button 2's own window. The group must turn it into ItemIndex 2 and one
  // OnClick of its own.
  drive::Click(Window(*control().Button(2)), 5, 5);
  EXPECT_EQ(control().ItemIndex(), 2);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(Send(*control().Button(0), platform::kBmGetCheck), 0);

  // Selecting from the program rewrites the buttons' windows but raises no further OnClick.
  control().SetItemIndex(1);
  EXPECT_EQ(Send(*control().Button(1), platform::kBmGetCheck), platform::kBstChecked);
  EXPECT_EQ(Send(*control().Button(2), platform::kBmGetCheck), 0);
  EXPECT_EQ(clicks, 1);

  control().DestroyHandle();
  EXPECT_EQ(control().ItemIndex(), 1);
}

TEST_F(RadioGroupWindow, TheButtonsLieInsideTheGroupAndMoveWithIt) {
  control().SetItems({"a", "b", "c"});
  // Screen positions of the group's client origin and of button 1; the button must lie right of
  // and below the group's origin.
  const auto [groupX, groupY] = OnTheScreen(control());
  const auto [buttonX, buttonY] = OnTheScreen(*control().Button(1));
  EXPECT_GT(buttonX, groupX);
  EXPECT_GT(buttonY, groupY);
  // Moving the group 20 to the right must move its child button by the same 20 on the screen and
  // keep its height on the screen.
  control().SetLeft(control().Left() + 20);
  EXPECT_EQ(OnTheScreen(*control().Button(1)), std::make_pair(buttonX + 20, buttonY));
}

}  // namespace
