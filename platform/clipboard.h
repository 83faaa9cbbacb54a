#pragma once
// The system's clipboard.

#include <string>

#include "platform/window_handle.h"

namespace platform {

// Puts `text`, the program's own (Western code page bytes, lines separated by CR LF), on the
// clipboard in place of what it held, on behalf of the window `owner`: as Unicode, which reads
// the same under every ANSI code page, and beside it as the 8-bit text it is, marked as Western.
// Another program may hold the clipboard open for a moment (a clipboard manager reading it, a
// remote desktop passing it on): the clipboard is asked again for about 300 ms before giving up.
// False when it could not be opened or written.
bool PutTextOnClipboard(WindowHandle owner, const std::string& text);

}  // namespace platform
