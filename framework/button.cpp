/*
 * Makes push buttons as native BUTTON windows. A clicked notification handed back from the parent
 * becomes Click, which first passes the button's modal result to the nearest enclosing form and
 * then runs the inherited click.
 */
#include "framework/button.h"

#include "platform/control_styles.h"

namespace fw {

TButton::TButton(TComponent* owner) : TWinControl(owner) {
  SetTabStop(true);
  SetBounds(0, 0, 75, 25);
}

void TButton::SetCaption(const std::string& caption) { SetTextBuf(caption); }

void TButton::CreateParams(platform::NativeWindowParams& params) const {
  TWinControl::CreateParams(params);
  params.className = "TButton";
  params.baseClass = "BUTTON";
  params.style |= default_ ? platform::kBsDefPushButton : platform::kBsPushButton;
}

void TButton::Click() {
  if (modalResult_ != mrNone) {
    // Stops at the first TCustomForm up the parent chain; a button with no such ancestor gives its
    // result to nobody.
    for (TWinControl* parent = Parent(); parent != nullptr; parent = parent->Parent()) {
      if (auto* form = parent->As<TCustomForm>()) {
        form->SetModalResult(modalResult_);
        break;
      }
    }
  }
  TWinControl::Click();
}

void TButton::CNCommand(platform::Message& m) {
  if (platform::HighWord(m.wParam) == platform::kBnClicked) {
    Click();
  }
  // Every command notification is answered with 0, whether or not it was a click.
  m.result = 0;
}

TBitBtn::TBitBtn(TComponent* owner) : TButton(owner) {}

void TBitBtn::CreateParams(platform::NativeWindowParams& params) const {
  TButton::CreateParams(params);
  params.className = "TBitBtn";
}

}  // namespace fw
