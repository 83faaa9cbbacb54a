// TWinControl's routing of mouse messages to its child controls without a window, which hold the
// mouse (through the window's capture) from a button press to its release.

#include "framework/control.h"

namespace fw {

using platform::LParam;
using platform::Message;
using platform::WParam;

TControl* TWinControl::ControlAtPos(int x, int y) const {
  for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
    TControl* control = *it;
    if (!control->Is<TWinControl>() && control->Visible() && control->Enabled() &&
        control->BoundsRect().Contains(x, y)) {
      return control;
    }
  }
  return nullptr;
}

bool TWinControl::RouteMouse(Message& m) {
  const int x = platform::SignedLowWord(static_cast<std::uintptr_t>(m.lParam));
  const int y = platform::SignedHighWord(static_cast<std::uintptr_t>(m.lParam));
  TControl* target = mouseControl_ != nullptr ? mouseControl_ : ControlAtPos(x, y);
  if (target == nullptr) {
    return false;
  }
  const bool press = m.msg == platform::kWmLButtonDown || m.msg == platform::kWmLButtonDblClk ||
                     m.msg == platform::kWmRButtonDown;
  const bool release = m.msg == platform::kWmLButtonUp || m.msg == platform::kWmRButtonUp;
  if (press && mouseControl_ == nullptr) {
    mouseControl_ = target;
    platform::CaptureMouse(handle_);
  }
  m.result = target->Perform(m.msg, m.wParam,
                             platform::MakeLParam(static_cast<unsigned>(x - target->Left()),
                                                  static_cast<unsigned>(y - target->Top())));
  const bool buttonsLeft = (m.wParam & (platform::kMkLButton | platform::kMkRButton)) != 0;
  if (release && !buttonsLeft && mouseControl_ == target) {
    mouseControl_ = nullptr;
    if (handle_ != nullptr && platform::MouseCaptureWindow() == handle_) {
      platform::ReleaseMouse();
    }
  }
  return true;
}

void TWinControl::CaptureChanged(const Message& m) {
  // The window lost the capture while a child control held the mouse: the press is over for it.
  if (mouseControl_ != nullptr && reinterpret_cast<platform::WindowHandle>(m.lParam) != handle_) {
    TControl* control = mouseControl_;
    mouseControl_ = nullptr;
    control->Perform(platform::kWmCancelMode);
  }
}

}  // namespace fw
