#pragma once
// TCustomListBox and TListBox: a list of texts of which the user selects one, the system
// LISTBOX. Items and selection: see framework/item_list.h; ItemIndex is the position of the
// selected item, -1 for none, so what the user selects is what ItemIndex gives. A selection by the
// user raises OnClick; setting ItemIndex raises nothing.

#include <cstdint>
#include <string>
#include <vector>

#include "framework/control.h"
#include "framework/item_list.h"

namespace fw {

class TCustomListBox : public TWinControl {
 public:
  explicit TCustomListBox(TComponent* owner);

  int ItemCount() const { return items_.Count(HandleIfAllocated()); }
  std::vector<std::string> Items() const { return items_.Items(HandleIfAllocated()); }
  void SetItems(std::vector<std::string> items) { items_.SetItems(HandleIfAllocated(), std::move(items)); }
  void AddItem(const std::string& item) { items_.Add(HandleIfAllocated(), item); }
  void ClearItems() { SetItems({}); }

  std::int32_t ItemIndex() const { return items_.Index(HandleIfAllocated()); }
  void SetItemIndex(std::int32_t index) { items_.SetIndex(HandleIfAllocated(), index); }

 protected:
  void CreateParams(TCreateParams& params) const override;
  void CreateWnd() override;
  void CNCommand(platform::Message& message) override;
  void WMDestroy(platform::Message& message) override;

 private:
  ItemList items_;
};

class TListBox : public TCustomListBox {
 public:
  explicit TListBox(TComponent* owner) : TCustomListBox(owner) {}

 protected:
  void CreateParams(TCreateParams& params) const override;
};

}  // namespace fw
