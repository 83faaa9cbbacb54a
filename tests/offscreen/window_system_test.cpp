// The window system as the framework relies on it: windows bound to a target receive the
// messages of creation, resizing, showing, activation, focus, capture and destruction in the
// system's order; posted messages and timers are dispatched by the loop; the system classes
// notify their parent. Natively this is the offscreen window system's conformance suite; under
// Wine the same cases run on real windows, so a case that fails only natively is a fault of the
// emulator.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/control_styles.h"
#include "platform/messages.h"
#include "platform/window.h"
#include "platform/window_styles.h"
#include "recorder.h"
#include "tests/driver/driver.h"

namespace {

using conformance::kChild;
using conformance::kTopLevel;
using conformance::Recorder;
using platform::WindowHandle;

// A top-level window's place: 200 x 100, which leaves a client area of 194 x 75 inside a caption
// and a dialog frame.
constexpr platform::Rect kPlace = platform::RectOf(10, 20, 200, 100);

// An overlapped window (neither a popup nor a child) hears of its size only when it is first
// shown, after its activation; it is destroyed without WM_SHOWWINDOW.
TEST(WindowSystem, CreationSendsItsMessagesAndAVisibleTopLevelWindowIsActivated) {
  std::vector<std::string> log;
  Recorder top("top", log);
  top.Create("", kTopLevel | platform::kWsVisible, nullptr, kPlace);
  // SIZE and MOVE come last, after focus, and report the 194 x 75 client area of the 200 x 100
  // place.
  EXPECT_EQ(log, (std::vector<std::string>{"top:NCCREATE", "top:CREATE", "top:SHOWWINDOW",
                                           "top:ACTIVATE(on)", "top:SETFOCUS", "top:SIZE(194x75)",
                                           "top:MOVE"}));
  EXPECT_EQ(drive::ActiveWindow(), top.window());
  EXPECT_EQ(platform::FocusedWindow(), top.window());
  log.clear();
  platform::DestroyNativeWindow(top.window());
  // Destroying the active, focused window deactivates it and takes its focus before DESTROY. No
  // other visible top-level window exists, so nothing is activated after it.
  EXPECT_EQ(log, (std::vector<std::string>{"top:ACTIVATE(off)", "top:KILLFOCUS", "top:DESTROY",
                                           "top:NCDESTROY", "top:detached"}));
  EXPECT_EQ(drive::ActiveWindow(), nullptr);
}

// A popup and a child window hear of their size when they are made, before they are shown; an
// overlapped window, which gets a caption whether asked for or not, at its first showing only.
TEST(WindowSystem, PopupsAndChildrenHearTheirSizeAtCreationOverlappedWindowsAtTheFirstShowing) {
  std::vector<std::string> log;
  Recorder popup("popup", log);
  // The popup asks for a caption, so its client area is 194 x 75 like the overlapped window's; its
  // SIZE and MOVE come before SHOWWINDOW.
  popup.Create("", platform::kWsPopup | platform::kWsCaption | platform::kWsVisible, nullptr,
               kPlace);
  Recorder child("child", log);
  // The child takes the recorder's default place and, having no frame, logs its full 100 x 50 as
  // its client size.
  child.Create("", kChild, popup.window());
  EXPECT_EQ(log, (std::vector<std::string>{
                     "popup:NCCREATE", "popup:CREATE", "popup:SIZE(194x75)", "popup:MOVE",
                     "popup:SHOWWINDOW", "popup:ACTIVATE(on)", "popup:SETFOCUS", "child:NCCREATE",
                     "child:CREATE", "child:SIZE(100x50)", "child:MOVE", "child:SHOWWINDOW"}));
  log.clear();
  Recorder overlapped("overlapped", log);
  // Style 0 has no kWsVisible, so only the creation messages arrive. Because a caption is added
  // anyway, showing it still reports a 194 x 75 client area.
  overlapped.Create("", 0, nullptr, kPlace);  // no caption asked for
  EXPECT_EQ(log, (std::vector<std::string>{"overlapped:NCCREATE", "overlapped:CREATE"}));
  log.clear();
  platform::ShowNativeWindow(overlapped.window(), platform::ShowMode::kShow);
  // Showing it also activates it. The popup is deactivated first, and it loses the focus before
  // the new window gains it.
  EXPECT_EQ(log, (std::vector<std::string>{"overlapped:SHOWWINDOW", "popup:ACTIVATE(off)",
                                           "overlapped:ACTIVATE(on)", "popup:KILLFOCUS",
                                           "overlapped:SETFOCUS", "overlapped:SIZE(194x75)",
                                           "overlapped:MOVE"}));
  // The window is hidden before the clear, so only the second showing's messages are counted.
  platform::ShowNativeWindow(overlapped.window(), platform::ShowMode::kHide);
  log.clear();
  platform::ShowNativeWindow(overlapped.window(), platform::ShowMode::kShow);
  EXPECT_EQ(std::count(log.begin(), log.end(), "overlapped:SIZE(194x75)"), 0) << "once only";
}

TEST(WindowSystem, AnOverlappedWindowIsMadeNoSmallerThanTheSmallestTheUserCouldSizeIt) {
  std::vector<std::string> log;
  Recorder tiny("tiny", log);
  // The 10 x 10 size asked for grows to 116 x 27 at the same position 10,20, while a popup of that
  // size stays 10 x 10.
  tiny.Create("", kTopLevel, nullptr, platform::RectOf(10, 20, 10, 10));
  EXPECT_EQ(platform::NativeWindowRect(tiny.window()), platform::RectOf(10, 20, 116, 27));
  Recorder popup("popup", log);
  popup.Create("", platform::kWsPopup, nullptr, platform::RectOf(10, 20, 10, 10));
  EXPECT_EQ(platform::NativeWindowRect(popup.window()), platform::RectOf(10, 20, 10, 10));
}

TEST(WindowSystem, DestructionSendsDestroyParentFirstAndNcDestroyChildrenFirst) {
  std::vector<std::string> log;
  Recorder top("top", log);
  Recorder child("child", log);
  Recorder grandchild("grandchild", log);
  top.Create("", kTopLevel, nullptr);
  child.Create("", kChild, top.window());
  grandchild.Create("", kChild, child.window());
  // The handle is taken before destruction because window() returns null once the recorder is
  // detached.
  const WindowHandle gone = grandchild.window();
  log.clear();
  platform::DestroyNativeWindow(top.window());
  // DESTROY runs from the parent down the tree, while NCDESTROY and the detach run from the
  // deepest window up.
  EXPECT_EQ(log, (std::vector<std::string>{"top:DESTROY", "child:DESTROY", "grandchild:DESTROY",
                                           "grandchild:NCDESTROY", "grandchild:detached",
                                           "child:NCDESTROY", "child:detached", "top:NCDESTROY",
                                           "top:detached"}));
  EXPECT_FALSE(drive::WindowExists(gone));
}

// A visible top-level window, "top", with two children of the given names and base classes
// ("" for a window of its own); the log of all three starts empty.
class TopAndTwoChildren {
 public:
  // Members are built in declaration order, log first, so top, first and second all bind to a log
  // that already exists.
  TopAndTwoChildren(const std::string& firstName, const std::string& firstClass,
                    const std::string& secondName, const std::string& secondClass)
      : first(firstName, log), second(secondName, log) {
    // Top is visible, so it is active and focused before any test step; the clear then drops all
    // creation messages.
    top.Create("", kTopLevel | platform::kWsVisible, nullptr, kPlace);
    first.Create(firstClass, kChild, top.window());
    second.Create(secondClass, kChild, top.window());
    log.clear();
  }

  std::vector<std::string> log;
  Recorder top{"top", log};
  Recorder first;
  Recorder second;
};

TEST(WindowSystem, FocusMovesBeforeTheOldWindowHearsSoAndAHiddenChildGivesItToItsParent) {
  TopAndTwoChildren windows("a", "", "b", "");
  std::vector<std::string>& log = windows.log;
  const Recorder& top = windows.top;
  const Recorder& a = windows.first;
  const Recorder& b = windows.second;
  platform::FocusWindow(a.window());
  log.clear();
  // The old window hears KILLFOCUS before the new one hears SETFOCUS.
  platform::FocusWindow(b.window());
  EXPECT_EQ(log, (std::vector<std::string>{"a:KILLFOCUS", "b:SETFOCUS"}));
  log.clear();
  // Hiding the focused child sends SHOWWINDOW first, then hands the focus to its parent.
  platform::ShowNativeWindow(b.window(), platform::ShowMode::kHide);
  EXPECT_EQ(log, (std::vector<std::string>{"b:SHOWWINDOW", "b:KILLFOCUS", "top:SETFOCUS"}));
  // A disabled window takes no focus, and one that is disabled loses it.
  platform::EnableNativeWindow(a.window(), false);
  // After b was hidden the focus is with top, and the call on the disabled a leaves it there.
  platform::FocusWindow(a.window());
  EXPECT_EQ(platform::FocusedWindow(), top.window());
}

TEST(WindowSystem, ADestroyedChildWithTheFocusGivesItToItsParent) {
  TopAndTwoChildren windows("a", "", "b", "");
  std::vector<std::string>& log = windows.log;
  platform::FocusWindow(windows.first.window());
  log.clear();
  // A visible child is hidden as part of its destruction, which moves its focus to the parent
  // before DESTROY.
  platform::DestroyNativeWindow(windows.first.window());
  EXPECT_EQ(log, (std::vector<std::string>{"a:SHOWWINDOW", "a:KILLFOCUS", "top:SETFOCUS",
                                           "a:DESTROY", "a:NCDESTROY", "a:detached"}));
  EXPECT_EQ(platform::FocusedWindow(), windows.top.window());
}

TEST(WindowSystem, ADestroyedHiddenWindowWithTheFocusLosesItWithoutAMessage) {
  TopAndTwoChildren windows("a", "", "b", "");
  std::vector<std::string>& log = windows.log;
  platform::ShowNativeWindow(windows.first.window(), platform::ShowMode::kHide);
  platform::FocusWindow(windows.first.window());
  // Being hidden, a gets no SHOWWINDOW and no focus message when destroyed, and the focus ends at
  // null rather than at top.
  ASSERT_EQ(platform::FocusedWindow(), windows.first.window()) << "a hidden window takes it";
  log.clear();
  platform::DestroyNativeWindow(windows.first.window());
  EXPECT_EQ(log, (std::vector<std::string>{"a:DESTROY", "a:NCDESTROY", "a:detached"}));
  EXPECT_EQ(platform::FocusedWindow(), nullptr);
}

TEST(WindowSystem, ADestroyedActiveWindowTakesTheFocusFromItsChildFirst) {
  TopAndTwoChildren windows("a", "", "b", "");
  std::vector<std::string>& log = windows.log;
  platform::FocusWindow(windows.first.window());
  log.clear();
  // With top active and a focused, only a's KILLFOCUS is sent and no window gets SETFOCUS, so the
  // focus ends at null.
  platform::DestroyNativeWindow(windows.top.window());
  EXPECT_EQ(
      log, (std::vector<std::string>{"top:ACTIVATE(off)", "a:KILLFOCUS", "top:DESTROY", "a:DESTROY",
                                     "b:DESTROY", "a:NCDESTROY", "a:detached", "b:NCDESTROY",
                                     "b:detached", "top:NCDESTROY", "top:detached"}));
  EXPECT_EQ(platform::FocusedWindow(), nullptr);
}

TEST(WindowSystem, FocusInAnotherTopLevelWindowActivatesItFirst) {
  std::vector<std::string> log;
  Recorder first("first", log);
  Recorder second("second", log);
  Recorder field("field", log);
  first.Create("", kTopLevel | platform::kWsVisible, nullptr, kPlace);
  second.Create("", kTopLevel | platform::kWsVisible, nullptr, kPlace);
  field.Create("", kChild, first.window());
  log.clear();
  // Focusing a child of the inactive first window deactivates second and activates first. The
  // focus goes to first, then passes down to field.
  platform::FocusWindow(field.window());
  EXPECT_EQ(log, (std::vector<std::string>{"second:ACTIVATE(off)", "first:ACTIVATE(on)",
                                           "second:KILLFOCUS", "first:SETFOCUS", "first:KILLFOCUS",
                                           "field:SETFOCUS"}));
}

// Two hidden top-level windows.
class TwoWindows : public ::testing::Test {
 protected:
  // Neither window is visible, so neither is activated, and the clear leaves log empty.
  TwoWindows() {
    a.Create("", kTopLevel, nullptr);
    b.Create("", kTopLevel, nullptr);
    log.clear();
  }
  std::vector<std::string> log;
  Recorder a{"a", log};
  Recorder b{"b", log};
};

TEST_F(TwoWindows, CaptureChangesAreAnnouncedToTheWindowThatLosesIt) {
  // The capture passes from a to b and then from b to nothing; each window that loses it hears
  // CAPTURECHANGED once.
  platform::CaptureMouse(a.window());
  platform::CaptureMouse(b.window());
  platform::ReleaseMouse();
  EXPECT_EQ(log.back(), "b:CAPTURECHANGED");
  EXPECT_EQ(std::count(log.begin(), log.end(), "a:CAPTURECHANGED"), 1);
  EXPECT_EQ(platform::MouseCaptureWindow(), nullptr);
}

TEST_F(TwoWindows, PostedMessagesWaitForTheLoopAndThoseOfDestroyedWindowsAreDropped) {
  // Posting succeeds but delivers nothing until the loop runs.
  EXPECT_TRUE(platform::PostNativeMessage(a.window(), platform::kWmUser, 0, 0));
  EXPECT_TRUE(platform::PostNativeMessage(b.window(), platform::kWmUser, 0, 0));
  EXPECT_TRUE(log.empty());
  const WindowHandle gone = b.window();
  platform::DestroyNativeWindow(b.window());
  // The clear comes after b's destruction so its destruction messages are not counted; only a's
  // posted USER remains for the loop.
  log.clear();
  platform::ProcessPendingMessages();
  EXPECT_EQ(log, std::vector<std::string>{"a:USER"});
  // A destroyed handle no longer accepts a post.
  EXPECT_FALSE(platform::PostNativeMessage(gone, platform::kWmUser, 0, 0));
}

TEST_F(TwoWindows, TimersTickWhileTimePassesUntilStoppedOrTheirWindowGoes) {
  platform::StartTimer(a.window(), 7, 50);
  platform::StartTimer(b.window(), 7, 50);
  // At 50 ms intervals over 120 ms, only at least one tick per window is required, not an exact
  // count.
  drive::AdvanceTime(120);
  EXPECT_GE(std::count(log.begin(), log.end(), "a:TIMER"), 1);
  EXPECT_GE(std::count(log.begin(), log.end(), "b:TIMER"), 1);
  platform::StopTimer(a.window(), 7);
  platform::DestroyNativeWindow(b.window());
  log.clear();
  // After a's timer is stopped and b is destroyed, no tick from either arrives in the next 120 ms.
  drive::AdvanceTime(120);
  EXPECT_EQ(log, std::vector<std::string>{});
}

TEST(SystemClasses, AnEditNotifiesItsParentOfEveryChangeAndAButtonOfItsClick) {
  TopAndTwoChildren windows("edit", "EDIT", "button", "BUTTON");
  const std::vector<std::string>& log = windows.log;
  const Recorder& edit = windows.first;
  const Recorder& button = windows.second;
  // SetNativeText leaves the caret at the start, so the typed 3 lands before 12.
  platform::SetNativeText(edit.window(), "12");
  platform::FocusWindow(edit.window());
  drive::Type("3");
  platform::SendNativeMessage(button.window(), platform::kBmClick, 0, 0);
  const std::string change = "top:COMMAND(" + std::to_string(platform::kEnChange) + ")";
  const std::string update = "top:COMMAND(" + std::to_string(platform::kEnUpdate) + ")";
  // Only the parent's COMMAND entries are kept, in log order; rfind at position 0 tests the
  // prefix.
  const std::vector<std::string> commands = [&] {
    std::vector<std::string> found;
    for (const std::string& entry : log) {
      if (entry.rfind("top:COMMAND", 0) == 0) found.push_back(entry);
    }
    return found;
  }();
  // The first update and change pair comes from SetNativeText and the second from the typed key.
  // The other codes appear between them and after the click, in this order.
  EXPECT_EQ(commands, (std::vector<std::string>{update, change, "top:COMMAND(256)", update, change,
                                                "top:COMMAND(512)", "top:COMMAND(0)"}));
  EXPECT_EQ(platform::NativeText(edit.window()), "312")
      << "a written text leaves the caret at its start";
  EXPECT_EQ(platform::FocusedWindow(), button.window()) << "a clicked button takes the focus";
}

// What an edit reports to its parent (EN_UPDATE and EN_CHANGE as "change", EN_MAXTEXT as
// "full") for each way of changing its text, and its text after.
class EditReports : public ::testing::Test {
 protected:
  // The edit holds ab, is focused and has its caret at 0; the clear leaves each step reporting
  // only its own messages.
  EditReports() {
    platform::SetNativeText(edit(), "ab");
    platform::FocusWindow(edit());
    platform::SendNativeMessage(edit(), platform::kEmSetSel, 0, 0);
    windows.log.clear();
  }
  WindowHandle edit() const { return windows.first.window(); }
  // Keeps update, change and full in log order and drops other entries. It then clears the log and
  // appends the current text, e.g. "update change -> b".
  std::string Reported() {
    std::string line;
    for (const std::string& entry : windows.log) {
      if (entry == update) line += "update ";
      if (entry == change) line += "change ";
      if (entry == full) line += "full ";
    }
    windows.log.clear();
    return line + "-> " + platform::NativeText(edit());
  }

  TopAndTwoChildren windows{"edit", "EDIT", "other", ""};
  const std::string update = "top:COMMAND(" + std::to_string(platform::kEnUpdate) + ")";
  const std::string change = "top:COMMAND(" + std::to_string(platform::kEnChange) + ")";
  const std::string full = "top:COMMAND(" + std::to_string(0x0501) + ")";
};

TEST_F(EditReports, EveryReplacementThatTakesOrGivesIsAChangeEvenWhenTheTextStaysTheSame) {
  // Backspace at position 0 removes nothing, so nothing is reported.
  drive::Type("\b");  // nothing before the caret
  EXPECT_EQ(Reported(), "-> ab");
  // Delete at position 0 removes a, leaving b.
  drive::PressKey(platform::kVkDelete);
  EXPECT_EQ(Reported(), "update change -> b");
  // A selection past the end of the one-character text puts the caret after b.
  platform::SendNativeMessage(edit(), platform::kEmSetSel, 5, 5);
  drive::PressKey(platform::kVkDelete);  // nothing after the caret
  EXPECT_EQ(Reported(), "-> b");
  // A limit of 1 on a text already one character long refuses the typed x with full, yet update
  // and change still follow.
  platform::SendNativeMessage(edit(), platform::kEmLimitText, 1, 0);
  drive::Type("x");
  EXPECT_EQ(Reported(), "full update change -> b") << "the limit leaves nothing to put in";
  // While read-only, the typed x and the backspace leave b and report nothing.
  platform::SendNativeMessage(edit(), platform::kEmSetReadOnly, 1, 0);
  drive::Type("x\b");
  EXPECT_EQ(Reported(), "-> b");
  platform::SendNativeMessage(edit(), platform::kEmSetReadOnly, 0, 0);
  platform::SendNativeMessage(edit(), platform::kWmClear, 0, 0);  // nothing selected
  EXPECT_EQ(Reported(), "-> b");
  // 0 to -1 selects the whole text; replacing b with b still reports a change.
  platform::SendNativeMessage(edit(), platform::kEmSetSel, 0, -1);
  platform::SendNativeMessage(edit(), platform::kEmReplaceSel, 1,
                              reinterpret_cast<platform::LParam>("b"));
  EXPECT_EQ(Reported(), "update change -> b") << "the same text put in";
  platform::SetNativeText(edit(), "b");
  EXPECT_EQ(Reported(), "update change -> b") << "a single-line edit reports every text written";
}

// A single-line edit keeps the text area it has; a multi-line one takes the area it is given
// until it is resized. A thin border without the sunken edge is drawn by the edit inside its
// client area.
TEST(SystemClasses, OnlyAMultiLineEditTakesATextAreaAndAnEditDrawsItsThinBorderItself) {
  std::vector<std::string> log;
  Recorder top("top", log);
  top.Create("", kTopLevel | platform::kWsVisible, nullptr, kPlace);
  Recorder single("single", log);
  Recorder multi("multi", log);
  single.Create("EDIT", kChild | platform::kWsBorder, top.window());
  multi.Create("EDIT", kChild | platform::kWsBorder | platform::kEsMultiline, top.window());
  // The single-line edit's client area is its whole 100 x 50, so its border lies inside it.
  EXPECT_EQ(std::count(log.begin(), log.end(), "single:SIZE(100x50)"), 1);
  EXPECT_EQ(platform::NativeClientRect(single.window()), (platform::Rect{0, 0, 100, 50}));
  for (const Recorder* edit : {&single, &multi}) {
    const bool multiline = edit == &multi;
    SCOPED_TRACE(multiline ? "multi-line" : "single-line");
    platform::Rect before;
    platform::SendNativeMessage(edit->window(), platform::kEmGetRect, 0,
                                reinterpret_cast<platform::LParam>(&before));
    platform::Rect asked{0, 0, 40, 30};
    // Each edit is asked for a 40 x 30 text area, and its area is read before and after the
    // request.
    platform::SendNativeMessage(edit->window(), platform::kEmSetRectNp, 0,
                                reinterpret_cast<platform::LParam>(&asked));
    platform::Rect after;
    platform::SendNativeMessage(edit->window(), platform::kEmGetRect, 0,
                                reinterpret_cast<platform::LParam>(&after));
    // Only the multi-line edit takes the new area: its right edge drops to 40 or less, while the
    // single-line area is unchanged.
    if (multiline) {
      EXPECT_LE(after.right, 40);
      EXPECT_LT(after.right, before.right);
    } else {
      EXPECT_EQ(after, before);
    }
  }
}

// Four automatic radio buttons in two groups, each group starting at a button with WS_GROUP.
class RadioGroups : public ::testing::Test {
 protected:
  RadioGroups() {
    top.Create("", kTopLevel | platform::kWsVisible, nullptr, kPlace);
    const std::uint32_t radio = kChild | platform::kBsAutoRadioButton;
    for (int i = 0; i < 4; ++i) {
      // WS_GROUP on buttons 0 and 2 makes groups {0,1} and {2,3}; each button is 80 x 18, stacked
      // 20 apart.
      const std::uint32_t group = i % 2 == 0 ? platform::kWsGroup : 0;
      buttons[i].Create("BUTTON", radio | group, top.window(), platform::RectOf(0, 20 * i, 80, 18));
    }
  }
  platform::LResult Check(int i) {
    return platform::SendNativeMessage(buttons[i].window(), platform::kBmGetCheck, 0, 0);
  }
  std::vector<int> Checks() { return {int(Check(0)), int(Check(1)), int(Check(2)), int(Check(3))}; }

  std::vector<std::string> log;
  Recorder top{"top", log};
  // Declared after log, so each recorder binds to a log that already exists.
  Recorder buttons[4] = {{"r0", log}, {"r1", log}, {"r2", log}, {"r3", log}};
};

TEST_F(RadioGroups, AClickedRadioButtonClearsTheOthersOfItsGroupOnly) {
  // Clicks in the two groups leave both buttons checked. Clicking 1 then clears 0 only, and a
  // mouse click on 3 clears 2 just as BM_CLICK would.
  platform::SendNativeMessage(buttons[0].window(), platform::kBmClick, 0, 0);
  platform::SendNativeMessage(buttons[2].window(), platform::kBmClick, 0, 0);
  EXPECT_EQ(Checks(), (std::vector<int>{1, 0, 1, 0}));
  platform::SendNativeMessage(buttons[1].window(), platform::kBmClick, 0, 0);
  EXPECT_EQ(Checks(), (std::vector<int>{0, 1, 1, 0}));
  drive::Click(buttons[3].window(), 5, 5);
  EXPECT_EQ(Checks(), (std::vector<int>{0, 1, 0, 1}));
}

TEST_F(RadioGroups, OnlyTheClickClearsAndNotTheButtonsThatAreHiddenOrDisabled) {
  platform::SendNativeMessage(buttons[2].window(), platform::kBmClick, 0, 0);
  // BM_SETCHECK sets 3 without clearing 2.
  platform::SendNativeMessage(buttons[3].window(), platform::kBmSetCheck, 1, 0);
  EXPECT_EQ(Checks(), (std::vector<int>{0, 0, 1, 1})) << "a check written clears nothing";
  platform::SendNativeMessage(buttons[0].window(), platform::kBmSetCheck, 1, 0);
  // Button 0 keeps its check when 1 is clicked while 0 is disabled, and again while it is hidden.
  // Only once 0 is enabled and shown does the click clear it.
  platform::EnableNativeWindow(buttons[0].window(), false);
  platform::SendNativeMessage(buttons[1].window(), platform::kBmClick, 0, 0);
  EXPECT_EQ(Checks(), (std::vector<int>{1, 1, 1, 1})) << "disabled";
  platform::EnableNativeWindow(buttons[0].window(), true);
  platform::ShowNativeWindow(buttons[0].window(), platform::ShowMode::kHide);
  platform::SendNativeMessage(buttons[1].window(), platform::kBmClick, 0, 0);
  EXPECT_EQ(Checks(), (std::vector<int>{1, 1, 1, 1})) << "hidden";
  platform::ShowNativeWindow(buttons[0].window(), platform::ShowMode::kShow);
  platform::SendNativeMessage(buttons[1].window(), platform::kBmClick, 0, 0);
  EXPECT_EQ(Checks(), (std::vector<int>{0, 1, 1, 1}));
}

TEST(SystemClasses, AChildNeedsAParent) {
  std::vector<std::string> log;
  Recorder orphan("orphan", log);
  // A child style without a parent makes no window, so the result is null.
  EXPECT_EQ(orphan.Create("", kChild, nullptr), nullptr);
  // An owner that is no window makes a window without one.
  int notAWindow = 0;
  // With an int's address as owner, a top-level window is still made; it is destroyed here.
  const WindowHandle top = orphan.Create("", kTopLevel, &notAWindow);
  EXPECT_NE(top, nullptr);
  platform::DestroyNativeWindow(top);
}

}  // namespace
