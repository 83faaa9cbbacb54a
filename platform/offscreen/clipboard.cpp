#include "platform/clipboard.h"

#include "platform/offscreen/window_system.h"

namespace platform {

// The emulated clipboard, which the EDIT class's cut, copy and paste use too.
bool PutTextOnClipboard(WindowHandle, const std::string& text) {
  offscreen::State().clipboard = text;
  return true;
}

}  // namespace platform
