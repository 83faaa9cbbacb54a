#include "platform/clipboard.h"

#include "platform/offscreen/window_system.h"

namespace platform {

// The emulated clipboard, which the EDIT class's cut, copy and paste use too.
bool PutTextOnClipboard(WindowHandle, const std::string& text) {
  if (offscreen::State().clipboardHeld) {
    return false;  // nothing waits here: time passes only when a test lets it
  }
  offscreen::State().clipboard = text;
  return true;
}

namespace offscreen {

void SetClipboardHeld(bool held) { State().clipboardHeld = held; }

}  // namespace offscreen
}  // namespace platform
