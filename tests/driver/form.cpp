// The tests' form, the same on both window systems: a plain top-level window control.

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

}  // namespace drive
