// The edit on a window of the offscreen window system: one OnChange per change of the text, typed
// or written, none for writing the same text; typing with the selection, read-only and the typing
// limit, cut and paste, the text area, selecting all on entering, and the text kept when the
// window goes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/custom_edit.h"
#include "multiline_edit.h"
#include "platform/messages.h"
#include "platform/offscreen/offscreen.h"
#include "platform/window_styles.h"

namespace {

namespace offscreen = platform::offscreen;

class EditFixture : public ::testing::TestWithParam<bool> {
 protected:
  EditFixture() {
    edit = edittest::NewEdit(GetParam());
    edit->SetParent(&form);
    other = new fw::TCustomEdit(nullptr);
    other->SetParent(&form);
    edit->SetFocus();
    edit->OnChange = [this](fw::TObject* sender) {
      EXPECT_EQ(sender, edit);
      texts.push_back(edit->Text());
    };
  }
  void Type(const std::string& characters) { offscreen::TypeText(characters); }
  void CaretAtTheEnd() { edit->SetSelection(static_cast<int>(edit->Text().size()), 0); }

  fw::TWinControl form{nullptr};
  fw::TCustomEdit* edit = nullptr;
  fw::TCustomEdit* other = nullptr;
  std::vector<std::string> texts;
};

TEST_P(EditFixture, WritingADifferentTextRaisesOneChangeAndTheSameTextNone) {
  edit->SetText("12");
  edit->SetText("12");
  edit->SetText("");
  EXPECT_EQ(texts, (std::vector<std::string>{"12", ""}));
  EXPECT_EQ(platform::NativeText(edit->HandleIfAllocated()), "");
  platform::SetNativeText(edit->HandleIfAllocated(), "3");  // written from outside the control
  EXPECT_EQ(texts.size(), 3u);
}

TEST_P(EditFixture, EveryTypedCharacterThatChangesTheTextIsOneChange) {
  edit->SetText("1");
  CaretAtTheEnd();
  Type("23");
  EXPECT_EQ(edit->Text(), "123");
  Type("\b");
  EXPECT_EQ(edit->Text(), "12");
  Type("\x01");  // a control character other than Backspace changes nothing
  EXPECT_EQ(texts, (std::vector<std::string>{"1", "12", "123", "12"}));
}

TEST_P(EditFixture, TypingReplacesTheSelection) {
  edit->SetText("12345");
  edit->SetSelection(1, 3);
  EXPECT_EQ(edit->SelText(), "234");
  Type("x");
  EXPECT_EQ(edit->Text(), "1x5");
  edit->SelectAll();
  Type("\b");
  EXPECT_EQ(edit->Text(), "");
  EXPECT_EQ(texts.size(), 3u);
}

TEST_P(EditFixture, ReadOnlyAndMaxLengthStopTyping) {
  edit->SetText("ab");
  CaretAtTheEnd();
  edit->SetReadOnly(true);
  Type("c\b");
  EXPECT_EQ(edit->Text(), "ab");
  edit->SetReadOnly(false);
  edit->SetMaxLength(3);
  Type("cd");
  EXPECT_EQ(edit->Text(), "abc");
  EXPECT_EQ(texts.size(), 2u);
}

TEST_P(EditFixture, CutAndPasteGoThroughTheClipboard) {
  offscreen::SetClipboardText("xy");
  edit->SetText("1234");
  edit->SetSelection(0, 2);
  platform::SendNativeMessage(edit->HandleIfAllocated(), platform::kWmCut, 0, 0);
  EXPECT_EQ(edit->Text(), "34");
  EXPECT_EQ(offscreen::ClipboardText(), "12");
  platform::SendNativeMessage(edit->HandleIfAllocated(), platform::kWmCut, 0,
                              0);  // nothing selected
  EXPECT_EQ(offscreen::ClipboardText(), "12");
  platform::SendNativeMessage(edit->HandleIfAllocated(), platform::kWmPaste, 0, 0);
  EXPECT_EQ(edit->Text(), "1234");
  EXPECT_EQ(texts.size(), 3u);
}

TEST_P(EditFixture, ShiftInsertAndShiftDeleteBecomePasteAndCutRequests) {
  struct Requests : fw::TCustomEdit {
    explicit Requests(fw::TWinControl& parent) : TCustomEdit(nullptr) { SetParent(&parent); }
    std::vector<unsigned> seen;
    void WMCut(platform::Message& m) override {
      seen.push_back(m.msg);
      TCustomEdit::WMCut(m);
    }
    void WMPaste(platform::Message& m) override {
      seen.push_back(m.msg);
      TCustomEdit::WMPaste(m);
    }
  } requests(form);
  requests.SetFocus();
  requests.SetText("ab");
  requests.SelectAll();
  offscreen::SetClipboardText("z");
  offscreen::HoldKey(platform::kVkShift, true);
  offscreen::PressKey(platform::kVkDelete);
  EXPECT_EQ(requests.Text(), "");
  offscreen::PressKey(platform::kVkInsert);
  offscreen::HoldKey(platform::kVkShift, false);
  EXPECT_EQ(requests.seen, (std::vector<unsigned>{platform::kWmCut, platform::kWmPaste}));
  EXPECT_EQ(requests.Text(), "ab");
  EXPECT_EQ(offscreen::ClipboardText(), "ab");
}

TEST_P(EditFixture, TheTextAreaIsKeptUntilTheNextResize) {
  edit->SetAutoSize(false);
  edit->SetBounds(0, 0, 81, 22);
  EXPECT_EQ(edit->EditRect(), (platform::Rect{0, 0, 77, 18}));
  edit->SetEditRectNoPaint(platform::Rect{0, 0, 60, 19});
  EXPECT_EQ(edit->EditRect(), (platform::Rect{0, 0, 60, 19}));
  edit->SetWidth(90);
  EXPECT_EQ(edit->EditRect(), (platform::Rect{0, 0, 86, 18}));
}

TEST_P(EditFixture, AutoSizeFitsTheHeightToTheFontWhenTheWindowIsMade) {
  auto* fresh = new fw::TCustomEdit(nullptr);
  fresh->SetBounds(0, 40, 100, 50);
  fresh->SetParent(&form);
  // The line height of MS Sans Serif 11 (13), the sunken edge (2 + 2) and 2 above and below.
  EXPECT_EQ(platform::NativeWindowRect(fresh->HandleIfAllocated()).Height(), 21);
  fresh->SetFont(fw::TFont("Arial", 20));
  EXPECT_EQ(fresh->Height(), 22 + 4 + 4);
}

TEST_P(EditFixture, ASingleLineFieldSelectsAllOnTabbingInButNotOnAPress) {
  edit->SetText("123");
  other->SetFocus();
  edit->SetSelection(3, 0);
  edit->SetFocus();
  EXPECT_EQ(edit->SelLength(), GetParam() ? 0 : 3) << "a multi-line edit is not selected";
  other->SetFocus();
  edit->SetSelection(1, 0);
  offscreen::Click(edit->HandleIfAllocated(), 1, 1);
  EXPECT_TRUE(edit->Focused());
  EXPECT_EQ(edit->SelLength(), 0);
}

TEST_P(EditFixture, TheTextAndReadOnlySurviveANewWindow) {
  edittest::ExpectTextAndReadOnlySurviveANewWindow(*edit, offscreen::StyleOf);
  EXPECT_EQ(offscreen::BaseClassOf(edit->HandleIfAllocated()), "EDIT");
}

TEST_P(EditFixture, AWindowOfAThreadThatIsGoneIsNotAskedForItsText) {
  platform::SetNativeText(edit->HandleIfAllocated(), "typed");  // the user's last change
  offscreen::SetWindowThreadGone(true);
  EXPECT_EQ(edit->Text(), "typed");
  offscreen::SetWindowThreadGone(false);
}

INSTANTIATE_TEST_SUITE_P(Kinds, EditFixture, ::testing::Values(false, true), edittest::KindName);

}  // namespace
