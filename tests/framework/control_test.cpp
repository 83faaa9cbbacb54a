// Controls on windows of the offscreen window system: the focus moving between windows in the
// system's order, Tab offered to the form, the size a window reports, and the control timer.
// (The mouse held by a control without a window: the arrow pair's tests.)

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/control.h"
#include "framework/custom_edit.h"
#include "platform/messages.h"
#include "platform/offscreen/offscreen.h"

namespace {

using fw::TWinControl;
namespace offscreen = platform::offscreen;

// Records the focus messages it receives, with the focus as it stands at that moment.
class FocusProbe : public TWinControl {
 public:
  // Each probe writes to one log shared by reference, so the log is declared before the form in
  // every test and outlives the form and its probes; OnEnter and OnExit add the ":enter" and
  // ":exit" entries.
  FocusProbe(TWinControl* parent, std::string name, std::vector<std::string>& log)
      : TWinControl(nullptr), log_(log) {
    SetName(std::move(name));
    SetParent(parent);
    OnEnter = [this](fw::TObject*) { log_.push_back(Name() + ":enter"); };
    OnExit = [this](fw::TObject*) { log_.push_back(Name() + ":exit"); };
  }

 protected:
  // Logged before the base handler runs, so ":setfocus" comes before the ":enter" that the
  // handler's OnEnter adds.
  void WMSetFocus(platform::Message& m) override {
    log_.push_back(Name() + ":setfocus");
    TWinControl::WMSetFocus(m);
  }
  void WMKillFocus(platform::Message& m) override {
    // Focused() is read on arrival: the expected log shows "other", so the focus has already moved
    // on when the old control hears it is losing it.
    log_.push_back(Name() + ":killfocus(focused=" + (Focused() ? "self" : "other") + ")");
    TWinControl::WMKillFocus(m);
  }

 private:
  std::vector<std::string>& log_;
};

TEST(Focus, MovesWithKillFocusToTheOldThenSetFocusToTheNew) {
  std::vector<std::string> log;
  TWinControl form(nullptr);
  auto* a = new FocusProbe(&form, "a", log);
  auto* b = new FocusProbe(&form, "b", log);
  form.HandleNeeded();
  a->SetFocus();
  EXPECT_TRUE(a->Focused());
  b->SetFocus();
  EXPECT_TRUE(b->Focused());
  EXPECT_FALSE(a->Focused());
  EXPECT_EQ(TWinControl::FocusedControl(), b);
  b->SetFocus();  // already there: nothing happens
  // The repeated SetFocus on b adds nothing, and b gets no kill or exit, so the log ends at
  // "b:enter".
  EXPECT_EQ(log, (std::vector<std::string>{"a:setfocus", "a:enter", "a:killfocus(focused=other)",
                                           "a:exit", "b:setfocus", "b:enter"}));
}

TEST(Focus, SetFocusMakesTheWindowsFirst) {
  TWinControl form(nullptr);
  auto* edit = new fw::TCustomEdit(nullptr);
  edit->SetParent(&form);
  EXPECT_FALSE(edit->HandleAllocated());
  // The edit has no window yet; SetFocus creates the windows of the edit and of its form and
  // activates the form before taking the focus.
  edit->SetFocus();
  EXPECT_TRUE(edit->HandleAllocated());
  EXPECT_TRUE(edit->Focused());
  EXPECT_EQ(offscreen::ActiveWindow(), form.HandleIfAllocated());
}

TEST(Focus, ADestroyedControlGivesUpTheFocusSilently) {
  std::vector<std::string> log;
  TWinControl form(nullptr);
  auto* a = new FocusProbe(&form, "a", log);
  a->SetFocus();
  // Deleting the focused probe logs no killfocus or exit: the last entry stays "a:enter", and the
  // focus falls to the form.
  delete a;
  EXPECT_EQ(TWinControl::FocusedControl(), &form);  // the focus goes back to the parent
  EXPECT_EQ(log.back(), "a:enter");
}

TEST(Focus, ADisabledControlLosesTheFocusAndCannotTakeIt) {
  TWinControl form(nullptr);
  auto* edit = new fw::TCustomEdit(nullptr);
  edit->SetParent(&form);
  edit->SetFocus();
  // Disabling the focused edit takes its focus away; the second SetFocus is then ignored while it
  // stays disabled.
  edit->SetEnabled(false);
  EXPECT_FALSE(edit->Focused());
  edit->SetFocus();
  EXPECT_FALSE(edit->Focused());
}

// A form that moves the focus on Tab.
class TabbingForm : public TWinControl {
 public:
  TabbingForm() : TWinControl(nullptr) {}

 protected:
  // Returning true marks the key as handled, which also drops the Tab character; any other key
  // returns false and goes on to the control. FindNextControl is asked forwards, skipping controls
  // that are not tab stops, and wraps round.
  bool DialogKey(unsigned key, fw::TShiftState) override {
    if (key != platform::kVkTab) return false;
    if (TWinControl* next = FindNextControl(FocusedControl(), true, true)) next->SetFocus();
    return true;
  }
};

TEST(DialogKeys, TabIsOfferedToTheFormAndItsCharacterDropped) {
  TabbingForm form;
  auto* a = new fw::TCustomEdit(nullptr);
  auto* b = new fw::TCustomEdit(nullptr);
  a->SetParent(&form);
  b->SetParent(&form);
  a->SetText("x");
  a->SetFocus();
  // The Tab character never reaches either field: a keeps "x" and b stays empty.
  offscreen::PressKey(platform::kVkTab);  // key down, the Tab character, key up
  EXPECT_TRUE(b->Focused());
  EXPECT_EQ(a->Text(), "x");
  EXPECT_EQ(b->Text(), "");
  // A later character reaches the field as usual.
  offscreen::TypeText("y");
  EXPECT_EQ(b->Text(), "y");
}

TEST(Bounds, AResizedWindowReportsItsClientSizeInWmSize) {
  struct SizeProbe : fw::TCustomEdit {
    SizeProbe() : TCustomEdit(nullptr) {}
    std::vector<std::pair<int, int>> sizes;
    void WMSize(platform::Message& m) override {
      sizes.emplace_back(platform::LowWord(static_cast<std::uintptr_t>(m.lParam)),
                         platform::HighWord(static_cast<std::uintptr_t>(m.lParam)));
      TCustomEdit::WMSize(m);
    }
  };
  TWinControl form(nullptr);
  auto* edit = new SizeProbe;
  // With AutoSize off the height of 22 given below is kept, as the native rectangle check expects.
  edit->SetAutoSize(false);
  edit->SetParent(&form);
  form.HandleNeeded();
  // Drops the WM_SIZE recorded while the window was made, so only the changes below are counted.
  edit->sizes.clear();
  edit->SetBounds(8, 20, 81, 22);
  edit->SetLeft(9);  // a move alone is no resize
  // One message only: SetBounds resizes, while SetLeft changes the position and not the size.
  ASSERT_EQ(edit->sizes.size(), 1u);
  // The sunken edge is two pixels on every side.
  EXPECT_EQ(edit->sizes[0], (std::pair<int, int>{77, 18}));
  EXPECT_EQ(edit->ClientWidth(), 77);
  EXPECT_EQ(edit->ClientHeight(), 18);
  EXPECT_EQ(platform::NativeWindowRect(edit->HandleIfAllocated()), platform::RectOf(9, 20, 81, 22));
}

TEST(ControlTimer, TicksOnItsWindowsTimerUntilStopped) {
  struct Ticker : TWinControl {
    Ticker() : TWinControl(nullptr) {}
    int ticks = 0;
    void Timer() override { ++ticks; }
  } ticker;
  ticker.HandleNeeded();
  ticker.StartTimer(250);
  EXPECT_EQ(ticker.TimerInterval(), 250u);
  EXPECT_EQ(offscreen::TimerInterval(ticker.HandleIfAllocated(), ticker.TimerId()), 250u);
  // The first tick comes when a full 250 ms have passed: nothing at 249, one at 250, then 500 ms
  // more gives two more ticks, three in all.
  offscreen::AdvanceTime(249);
  EXPECT_EQ(ticker.ticks, 0);
  offscreen::AdvanceTime(1);
  EXPECT_EQ(ticker.ticks, 1);
  offscreen::AdvanceTime(500);
  EXPECT_EQ(ticker.ticks, 3);
  ticker.StopTimer();
  EXPECT_EQ(ticker.TimerInterval(), 0u);
  // Once stopped, the window holds no timer under that id, and further time adds no ticks.
  EXPECT_EQ(offscreen::TimerInterval(ticker.HandleIfAllocated(), ticker.TimerId()), std::nullopt);
  offscreen::AdvanceTime(1000);
  EXPECT_EQ(ticker.ticks, 3);
}

// A control without a window of its own runs its timer on its parent's window, under its own
// TimerId; RecreateWnd must set that timer again on the new window for ticks to go on.
TEST(ControlTimer, AControlWithoutAWindowTicksOnItsParentsAndIsRearmedOnANewWindow) {
  struct Ticker : fw::TControl {
    explicit Ticker(TWinControl* parent) : TControl(nullptr) { SetParent(parent); }
    int ticks = 0;
    void Timer() override { ++ticks; }
  };
  TWinControl form(nullptr);
  auto* ticker = new Ticker(&form);
  form.HandleNeeded();
  ticker->StartTimer(100);
  offscreen::AdvanceTime(100);
  EXPECT_EQ(ticker->ticks, 1);
  form.RecreateWnd();
  EXPECT_EQ(offscreen::TimerInterval(form.HandleIfAllocated(), ticker->TimerId()), 100u);
  offscreen::AdvanceTime(100);
  EXPECT_EQ(ticker->ticks, 2);
}

}  // namespace
