// What the driver does the same on both window systems: the tests' form, a plain top-level
// window control, and the steps of a modal loop taken in turn.

#include "framework/font.h"
#include "platform/window.h"
#include "tests/driver/driver.h"

namespace drive {

fw::TWinControl& Form() {
  static fw::TWinControl* const form = [] {
    auto* made = new fw::TWinControl(nullptr);
    made->SetFont(fw::TFont("Tahoma", 11));
    made->SetBounds(100, 100, 360, 240);
    made->HandleNeeded();
    platform::BringNativeWindowToFront(made->HandleIfAllocated());
    Settle();
    return made;
  }();
  return *form;
}

bool InModalLoop::Next() {
  if (ran_ >= steps_.size()) {
    return false;
  }
  const std::function<void()> step = steps_[ran_++];
  step();
  return true;
}

}  // namespace drive
