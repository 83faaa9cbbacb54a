#pragma once
// Modal message boxes.

#include <cstdint>
#include <string>

#include "platform/window_handle.h"

namespace platform {

// Flags of a message box, with the values Windows gives them.
inline constexpr std::uint32_t kMessageBoxOk = 0x0;          // one OK button
inline constexpr std::uint32_t kMessageBoxIconError = 0x10;  // the error icon
inline constexpr std::uint32_t kMessageBoxTaskModal =
    0x2000;  // no owner: disable the thread's windows
inline constexpr std::uint32_t kMessageBoxTopmost = 0x40000;  // the box is a top-most window

// Shows a modal box owned by `owner` (none when null, or when it is no window) and returns once
// the user has dismissed it, with the system's code of the button pressed.
int ShowMessageBox(WindowHandle owner, const std::string& text, const std::string& caption,
                   std::uint32_t flags);

}  // namespace platform
