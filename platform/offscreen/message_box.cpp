#include "platform/message_box.h"

#include "platform/offscreen/window_system.h"

namespace platform {

// Nobody is there to read a box: it is recorded, and answered by the test's handler or with OK.
// As on the system, an owner that is no window makes a box without one.
int ShowMessageBox(WindowHandle owner, const std::string& text, const std::string& caption,
                   std::uint32_t flags) {
  offscreen::System& s = offscreen::State();
  s.boxes.push_back({offscreen::Find(owner) != nullptr ? owner : nullptr, text, caption, flags});
  if (s.boxHandler) {
    const offscreen::MessageBoxRecord shown = s.boxes.back();
    return s.boxHandler(shown);
  }
  return 1;
}

namespace offscreen {

const std::vector<MessageBoxRecord>& MessageBoxes() { return State().boxes; }
void ClearMessageBoxes() { State().boxes.clear(); }
void SetMessageBoxHandler(std::function<int(const MessageBoxRecord&)> handler) {
  State().boxHandler = std::move(handler);
}

}  // namespace offscreen
}  // namespace platform
