// An exception thrown by an event handler while the window system dispatches a message stops at
// the window procedure: the message is abandoned, and the caller of SendMessage (the host's
// message loop, in the plug-in) carries on. Natively on the offscreen window system, and under
// Wine through the system's own frames.

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

#include "framework/button.h"
#include "platform/control_styles.h"
#include "platform/window.h"
#include "tests/driver/driver.h"

namespace {

TEST(HandlerException, StopsAtTheWindowProcedure) {
  fw::TButton button(nullptr);
  button.SetParent(&drive::Form());
  button.SetBounds(10, 10, 75, 25);
  int clicks = 0;
  button.OnClick = [&clicks](fw::TObject*) {
    if (++clicks == 1) {
      throw std::runtime_error("handler failed");
    }
    throw std::bad_alloc();
  };
  const platform::WindowHandle window = button.Handle();
  ASSERT_NE(window, nullptr);
  // The click reaches OnClick through the parent's WM_COMMAND, inside the system's frames.
  EXPECT_NO_THROW(platform::SendNativeMessage(window, platform::kBmClick, 0, 0));
  EXPECT_NO_THROW(platform::SendNativeMessage(window, platform::kBmClick, 0, 0));
  EXPECT_EQ(clicks, 2);
  // The window still works.
  button.OnClick = [&clicks](fw::TObject*) { ++clicks; };
  drive::Click(window, 5, 5);
  EXPECT_EQ(clicks, 3);
}

}  // namespace
