#pragma once
// TItemsControl: what a list box and a drop-down list share, a system control holding a list of
// texts of which one may be selected (LISTBOX or COMBOBOX). Not a kind of its own: TCustomListBox
// and TCustomComboBox derive from it and stay distinct kinds.
//
// The items and the selection are the window's while the control has one; before the window is
// made the control keeps them, and takes them back from the window when it goes. ItemIndex is the
// position of the selected item, -1 for none, so what the user selects is what ItemIndex gives.
// Setting ItemIndex to a position outside the items (negative ones included) selects nothing.
// Replacing or clearing the items clears the selection. Setting ItemIndex raises no event.

#include <cstdint>
#include <string>
#include <vector>

#include "framework/control.h"

namespace fw {

// The two system classes answer the same requests under other message numbers.
struct ItemMessages {
  unsigned add;
  unsigned reset;
  unsigned setSelection;
  unsigned getSelection;
  unsigned getText;
  unsigned getTextLength;
  unsigned getCount;
};

class TItemsControl : public TWinControl {
 public:
  int ItemCount() const;
  std::vector<std::string> Items() const;
  void SetItems(std::vector<std::string> items);
  void AddItem(const std::string& item);
  void ClearItems() { SetItems({}); }

  std::int32_t ItemIndex() const;
  void SetItemIndex(std::int32_t index);

 protected:
  TItemsControl(TComponent* owner, const ItemMessages& messages);

  // The new window takes the items and the selection.
  void CreateWnd() override;
  // They are kept again while the window still answers.
  void WMDestroy(platform::Message& message) override;

 private:
  platform::LResult Send(unsigned msg, platform::WParam wParam = 0,
                         platform::LParam lParam = 0) const;
  void Select(std::int32_t index);

  const ItemMessages& messages_;
  std::vector<std::string> items_;
  std::int32_t index_ = -1;
};

}  // namespace fw
