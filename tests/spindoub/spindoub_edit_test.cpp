// The decimal spin edit on a window, continued, natively on the offscreen window system and
// under Wine on a real EDIT: what reaches the edit's own handling (the wheel, paste and cut by
// every route), entering and leaving the field, the arrows, the height and the layout on the
// window, overridden steps and the control's end.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "number_text/decimal_separator.h"
#include "controls/spindoub.h"
#include "framework/custom_edit.h"
#include "platform/messages.h"
#include "platform/window.h"
#include "spin_fixture.h"
#include "tests/case_name.h"
#include "tests/driver/driver.h"

namespace {

using spintest::SpinFixture;

// A spin edit that records what reaches the window's default handling.
class Spy : public controls::TDoubSpin {
 public:
  Spy() : TDoubSpin(nullptr) {
    SetParent(&drive::Form());
    SetBounds(100, 20, 81, 22);
  }
  void DefaultHandler(platform::Message& m) override {
    defaults.push_back(m.msg);
    TDoubSpin::DefaultHandler(m);
  }
  bool Reached(unsigned msg) const {
    return std::find(defaults.begin(), defaults.end(), msg) != defaults.end();
  }
  std::vector<unsigned> defaults;
};

TEST_F(SpinFixture, TheWheelIsNotPassedOnWhenItDoesNothingAndPassedOnAfterAStep) {
  Spy spy;
  struct Still {
    bool readOnly;
    bool changeOnWheel;
  };
  for (const Still& c : {Still{false, false}, Still{true, true}, Still{true, false}}) {
    spy.SetReadOnly(c.readOnly);
    spy.SetChangeOnWheel(c.changeOnWheel);
    drive::Wheel(120, spy.Handle());
  }
  EXPECT_FALSE(spy.Reached(platform::kWmMouseWheel));
  EXPECT_EQ(spy.Text(), "0.0");
  EXPECT_EQ(drive::Beeps(), 0) << "silently";
  spy.SetReadOnly(false);
  spy.SetChangeOnWheel(true);
  drive::Wheel(120, spy.Handle());
  EXPECT_TRUE(spy.Reached(platform::kWmMouseWheel));
  EXPECT_EQ(spy.Text(), "0.5");
}

TEST_F(SpinFixture, PasteNeverReachesTheEditAndCutOnlyWhenEditable) {
  Spy spy;
  drive::SetClipboardText("999");
  spy.SetText("123");
  spy.SelectAll();
  platform::SendNativeMessage(spy.Handle(), platform::kWmPaste, 0, 0);
  EXPECT_FALSE(spy.Reached(platform::kWmPaste));
  EXPECT_EQ(spy.Text(), "123");
  spy.SetEditorEnabled(false);
  platform::SendNativeMessage(spy.Handle(), platform::kWmCut, 0, 0);
  EXPECT_EQ(spy.Text(), "123");
  spy.SetReadOnly(true);
  platform::SendNativeMessage(spy.Handle(), platform::kWmCut, 0, 0);
  EXPECT_EQ(spy.Text(), "123");
  spy.SetEditorEnabled(true);
  platform::SendNativeMessage(spy.Handle(), platform::kWmCut, 0, 0);
  EXPECT_EQ(spy.Text(), "123");
  EXPECT_FALSE(spy.Reached(platform::kWmCut));
  EXPECT_EQ(drive::ClipboardText(), "999");
  spy.SetReadOnly(false);
  platform::SendNativeMessage(spy.Handle(), platform::kWmCut, 0, 0);
  EXPECT_EQ(spy.Text(), "");
  EXPECT_EQ(drive::ClipboardText(), "123");
  // The clipboard's text pastes into a plain edit: only the field refused it.
  fw::TCustomEdit plain(nullptr);
  plain.SetParent(&drive::Form());
  plain.SetBounds(100, 60, 81, 22);
  platform::SendNativeMessage(plain.Handle(), platform::kWmPaste, 0, 0);
  EXPECT_EQ(plain.Text(), "123");
}

// The ways a user pastes into the focused field: keys, the edit's own Ctrl+V character and the
// request. Wine's edit pastes on Shift+Insert by itself, without a request; the field refuses
// every route, silently, where the same route pastes into a plain edit. (The edit's context menu
// exists on real windows only: spindoub_win32_test.cpp.)
struct PasteRoute {
  const char* name;
  std::function<void(platform::WindowHandle edit)> paste;
};
void PrintTo(const PasteRoute& route, std::ostream* os) { *os << route.name; }

class PasteRoutes : public SpinFixture, public ::testing::WithParamInterface<PasteRoute> {};

TEST_P(PasteRoutes, AreRefusedWhereAPlainEditPastes) {
  drive::SetClipboardText("9");
  SetTextQuietly("15.5");
  GetParam().paste(spin->Handle());
  EXPECT_EQ(spin->Text(), "15.5");
  EXPECT_TRUE(changes.empty());
  EXPECT_EQ(drive::Beeps(), 0) << "refused silently";

  fw::TCustomEdit plain(nullptr);
  plain.SetParent(&drive::Form());
  plain.SetBounds(100, 60, 81, 22);
  plain.SetText("1");
  plain.SetFocus();
  plain.SetSelection(1, 0);
  GetParam().paste(plain.Handle());
  EXPECT_EQ(plain.Text(), "19") << "the input did arrive";
}

INSTANTIATE_TEST_SUITE_P(
    Routes, PasteRoutes,
    ::testing::Values(
        PasteRoute{"CtrlV", [](platform::WindowHandle) { drive::PressKey('V', drive::kCtrl); }},
        PasteRoute{
            "ShiftInsert",
            [](platform::WindowHandle) { drive::PressKey(platform::kVkInsert, drive::kShift); }},
        PasteRoute{"CtrlVCharacter", [](platform::WindowHandle) { drive::Type("\x16"); }},
        PasteRoute{"Request",
                   [](platform::WindowHandle edit) {
                     platform::SendNativeMessage(edit, platform::kWmPaste, 0, 0);
                   }}),
    testcases::CaseName());

// Shift+Delete cuts the selection as a cut request does: only while the editor is enabled and
// the field is not read-only.
struct CutCase {
  const char* name;
  bool editorEnabled;
  bool readOnly;
  const char* text;
  const char* clipboard;
};
void PrintTo(const CutCase& c, std::ostream* os) { *os << c.name; }

class ShiftDelete : public SpinFixture, public ::testing::WithParamInterface<CutCase> {};

TEST_P(ShiftDelete, CutsByTheCutRule) {
  const CutCase& c = GetParam();
  drive::SetClipboardText("none");
  SetTextQuietly("15.5");
  spin->SetEditorEnabled(c.editorEnabled);
  spin->SetReadOnly(c.readOnly);
  spin->SelectAll();
  Key(platform::kVkDelete, drive::kShift);
  EXPECT_EQ(spin->Text(), c.text);
  EXPECT_EQ(drive::ClipboardText(), c.clipboard);
  EXPECT_EQ(drive::Beeps(), 0);
}

INSTANTIATE_TEST_SUITE_P(States, ShiftDelete,
                         ::testing::Values(CutCase{"Editable", true, false, "", "15.5"},
                                           CutCase{"EditorDisabled", false, false, "15.5", "none"},
                                           CutCase{"ReadOnly", true, true, "15.5", "none"},
                                           CutCase{"Both", false, true, "15.5", "none"}),
                         testcases::CaseName());

// ---------------------------------------------------------------------------------------------
// Entering and leaving

TEST_F(SpinFixture, EnteringSelectsAllBeforeOnEnter) {
  SetTextQuietly("123.5");
  int selectedInOnEnter = -1;
  spin->OnEnter = [&](fw::TObject*) { selectedInOnEnter = spin->SelLength(); };
  other->SetFocus();
  spin->SetSelection(2, 0);
  spin->SetFocus();
  EXPECT_EQ(selectedInOnEnter, 5);
}

TEST_F(SpinFixture, EnteringByAPressOnTheFieldSelectsNothingButByAnArrowItDoes) {
  SetTextQuietly("123.5");
  other->SetFocus();
  spin->SetSelection(2, 0);
  drive::Click(spin->Handle(), 5, 5);
  EXPECT_TRUE(spin->Focused());
  EXPECT_EQ(spin->SelLength(), 0);
  other->SetFocus();
  spin->SetSelection(2, 0);
  drive::Mouse(platform::kWmLButtonDown, spin->SpinButton()->Handle(), 7, 3, platform::kMkLButton);
  EXPECT_TRUE(spin->Focused());
  EXPECT_EQ(spin->SelLength(), 5);
  drive::Mouse(platform::kWmLButtonUp, spin->SpinButton()->Handle(), 7, 3);
  EXPECT_EQ(spin->Text(), "124");
}

TEST_F(SpinFixture, WithoutAutoSelectNeitherEnteringNorAPressSelects) {
  SetTextQuietly("123.5");
  spin->SetAutoSelect(false);
  other->SetFocus();
  spin->SetSelection(2, 0);
  spin->SetFocus();
  EXPECT_EQ(spin->SelLength(), 0);
  other->SetFocus();
  drive::Click(spin->Handle(), 5, 5);
  EXPECT_TRUE(spin->Focused());
  EXPECT_EQ(spin->SelLength(), 0);
}

struct LeaveCase {
  const char* name;
  std::string text;
  std::string after;
  int beeps;
};
void PrintTo(const LeaveCase& c, std::ostream* os) { *os << c.name; }

class LeavingTheField : public SpinFixture, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LeavingTheField, RewritesOnlyANumberOutsideTheRangeAfterOnExit) {
  const LeaveCase& c = GetParam();
  MakeDistanceField();
  SetTextQuietly(c.text);
  std::string textInOnExit;
  spin->OnExit = [&](fw::TObject*) { textInOnExit = spin->Text(); };
  other->SetFocus();
  EXPECT_EQ(textInOnExit, c.text);
  EXPECT_EQ(spin->Text(), c.after);
  EXPECT_EQ(changes,
            c.after == c.text ? std::vector<std::string>{} : std::vector<std::string>{c.after});
  EXPECT_EQ(drive::Beeps(), c.beeps);
}

INSTANTIATE_TEST_SUITE_P(
    DistanceField, LeavingTheField,
    ::testing::Values(LeaveCase{"AboveTheRange", "20000", "10000", 0},
                      LeaveCase{"BelowTheRange", "-2.50", "0", 0},
                      LeaveCase{"WithinTheRangeKeepsItsForm", "0015.50", "0015.50", 0},
                      LeaveCase{"UnreadableWithErrValueInRange", "abc", "abc", 1},
                      LeaveCase{"Empty", "", "", 0}),
    testcases::CaseName());

TEST_F(SpinFixture, LeavingWithAnUnreadableTextAndErrValueOutsideTheRangeWritesTheBound) {
  MakeDistanceField();
  spin->SetErrValue(-1);
  SetTextQuietly("abc");
  other->SetFocus();
  EXPECT_EQ(spin->Text(), "0");
}

// ---------------------------------------------------------------------------------------------
// The arrows

TEST_F(SpinFixture, TheArrowsStepAndFocusTheFieldNeverThePair) {
  SetTextQuietly("15.5");
  other->SetFocus();
  ClickArrow(3);
  EXPECT_TRUE(spin->Focused());
  EXPECT_EQ(spin->Text(), "16");
  ClickArrow(12);
  EXPECT_EQ(spin->Text(), "15.5");
  EXPECT_NE(platform::FocusedWindow(), spin->SpinButton()->Handle());
}

TEST_F(SpinFixture, HoldingAnArrowRepeatsTheStepUntilTheRelease) {
  SetTextQuietly("15.5");
  drive::Mouse(platform::kWmLButtonDown, spin->SpinButton()->Handle(), 7, 3, platform::kMkLButton);
  drive::AdvanceTime(550);  // repetitions are due at 400 and 500 ms
  drive::Mouse(platform::kWmLButtonUp, spin->SpinButton()->Handle(), 7, 3);
  const int steps = static_cast<int>(changes.size());
  EXPECT_GE(steps, 2) << "at least one repetition and the release";
  EXPECT_EQ(spin->Value(), 15.5 + 0.5 * steps);
  drive::AdvanceTime(300);
  EXPECT_EQ(static_cast<int>(changes.size()), steps) << "the release ended the repetition";
}

// ---------------------------------------------------------------------------------------------
// Height and layout on the window. The field of the measure window is 81 x 22 with a 2-pixel
// sunken edge (client 77 x 18), and the form's font is the measure window's (Tahoma 11); the
// minimum height of the field then is 22.

// Records the text areas the control asks its edit for.
class RecordingSpin : public controls::TDoubSpin {
 public:
  RecordingSpin() : TDoubSpin(nullptr) {}
  void WndProc(platform::Message& m) override {
    if (m.msg == platform::kEmSetRectNp)
      requested.push_back(*reinterpret_cast<const platform::Rect*>(m.lParam));
    TDoubSpin::WndProc(m);
  }
  std::vector<platform::Rect> requested;
};

std::pair<int, int> OnTheScreen(platform::WindowHandle window, int x, int y) {
  platform::MapClientToScreen(window, x, y);
  return {x, y};
}

TEST(SpinLayout, TheMeasureWindowFieldsPlaceThePairAndKeepTheTextClearOfIt) {
  RecordingSpin spin;
  spin.SetBounds(8, 20, 81, 22);
  spin.SetParent(&drive::Form());  // the window is made here
  EXPECT_EQ(spin.MinimumHeight(), 22);
  EXPECT_EQ(platform::NativeWindowRect(spin.Handle()), platform::RectOf(8, 20, 81, 22));
  EXPECT_EQ(spin.ClientWidth(), 77);
  EXPECT_EQ(spin.ClientHeight(), 18);
  const platform::WindowHandle pair = spin.SpinButton()->Handle();
  EXPECT_EQ(platform::NativeWindowRect(pair), platform::RectOf(61, 0, 15, 17));
  EXPECT_EQ(OnTheScreen(pair, 0, 0), OnTheScreen(spin.Handle(), 61, 0)) << "inside the field";
  EXPECT_EQ(spin.SpinButton()->UpButton()->BoundsRect(), platform::RectOf(0, 0, 15, 8));
  EXPECT_EQ(spin.SpinButton()->DownButton()->BoundsRect(), platform::RectOf(0, 7, 15, 10));
  ASSERT_FALSE(spin.requested.empty());
  EXPECT_EQ(spin.requested.back(), (platform::Rect{0, 0, 60, 19}));
  // The edit may trim the area it is given (margins, whole lines), never widen it: the text
  // never runs under the pair.
  const platform::Rect area = spin.EditRect();
  EXPECT_LE(area.right, 60);
  EXPECT_GE(area.left, 0);
  EXPECT_LE(area.bottom, 19);
}

// Without the sunken edge the field has a thin border, which the system's edit draws itself inside
// its client area: the client area is the whole field.
TEST(SpinLayout, WithoutTheSunkenEdgeThePairSitsAtTheRightEdge) {
  RecordingSpin spin;
  spin.SetCtl3D(false);
  spin.SetBounds(8, 20, 81, 22);
  spin.SetParent(&drive::Form());
  EXPECT_EQ(spin.ClientWidth(), 81);
  EXPECT_EQ(spin.ClientHeight(), 22);
  EXPECT_EQ(spin.SpinButton()->BoundsRect(), platform::RectOf(66, 1, 15, 19));
  ASSERT_FALSE(spin.requested.empty());
  EXPECT_EQ(spin.requested.back(), (platform::Rect{0, 0, 81 - 15 - 2, 22 + 1}));
}

TEST_F(SpinFixture, AHeightBelowTheMinimumIsRaised) {
  spin->SetBounds(8, 20, 81, 15);
  EXPECT_EQ(spin->Height(), spin->MinimumHeight());
  EXPECT_EQ(platform::NativeWindowRect(spin->Handle()).Height(), spin->MinimumHeight());
  EXPECT_EQ(spin->SpinButton()->Height(), spin->MinimumHeight() - 5);
}

TEST_F(SpinFixture, AWindowMadeTooLowIsRaisedAtOnce) {
  controls::TDoubSpin low(nullptr);
  low.SetAutoSize(false);
  low.SetBounds(100, 100, 81, 15);
  low.SetParent(&drive::Form());  // the window is made here
  EXPECT_EQ(platform::NativeWindowRect(low.Handle()),
            platform::RectOf(100, 100, 81, low.MinimumHeight()));
  EXPECT_EQ(low.SpinButton()->BoundsRect(), platform::RectOf(61, 0, 15, low.MinimumHeight() - 5));
}

// ---------------------------------------------------------------------------------------------
// Overriding the steps

class Doubling : public controls::TDoubSpin {
 public:
  Doubling() : TDoubSpin(nullptr) {
    SetParent(&drive::Form());
    SetBounds(100, 20, 81, 22);
  }
  void StepUp(fw::TObject*) override { SetValue(Value() * 2); }
  bool AcceptsKey(char key) const override { return key == 'x' || TDoubSpin::AcceptsKey(key); }
};

TEST_F(SpinFixture, AStepUpOverrideDrivesTheUpArrowTheKeyAndTheWheel) {
  Doubling doubling;
  doubling.SetText("3");
  doubling.SetFocus();
  drive::Click(doubling.SpinButton()->Handle(), 7, 3);
  EXPECT_EQ(doubling.Text(), "6");
  drive::PressKey(platform::kVkUp);
  drive::Wheel(120, doubling.Handle());
  EXPECT_EQ(doubling.Text(), "24");
  // The down arrow still takes the inherited step.
  drive::Click(doubling.SpinButton()->Handle(), 7, 12);
  EXPECT_EQ(doubling.Text(), "23.5");
  doubling.SetText("");
  drive::Type("x");
  EXPECT_EQ(doubling.Text(), "x");
}

TEST(SpinLifetime, DestroyingAFocusedFieldOnAFormRaisesNoEvents) {
  int events = 0;
  {
    fw::TWinControl form(nullptr);
    auto* spin = new controls::TDoubSpin(&form);
    spin->SetParent(&form);
    spin->SetMaxValue(10);
    spin->SetText("99");
    spin->SetFocus();
    ASSERT_TRUE(spin->Focused());
    spin->OnChange = [&](fw::TObject*) { ++events; };
    spin->OnExit = [&](fw::TObject*) { ++events; };
  }
  EXPECT_EQ(events, 0);
  // The focus went with the form: to the test form, if there is one, or nowhere.
  const fw::TWinControl* focused = fw::TWinControl::FocusedControl();
  EXPECT_TRUE(focused == nullptr || focused == &drive::Form());
}

}  // namespace
