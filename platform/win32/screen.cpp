/*
 * Screen geometry from the system: the primary screen's size, and the work area of a window's
 * monitor, the primary one if the window is on none.
 */
#include "platform/screen.h"

#include <windows.h>

namespace platform {

ScreenSize PrimaryScreenSize() {
  return {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

Rect WorkAreaOf(WindowHandle window) {
  MONITORINFO info{};
  info.cbSize = sizeof info;
  HMONITOR monitor = MonitorFromWindow(static_cast<HWND>(window), MONITOR_DEFAULTTOPRIMARY);
  // Failing that, the primary screen's whole size is returned.
  if (monitor == nullptr || !GetMonitorInfoW(monitor, &info)) {
    return Rect{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  }
  const RECT& work = info.rcWork;
  return Rect{static_cast<int>(work.left), static_cast<int>(work.top), static_cast<int>(work.right),
              static_cast<int>(work.bottom)};
}

}  // namespace platform
