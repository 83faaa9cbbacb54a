#include "platform/keyboard.h"

#include <algorithm>

#include "platform/offscreen/window_system.h"

namespace platform {

// The keys a test holds down (offscreen.h).
bool KeyIsDown(unsigned virtualKey) {
  const auto& held = offscreen::State().heldKeys;
  return std::find(held.begin(), held.end(), virtualKey) != held.end();
}

}  // namespace platform
