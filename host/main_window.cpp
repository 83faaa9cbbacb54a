/*
 * Creates the host's one top-level window from a window class that is registered once per process.
 * It also runs the thread's message queue. DispatchPendingMessages empties the queue and, in a
 * process-wide list, notes each application-range message that was posted to the thread rather
 * than to a window; TakeThreadMessages hands that list over and empties it. PumpMessagesFor keeps
 * dispatching until a deadline and sleeps between batches until input arrives. The window
 * procedure only forwards to the default one, so the window behaves as the system makes it.
 */
#include "host/main_window.h"

#include <windows.h>

#include <utility>

namespace host {
namespace {

constexpr char kClassName[] = "MeasureHostMainWindow";

LRESULT CALLBACK MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcA(window, message, wParam, lParam);
}

void RegisterMainWindowClass() {
  // The lambda runs only on first use, so every later MainWindow reuses the class instead of
  // registering it again.
  static const bool registered = [] {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = MainWindowProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    windowClass.lpszClassName = kClassName;
    return RegisterClassA(&windowClass) != 0;
  }();
  (void)registered;
}

}  // namespace

MainWindow::MainWindow() {
  RegisterMainWindowClass();
  handle_ = CreateWindowExA(0, kClassName, "Measure host", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                            CW_USEDEFAULT, 640, 480, nullptr, nullptr, GetModuleHandleA(nullptr),
                            nullptr);
}

MainWindow::~MainWindow() { Destroy(); }

void MainWindow::Destroy() {
  if (handle_ != nullptr) {
    DestroyWindow(static_cast<HWND>(handle_));
    handle_ = nullptr;
  }
}

namespace {

std::vector<unsigned>& ThreadMessages() {
  static std::vector<unsigned> messages;
  return messages;
}

void NoteThreadMessage(const MSG& message) {
  // A null hwnd marks a message posted to the thread itself; DispatchMessageA delivers such a
  // message to no window procedure, so this list is the only record of it.
  if (message.hwnd == nullptr && message.message >= WM_APP) {
    ThreadMessages().push_back(message.message);
  }
}

}  // namespace

// Swapping in an empty vector returns everything noted and starts the next collection empty in one
// step.
std::vector<unsigned> TakeThreadMessages() { return std::exchange(ThreadMessages(), {}); }

void DispatchPendingMessages() {
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    NoteThreadMessage(message);
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
}

void PumpMessagesFor(unsigned milliseconds) {
  // Example: a call with 200 at tick 1000 dispatches until tick 1200; each wait is at most the
  // time left, so the return comes close to the deadline even when no message arrives.
  const ULONGLONG end = GetTickCount64() + milliseconds;
  for (;;) {
    DispatchPendingMessages();
    const ULONGLONG now = GetTickCount64();
    if (now >= end) {
      return;
    }
    MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(end - now), QS_ALLINPUT);
  }
}

}  // namespace host
