// The edit on a real EDIT window: the text lives in the window, typed and written changes raise
// OnChange exactly once each (through the reflected EN_CHANGE), and the state survives a new
// window.

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <string>

#include "framework/custom_edit.h"
#include "multiline_edit.h"
#include "platform/window_styles.h"
#include "test_window.h"

namespace {

// Each test gets a fresh edit on the shared test window. The parameter picks the kind: true makes
// the multi-line edit and false the single-line one. The destructor deletes only the edit; the
// window stays for the next test.
class EditWindow : public ::testing::TestWithParam<bool> {
 protected:
  EditWindow() {
    edit = edittest::NewEdit(GetParam());
    edit->SetParent(&window);
    edit->SetBounds(10, 10, 120, 22);
    edit->OnChange = [this](fw::TObject*) { ++changes; };
  }
  ~EditWindow() override { delete edit; }
  // Cast so Win32 calls can reach the edit's window directly. It is null until a window has been
  // made.
  HWND Hwnd() const { return static_cast<HWND>(edit->HandleIfAllocated()); }

  wintest::TTestWindow& window = wintest::SharedWindow();
  fw::TCustomEdit* edit = nullptr;
  int changes = 0;
};

TEST_P(EditWindow, HasARealEditWindowHoldingTheText) {
  ASSERT_NE(Hwnd(), nullptr);
  char name[32] = {};
  GetClassNameA(Hwnd(), name, sizeof name);
  // "TestMultilineEdit" is the class name that MultilineEdit's CreateParams sets; the single-line
  // edit keeps "TCustomEdit".
  EXPECT_STREQ(name, GetParam() ? "TestMultilineEdit" : "TCustomEdit");
  edit->SetText("12.5");
  char text[32] = {};
  GetWindowTextA(Hwnd(), text, sizeof text);
  EXPECT_STREQ(text, "12.5");
  // SetWindowTextA goes around the control, so Text() can only see "7" by reading it back from the
  // window.
  SetWindowTextA(Hwnd(), "7");
  EXPECT_EQ(edit->Text(), "7");
}

TEST_P(EditWindow, WritingRaisesOneChangePerDifferentText) {
  edit->SetText("1");
  edit->SetText("1");
  edit->SetText("2");
  // Two, not three, because the second SetText("1") writes the same text.
  EXPECT_EQ(changes, 2);
  SetWindowTextA(Hwnd(), "3");  // written from outside the control
  EXPECT_EQ(changes, 3);
}

TEST_P(EditWindow, TypingRaisesOneChangePerCharacter) {
  edit->SetText("");
  // Reset after SetText("") so that only the typing is counted. An lParam of 1 is a repeat count
  // of one.
  changes = 0;
  for (char c : std::string("123")) SendMessageA(Hwnd(), WM_CHAR, static_cast<unsigned char>(c), 1);
  SendMessageA(Hwnd(), WM_CHAR, VK_BACK, 1);
  EXPECT_EQ(edit->Text(), "12");
  EXPECT_EQ(changes, 4);
}

TEST_P(EditWindow, TheTextSurvivesANewWindow) {
  // The helper reads the window's style through this lambda: GWL_STYLE, narrowed to 32 bits.
  edittest::ExpectTextAndReadOnlySurviveANewWindow(*edit, [](platform::WindowHandle handle) {
    return static_cast<std::uint32_t>(GetWindowLongPtrA(static_cast<HWND>(handle), GWL_STYLE));
  });
}

TEST_P(EditWindow, RealFocusRaisesEnterAndExit) {
  std::string log;
  edit->OnEnter = [&](fw::TObject*) { log += "enter;"; };
  edit->OnExit = [&](fw::TObject*) { log += "exit;"; };
  edit->SetFocus();
  EXPECT_TRUE(edit->Focused());
  EXPECT_EQ(fw::TWinControl::FocusedControl(), edit);
  // The real SetFocus moves the focus without going through the control, so OnExit has to come
  // from the system's own focus messages.
  SetFocus(static_cast<HWND>(window.HandleIfAllocated()));
  EXPECT_FALSE(edit->Focused());
  EXPECT_EQ(log, "enter;exit;");
}

INSTANTIATE_TEST_SUITE_P(Kinds, EditWindow, ::testing::Values(false, true), edittest::KindName);

}  // namespace
