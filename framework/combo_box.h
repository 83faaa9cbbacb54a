#pragma once
// TCustomComboBox and TComboBox: a drop-down list of texts of which the user selects one, the
// system COMBOBOX (CBS_DROPDOWNLIST). Items and selection: see framework/item_list.h; ItemIndex
// is the position of the selected item, -1 for none, so what the user selects is what ItemIndex
// gives. A selection by the user raises OnChange; setting ItemIndex raises nothing.

#include <cstdint>
#include <string>
#include <vector>

#include "framework/control.h"
#include "framework/item_list.h"

namespace fw {

class TCustomComboBox : public TWinControl {
 public:
  explicit TCustomComboBox(TComponent* owner);

  int ItemCount() const { return items_.Count(HandleIfAllocated()); }
  std::vector<std::string> Items() const { return items_.Items(HandleIfAllocated()); }
  void SetItems(std::vector<std::string> items) { items_.SetItems(HandleIfAllocated(), std::move(items)); }
  void AddItem(const std::string& item) { items_.Add(HandleIfAllocated(), item); }
  void ClearItems() { SetItems({}); }

  std::int32_t ItemIndex() const { return items_.Index(HandleIfAllocated()); }
  void SetItemIndex(std::int32_t index) { items_.SetIndex(HandleIfAllocated(), index); }

  // How many items the dropped-down list shows without scrolling.
  int DropDownCount() const { return dropDownCount_; }
  void SetDropDownCount(int count) { dropDownCount_ = count < 1 ? 1 : count; }

  TNotifyEvent OnChange;

 protected:
  void CreateParams(TCreateParams& params) const override;
  void CreateWnd() override;
  void CNCommand(platform::Message& message) override;
  void WMDestroy(platform::Message& message) override;
  virtual void Change();

 private:
  ItemList items_;
  int dropDownCount_ = 8;
};

class TComboBox : public TCustomComboBox {
 public:
  explicit TComboBox(TComponent* owner) : TCustomComboBox(owner) {}

 protected:
  void CreateParams(TCreateParams& params) const override;
};

}  // namespace fw
