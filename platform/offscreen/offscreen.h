#pragma once
// The offscreen window system's controls for tests. Only test code includes this header; the
// product never calls it, and the Windows builds do not have it at all.
//
// The native build (tests, benchmarks, fuzz targets) runs the framework on a small window system
// of its own instead of Win32: windows in a tree with owner and parent, the default handling of
// the system (text, activation, the wheel handed to the parent, the context menu asked for), the
// system classes the framework builds on (EDIT, BUTTON, STATIC, LISTBOX, COMBOBOX, and the
// tooltip control's tools), the frames of window styles, visibility, enabled state, keyboard
// focus and activation in the system's order, mouse capture, timers, posted messages, message
// boxes, popup menus, the clipboard, beeps and fixed text metrics. Nothing is drawn and nothing
// waits: time passes only when a test advances it, a box or a menu is answered at once, and
// input is what a test hands in here.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"
#include "platform/messages.h"
#include "platform/window_handle.h"

namespace platform::offscreen {

// ---- Time and timers
// Lets `milliseconds` pass: every timer that falls due meanwhile ticks (WM_TIMER, in the order
// they fall due, each as often as it is due), with the posted messages dispatched before each.
void AdvanceTime(unsigned milliseconds);
// The interval of a running timer of the window, or nothing when it does not run.
std::optional<unsigned> TimerInterval(WindowHandle window, std::uintptr_t id);

// ---- Keyboard
// Holds a key down (kVkShift, kVkControl, kVkMenu...) until released: KeyIsDown reports it.
void HoldKey(unsigned virtualKey, bool down);
// A key pressed and released while the held keys stay as they are: WM_KEYDOWN, the character the
// key types (as the system's translation gives it: letters, digits, Backspace, Tab, Return,
// Escape, space; Ctrl with a letter gives its control code), to the window that has the focus,
// then WM_KEYUP to the window that has it after that.
void PressKey(unsigned virtualKey);
// WM_CHAR for each byte of `text`, to the window that has the focus.
void TypeText(std::string_view text);

// ---- Mouse
// A mouse message at a point of `window`'s client area, with the buttons in `keys` (kMkLButton...).
// While a window holds the capture it gets the message instead, at the same point of the screen.
void Mouse(unsigned msg, WindowHandle window, int x, int y, WParam keys = 0);
// A left-button press and release at the point.
void Click(WindowHandle window, int x, int y);
// WM_MOUSEWHEEL with the delta, to the window that has the focus (or to `window` when given).
void Wheel(int delta, WindowHandle window = nullptr);

// ---- Clipboard
void SetClipboardText(std::string text);
std::string ClipboardText();
// Another program holds the clipboard open (or lets it go): until then nothing can be put on it.
void SetClipboardHeld(bool held);

// ---- What the user would have seen and heard
struct MessageBoxRecord {
  WindowHandle owner = nullptr;
  std::string text;
  std::string caption;
  std::uint32_t flags = 0;
};
// Every box shown since the start or the last ClearMessageBoxes, oldest first.
const std::vector<MessageBoxRecord>& MessageBoxes();
void ClearMessageBoxes();
// Called while a box is up, in place of the user; its result is the button pressed. Without one
// every box is answered with OK (1) at once.
void SetMessageBoxHandler(std::function<int(const MessageBoxRecord&)> handler);
// System beeps since the start or the last ResetBeeps.
int Beeps();
void ResetBeeps();

// ---- Popup menus
struct PopupMenuRecord {
  WindowHandle owner = nullptr;
  int x = 0;  // where it was shown, on the screen
  int y = 0;
  struct Item {
    std::string caption;
    bool enabled = true;
  };
  std::vector<Item> items;
};
// Every popup menu shown since the start or the last ClearPopupMenus, oldest first.
const std::vector<PopupMenuRecord>& PopupMenus();
void ClearPopupMenus();
// Called while a menu is up, in place of the user: the index of the item chosen, or -1 to
// dismiss it (a disabled item cannot be chosen). Without one every menu is dismissed.
void SetPopupMenuHandler(std::function<int(const PopupMenuRecord&)> handler);

// ---- Modal loops
// Called while a modal loop runs (a form shown modally) and no message waits, in place of the
// user: it acts on the windows (presses keys, types, clicks) and is called again, after what it
// did has been dispatched, while the loop goes on. Without one, or once it returns false, the
// loop ends there, whatever its form has decided (a form shown modally then counts as
// cancelled). The offscreen system has no WM_QUIT.
void SetModalLoopHandler(std::function<bool()> handler);

// ---- Tooltips
// A tool of a tooltip control: the area of a window it covers, its flags and its whole text.
struct ToolRecord {
  WindowHandle window = nullptr;
  std::uintptr_t id = 0;
  std::uint32_t flags = 0;
  Rect rect;
  std::string text;
};
// The tools of a window of the tooltip control, in the order they were added.
std::vector<ToolRecord> ToolsOf(WindowHandle toolTip);
// Makes every tooltip control refuse new tools (TTM_ADDTOOL answers FALSE, as the system's does
// when it cannot take one) until called with false.
void SetToolTipsRefuseTools(bool refuse);

// ---- Metrics
// The figures the window system gives: a font's line height is its character height plus the
// internal leading; the default font's line height; the thin border; whether controls are drawn
// in the new 3-D style.
struct Metrics {
  int internalLeading = 2;
  int defaultFontLineHeight = 16;
  int thinBorderHeight = 1;
  bool newStyleControls = true;
};
void SetMetrics(const Metrics& metrics);
// Back to the figures above.
void ResetMetrics();

// ---- Windows
bool IsWindow(WindowHandle window);
// Visible with every ancestor.
bool IsWindowVisible(WindowHandle window);
bool IsWindowEnabled(WindowHandle window);
WindowHandle ActiveWindow();
WindowHandle ParentOf(WindowHandle window);
// The window's class as it was registered ("TDoubSpin") and the system class it builds on
// ("EDIT"; empty for a class of its own).
std::string ClassNameOf(WindowHandle window);
std::string BaseClassOf(WindowHandle window);
std::uint32_t StyleOf(WindowHandle window);
std::uint32_t ExStyleOf(WindowHandle window);
// How many windows exist now.
int WindowCount();
// Whether a window asks to be painted; painting happens when posted messages are dispatched.
bool NeedsPaint(WindowHandle window);
// Pretends that the windows' thread is gone (a process ended from another thread): the windows
// stay, but WindowOfCallingThread says no for every one of them.
void SetWindowThreadGone(bool gone);

}  // namespace platform::offscreen
