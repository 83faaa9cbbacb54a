// TWinControl's tab order and keyboard focus: the order of the windowed children, the next tab
// stop, whether a control can take the focus, and the focus itself, which is the window system's.

#include <algorithm>

#include "framework/control.h"

namespace fw {

using platform::Message;

// Gives the index in the parent's tabList_, or -1 with no parent or when not listed.
int TWinControl::TabOrder() const {
  if (Parent() == nullptr) {
    return -1;
  }
  const auto& list = Parent()->tabList_;
  auto it = std::find(list.begin(), list.end(), this);
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void TWinControl::SetTabOrder(int order) {
  if (Parent() == nullptr) {
    return;
  }
  auto& list = Parent()->tabList_;
  auto it = std::find(list.begin(), list.end(), this);
  if (it == list.end()) {
    return;
  }
  list.erase(it);
  // The clamp uses the list without this control: with three siblings, order 10 becomes 2, the
  // end.
  const int clamped = std::clamp(order, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + clamped, this);
}

void TWinControl::SetTabStop(bool tabStop) {
  if (tabStop == tabStop_) {
    return;
  }
  tabStop_ = tabStop;
  // Without a window the flag alone changes, and CreateParams applies it when the window is made.
  if (handle_ != nullptr) {
    platform::NativeWindowParams params;
    CreateParams(params);
    platform::SetNativeStyle(handle_, params.style, params.exStyle);
  }
}

// Lists depth first, each child followed by its own children, appending without clearing `list`.
void TWinControl::GetTabOrderList(std::vector<TWinControl*>& list) const {
  for (TWinControl* control : tabList_) {
    list.push_back(control);
    control->GetTabOrderList(list);
  }
}

TWinControl* TWinControl::FindNextControl(TWinControl* current, bool forward,
                                          bool checkTabStop) const {
  std::vector<TWinControl*> list;
  GetTabOrderList(list);
  if (list.empty()) {
    return nullptr;
  }
  const auto count = static_cast<std::ptrdiff_t>(list.size());
  auto it = std::find(list.begin(), list.end(), current);
  // When `current` is not listed, forward starts at -1 so the first step lands on index 0, and
  // backward starts at count so it lands on the last. With count 4, start 1 and step 3 backward:
  // (1 - 3) % 4 = -2, plus 4 gives 2.
  std::ptrdiff_t start = it == list.end() ? (forward ? -1 : count) : it - list.begin();
  for (std::ptrdiff_t step = 1; step <= count; ++step) {
    const std::ptrdiff_t index = ((start + (forward ? step : -step)) % count + count) % count;
    TWinControl* candidate = list[static_cast<std::size_t>(index)];
    if (candidate == current) {
      continue;
    }
    if ((!checkTabStop || candidate->TabStop()) && candidate->CanFocus()) {
      return candidate;
    }
  }
  return nullptr;
}

bool TWinControl::CanFocus() const {
  // Any hidden or disabled control up the parent chain makes the control unable to take focus.
  for (const TControl* control = this; control != nullptr; control = control->Parent()) {
    if (!control->Visible() || !control->Enabled()) {
      return false;
    }
  }
  return true;
}

bool TWinControl::Focused() const {
  return handle_ != nullptr && platform::FocusedWindow() == handle_;
}

void TWinControl::SetFocus() {
  if (platform::WindowHandle window = Handle()) {
    platform::FocusWindow(window);
  }
}

TWinControl* TWinControl::FocusedControl() {
  // Every window bound to a target is one of ours.
  return static_cast<TWinControl*>(platform::TargetOf(platform::FocusedWindow()));
}

void TWinControl::WMSetFocus(Message& m) {
  DefaultHandler(m);
  Raise(OnEnter, this);
}

void TWinControl::WMKillFocus(Message& m) {
  DefaultHandler(m);
  Raise(OnExit, this);
}

bool TWinControl::DialogKey(unsigned key, TShiftState shift) {
  // Keys go up through the parents; a control with no parent returns false.
  return Parent() != nullptr && Parent()->DialogKey(key, shift);
}

}  // namespace fw
