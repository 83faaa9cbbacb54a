#pragma once
// The input driver of the window-behaviour suites: what a user does to the program's windows
// (types a character, presses a key, clicks, turns the wheel), the time that passes, the
// clipboard and the beeps heard, on the window system the test program is built with. A suite
// written against it and the platform's window interface (platform/window.h) runs natively on the
// offscreen window system, under the sanitizers, and under Wine on real windows, so the two are
// held to the same behaviour.
//
// Offscreen (offscreen_driver.cpp): the input goes to the window at once, and time is the
// system's clock, which passes only here. Win32 (win32_driver.cpp): keys are real input
// (SendInput) that the thread's message loop translates and dispatches; characters, mouse
// messages and the wheel are sent to the window (the pointer put where the mouse message says);
// time is real, so AdvanceTime pumps the thread's messages for that long. Timers may come late on
// a real system, never early: assertions after AdvanceTime hold on both only when they say what
// has happened by then in order, not how often.
//
// Test code only: the driver never links into the DLL.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/control.h"
#include "platform/messages.h"
#include "platform/window_handle.h"

namespace drive {

// A shown, active top-level window for the tests' controls, with the measure window's font
// (Tahoma, 11 pixels), made at the first call and kept to the end of the program (on a real
// system a top-level window takes long to go); tests put their controls on it and delete them.
fw::TWinControl& Form();

// ---- Keyboard
// Modifier keys held around a key press.
enum Modifiers : unsigned { kNone = 0, kShift = 1u << 0, kCtrl = 1u << 1 };
// Presses and releases the key with the modifiers held, as the keyboard does: WM_KEYDOWN, the
// character its translation gives, WM_KEYUP, to the window that has the focus.
void PressKey(unsigned virtualKey, unsigned modifiers = kNone);
// Each byte of `characters` as a typed character (WM_CHAR) to the window that has the focus.
void Type(std::string_view characters);

// ---- Mouse
// A mouse message at a point of `window`'s client area, with the buttons in `keys`
// (platform::kMkLButton...). While a window holds the capture it gets the message instead, at
// the same point of the screen.
void Mouse(unsigned msg, platform::WindowHandle window, int x, int y, platform::WParam keys = 0);
// A left-button press and release at the point.
void Click(platform::WindowHandle window, int x, int y);
// One turn of the wheel (WM_MOUSEWHEEL with the delta) to `window`, or to the window that has
// the focus.
void Wheel(int delta, platform::WindowHandle window = nullptr);

// ---- Time
// Dispatches what waits in the thread's queue: posted messages, and on Win32 the input given.
void Settle();
// Lets at least `milliseconds` pass, dispatching messages and timers meanwhile.
void AdvanceTime(unsigned milliseconds);

// ---- Clipboard, as another program reads and writes it
void SetClipboardText(const std::string& text);
std::string ClipboardText();

// ---- Beeps of the program since the start or the last ResetBeeps
int Beeps();
void ResetBeeps();

// ---- Modal loops
// While it lives, runs `steps` from inside the modal loops the program runs (a form shown
// modally), one at a time, each once what the one before gave has been dispatched. A loop the
// steps leave running is ended as the user could not end it: offscreen the loop just ends, on
// Win32 the active window (the modal form) is hidden; either way the showing counts as cancelled.
// Win32: the steps run from a thread timer, so they must not wait for one another's timers.
class InModalLoop {
 public:
  explicit InModalLoop(std::vector<std::function<void()>> steps);
  InModalLoop(const InModalLoop&) = delete;
  InModalLoop& operator=(const InModalLoop&) = delete;
  ~InModalLoop();
  // How many steps have run.
  std::size_t Ran() const { return ran_; }

 private:
  // Runs the next step; false when none is left.
  bool Next();
  friend struct ModalSteps;

  std::vector<std::function<void()>> steps_;
  std::size_t ran_ = 0;
  InModalLoop* outer_ = nullptr;
};

// ---- Looking at windows
// The active top-level window of the thread, or null.
platform::WindowHandle ActiveWindow();
// Whether the handle names a window that exists.
bool WindowExists(platform::WindowHandle window);

}  // namespace drive
