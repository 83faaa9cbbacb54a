#pragma once
// A multi-line edit for the edit's tests: the system does not report a text written to a
// multi-line EDIT (no EN_CHANGE for WM_SETTEXT), and the control must raise one change all the
// same. The edit's tests run on both kinds, the parameter saying which.

#include <gtest/gtest.h>

#include <string>

#include "framework/custom_edit.h"
#include "platform/window_styles.h"

namespace edittest {

class MultilineEdit : public fw::TCustomEdit {
 public:
  MultilineEdit() : TCustomEdit(nullptr) {}

 protected:
  void CreateParams(platform::NativeWindowParams& params) const override {
    TCustomEdit::CreateParams(params);
    params.className = "TestMultilineEdit";
    params.style |= platform::kEsMultiline;
  }
};

// A new edit of the kind the test's parameter names.
inline fw::TCustomEdit* NewEdit(bool multiline) {
  return multiline ? static_cast<fw::TCustomEdit*>(new MultilineEdit)
                   : new fw::TCustomEdit(nullptr);
}

// The name of the kind, for the test's name.
inline std::string KindName(const ::testing::TestParamInfo<bool>& info) {
  return info.param ? "Multiline" : "SingleLine";
}

}  // namespace edittest
