/*
 * On a 20 ms thread timer, finds this thread's visible dialog-class windows and reads each one's
 * owner, caption and message. It records and reports each box, marks it, and posts a click on its
 * OK button. The timer has no window or data, so the callback reaches the watcher through one
 * global pointer, which the most recently constructed watcher takes.
 */
#include "host/box_watcher.h"

#include "host/plugin_window.h"

namespace host {
namespace {

// A window property set on a box once it has been handled.
constexpr char kSeenMark[] = "MeasureHostBoxSeen";
constexpr char kDialogClass[] = "#32770";

BoxWatcher* activeWatcher = nullptr;

BOOL CALLBACK CollectWindow(HWND window, LPARAM list) {
  reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
  return TRUE;
}

// The message of a box: its one static control that holds text.
HWND BoxMessage(HWND box) {
  std::vector<HWND> children;
  EnumChildWindows(box, CollectWindow, reinterpret_cast<LPARAM>(&children));
  for (HWND child : children) {
    if (ClassNameOf(child) != "Static" || !IsWindowVisible(child)) {
      continue;
    }
    // Icon statics hold no message, so they are skipped even if they have text.
    if ((GetWindowLongPtrA(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON) {
      continue;
    }
    if (GetWindowTextLengthW(child) > 0) {
      return child;
    }
  }
  return nullptr;
}

std::wstring UnicodeWindowText(HWND window) {
  if (window == nullptr) {
    return {};
  }
  const int length = GetWindowTextLengthW(window);
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  // Shrinks the string to the number of characters actually copied, which drops the terminator.
  text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), length + 1)));
  return text;
}

}  // namespace

BoxWatcher::BoxWatcher(std::function<void(const SeenBox&)> onSeen) : onSeen_(std::move(onSeen)) {
  activeWatcher = this;
  timer_ = SetTimer(nullptr, 0, 20, OnTimer);
}

BoxWatcher::~BoxWatcher() {
  KillTimer(nullptr, timer_);
  // A newer watcher may have taken the pointer, so only the current holder clears it.
  if (activeWatcher == this) {
    activeWatcher = nullptr;
  }
}

void CALLBACK BoxWatcher::OnTimer(HWND, UINT, UINT_PTR, DWORD) {
  if (activeWatcher != nullptr) {
    activeWatcher->Inspect();
  }
}

void BoxWatcher::Inspect() {
  for (HWND box : ThreadWindowsOfClass(kDialogClass)) {
    // A box being dismissed carries a mark until it is gone.
    if (!IsWindowVisible(box) || GetPropA(box, kSeenMark) != nullptr) {
      continue;
    }
    SeenBox seen;
    seen.owner = GetWindow(box, GW_OWNER);
    seen.caption = WindowText(box);
    const HWND message = BoxMessage(box);
    seen.text = WindowText(message);
    seen.unicodeText = UnicodeWindowText(message);
    seen.topmostStyle = (GetWindowLongPtrA(box, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
    seen.ownerEnabled = seen.owner != nullptr && IsWindowEnabled(seen.owner);
    seen_.push_back(seen);
    if (onSeen_) {
      onSeen_(seen);
    }
    // The click is only posted, so the box is still visible on the next tick. Setting the mark
    // first keeps it from being reported twice.
    SetPropA(box, kSeenMark, reinterpret_cast<HANDLE>(1));
    PostMessageA(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(box, IDOK)));
  }
}

}  // namespace host
