#pragma once
// TPopupMenu: a list of commands that the system shows as a popup menu where the user asks for a
// control's context menu (a right click on it, or the menu key while it has the focus), for
// every control whose PopupMenu it is. Choosing an enabled item runs its OnClick once the menu
// has closed; a disabled item is shown greyed and cannot be chosen.

#include <string>
#include <vector>

#include "framework/component.h"
#include "platform/window_handle.h"

namespace fw {

struct TMenuItem {
  std::string name;
  std::string caption;
  bool enabled = true;
  TNotifyEvent OnClick;
};

class TPopupMenu : public TComponent {
 public:
  explicit TPopupMenu(TComponent* owner);

  TMenuItem& Add(std::string name, std::string caption);
  int Count() const { return static_cast<int>(items_.size()); }
  TMenuItem& Items(int index) { return items_.at(static_cast<std::size_t>(index)); }
  // The item of that name, or null.
  TMenuItem* Find(const std::string& name);

  // Shows the menu at the screen point, owned by the window, and runs the chosen item's OnClick.
  void Popup(platform::WindowHandle owner, int x, int y);

 private:
  std::vector<TMenuItem> items_;
};

}  // namespace fw
