// A form shown modally over another, natively on the offscreen window system and under Wine on
// real windows: where it is placed, what ends the showing and how (the buttons with a modal
// result, Return for the default or focused button, Escape for the cancel button, the close
// box, the owner hidden or gone), the focus through Tab, and the typed characters of the keys
// the form takes going nowhere.

#include <gtest/gtest.h>
#ifdef _WIN32
#include <windows.h>
#endif

#include <memory>
#include <ostream>

#include "framework/button.h"
#include "framework/custom_edit.h"
#include "framework/form.h"
#include "platform/messages.h"
#include "platform/screen.h"
#include "platform/window.h"
#include "tests/driver/driver.h"

namespace {

using fw::mrCancel;
using fw::mrNone;
using fw::mrOk;
using platform::Rect;

// One placement case: the owner's rectangle, the dialog's size, the work area and the expected
// top-left corner. The field what names the case.
struct PlaceCase {
  const char* what;
  Rect owner;
  int width;
  int height;
  Rect workArea;
  int left;
  int top;
};

// gtest prints a parameter through this operator, so a failure shows the case's name.
std::ostream& operator<<(std::ostream& out, const PlaceCase& c) { return out << c.what; }

class PlaceOverTest : public ::testing::TestWithParam<PlaceCase> {};

// Besides the corner, this checks that PlaceOver keeps the dialog's size and only moves it.
TEST_P(PlaceOverTest, CentresOnTheOwnerWithinTheWorkArea) {
  const PlaceCase& c = GetParam();
  const Rect r = fw::PlaceOver(c.owner, c.width, c.height, c.workArea);
  EXPECT_EQ(r.left, c.left);
  EXPECT_EQ(r.top, c.top);
  EXPECT_EQ(r.Width(), c.width);
  EXPECT_EQ(r.Height(), c.height);
}

const Rect kScreen{0, 0, 1024, 768};
// The work area stops 30 pixels above the screen's bottom.
const Rect kWorkArea{0, 0, 1024, 738};  // a taskbar below

// First case: the owner is 201×111, so left = 100 + (201−100)/2 = 150 and top = 100 + (111−50)/2 =
// 130, with the halves truncated. Right and bottom edges: centring gives 860,680, but 860+200 >
// 1024 and 680+100 > 738, so the dialog is pulled back to 824,638. Last case: the right-edge pull
// gives 1024−1200 = −176, and the left-edge pull then brings it to 0, so the top-left corner stays
// inside.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlaceOverTest,
    ::testing::Values(
        PlaceCase{
            "centred, odd difference truncated", {100, 100, 301, 211}, 100, 50, kScreen, 150, 130},
        PlaceCase{"larger than the owner", {500, 300, 600, 350}, 200, 100, kScreen, 450, 275},
        PlaceCase{"past the right and bottom edges",
                  {900, 700, 1020, 760},
                  200,
                  100,
                  kWorkArea,
                  824,
                  638},
        PlaceCase{"past the left and top edges", {-150, -80, 50, 20}, 200, 100, kScreen, 0, 0},
        PlaceCase{"a work area not at the origin",
                  {0, 0, 100, 100},
                  60,
                  40,
                  Rect{200, 30, 1024, 768},
                  200,
                  30},
        PlaceCase{"larger than the work area: its top-left corner inside",
                  {0, 0, 100, 100},
                  1200,
                  900,
                  kWorkArea,
                  0,
                  0}));

// An owner form shown for every case, and over it a dialog with an edit, a default button
// (whose click sets the result the case chooses) and a cancel button.
class ModalFormTest : public ::testing::Test {
 protected:
  // One owner is made for the whole suite and is shown before any test runs. It is held in the
  // static owner.
  static void SetUpTestSuite() {
    owner = new fw::TForm(nullptr, "TModalOwner");
    owner->SetFont(drive::Form().Font());
    owner->SetBounds(200, 150, 300, 200);
    owner->Show();
    drive::Settle();
  }
  // Deleted after the last test. The static is reset to null so nothing uses a freed form.
  static void TearDownTestSuite() {
    delete owner;
    owner = nullptr;
  }

  ModalFormTest() {
    // Tests that hide the owner show it again at their end. This shows it again in case one did
    // not.
    if (!owner->Visible()) owner->Show();
    // A new dialog for each test. The fixture never deletes edit, ok or cancel; each is made with
    // the dialog as its owner.
    dialog = std::make_unique<fw::TForm>(nullptr, "TModalDialog");
    dialog->SetFont(drive::Form().Font());
    dialog->SetClientSize(180, 100);
    edit = new fw::TCustomEdit(dialog.get());
    edit->SetParent(dialog.get());
    edit->SetBounds(8, 8, 164, 22);
    ok = new fw::TButton(dialog.get());
    ok->SetParent(dialog.get());
    ok->SetBounds(8, 60, 80, 25);
    ok->SetCaption("OK");
    ok->SetDefault(true);
    // OK sets the dialog's result from okResult, which a test may change during the showing.
    // mrNone leaves the dialog up.
    ok->OnClick = [this](fw::TObject*) {
      ++okClicks;
      dialog->SetModalResult(okResult);
    };
    cancel = new fw::TButton(dialog.get());
    cancel->SetParent(dialog.get());
    cancel->SetBounds(92, 60, 80, 25);
    cancel->SetCaption("Cancel");
    cancel->SetCancel(true);
    // Cancel carries its own modal result, so its click ends the showing even though its handler
    // sets nothing.
    cancel->SetModalResult(mrCancel);
    cancel->OnClick = [this](fw::TObject*) { ++cancelClicks; };
  }

  // The steps go to InModalLoop before ShowModal starts, and they run while the dialog's modal
  // loop is running. The object inside lives until the return, so it covers the whole showing.
  fw::TModalResult ShowWith(std::vector<std::function<void()>> steps) {
    drive::InModalLoop inside(std::move(steps));
    return dialog->ShowModal(*owner);
  }

  static inline fw::TForm* owner = nullptr;
  std::unique_ptr<fw::TForm> dialog;
  fw::TCustomEdit* edit = nullptr;
  fw::TButton* ok = nullptr;
  fw::TButton* cancel = nullptr;
  fw::TModalResult okResult = mrOk;
  int okClicks = 0;
  int cancelClicks = 0;
};

TEST_F(ModalFormTest, ShowsOverItsOwnerWithTheFocusOnTheFirstControlAndHidesAfter) {
  platform::WindowHandle seenOwner = nullptr;
  Rect seen{};
  bool visible = false;
  bool focused = false;
  // All observations are taken inside the loop, while the dialog is shown. Escape then ends the
  // showing.
  EXPECT_EQ(ShowWith({[&] {
              visible = platform::NativeWindowVisible(dialog->HandleIfAllocated());
              seen = platform::NativeWindowRect(dialog->HandleIfAllocated());
              seenOwner = dialog->ParentWindow();
              focused = platform::FocusedWindow() == edit->HandleIfAllocated();
              drive::PressKey(platform::kVkEscape);
            }}),
            mrCancel);
  EXPECT_TRUE(visible);
  EXPECT_TRUE(focused);
  EXPECT_EQ(seenOwner, owner->HandleIfAllocated());
  const Rect o = platform::NativeWindowRect(owner->HandleIfAllocated());
  // The expected place is computed with PlaceOver from the owner's actual rectangle and work area,
  // so the check follows the real sizes.
  const Rect want = fw::PlaceOver(o, seen.Width(), seen.Height(),
                                  platform::WorkAreaOf(owner->HandleIfAllocated()));
  EXPECT_EQ(seen.left, want.left);
  EXPECT_EQ(seen.top, want.top);
  // After ShowModal returns, the dialog's window still exists but is hidden.
  EXPECT_FALSE(platform::NativeWindowVisible(dialog->HandleIfAllocated()));
  EXPECT_EQ(drive::ActiveWindow(), owner->HandleIfAllocated()) << "the owner is active again";
}

TEST_F(ModalFormTest, ReturnPressesTheDefaultButtonAndItsCharacterGoesNowhere) {
  // The beep count starts from zero for this showing. Zero beeps and the text still "12" show that
  // Return's character reached neither the edit nor a beep.
  drive::ResetBeeps();
  EXPECT_EQ(ShowWith({[] { drive::Type("12"); }, [] { drive::PressKey(platform::kVkReturn); }}),
            mrOk);
  EXPECT_EQ(okClicks, 1);
  EXPECT_EQ(edit->Text(), "12");
  EXPECT_EQ(drive::Beeps(), 0);
}

TEST_F(ModalFormTest, ReturnOnAFocusedButtonPressesThatButton) {
  // With the focus on Cancel, Return presses Cancel rather than the default OK.
  EXPECT_EQ(
      ShowWith({[this] { cancel->SetFocus(); }, [] { drive::PressKey(platform::kVkReturn); }}),
      mrCancel);
  EXPECT_EQ(okClicks, 0);
  EXPECT_EQ(cancelClicks, 1);
}

TEST_F(ModalFormTest, AButtonThatSetsNoResultLeavesTheFormUp) {
  // The first two Returns click OK while okResult is mrNone, so the form stays. The step then sets
  // mrOk, and the third Return ends the showing: three clicks.
  okResult = mrNone;  // OK finds something wrong: the form stays
  EXPECT_EQ(ShowWith({[] { drive::PressKey(platform::kVkReturn); },
                      [] { drive::PressKey(platform::kVkReturn); }, [this] { okResult = mrOk; },
                      [] { drive::PressKey(platform::kVkReturn); }}),
            mrOk);
  EXPECT_EQ(okClicks, 3);
}

// Three ways to cancel: Escape clicks the cancel button, so cancelClicks becomes 1. WM_CLOSE and a
// direct Click also give mrCancel.
TEST_F(ModalFormTest, EscapeTheCloseBoxAndTheCancelButtonCancel) {
  EXPECT_EQ(ShowWith({[] { drive::PressKey(platform::kVkEscape); }}), mrCancel);
  EXPECT_EQ(cancelClicks, 1);
  EXPECT_EQ(ShowWith({[this] {
              platform::SendNativeMessage(dialog->HandleIfAllocated(), platform::kWmClose, 0, 0);
            }}),
            mrCancel);
  EXPECT_EQ(ShowWith({[this] { cancel->Click(); }}), mrCancel);
  EXPECT_EQ(okClicks, 0);
}

TEST_F(ModalFormTest, TabGoesThroughTheControlsInTabOrder) {
  std::vector<platform::WindowHandle> focus;
  const auto note = [&focus] { focus.push_back(platform::FocusedWindow()); };
  // The focus starts on the edit. Tab goes to OK, then to Cancel, and wraps back to the edit;
  // Shift+Tab returns to Cancel.
  ShowWith({[] { drive::PressKey(platform::kVkTab); }, note,
            [] { drive::PressKey(platform::kVkTab); }, note,
            [] { drive::PressKey(platform::kVkTab); }, note,
            [] { drive::PressKey(platform::kVkTab, drive::kShift); }, note,
            [] { drive::PressKey(platform::kVkEscape); }});
  EXPECT_EQ(focus, (std::vector<platform::WindowHandle>{
                       ok->HandleIfAllocated(), cancel->HandleIfAllocated(),
                       edit->HandleIfAllocated(), cancel->HandleIfAllocated()}));
}

TEST_F(ModalFormTest, TheOwnerHiddenEndsTheShowingAsCancelled) {
  // Hiding the owner during the loop ends the showing with mrCancel, and no button is clicked.
  EXPECT_EQ(ShowWith({[] { owner->Hide(); }}), mrCancel);
  EXPECT_FALSE(platform::NativeWindowVisible(dialog->HandleIfAllocated()));
  EXPECT_EQ(okClicks + cancelClicks, 0);
  owner->Show();
}

TEST_F(ModalFormTest, AnOwnerThatIsNotShownGivesCancelAtOnce) {
  owner->Hide();
  // With the owner already hidden, ShowModal returns mrCancel at once. None of the steps run and
  // no dialog window is made.
  drive::InModalLoop inside({[] { drive::PressKey(platform::kVkReturn); }});
  EXPECT_EQ(dialog->ShowModal(*owner), mrCancel);
  EXPECT_EQ(inside.Ran(), 0u);
  EXPECT_FALSE(dialog->HandleAllocated());
  owner->Show();
}

TEST_F(ModalFormTest, TheOwnerDestroyedEndsTheShowingAsCancelled) {
  // A separate owner is used so that the suite's owner survives. The step deletes it during the
  // loop and nulls the pointer; ShowModal already holds the reference.
  auto* other = new fw::TForm(nullptr, "TModalOwner");
  other->SetBounds(100, 100, 200, 100);
  other->Show();
  drive::Settle();
  drive::InModalLoop inside({[&other] {
    delete other;
    other = nullptr;
  }});
  EXPECT_EQ(dialog->ShowModal(*other), mrCancel);
  EXPECT_EQ(inside.Ran(), 1u);
  EXPECT_FALSE(platform::NativeWindowVisible(dialog->HandleIfAllocated()));
}

#ifdef _WIN32
// A WM_QUIT that the modal loop takes ends the showing as cancelled and is posted again, for the
// loop outside it (the host's) to end on.
TEST_F(ModalFormTest, AQuitMessageEndsTheShowingAndIsPostedAgain) {
  // The loop takes the WM_QUIT and ends with mrCancel. PeekMessageA must then find a WM_QUIT in
  // the queue again, still carrying the exit code 7 in wParam.
  EXPECT_EQ(ShowWith({[] { PostQuitMessage(7); }}), mrCancel);
  MSG msg{};
  ASSERT_TRUE(PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
  EXPECT_EQ(msg.wParam, 7u);
  EXPECT_FALSE(platform::NativeWindowVisible(dialog->HandleIfAllocated()));
}
#endif

}  // namespace
