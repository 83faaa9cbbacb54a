#include "platform/popup_menu.h"

#include <windows.h>

#include "platform/library_lifetime.h"
#include "platform/win32/western_text.h"

namespace platform {

int TrackPopupMenuAt(WindowHandle owner, int x, int y, const std::vector<PopupMenuItem>& items) {
  HMENU menu = CreatePopupMenu();
  if (menu == nullptr) {
    return -1;
  }
  UINT_PTR command = 1;  // 0 means "nothing chosen"
  for (const PopupMenuItem& item : items) {
    // The captions are the program's own texts.
    AppendMenuW(menu, MF_STRING | (item.enabled ? MF_ENABLED : MF_GRAYED), command++,
                win32::WideFromWestern(item.caption).c_str());
  }
  // A menu whose owner is not the foreground window stays open when the user clicks elsewhere.
  HWND window = static_cast<HWND>(owner);
  SetForegroundWindow(window);
  const ModalLoopScope loop;
  const BOOL chosen = TrackPopupMenu(
      menu, TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD | TPM_NONOTIFY, x, y, 0,
      window, nullptr);
  DestroyMenu(menu);
  return chosen > 0 ? static_cast<int>(chosen) - 1 : -1;
}

}  // namespace platform
