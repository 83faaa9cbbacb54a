#pragma once
// TCustomListBox and TListBox: a list of texts of which the user selects one, the system
// LISTBOX. Items and selection: see framework/items_control.h. A selection by the user raises
// OnClick.

#include "framework/items_control.h"

namespace fw {

class TCustomListBox : public TItemsControl {
 public:
  explicit TCustomListBox(TComponent* owner);

 protected:
  void CreateParams(platform::NativeWindowParams& params) const override;
  void CNCommand(platform::Message& message) override;
};

class TListBox : public TCustomListBox {
 public:
  explicit TListBox(TComponent* owner) : TCustomListBox(owner) {}

 protected:
  void CreateParams(platform::NativeWindowParams& params) const override;
};

}  // namespace fw
