// The input driver on the offscreen window system: its test controls, as they are.

#include <utility>

#include "platform/offscreen/offscreen.h"
#include "platform/window.h"
#include "tests/driver/driver.h"

namespace drive {

namespace offscreen = platform::offscreen;

void PressKey(unsigned virtualKey, unsigned modifiers) {
  // Ctrl goes down before Shift and comes up after it, so the modifiers nest around the key: Ctrl
  // down, Shift down, key, Shift up, Ctrl up.
  if ((modifiers & kCtrl) != 0) offscreen::HoldKey(platform::kVkControl, true);
  if ((modifiers & kShift) != 0) offscreen::HoldKey(platform::kVkShift, true);
  offscreen::PressKey(virtualKey);
  if ((modifiers & kShift) != 0) offscreen::HoldKey(platform::kVkShift, false);
  if ((modifiers & kCtrl) != 0) offscreen::HoldKey(platform::kVkControl, false);
}

void Type(std::string_view characters) { offscreen::TypeText(characters); }

void Mouse(unsigned msg, platform::WindowHandle window, int x, int y, platform::WParam keys) {
  offscreen::Mouse(msg, window, x, y, keys);
}

void Click(platform::WindowHandle window, int x, int y) { offscreen::Click(window, x, y); }

void Wheel(int delta, platform::WindowHandle window) { offscreen::Wheel(delta, window); }

void Settle() { platform::ProcessPendingMessages(); }

void AdvanceTime(unsigned milliseconds) { offscreen::AdvanceTime(milliseconds); }

void SetClipboardText(const std::string& text) { offscreen::SetClipboardText(text); }

std::string ClipboardText() { return offscreen::ClipboardText(); }

int Beeps() { return offscreen::Beeps(); }

void ResetBeeps() { offscreen::ResetBeeps(); }

platform::WindowHandle ActiveWindow() { return offscreen::ActiveWindow(); }

bool WindowExists(platform::WindowHandle window) { return offscreen::IsWindow(window); }

struct ModalSteps {
  // Names the innermost InModalLoop alive, or null when none is.
  static InModalLoop*& Current() {
    static InModalLoop* current = nullptr;
    return current;
  }
};

InModalLoop::InModalLoop(std::vector<std::function<void()>> steps)
    : steps_(std::move(steps)), outer_(std::exchange(ModalSteps::Current(), this)) {
  // The handler reads Current() on every call rather than capturing this. While an inner
  // InModalLoop lives, its steps run; after it ends, the outer one's resume.
  offscreen::SetModalLoopHandler([] { return ModalSteps::Current()->Next(); });
}

InModalLoop::~InModalLoop() {
  ModalSteps::Current() = outer_;
  // Only the outermost loop removes the handler. An inner one leaves it in place, since the
  // handler now reaches the restored outer loop.
  if (outer_ == nullptr) {
    offscreen::SetModalLoopHandler({});
  }
}

}  // namespace drive
