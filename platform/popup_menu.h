#pragma once
// The system's popup menus: a list of commands shown at a point, which the user picks one of or
// dismisses.

#include <string>
#include <vector>

#include "platform/window_handle.h"

namespace platform {

struct PopupMenuItem {
  std::string caption;  // the program's own text (Western code page)
  bool enabled = true;
};

// Shows the items as a popup menu at the screen point (x, y), owned by `owner`, and returns once
// the user has chosen an item or dismissed the menu: the index of the item chosen, or -1. The
// menu runs its own message loop meanwhile.
int TrackPopupMenuAt(WindowHandle owner, int x, int y, const std::vector<PopupMenuItem>& items);

}  // namespace platform
