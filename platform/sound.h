#pragma once
// The system beep.

namespace platform {

// The default system sound (MessageBeep(MB_OK) on Windows).
void Beep();

}  // namespace platform
