/*
 * Keeps the check state in the native window while one exists and in checked_ otherwise: CreateWnd
 * copies checked_ into a new window, and WMDestroy copies the window's state back before it goes.
 * A user's click arrives as a reflected BN_CLICKED command, which runs BecameChecked when the
 * button is left checked and then raises OnClick.
 */
#include "framework/check_button.h"

#include "platform/control_styles.h"
#include "platform/window.h"

namespace fw {

TCheckButton::TCheckButton(TComponent* owner, const char* className, std::uint32_t buttonStyle)
    : TWinControl(owner), className_(className), buttonStyle_(buttonStyle) {
  SetTabStop(true);
}

bool TCheckButton::Checked() const {
  if (platform::WindowHandle window = HandleIfAllocated()) {
    return platform::SendNativeMessage(window, platform::kBmGetCheck, 0, 0) ==
           platform::kBstChecked;
  }
  return checked_;
}

void TCheckButton::SetChecked(bool checked) {
  if (platform::WindowHandle window = HandleIfAllocated()) {
    platform::SendNativeMessage(window, platform::kBmSetCheck, checked ? 1u : 0u, 0);
  } else {
    checked_ = checked;
  }
  // BecameChecked runs on every set to true, even when the button was already checked; unchecking
  // calls nothing.
  if (checked) {
    BecameChecked();
  }
}

void TCheckButton::CreateParams(platform::NativeWindowParams& params) const {
  TWinControl::CreateParams(params);
  params.className = className_;
  params.baseClass = "BUTTON";
  params.style |= buttonStyle_;
}

void TCheckButton::CreateWnd() {
  TWinControl::CreateWnd();
  if (platform::WindowHandle window = HandleIfAllocated()) {
    platform::SendNativeMessage(window, platform::kBmSetCheck, checked_ ? 1u : 0u, 0);
  }
}

void TCheckButton::CNCommand(platform::Message& message) {
  message.result = 0;
  if (platform::HighWord(message.wParam) == platform::kBnClicked) {
    // Checked reads the window here, so it gives the state the click left.
    if (Checked()) {
      BecameChecked();
    }
    Click();
  }
}

void TCheckButton::WMDestroy(platform::Message& message) {
  checked_ = Checked();  // the window still answers here
  TWinControl::WMDestroy(message);
}

}  // namespace fw
