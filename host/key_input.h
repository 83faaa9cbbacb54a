#pragma once
// Real keyboard input, as a user's keys arrive: SendInput puts the key presses into the system's
// input stream, and they reach the window that has the keyboard focus through this thread's
// message queue (the host's loop translates them into characters and dispatches them). Nothing
// is sent to a window directly.

#include <windows.h>

#include <string>

namespace host {

// Modifier keys held around a key press.
enum KeyModifiers : unsigned {
  kNoModifier = 0,
  kShiftKey = 1u << 0,
  kCtrlKey = 1u << 1,
};

// Presses and releases the key `virtualKey` with the modifiers held; false when the system took
// none of the input.
bool PressKey(WORD virtualKey, unsigned modifiers = kNoModifier);
// Presses the keys that type `text` on the current keyboard layout (printable ASCII: letters,
// digits, punctuation, blanks); a character no key types is skipped. False when the system took
// none of the input.
bool TypeKeys(const std::string& text);

}  // namespace host
