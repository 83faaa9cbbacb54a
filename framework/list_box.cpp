/*
 * Makes a list box from TItemsControl by giving it the LISTBOX message numbers and window styles.
 * The parent reflects the box's selection-change notification as CNCommand, and this class turns
 * it into Click. TListBox differs only in its class name.
 */
#include "framework/list_box.h"

#include "platform/window_styles.h"

namespace fw {
namespace {

// LISTBOX messages, styles and notifications, with the values Windows gives them.
constexpr ItemMessages kListBoxMessages{0x0180 /* LB_ADDSTRING */,
                                        0x0184 /* LB_RESETCONTENT */,
                                        0x0186 /* LB_SETCURSEL */,
                                        0x0188 /* LB_GETCURSEL */,
                                        0x0189 /* LB_GETTEXT */,
                                        0x018A /* LB_GETTEXTLEN */,
                                        0x018B /* LB_GETCOUNT */};
constexpr unsigned kLbnSelChange = 1;
constexpr std::uint32_t kLbsNotify = 0x0001;
constexpr std::uint32_t kWsVScroll = 0x00200000;

}  // namespace

TCustomListBox::TCustomListBox(TComponent* owner) : TItemsControl(owner, kListBoxMessages) {
  SetBounds(0, 0, 121, 97);
}

void TCustomListBox::CreateParams(platform::NativeWindowParams& params) const {
  TWinControl::CreateParams(params);
  params.className = "TCustomListBox";
  params.baseClass = "LISTBOX";
  // The notify style makes the box tell its parent of selection changes; without it, CNCommand
  // would never see one.
  params.style |= kLbsNotify | kWsVScroll;
  AddSunkenEdge(params);
}

void TCustomListBox::CNCommand(platform::Message& message) {
  message.result = 0;
  // The notification code is in the high word of wParam; other codes are ignored.
  if (platform::HighWord(message.wParam) == kLbnSelChange) {
    Click();
  }
}

void TListBox::CreateParams(platform::NativeWindowParams& params) const {
  TCustomListBox::CreateParams(params);
  params.className = "TListBox";
}

}  // namespace fw
