#include "host/dialog_window.h"

#include <utility>

#include "host/main_window.h"
#include "measure/field_of_view_dialog.h"

namespace host {
namespace {

struct Steps {
  std::vector<std::function<void()>> steps;
  std::size_t ran = 0;
  int idleTicks = 0;
  bool running = false;
};
Steps* current = nullptr;
constexpr UINT kTick = 100;     // milliseconds
constexpr int kIdleTicks = 50;  // a dialog the steps left up is closed after this many
constexpr unsigned kSettleMs = 300;  // after a dialog, for the activation to come back

void CALLBACK Step(HWND, UINT, UINT_PTR, DWORD) {
  if (current == nullptr || current->running) {
    return;
  }
  const DialogWindow dialog = DialogWindow::Find();
  if (!dialog.Exists() || IsWindowEnabled(dialog.Handle()) == FALSE) {
    return;  // not up yet, gone already, or waiting for a box of its own
  }
  current->running = true;
  if (current->ran < current->steps.size()) {
    const std::function<void()> step = current->steps[current->ran++];
    step();
  } else if (++current->idleTicks >= kIdleTicks) {
    SendMessageA(dialog.Handle(), WM_CLOSE, 0, 0);
  }
  current->running = false;
}

}  // namespace

int MenuItemOf(DialogKind kind) { return kind == DialogKind::kKnownLength ? 2 : 3; }

DialogWindow DialogWindow::Find() {
  for (HWND window : ThreadWindowsOfClass(measure::kFieldOfViewDialogClass)) {
    if (IsWindowVisible(window)) {
      return DialogWindow(window);
    }
  }
  return DialogWindow(nullptr);
}

std::vector<HWND> DialogWindow::Children() const {
  std::vector<HWND> children;
  for (HWND child = GetWindow(window_, GW_CHILD); child != nullptr;
       child = GetWindow(child, GW_HWNDNEXT)) {
    children.push_back(child);
  }
  return children;
}

std::vector<HWND> DialogWindow::Fields() const {
  std::vector<HWND> fields;
  for (HWND child : Children()) {
    if (ClassNameOf(child) == "TDoubSpin") fields.push_back(child);
  }
  return fields;
}

HWND DialogWindow::Field(std::size_t index) const {
  const std::vector<HWND> fields = Fields();
  return index < fields.size() ? fields[index] : nullptr;
}

HWND DialogWindow::Button(const std::string& caption) const {
  for (HWND child : Children()) {
    if (ClassNameOf(child) == "TButton" && WindowText(child) == caption) return child;
  }
  return nullptr;
}

std::size_t RunInDialog(const PluginWindow& window, DialogKind kind,
                        std::vector<std::function<void()>> steps) {
  Steps here{std::move(steps)};
  Steps* const outer = std::exchange(current, &here);
  const UINT_PTR timer = SetTimer(nullptr, 0, kTick, Step);
  window.RightClick(PluginWindow::OnTheResult(), MenuItemOf(kind));
  KillTimer(nullptr, timer);
  current = outer;
  // The activation going back to the measure window reaches Wine from the X server a moment
  // later; a menu opened before it arrives is cancelled by it. A user's next click comes later.
  PumpMessagesFor(kSettleMs);
  return here.ran;
}

}  // namespace host
