#pragma once
// TCustomComboBox and TComboBox: a drop-down list of texts of which the user selects one, the
// system COMBOBOX (CBS_DROPDOWNLIST). Items and selection: see framework/items_control.h. A
// selection by the user raises OnChange.

#include "framework/items_control.h"

namespace fw {

class TCustomComboBox : public TItemsControl {
 public:
  explicit TCustomComboBox(TComponent* owner);

  TNotifyEvent OnChange;

 protected:
  void CreateParams(platform::NativeWindowParams& params) const override;
  void CNCommand(platform::Message& message) override;
  virtual void Change();
};

class TComboBox : public TCustomComboBox {
 public:
  explicit TComboBox(TComponent* owner) : TCustomComboBox(owner) {}

 protected:
  void CreateParams(platform::NativeWindowParams& params) const override;
};

}  // namespace fw
