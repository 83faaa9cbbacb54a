/*
 * Gives a fixed 1024×768 primary screen, which is also every window's work area.
 */
#include "platform/screen.h"

namespace platform {

ScreenSize PrimaryScreenSize() { return {1024, 768}; }

Rect WorkAreaOf(WindowHandle) { return Rect{0, 0, 1024, 768}; }

}  // namespace platform
