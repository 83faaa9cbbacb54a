#pragma once
// TCustomComboBox and TComboBox: a drop-down list of texts of which the user selects one, the
// system COMBOBOX (CBS_DROPDOWNLIST). Items and selection: see framework/items_control.h. A
// selection by the user raises OnChange.

#include "framework/items_control.h"

namespace fw {

class TCustomComboBox : public TItemsControl {
 public:
  explicit TCustomComboBox(TComponent* owner);

  // How many items the dropped-down list shows without scrolling.
  int DropDownCount() const { return dropDownCount_; }
  void SetDropDownCount(int count) { dropDownCount_ = count < 1 ? 1 : count; }

  TNotifyEvent OnChange;

 protected:
  void CreateParams(platform::NativeWindowParams& params) const override;
  void CNCommand(platform::Message& message) override;
  virtual void Change();

 private:
  int dropDownCount_ = 8;
};

class TComboBox : public TCustomComboBox {
 public:
  explicit TComboBox(TComponent* owner) : TCustomComboBox(owner) {}

 protected:
  void CreateParams(platform::NativeWindowParams& params) const override;
};

}  // namespace fw
