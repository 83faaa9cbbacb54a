/*
 * Holds named menu items, each with a caption, an enabled flag and an OnClick handler. Popup shows
 * them through the platform's popup menu at a point and raises the chosen item's handler.
 */
#include "framework/popup_menu.h"

#include "platform/popup_menu.h"

namespace fw {

TPopupMenu::TPopupMenu(TComponent* owner) : TComponent(owner) {}

TMenuItem& TPopupMenu::Add(std::string name, std::string caption) {
  items_.push_back(TMenuItem{std::move(name), std::move(caption), true, nullptr});
  return items_.back();
}

TMenuItem* TPopupMenu::Find(const std::string& name) {
  for (TMenuItem& item : items_) {
    // Names may repeat; the first match is returned.
    if (item.name == name) {
      return &item;
    }
  }
  return nullptr;
}

void TPopupMenu::Popup(platform::WindowHandle owner, int x, int y) {
  std::vector<platform::PopupMenuItem> shown;
  shown.reserve(items_.size());
  for (const TMenuItem& item : items_) {
    shown.push_back({item.caption, item.enabled});
  }
  const int chosen = platform::TrackPopupMenuAt(owner, x, y, shown);
  // The menu's loop may have dispatched anything meanwhile; the items are looked at afresh.
  if (chosen >= 0 && chosen < Count() && items_[static_cast<std::size_t>(chosen)].enabled) {
    const TNotifyEvent handler = items_[static_cast<std::size_t>(chosen)].OnClick;
    Raise(handler, this);
  }
}

}  // namespace fw
