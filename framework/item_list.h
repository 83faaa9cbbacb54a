#pragma once
// The items and the selection of a list control (the system LISTBOX or COMBOBOX): in the window
// while the control has one, kept here while it has none (before the window is made, and after
// it is gone, taken back from it). The two system classes answer the same requests under other
// message numbers, which each control names in an ItemMessages.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/window_handle.h"

namespace fw {

struct ItemMessages {
  unsigned add;
  unsigned reset;
  unsigned setSelection;
  unsigned getSelection;
  unsigned getText;
  unsigned getTextLength;
  unsigned getCount;
};

class ItemList {
 public:
  explicit ItemList(const ItemMessages& messages) : messages_(messages) {}

  // Each takes the control's window, or null when it has none.
  int Count(platform::WindowHandle window) const;
  std::vector<std::string> Items(platform::WindowHandle window) const;
  // Replacing the items clears the selection.
  void SetItems(platform::WindowHandle window, std::vector<std::string> items);
  void Add(platform::WindowHandle window, const std::string& item);
  // The selected position, -1 for none.
  std::int32_t Index(platform::WindowHandle window) const;
  // A position outside the items (negative ones included) selects nothing.
  void SetIndex(platform::WindowHandle window, std::int32_t index);

  // The window has just been made: it takes the items and the selection.
  void MoveInto(platform::WindowHandle window);
  // The window is about to go: its items and selection are kept here again.
  void TakeFrom(platform::WindowHandle window);

 private:
  const ItemMessages& messages_;
  std::vector<std::string> items_;
  std::int32_t index_ = -1;
};

}  // namespace fw
