#pragma once
// The screen the windows appear on.

#include "platform/geometry.h"
#include "platform/window_handle.h"

namespace platform {

struct ScreenSize {
  int width = 0;
  int height = 0;
};

// The size of the primary screen in pixels. Offscreen: 1024 x 768.
ScreenSize PrimaryScreenSize();

// The work area (the screen less the taskbar and the like, in screen coordinates) of the monitor
// that shows most of the window, or of the primary one. Offscreen: the whole screen.
Rect WorkAreaOf(WindowHandle window);

}  // namespace platform
