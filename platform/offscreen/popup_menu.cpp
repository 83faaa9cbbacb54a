#include "platform/popup_menu.h"

#include "platform/offscreen/window_system.h"

namespace platform {

// Nobody is there to pick an item: the menu is recorded, and answered by the test's handler or
// dismissed.
int TrackPopupMenuAt(WindowHandle owner, int x, int y, const std::vector<PopupMenuItem>& items) {
  offscreen::System& s = offscreen::State();
  offscreen::PopupMenuRecord record{offscreen::Find(owner) != nullptr ? owner : nullptr, x, y, {}};
  for (const PopupMenuItem& item : items) {
    record.items.push_back({item.caption, item.enabled});
  }
  s.menus.push_back(record);
  if (!s.menuHandler) {
    return -1;
  }
  const int chosen = s.menuHandler(record);
  // As on the system, a disabled item cannot be chosen.
  if (chosen < 0 || chosen >= static_cast<int>(items.size()) ||
      !items[static_cast<std::size_t>(chosen)].enabled) {
    return -1;
  }
  return chosen;
}

namespace offscreen {

const std::vector<PopupMenuRecord>& PopupMenus() { return State().menus; }
void ClearPopupMenus() { State().menus.clear(); }
void SetPopupMenuHandler(std::function<int(const PopupMenuRecord&)> handler) {
  State().menuHandler = std::move(handler);
}

}  // namespace offscreen
}  // namespace platform
