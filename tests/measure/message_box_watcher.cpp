/*
 * Reads and dismisses the message boxes a test shows on its own thread. Constructing a watcher
 * registers it globally and starts a 20 ms thread timer. The box's modal loop dispatches that
 * timer, so OnTimer runs Inspect while the box is still up. Inspect records each new visible
 * dialog's owner, caption, text, buttons, error icon and the enabled state of the watched windows,
 * marks the dialog, and posts an OK click to close it. TestWindow supplies a plain owner window
 * for those boxes.
 */
#include "message_box_watcher.h"

namespace measure_test {
namespace {

// Window property set on a box once it has been recorded. A box still closing on a later tick is
// then not recorded twice.
constexpr char kSeenMark[] = "MeasureTestBoxSeen";

// The watcher the thread timer reports to; one at a time.
MessageBoxWatcher* activeWatcher = nullptr;

// Texts longer than the buffer come back truncated to 511 characters.
std::string WindowText(HWND window) {
  char text[512] = {};
  GetWindowTextA(window, text, static_cast<int>(sizeof text));
  return text;
}

std::string ClassName(HWND window) {
  char name[64] = {};
  GetClassNameA(window, name, static_cast<int>(sizeof name));
  return name;
}

// Shared enumeration callback: appends every window handed to it to the vector passed through the
// LPARAM, and keeps enumeration going.
BOOL CALLBACK CollectWindow(HWND window, LPARAM list) {
  reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
  return TRUE;
}

std::vector<HWND> Children(HWND window) {
  std::vector<HWND> children;
  EnumChildWindows(window, CollectWindow, reinterpret_cast<LPARAM>(&children));
  return children;
}

// Default handling only. The class exists just to own boxes.
LRESULT CALLBACK TestWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

// The timer callback is static with no context argument, so it finds this watcher through the
// global pointer.
MessageBoxWatcher::MessageBoxWatcher() {
  activeWatcher = this;
  // A thread timer: the box's own modal loop dispatches it, so it fires while the box is up.
  timer_ = SetTimer(nullptr, 0, 20, OnTimer);
}

MessageBoxWatcher::~MessageBoxWatcher() {
  KillTimer(nullptr, timer_);
  activeWatcher = nullptr;
}

// A tick after the destructor cleared the pointer does nothing.
void CALLBACK MessageBoxWatcher::OnTimer(HWND, UINT, UINT_PTR, DWORD) {
  if (activeWatcher != nullptr) {
    activeWatcher->Inspect();
  }
}

void MessageBoxWatcher::Inspect() {
  std::vector<HWND> windows;
  // Only top-level windows of this thread are listed, which is where message boxes appear.
  EnumThreadWindows(GetCurrentThreadId(), CollectWindow, reinterpret_cast<LPARAM>(&windows));
  for (HWND box : windows) {
    // A box being dismissed carries a mark until it is gone.
    if (ClassName(box) != "#32770" || !IsWindowVisible(box) ||
        GetPropA(box, kSeenMark) != nullptr) {
      continue;
    }
    SeenBox seen;
    seen.owner = GetWindow(box, GW_OWNER);
    seen.caption = WindowText(box);
    // System icons loaded this way are shared handles, so equality with the icon on the box's
    // static control identifies the error icon.
    const HICON errorIcon = LoadIconA(nullptr, reinterpret_cast<LPCSTR>(IDI_ERROR));
    for (HWND child : Children(box)) {
      if (!IsWindowVisible(child)) {
        continue;
      }
      const std::string kind = ClassName(child);
      if (kind == "Button") {
        seen.buttons.push_back(WindowText(child));
      } else if (kind == "Static") {
        const auto style = GetWindowLongPtrA(child, GWL_STYLE);
        // An icon static holds the box's icon. Any other static with text is taken as the message
        // text, the last one found winning.
        if ((style & SS_TYPEMASK) == SS_ICON) {
          const auto icon = reinterpret_cast<HICON>(SendMessageA(child, STM_GETICON, 0, 0));
          seen.hasErrorIcon = seen.hasErrorIcon || icon == errorIcon;
        } else if (!WindowText(child).empty()) {
          seen.text = WindowText(child);
        }
      }
    }
    // Read while the box is up, so a modal box that disables its owner shows here as false.
    seen.ownerEnabled = seen.owner != nullptr && IsWindowEnabled(seen.owner);
    for (HWND window : watched_) {
      seen.watchedEnabled.push_back(IsWindowEnabled(window) != FALSE);
    }
    seen_.push_back(seen);
    SetPropA(box, kSeenMark, reinterpret_cast<HANDLE>(1));
    // Posted rather than sent, so the box closes from its own modal loop after Inspect returns.
    PostMessageA(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(box, IDOK)));
  }
}

TestWindow::TestWindow(bool visible) {
  // The static initializer registers the window class once per process, however many TestWindows
  // are created.
  static const char* const className = [] {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = TestWindowProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "MeasureTestWindow";
    RegisterClassA(&windowClass);
    return "MeasureTestWindow";
  }();
  handle_ = CreateWindowExA(0, className, "Test window", WS_OVERLAPPEDWINDOW, 10, 10, 200, 100,
                            nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
  if (visible) {
    // Shown without activation, so the test window does not take focus.
    ShowWindow(handle_, SW_SHOWNOACTIVATE);
  }
}

TestWindow::~TestWindow() { DestroyWindow(handle_); }

}  // namespace measure_test
