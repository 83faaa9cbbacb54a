/*
 * Builds a list of INPUT keyboard events and hands the whole list to a single SendInput call.
 * Modifiers go down before the key and come up after it, in reverse order, so the system sees an
 * ordinary chord.
 */
#include "host/key_input.h"

#include <vector>

namespace host {
namespace {

INPUT Key(WORD virtualKey, bool up) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = virtualKey;
  // The scan code is filled in along with the virtual key.
  input.ki.wScan = static_cast<WORD>(MapVirtualKeyA(virtualKey, MAPVK_VK_TO_VSC));
  input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
  // The navigation keys of the separate block (Insert, Delete, Home, End, the arrows).
  switch (virtualKey) {
    case VK_INSERT:
    case VK_DELETE:
    case VK_HOME:
    case VK_END:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
      // These keys share codes with the numeric keypad; the extended flag tells them apart.
      input.ki.dwFlags |= KEYEVENTF_EXTENDEDKEY;
      break;
    default:
      break;
  }
  return input;
}

void AddPress(std::vector<INPUT>& inputs, WORD virtualKey, unsigned modifiers) {
  if ((modifiers & kCtrlKey) != 0) inputs.push_back(Key(VK_CONTROL, false));
  if ((modifiers & kShiftKey) != 0) inputs.push_back(Key(VK_SHIFT, false));
  inputs.push_back(Key(virtualKey, false));
  inputs.push_back(Key(virtualKey, true));
  if ((modifiers & kShiftKey) != 0) inputs.push_back(Key(VK_SHIFT, true));
  if ((modifiers & kCtrlKey) != 0) inputs.push_back(Key(VK_CONTROL, true));
}

bool Send(std::vector<INPUT>& inputs) {
  if (inputs.empty()) {
    return true;
  }
  // SendInput returns how many events it inserted, so zero means none were taken.
  return SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT)) != 0;
}

}  // namespace

bool PressKey(WORD virtualKey, unsigned modifiers) {
  std::vector<INPUT> inputs;
  AddPress(inputs, virtualKey, modifiers);
  return Send(inputs);
}

bool TypeKeys(const std::string& text) {
  std::vector<INPUT> inputs;
  for (const char c : text) {
    const SHORT scan = VkKeyScanA(c);
    // -1 or a low byte of 0xFF means no key on this layout types the character.
    if (scan == -1 || (scan & 0xFF) == 0xFF) {
      continue;
    }
    unsigned modifiers = kNoModifier;
    // The high byte of VkKeyScanA's result holds the shift state: 0x100 Shift, 0x200 Ctrl, 0x400
    // Alt. On a US layout, 'A' gives 0x141: Shift plus key 0x41.
    if ((scan & 0x100) != 0) modifiers |= kShiftKey;
    if ((scan & 0x200) != 0) modifiers |= kCtrlKey;
    if ((scan & 0x400) != 0) continue;  // needs Alt: not typed here
    AddPress(inputs, static_cast<WORD>(scan & 0xFF), modifiers);
  }
  return Send(inputs);
}

}  // namespace host
