#pragma once
// The system's clipboard.

#include <string>

#include "platform/window_handle.h"

namespace platform {

// Puts `text` on the clipboard as text (single-byte characters, lines separated by CR LF) in
// place of what it held, on behalf of the window `owner`; false when the clipboard could not be
// opened or written.
bool PutTextOnClipboard(WindowHandle owner, const std::string& text);

}  // namespace platform
