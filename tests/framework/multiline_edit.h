#pragma once
// A multi-line edit for the edit's tests: the system does not report a text written to a
// multi-line EDIT (no EN_CHANGE for WM_SETTEXT), and the control must raise one change all the
// same.

#include "framework/custom_edit.h"
#include "platform/window_styles.h"

namespace edittest {

class MultilineEdit : public fw::TCustomEdit {
 public:
  MultilineEdit() : TCustomEdit(nullptr) {}

 protected:
  void CreateParams(fw::TCreateParams& params) const override {
    TCustomEdit::CreateParams(params);
    params.className = "TestMultilineEdit";
    params.style |= platform::kEsMultiline;
  }
};

}  // namespace edittest
