// The edit on a window, natively on the offscreen window system and under Wine on a real EDIT:
// the text lives in the window; one OnChange per change of the text, typed or written, none for
// writing the same text; typing with the selection, read-only and the typing limit, cut and
// paste, the text area, the height fitted to the font, selecting all on entering, the focus
// events, and the state kept when the window goes. Every case runs on a single-line and on a
// multi-line edit (which the system does not tell of a text written to it).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/custom_edit.h"
#include "multiline_edit.h"
#include "platform/messages.h"
#include "platform/metrics.h"
#include "platform/window.h"
#include "tests/driver/driver.h"

namespace {

class EditFixture : public ::testing::TestWithParam<bool> {
 protected:
  EditFixture() {
    edit = edittest::NewEdit(GetParam());
    edit->SetParent(&drive::Form());
    edit->SetBounds(10, 10, 120, 22);
    other = new fw::TCustomEdit(nullptr);
    other->SetParent(&drive::Form());
    other->SetBounds(10, 50, 120, 22);
    edit->SetFocus();
    edit->OnChange = [this](fw::TObject* sender) {
      EXPECT_EQ(sender, edit);
      texts.push_back(edit->Text());
    };
  }
  ~EditFixture() override {
    delete other;
    delete edit;
  }
  platform::WindowHandle Window() const { return edit->HandleIfAllocated(); }
  void CaretAtTheEnd() { edit->SetSelection(static_cast<int>(edit->Text().size()), 0); }

  fw::TCustomEdit* edit = nullptr;
  fw::TCustomEdit* other = nullptr;
  std::vector<std::string> texts;
};

TEST_P(EditFixture, TheTextLivesInTheWindowAndEachDifferentTextIsOneChange) {
  edit->SetText("12");
  edit->SetText("12");
  EXPECT_EQ(platform::NativeText(Window()), "12");
  edit->SetText("");
  EXPECT_EQ(texts, (std::vector<std::string>{"12", ""}));
  EXPECT_EQ(platform::NativeText(Window()), "");
  platform::SetNativeText(Window(), "3");  // written from outside the control
  EXPECT_EQ(edit->Text(), "3");
  EXPECT_EQ(texts, (std::vector<std::string>{"12", "", "3"}));
}

TEST_P(EditFixture, EveryTypedCharacterThatChangesTheTextIsOneChange) {
  edit->SetText("1");
  CaretAtTheEnd();
  drive::Type("23");
  EXPECT_EQ(edit->Text(), "123");
  drive::Type("\b");
  EXPECT_EQ(edit->Text(), "12");
  drive::Type("\x01");  // a control character other than Backspace changes nothing
  EXPECT_EQ(texts, (std::vector<std::string>{"1", "12", "123", "12"}));
}

TEST_P(EditFixture, TypingReplacesTheSelection) {
  edit->SetText("12345");
  edit->SetSelection(1, 3);
  EXPECT_EQ(edit->SelText(), "234");
  drive::Type("x");
  EXPECT_EQ(edit->Text(), "1x5");
  edit->SelectAll();
  drive::Type("\b");
  EXPECT_EQ(edit->Text(), "");
  EXPECT_EQ(texts.size(), 3u);
}

TEST_P(EditFixture, ReadOnlyAndMaxLengthStopTyping) {
  edit->SetText("ab");
  CaretAtTheEnd();
  edit->SetReadOnly(true);
  drive::Type("c\b");
  EXPECT_EQ(edit->Text(), "ab");
  edit->SetReadOnly(false);
  edit->SetMaxLength(3);
  drive::Type("cd");
  EXPECT_EQ(edit->Text(), "abc");
  // The character the limit refuses is reported all the same, as the system's edit does.
  EXPECT_EQ(texts, (std::vector<std::string>{"ab", "abc", "abc"}));
}

TEST_P(EditFixture, CutAndPasteGoThroughTheClipboard) {
  drive::SetClipboardText("xy");
  edit->SetText("1234");
  edit->SetSelection(0, 2);
  platform::SendNativeMessage(Window(), platform::kWmCut, 0, 0);
  EXPECT_EQ(edit->Text(), "34");
  EXPECT_EQ(drive::ClipboardText(), "12");
  platform::SendNativeMessage(Window(), platform::kWmCut, 0, 0);  // nothing selected
  EXPECT_EQ(drive::ClipboardText(), "12");
  platform::SendNativeMessage(Window(), platform::kWmPaste, 0, 0);
  EXPECT_EQ(edit->Text(), "1234");
  EXPECT_EQ(texts.size(), 3u);
}

TEST_P(EditFixture, ShiftInsertAndShiftDeleteBecomePasteAndCutRequests) {
  struct Requests : fw::TCustomEdit {
    Requests() : TCustomEdit(nullptr) { SetParent(&drive::Form()); }
    std::vector<unsigned> seen;
    void WMCut(platform::Message& m) override {
      seen.push_back(m.msg);
      TCustomEdit::WMCut(m);
    }
    void WMPaste(platform::Message& m) override {
      seen.push_back(m.msg);
      TCustomEdit::WMPaste(m);
    }
  } requests;
  requests.SetBounds(10, 90, 120, 22);
  requests.SetFocus();
  requests.SetText("ab");
  requests.SelectAll();
  drive::SetClipboardText("z");
  drive::PressKey(platform::kVkDelete, drive::kShift);
  EXPECT_EQ(requests.Text(), "");
  drive::PressKey(platform::kVkInsert, drive::kShift);
  EXPECT_EQ(requests.seen, (std::vector<unsigned>{platform::kWmCut, platform::kWmPaste}));
  EXPECT_EQ(requests.Text(), "ab");
  EXPECT_EQ(drive::ClipboardText(), "ab");
}

// The system's multi-line edit draws its text in the area it is given (trimmed to its margins
// and whole lines, never widened) until it is resized; a single-line edit keeps its own.
TEST_P(EditFixture, AMultiLineEditKeepsTheTextAreaItIsGivenUntilTheNextResize) {
  edit->SetAutoSize(false);
  edit->SetBounds(0, 0, 81, 22);
  const platform::Rect whole = edit->EditRect();
  EXPECT_LE(whole.right, edit->ClientWidth());
  edit->SetEditRectNoPaint(platform::Rect{0, 0, 60, 19});
  const platform::Rect given = edit->EditRect();
  if (GetParam()) {
    EXPECT_LE(given.right, 60);
    EXPECT_LT(given.right, whole.right);
  } else {
    EXPECT_EQ(given, whole);
  }
  edit->SetWidth(90);
  EXPECT_GT(edit->EditRect().right, whole.right) << "the area follows the new size";
}

// AutoSize: the client area holds one line of the font and two pixels above and below it.
TEST_P(EditFixture, AutoSizeFitsTheHeightToTheFontWhenTheWindowIsMadeAndTheFontChanges) {
  auto* fresh = new fw::TCustomEdit(nullptr);
  fresh->SetBounds(150, 10, 100, 50);
  fresh->SetParent(&drive::Form());  // the window is made here
  const int small = platform::FontLineHeight(fresh->Font().Description());
  EXPECT_EQ(platform::NativeClientRect(fresh->HandleIfAllocated()).Height(), small + 4);
  EXPECT_EQ(fresh->Height(), platform::NativeWindowRect(fresh->HandleIfAllocated()).Height());
  fresh->SetFont(fw::TFont("Arial", 20));
  const int large = platform::FontLineHeight(fresh->Font().Description());
  EXPECT_GT(large, small);
  EXPECT_EQ(platform::NativeClientRect(fresh->HandleIfAllocated()).Height(), large + 4);
  delete fresh;
}

TEST_P(EditFixture, ASingleLineFieldSelectsAllOnEnteringButNotOnAPress) {
  edit->SetText("123");
  other->SetFocus();
  edit->SetSelection(3, 0);
  edit->SetFocus();
  EXPECT_EQ(edit->SelLength(), GetParam() ? 0 : 3) << "a multi-line edit is not selected";
  other->SetFocus();
  edit->SetSelection(1, 0);
  drive::Click(Window(), 1, 1);
  EXPECT_TRUE(edit->Focused());
  EXPECT_EQ(edit->SelLength(), 0);
}

TEST_P(EditFixture, TheFocusComingAndGoingRaisesEnterAndExit) {
  std::string log;
  other->SetFocus();
  edit->OnEnter = [&](fw::TObject*) { log += "enter;"; };
  edit->OnExit = [&](fw::TObject*) { log += "exit;"; };
  edit->SetFocus();
  EXPECT_TRUE(edit->Focused());
  EXPECT_EQ(fw::TWinControl::FocusedControl(), edit);
  platform::FocusWindow(drive::Form().HandleIfAllocated());
  EXPECT_FALSE(edit->Focused());
  EXPECT_EQ(log, "enter;exit;");
}

TEST_P(EditFixture, TheTextAndReadOnlySurviveANewWindow) {
  edit->SetText("42");
  edit->SetReadOnly(true);
  edit->DestroyHandle();
  EXPECT_FALSE(edit->HandleAllocated());
  EXPECT_EQ(edit->Text(), "42");
  edit->SetFocus();  // a new window
  ASSERT_NE(Window(), nullptr);
  EXPECT_EQ(platform::NativeText(Window()), "42");
  CaretAtTheEnd();
  drive::Type("1");
  EXPECT_EQ(edit->Text(), "42") << "the new window is read-only";
}

INSTANTIATE_TEST_SUITE_P(Kinds, EditFixture, ::testing::Values(false, true), edittest::KindName);

}  // namespace
