// The input driver on real windows: keys through the system's input stream, the other input
// sent to the window, real time, the system's clipboard, the program's beeps counted.

#include <windows.h>

#include <utility>

#include "host/clipboard.h"
#include "host/key_input.h"
#include "platform/window.h"
#include "tests/driver/beep_hook.h"
#include "tests/driver/driver.h"

namespace drive {
namespace {

HWND Hwnd(platform::WindowHandle window) { return static_cast<HWND>(window); }

BeepHook& Hook() {
  static BeepHook hook;
  return hook;
}
// Installed before the first test runs, so that every beep of the program is counted.
const bool hookInstalled = Hook().Installed();
// A count that cannot be had reads as -1, which no test expects.
constexpr int kNoCount = -1;

// Keys go to the thread of the foreground window: the window that has the focus here is brought
// to the front first, as the user's click on it would.
void BringFocusToTheFront() {
  HWND focus = GetFocus();
  HWND top = focus != nullptr ? GetAncestor(focus, GA_ROOT) : nullptr;
  if (top != nullptr && GetForegroundWindow() != top) {
    SetForegroundWindow(top);
    Settle();
  }
}

// The pointer where a mouse message of `window` at (x, y) says it is, so that the system's own
// view of the mouse agrees with the message.
POINT PointerAt(HWND window, int x, int y) {
  POINT p{x, y};
  ClientToScreen(window, &p);
  SetCursorPos(p.x, p.y);
  return p;
}

}  // namespace

void PressKey(unsigned virtualKey, unsigned modifiers) {
  BringFocusToTheFront();
  unsigned keys = host::kNoModifier;
  if ((modifiers & kShift) != 0) keys |= host::kShiftKey;
  if ((modifiers & kCtrl) != 0) keys |= host::kCtrlKey;
  host::PressKey(static_cast<WORD>(virtualKey), keys);
  Settle();
}

void Type(std::string_view characters) {
  for (const char c : characters) {
    SendMessageA(GetFocus(), WM_CHAR, static_cast<unsigned char>(c), 1);
    Settle();
  }
}

void Mouse(unsigned msg, platform::WindowHandle window, int x, int y, platform::WParam keys) {
  HWND to = Hwnd(window);
  POINT p = PointerAt(to, x, y);
  HWND capture = GetCapture();
  if (capture != nullptr && capture != to) {
    to = capture;
    ScreenToClient(to, &p);
    x = p.x;
    y = p.y;
  }
  SendMessageA(to, msg, keys, MAKELPARAM(x, y));
  Settle();
}

void Click(platform::WindowHandle window, int x, int y) {
  Mouse(WM_LBUTTONDOWN, window, x, y, MK_LBUTTON);
  Mouse(WM_LBUTTONUP, window, x, y, 0);
}

void Wheel(int delta, platform::WindowHandle window) {
  HWND to = window != nullptr ? Hwnd(window) : GetFocus();
  POINT p{1, 1};
  ClientToScreen(to, &p);
  SendMessageA(to, WM_MOUSEWHEEL, MAKEWPARAM(0, delta), MAKELPARAM(p.x, p.y));
  Settle();
}

// What SendInput put into the input stream reaches the queue a moment later: the queue is emptied
// until it stays empty.
void Settle() {
  for (int round = 0; round < 8; ++round) {
    platform::ProcessPendingMessages();
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 1, QS_ALLINPUT);
    if (HIWORD(GetQueueStatus(QS_ALLINPUT)) == 0) return;
  }
  platform::ProcessPendingMessages();
}

void AdvanceTime(unsigned milliseconds) {
  const ULONGLONG end = GetTickCount64() + milliseconds;
  for (;;) {
    platform::ProcessPendingMessages();
    const ULONGLONG now = GetTickCount64();
    if (now >= end) break;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(end - now), QS_ALLINPUT);
  }
  platform::ProcessPendingMessages();
}

void SetClipboardText(const std::string& text) {
  host::PutOnClipboard(Hwnd(Form().HandleIfAllocated()), text);
}

std::string ClipboardText() { return host::ClipboardText(nullptr); }

int Beeps() { return hookInstalled ? Hook().Count() : kNoCount; }

void ResetBeeps() { Hook().Reset(); }

platform::WindowHandle ActiveWindow() { return GetActiveWindow(); }

bool WindowExists(platform::WindowHandle window) { return IsWindow(Hwnd(window)) != FALSE; }

struct ModalSteps {
  static InModalLoop*& Current() {
    static InModalLoop* current = nullptr;
    return current;
  }
  // Steps far enough apart for what one gave (real input included) to be dispatched first.
  static constexpr UINT kPeriodMs = 50;
  // Once the steps are done, the time a loop is given to end before it is ended.
  static constexpr int kGraceTicks = 40;

  static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
    InModalLoop* loop = Current();
    static int idle = 0;
    if (loop == nullptr || running) {
      return;
    }
    running = true;
    if (loop->Next()) {
      idle = 0;
    } else if (++idle >= kGraceTicks) {
      idle = 0;
      HWND active = GetActiveWindow();
      if (active != nullptr && active != Hwnd(Form().HandleIfAllocated())) {
        ShowWindow(active, SW_HIDE);
      }
    }
    running = false;
  }
  static inline bool running = false;  // a step that pumps messages meets the next tick
  static inline UINT_PTR timer = 0;    // the outermost InModalLoop's
};

InModalLoop::InModalLoop(std::vector<std::function<void()>> steps)
    : steps_(std::move(steps)), outer_(std::exchange(ModalSteps::Current(), this)) {
  if (outer_ == nullptr) {
    ModalSteps::timer = SetTimer(nullptr, 0, ModalSteps::kPeriodMs, ModalSteps::Tick);
  }
}

InModalLoop::~InModalLoop() {
  ModalSteps::Current() = outer_;
  if (outer_ == nullptr) {
    KillTimer(nullptr, ModalSteps::timer);
  }
}

}  // namespace drive
