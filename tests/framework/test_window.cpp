/*
 * Builds the shared top-level test window and gives tests helpers to use with it. The constructor
 * sets the font and bounds and forces the native window into being with HandleNeeded. It then
 * shows and activates the window and pumps messages so the window has settled before a test uses
 * it. SharedWindow makes the window on first use and keeps it for the whole run.
 */
#include "test_window.h"

#include <windows.h>

#include "platform/window_styles.h"

namespace wintest {

TTestWindow::TTestWindow() : TWinControl(nullptr) {
  SetFont(fw::TFont("Tahoma", 11));
  SetBounds(100, 100, 360, 240);
  HandleNeeded();
  // HandleIfAllocated is read only after HandleNeeded, so ShowWindow and the activation calls get
  // a real handle.
  HWND window = static_cast<HWND>(HandleIfAllocated());
  ShowWindow(window, SW_SHOW);
  SetForegroundWindow(window);
  SetActiveWindow(window);
  Pump(50);
}

void TTestWindow::CreateParams(platform::NativeWindowParams& params) const {
  TWinControl::CreateParams(params);
  params.className = "TTestWindow";
  params.style = platform::kWsOverlapped | platform::kWsCaption | platform::kWsSysMenu |
                 platform::kWsClipChildren | platform::kWsVisible;
}

TTestWindow& SharedWindow() {
  static TTestWindow* window = new TTestWindow;
  return *window;
}

void Pump(unsigned milliseconds) {
  // GetTickCount64 does not wrap, so end - now is only computed once now < end has been checked
  // and cannot underflow.
  const ULONGLONG end = GetTickCount64() + milliseconds;
  for (;;) {
    platform::ProcessPendingMessages();
    const ULONGLONG now = GetTickCount64();
    if (now >= end) {
      break;
    }
    // The wait returns early when input arrives, so messages are handled as they come rather than
    // once per interval.
    MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(end - now), QS_ALLINPUT);
  }
}

platform::Rect WindowRectOf(platform::WindowHandle window) {
  return platform::NativeWindowRect(window);
}

platform::Rect ClientRectOf(platform::WindowHandle window) {
  return platform::NativeClientRect(window);
}

std::string Describe(const platform::Rect& r) {
  return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + ")-(" +
         std::to_string(r.right) + "," + std::to_string(r.bottom) + ") " +
         std::to_string(r.Width()) + "x" + std::to_string(r.Height());
}

}  // namespace wintest
