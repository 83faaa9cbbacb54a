// The fields' multi-line edits never get a character that they would lay out as a tab or a line
// break, on any route: sent, posted, or typed with real keys (Ctrl+I, Ctrl+J, Ctrl+Enter).
// Wine's multi-line edit ignores a line feed where Windows' inserts CR LF, so the field's text
// alone cannot show that one kept out: what reaches the edit is recorded. This program replaces
// the system EDIT class's window procedure, before the plug-in makes its fields, with one that
// notes every character and passes it on; the plug-in's field class takes its default handling
// from the EDIT class when it is registered, so the recorder sees what the field lets through.

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "host/import_hook.h"
#include "host/key_input.h"
#include "plugin_fixture.h"

namespace e2e_test {
namespace {

using host::PluginWindow;

class EditCharacters {
 public:
  EditCharacters() {
    HWND probe =
        CreateWindowExA(0, "EDIT", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    original_ = reinterpret_cast<WNDPROC>(
        SetClassLongPtrA(probe, GCLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Record)));
    DestroyWindow(probe);
    recorder_ = this;
  }
  EditCharacters(const EditCharacters&) = delete;
  EditCharacters& operator=(const EditCharacters&) = delete;
  ~EditCharacters() {
    HWND probe =
        CreateWindowExA(0, "EDIT", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    SetClassLongPtrA(probe, GCLP_WNDPROC, reinterpret_cast<LONG_PTR>(original_));
    DestroyWindow(probe);
    recorder_ = nullptr;
  }

  bool Installed() const { return original_ != nullptr; }
  bool Reached(WPARAM character) const {
    return std::find(seen_.begin(), seen_.end(), character) != seen_.end();
  }
  void Clear() { seen_.clear(); }

 private:
  static LRESULT CALLBACK Record(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_CHAR && recorder_ != nullptr) {
      recorder_->seen_.push_back(wParam);
    }
    return CallWindowProcA(recorder_ != nullptr ? recorder_->original_ : DefWindowProcA, window,
                           msg, wParam, lParam);
  }

  static inline EditCharacters* recorder_ = nullptr;
  WNDPROC original_ = nullptr;
  std::vector<WPARAM> seen_;
};

// The plug-in's beeps, through its import of MessageBeep.
class PluginBeeps {
 public:
  explicit PluginBeeps(HMODULE plugin)
      : hook_(plugin, "user32.dll", "MessageBeep", reinterpret_cast<void*>(&Count)) {
    counter_ = this;
  }
  PluginBeeps(const PluginBeeps&) = delete;
  PluginBeeps& operator=(const PluginBeeps&) = delete;
  ~PluginBeeps() { counter_ = nullptr; }
  int count = 0;

 private:
  static BOOL WINAPI Count(UINT) {
    if (counter_ != nullptr) ++counter_->count;
    return TRUE;
  }
  static inline PluginBeeps* counter_ = nullptr;
  host::ImportHook hook_;
};

class LayoutCharactersTest : public PluginTest {
 protected:
  void SetUp() override {
    PluginTest::SetUp();
    ASSERT_TRUE(edit.Installed());
    beeps.emplace(GetModuleHandleA("measure.dll"));
    session.Activate();
    field = Window().DistanceField();
    ASSERT_NE(field, nullptr);
    SetForegroundWindow(Window().Handle());
    SetFocus(field);
    SendMessageA(field, EM_SETSEL, 4, 4);  // the caret after "15.5"
    edit.Clear();
  }

  EditCharacters edit;               // made before the plug-in's first window
  std::optional<PluginBeeps> beeps;  // once the plug-in is loaded
  HWND field = nullptr;
};

TEST_F(LayoutCharactersTest, TabAndLineFeedNeverReachTheEditOnAnyRoute) {
  for (const WPARAM c : {WPARAM{'\t'}, WPARAM{'\n'}, WPARAM{'\r'}}) {
    SendMessageA(field, WM_CHAR, c, 1);
    PostMessageA(field, WM_CHAR, c, 1);
  }
  session.Pump();
  ASSERT_TRUE(host::PressKey('I', host::kCtrlKey));
  ASSERT_TRUE(host::PressKey('J', host::kCtrlKey));
  ASSERT_TRUE(host::PressKey(VK_RETURN, host::kCtrlKey));
  host::PumpMessagesFor(100);

  EXPECT_FALSE(edit.Reached('\t'));
  EXPECT_FALSE(edit.Reached('\n'));
  EXPECT_FALSE(edit.Reached('\r'));
  EXPECT_EQ(beeps->count, 9) << "each refused character beeps";
  EXPECT_EQ(Text(field), "15.5");
  const PluginWindow window = Window();
  window.ClickCalculate();
  EXPECT_EQ(Text(window.ResultLabel()), "L = 1.2999") << "computed with the distance shown";
  session.Finalize();
  session.Pump();
  EXPECT_EQ(Settings(), Lines("15.5", "45.5"));
}

TEST_F(LayoutCharactersTest, TheEditsOwnControlCharactersStillReachIt) {
  ASSERT_TRUE(host::PressKey('C', host::kCtrlKey));
  ASSERT_TRUE(host::PressKey('Z', host::kCtrlKey));
  ASSERT_TRUE(host::PressKey(VK_BACK));
  host::PumpMessagesFor(100);
  EXPECT_TRUE(edit.Reached(3));   // Ctrl+C
  EXPECT_TRUE(edit.Reached(26));  // Ctrl+Z
  EXPECT_TRUE(edit.Reached(8));   // Backspace
  EXPECT_EQ(beeps->count, 0);
}

}  // namespace
}  // namespace e2e_test
