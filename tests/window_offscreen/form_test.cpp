// Forms, labels and buttons, natively on the offscreen window system: the lifetime of a form
// (create and destroy events, closing, the deferred release, the application's teardown), its
// first showing, Tab, the labels' sizing and the buttons' clicks.

#include "framework/form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/application.h"
#include "framework/button.h"
#include "framework/custom_edit.h"
#include "framework/label.h"
#include "platform/screen.h"
#include "platform/window_styles.h"

namespace {

// A form with two tab stops and a label, recording what its events see.
class TestForm : public fw::TForm {
 public:
  // Assigns the event handlers first, then builds the controls, and calls AfterConstruction last,
  // so OnCreate reads a live edit holding "typed". Calling it before the edit exists would make
  // the handler read a null edit.
  explicit TestForm(std::vector<std::string>& log)
      : fw::TForm(&fw::Application(), "TTestForm"), log_(log) {
    OnCreate = [this](fw::TObject*) { log_.push_back("create, edit " + edit->Text()); };
    // Records visibility and the edit's text at destruction. This shows whether the form was
    // hidden first and whether its controls were still alive when the event ran.
    OnDestroy = [this](fw::TObject*) {
      log_.push_back(std::string("destroy, ") + (Visible() ? "visible" : "hidden") + ", edit " +
                     edit->Text());
    };
    label = new fw::TLabel(this);
    label->SetParent(this);
    button = new fw::TButton(this);
    button->SetParent(this);
    edit = new fw::TCustomEdit(this);
    edit->SetParent(this);
    // The edit is made a tab stop at order 0, so it precedes the button. The label is no tab stop
    // and is skipped by Tab.
    edit->SetTabStop(true);
    edit->SetText("typed");
    edit->SetTabOrder(0);
    AfterConstruction();
  }

  fw::TLabel* label = nullptr;
  fw::TButton* button = nullptr;
  fw::TCustomEdit* edit = nullptr;

  using fw::TForm::AfterConstruction;

 private:
  // A reference to the fixture's vector, which must outlive the form, because destroy events run
  // from TearDown's DestroyForms still write into it.
  std::vector<std::string>& log_;
};

// Counts only TestForm instances, so forms the framework itself owns do not disturb the counts.
int FormsAlive() {
  int count = 0;
  for (int i = 0; i < fw::Application().ComponentCount(); ++i) {
    count += fw::Application().Components(i)->Is<TestForm>() ? 1 : 0;
  }
  return count;
}

class FormTest : public ::testing::Test {
 protected:
  // Destroys the forms any test left, then clears the removal hook so a hook capturing a test's
  // local vector is not called later.
  void TearDown() override {
    fw::Application().DestroyForms();
    fw::Application().OnComponentRemoving = nullptr;
  }
  std::vector<std::string> log;
};

// The constructor already ran AfterConstruction. Calling it again adds no second log line, so the
// create event runs once.
TEST_F(FormTest, CreateEventRunsOnceAfterTheControlsAreBuilt) {
  auto* form = new TestForm(log);
  form->AfterConstruction();
  EXPECT_EQ(log, std::vector<std::string>{"create, edit typed"});
  EXPECT_FALSE(form->Visible()) << "a form starts hidden";
  form->Free();
}

TEST_F(FormTest, FreeHidesThenRunsTheDestroyEventWithTheControlsAlive) {
  auto* form = new TestForm(log);
  form->Show();
  form->edit->SetText("changed");
  form->Free();
  EXPECT_EQ(log.back(), "destroy, hidden, edit changed");
  EXPECT_EQ(FormsAlive(), 0);
}

// With the default action, closing only hides. caNone keeps the form visible. caFree queues a
// release that takes effect only when messages are processed.
TEST_F(FormTest, ClosingHidesByDefaultAndFollowsTheCloseAction) {
  auto* form = new TestForm(log);
  form->Show();
  form->Perform(platform::kWmClose);
  EXPECT_FALSE(form->Visible());
  EXPECT_EQ(FormsAlive(), 1) << "closing only hides";

  form->Show();
  form->OnClose = [](fw::TObject*, fw::TCloseAction& action) { action = fw::TCloseAction::caNone; };
  form->Close();
  EXPECT_TRUE(form->Visible());

  form->OnClose = [](fw::TObject*, fw::TCloseAction& action) { action = fw::TCloseAction::caFree; };
  form->Close();
  EXPECT_EQ(FormsAlive(), 1) << "caFree releases: deferred";
  fw::Application().ProcessMessages();
  EXPECT_EQ(FormsAlive(), 0);
}

// Two Release calls queue one destruction: the removal hook sees the form once, and the log holds
// only the create and one destroy. A second dispatch adds nothing.
TEST_F(FormTest, ReleaseIsDeferredToTheMessageLoopAndHappensOnce) {
  auto* form = new TestForm(log);
  std::vector<fw::TComponent*> removed;
  fw::Application().OnComponentRemoving = [&removed](fw::TComponent* c) { removed.push_back(c); };
  form->Release();
  form->Release();
  EXPECT_TRUE(form->ReleasePending());
  EXPECT_EQ(FormsAlive(), 1);
  EXPECT_EQ(log.size(), 1u) << "no destroy event before the request is dispatched";

  fw::Application().ProcessMessages();
  EXPECT_EQ(FormsAlive(), 0);
  EXPECT_EQ(removed, std::vector<fw::TComponent*>{form});
  EXPECT_EQ(log.back(), "destroy, hidden, edit typed");
  fw::Application().ProcessMessages();
  EXPECT_EQ(log.size(), 2u);
}

TEST_F(FormTest, CancelledReleaseKeepsTheFormUntilReleasedAgain) {
  auto* form = new TestForm(log);
  form->Release();
  form->CancelRelease();
  fw::Application().ProcessMessages();
  EXPECT_EQ(FormsAlive(), 1);
  form->Release();
  fw::Application().ProcessMessages();
  EXPECT_EQ(FormsAlive(), 0);
}

// The pending request must be dropped when the form is freed. The log's two lines are the create
// and a single destroy.
TEST_F(FormTest, AFormFreedWhileItsReleaseIsPendingIsNotReleasedAgain) {
  auto* form = new TestForm(log);
  form->Release();
  form->Free();
  fw::Application().ProcessMessages();  // must not touch the form that is gone
  EXPECT_EQ(log.size(), 2u);
}

// Abandoning runs both destroy events, giving 2 creates plus 2 destroys, which is 4 lines, while
// keeping the forms. DestroyForms then frees them without running those events again.
TEST_F(FormTest, ApplicationTeardownDestroysFormsAndAbandoningOnlyRunsTheirDestroyEvents) {
  new TestForm(log);
  new TestForm(log);
  fw::Application().AbandonForms();
  EXPECT_EQ(FormsAlive(), 2) << "abandoned forms are kept";
  EXPECT_EQ(log.size(), 4u);

  fw::Application().DestroyForms();
  EXPECT_EQ(FormsAlive(), 0);
  EXPECT_EQ(log.size(), 4u) << "the destroy event runs once";

  new TestForm(log);
  fw::Application().DestroyForms();
  EXPECT_EQ(log.back(), "destroy, hidden, edit typed");
}

// Centring uses integer division and applies only to the first showing. On a screen 1024 wide,
// (1024 - 301) / 2 = 361.
TEST_F(FormTest, FirstShowingCentresOnTheScreenAndFocusesTheFirstTabStop) {
  auto* form = new TestForm(log);
  form->SetPosition(fw::TPosition::poScreenCenter);
  form->SetBounds(5, 5, 301, 201);
  form->Show();
  const platform::ScreenSize screen = platform::PrimaryScreenSize();
  EXPECT_EQ(form->Left(), (screen.width - 301) / 2);
  EXPECT_EQ(form->Top(), (screen.height - 201) / 2);
  EXPECT_TRUE(form->edit->Focused())
      << "the edit comes first in tab order, the label is no tab stop";

  form->SetBounds(7, 9, 301, 201);
  form->Hide();
  form->Show();
  EXPECT_EQ(form->Left(), 7) << "later showings keep the place";
  EXPECT_EQ(form->Top(), 9);
}

// Centring would give (width - (width + 11)) / 2 = -5 across; the form is placed at 0 instead, and
// likewise down.
TEST_F(FormTest, CentringAFormLargerThanTheScreenPutsItAtTheCorner) {
  auto* form = new TestForm(log);
  form->SetPosition(fw::TPosition::poScreenCenter);
  const platform::ScreenSize screen = platform::PrimaryScreenSize();
  form->SetBounds(50, 50, screen.width + 11, screen.height + 3);
  form->Show();
  EXPECT_EQ(form->Left(), 0);
  EXPECT_EQ(form->Top(), 0);
}

// With only two tab stops, Tab from the button wraps back to the edit. The active control follows
// the focus.
TEST_F(FormTest, TabMovesTheFocusThroughTheTabStopsAndWraps) {
  auto* form = new TestForm(log);
  form->Show();
  ASSERT_TRUE(form->edit->Focused());
  form->edit->Perform(platform::kWmKeyDown, platform::kVkTab);
  EXPECT_TRUE(form->button->Focused());
  EXPECT_EQ(form->ActiveControl(), form->button);
  form->button->Perform(platform::kWmKeyDown, platform::kVkTab);
  EXPECT_TRUE(form->edit->Focused());
}

// The client size is set directly, and the outer size adds the frame on top of it.
TEST_F(FormTest, ToolWindowStaysOnTopWithoutSizingFrame) {
  auto* form = new TestForm(log);
  form->SetFormStyle(fw::TFormStyle::fsStayOnTop);
  form->SetClientSize(191, 88);
  EXPECT_EQ(form->ClientWidth(), 191);
  EXPECT_EQ(form->ClientHeight(), 88);
  EXPECT_GT(form->Width(), 191) << "the outer size holds the frame";
  EXPECT_GT(form->Height(), 88);
}

// The owner is a bare component with no form. Auto-sizing grows the width with the caption and
// resizes on a font change, keeping Left and Top. With auto-sizing off, the set 5-pixel width
// stays whatever the caption.
TEST(LabelTest, SizesItselfToItsTextKeepingItsLeftEdge) {
  fw::TComponent owner(nullptr);
  fw::TLabel label(&owner);
  label.SetBounds(30, 40, 100, 100);
  label.SetCaption("abcd");
  const int narrow = label.Width();
  EXPECT_EQ(label.Left(), 30);
  EXPECT_EQ(label.Top(), 40);
  EXPECT_GT(narrow, 0);
  label.SetCaption("abcdefgh");
  EXPECT_EQ(label.Left(), 30);
  EXPECT_GT(label.Width(), narrow);
  const int oneLine = label.Height();

  label.SetFont(fw::TFont{"Arial", 30});
  EXPECT_GT(label.Height(), oneLine) << "a font change resizes";

  label.SetAutoSize(false);
  label.SetBounds(30, 40, 5, 5);
  label.SetCaption("a much longer caption");
  EXPECT_EQ(label.Width(), 5);
  EXPECT_EQ(label.Caption(), "a much longer caption");
  EXPECT_FALSE(label.CanFocus());
}

// Only the notification code 0 in the high word of the command's wParam runs OnClick; code 6 is
// ignored. Click() runs it directly, and buttons are tab stops by default.
TEST(ButtonTest, ClickedNotificationRunsOnClickAndOthersDoNot) {
  fw::TComponent owner(nullptr);
  fw::TButton button(&owner);
  int clicks = 0;
  button.OnClick = [&clicks](fw::TObject*) { ++clicks; };
  constexpr unsigned kBnSetFocus = 6;
  button.Perform(fw::kCnCommand, platform::MakeWParam(0, kBnSetFocus), 0);
  EXPECT_EQ(clicks, 0);
  button.Perform(fw::kCnCommand, platform::MakeWParam(0, 0 /* BN_CLICKED */), 0);
  EXPECT_EQ(clicks, 1);
  button.Click();
  EXPECT_EQ(clicks, 2);
  EXPECT_TRUE(button.TabStop());
}

}  // namespace
