#pragma once
// A multi-line edit for the edit's tests: the system does not report a text written to a
// multi-line EDIT (no EN_CHANGE for WM_SETTEXT), and the control must raise one change all the
// same. The edit's tests run on both kinds, the parameter saying which.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "framework/custom_edit.h"
#include "platform/window.h"
#include "platform/window_handle.h"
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

// Writes a text and read-only, has the edit's window made again, and checks that both came back:
// in the control and in the new window. styleOf reads a window's style on the window system the
// test runs on.
inline void ExpectTextAndReadOnlySurviveANewWindow(
    fw::TCustomEdit& edit, std::uint32_t (*styleOf)(platform::WindowHandle)) {
  edit.SetText("42");
  edit.SetReadOnly(true);
  edit.DestroyHandle();
  EXPECT_FALSE(edit.HandleAllocated());
  EXPECT_EQ(edit.Text(), "42");
  edit.HandleNeeded();
  ASSERT_NE(edit.HandleIfAllocated(), nullptr);
  EXPECT_EQ(edit.Text(), "42");
  EXPECT_EQ(platform::NativeText(edit.HandleIfAllocated()), "42");
  EXPECT_NE(styleOf(edit.HandleIfAllocated()) & platform::kEsReadOnly, 0u);
}

}  // namespace edittest
