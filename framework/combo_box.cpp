#include "framework/combo_box.h"

namespace fw {
namespace {

// COMBOBOX messages, styles and notifications, with the values Windows gives them.
constexpr ItemMessages kComboBoxMessages{0x0143 /* CB_ADDSTRING */,
                                         0x014B /* CB_RESETCONTENT */,
                                         0x014E /* CB_SETCURSEL */,
                                         0x0147 /* CB_GETCURSEL */,
                                         0x0148 /* CB_GETLBTEXT */,
                                         0x0149 /* CB_GETLBTEXTLEN */,
                                         0x0146 /* CB_GETCOUNT */};
constexpr unsigned kCbnSelChange = 1;
constexpr std::uint32_t kCbsDropDownList = 0x0003;
constexpr std::uint32_t kWsVScroll = 0x00200000;
// Room for the items the dropped-down list shows without scrolling.
constexpr int kListItemHeight = 16;
constexpr int kDropDownCount = 8;

}  // namespace

TCustomComboBox::TCustomComboBox(TComponent* owner) : TItemsControl(owner, kComboBoxMessages) {
  SetBounds(0, 0, 145, 21);
}

void TCustomComboBox::CreateParams(platform::NativeWindowParams& params) const {
  TWinControl::CreateParams(params);
  params.className = "TCustomComboBox";
  params.baseClass = "COMBOBOX";
  // Its text is the item chosen, and the items go to the list in the system's code page.
  params.textCoding = platform::TextCoding::kAnsi;
  params.style |= kCbsDropDownList | kWsVScroll;
  // The height a combo box is created with includes its dropped-down list.
  params.height += kDropDownCount * kListItemHeight;
}

void TCustomComboBox::CNCommand(platform::Message& message) {
  message.result = 0;
  if (platform::HighWord(message.wParam) == kCbnSelChange) {
    Change();
  }
}

void TCustomComboBox::Change() { Raise(OnChange, this); }

void TComboBox::CreateParams(platform::NativeWindowParams& params) const {
  TCustomComboBox::CreateParams(params);
  params.className = "TComboBox";
}

}  // namespace fw
