// The edit on the offscreen window system, where a test can pretend that the windows' thread is
// gone (a process ended from another thread): the control answers from its own copy.

#include <gtest/gtest.h>

#include "framework/custom_edit.h"
#include "multiline_edit.h"
#include "platform/offscreen/offscreen.h"
#include "platform/window.h"

namespace {

namespace offscreen = platform::offscreen;

class GoneThread : public ::testing::TestWithParam<bool> {};

TEST_P(GoneThread, AWindowOfAThreadThatIsGoneIsNotAskedForItsText) {
  fw::TWinControl form(nullptr);
  fw::TCustomEdit* edit = edittest::NewEdit(GetParam());
  edit->SetParent(&form);
  edit->HandleNeeded();
  platform::SetNativeText(edit->HandleIfAllocated(), "typed");  // the user's last change
  offscreen::SetWindowThreadGone(true);
  EXPECT_EQ(edit->Text(), "typed");
  offscreen::SetWindowThreadGone(false);
}

INSTANTIATE_TEST_SUITE_P(Kinds, GoneThread, ::testing::Values(false, true), edittest::KindName);

}  // namespace
