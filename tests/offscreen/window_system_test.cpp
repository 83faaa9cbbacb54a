// The offscreen window system on its own: windows bound to a target receive the messages of
// creation, resizing, showing, activation, focus, capture and destruction in the order of the
// system's (as Wine gives them); posted messages and timers are dispatched by the loop; the
// system classes notify their parent.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/control_styles.h"
#include "platform/messages.h"
#include "platform/offscreen/offscreen.h"
#include "platform/tool_tips.h"
#include "platform/window.h"
#include "platform/window_styles.h"

namespace {

namespace offscreen = platform::offscreen;
using platform::Message;
using platform::WindowHandle;

// clang-format off
std::string Name(unsigned msg) {
  switch (msg) {
    case platform::kWmNcCreate: return "NCCREATE";
    case platform::kWmCreate: return "CREATE";
    case platform::kWmSize: return "SIZE";
    case platform::kWmMove: return "MOVE";
    case platform::kWmShowWindow: return "SHOWWINDOW";
    case platform::kWmActivate: return "ACTIVATE";
    case platform::kWmSetFocus: return "SETFOCUS";
    case platform::kWmKillFocus: return "KILLFOCUS";
    case platform::kWmDestroy: return "DESTROY";
    case platform::kWmNcDestroy: return "NCDESTROY";
    case platform::kWmCaptureChanged: return "CAPTURECHANGED";
    case platform::kWmCommand: return "COMMAND";
    case platform::kWmTimer: return "TIMER";
    case platform::kWmUser: return "USER";
    default: return {};
  }
}
// clang-format on

// Logs the messages it is sent (those named above) with its name, and hands every message to
// the window's default handling.
class Recorder : public platform::MessageTarget {
 public:
  Recorder(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}
  Recorder(const Recorder&) = delete;
  Recorder& operator=(const Recorder&) = delete;
  ~Recorder() { platform::DestroyNativeWindow(window_); }

  WindowHandle Create(const std::string& baseClass, std::uint32_t style, WindowHandle parent,
                      platform::Rect rect = platform::RectOf(10, 20, 100, 50)) {
    platform::NativeWindowParams params;
    params.className = "T" + name_;
    params.baseClass = baseClass;
    params.style = style;
    params.x = rect.left;
    params.y = rect.top;
    params.width = rect.Width();
    params.height = rect.Height();
    params.parent = parent;
    return platform::CreateNativeWindow(params, this);
  }

  void HandleAttached(WindowHandle window) override { window_ = window; }
  platform::LResult HandleMessage(Message& m) override {
    const std::string name = Name(m.msg);
    if (!name.empty()) {
      std::string entry = name_ + ":" + name;
      if (m.msg == platform::kWmActivate)
        entry += platform::LowWord(m.wParam) != 0 ? "(on)" : "(off)";
      if (m.msg == platform::kWmCommand)
        entry += "(" + std::to_string(platform::HighWord(m.wParam)) + ")";
      if (m.msg == platform::kWmSize) {
        entry += "(" + std::to_string(platform::LowWord(static_cast<std::uintptr_t>(m.lParam))) +
                 "x" + std::to_string(platform::HighWord(static_cast<std::uintptr_t>(m.lParam))) +
                 ")";
      }
      log_.push_back(entry);
    }
    return platform::DefaultHandling(window_, m);
  }
  void HandleDetached() override {
    log_.push_back(name_ + ":detached");
    window_ = nullptr;
  }

  WindowHandle window() const { return window_; }

 private:
  std::string name_;
  std::vector<std::string>& log_;
  WindowHandle window_ = nullptr;
};

constexpr std::uint32_t kChild = platform::kWsChild | platform::kWsVisible;
constexpr std::uint32_t kTopLevel = platform::kWsCaption | platform::kWsSysMenu;

TEST(WindowSystem, CreationSendsItsMessagesAndAVisibleTopLevelWindowIsActivated) {
  std::vector<std::string> log;
  Recorder top("top", log);
  top.Create("", kTopLevel | platform::kWsVisible, nullptr);
  EXPECT_EQ(log,
            (std::vector<std::string>{"top:NCCREATE", "top:CREATE", "top:SIZE(94x25)", "top:MOVE",
                                      "top:SHOWWINDOW", "top:ACTIVATE(on)", "top:SETFOCUS"}));
  EXPECT_EQ(offscreen::ActiveWindow(), top.window());
  EXPECT_EQ(platform::FocusedWindow(), top.window());
  log.clear();
  platform::DestroyNativeWindow(top.window());
  EXPECT_EQ(log, (std::vector<std::string>{"top:SHOWWINDOW", "top:ACTIVATE(off)", "top:KILLFOCUS",
                                           "top:DESTROY", "top:NCDESTROY", "top:detached"}));
  EXPECT_EQ(offscreen::ActiveWindow(), nullptr);
}

TEST(WindowSystem, DestructionSendsDestroyParentFirstAndNcDestroyChildrenFirst) {
  std::vector<std::string> log;
  Recorder top("top", log);
  Recorder child("child", log);
  Recorder grandchild("grandchild", log);
  top.Create("", kTopLevel, nullptr);
  child.Create("", kChild, top.window());
  grandchild.Create("", kChild, child.window());
  log.clear();
  platform::DestroyNativeWindow(top.window());
  EXPECT_EQ(log, (std::vector<std::string>{"top:DESTROY", "child:DESTROY", "grandchild:DESTROY",
                                           "grandchild:NCDESTROY", "grandchild:detached",
                                           "child:NCDESTROY", "child:detached", "top:NCDESTROY",
                                           "top:detached"}));
  EXPECT_FALSE(offscreen::IsWindow(grandchild.window()));
}

// A visible top-level window, "top", with two children of the given names and base classes
// ("" for a window of its own); the log of all three starts empty.
class TopAndTwoChildren {
 public:
  TopAndTwoChildren(const std::string& firstName, const std::string& firstClass,
                    const std::string& secondName, const std::string& secondClass)
      : first(firstName, log), second(secondName, log) {
    top.Create("", kTopLevel | platform::kWsVisible, nullptr);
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
  platform::FocusWindow(b.window());
  EXPECT_EQ(log, (std::vector<std::string>{"a:KILLFOCUS", "b:SETFOCUS"}));
  log.clear();
  platform::ShowNativeWindow(b.window(), platform::ShowMode::kHide);
  EXPECT_EQ(log, (std::vector<std::string>{"b:SHOWWINDOW", "b:KILLFOCUS", "top:SETFOCUS"}));
  // A disabled window takes no focus, and one that is disabled loses it.
  platform::EnableNativeWindow(a.window(), false);
  platform::FocusWindow(a.window());
  EXPECT_EQ(platform::FocusedWindow(), top.window());
}

TEST(WindowSystem, FocusInAnotherTopLevelWindowActivatesItFirst) {
  std::vector<std::string> log;
  Recorder first("first", log);
  Recorder second("second", log);
  Recorder field("field", log);
  first.Create("", kTopLevel | platform::kWsVisible, nullptr);
  second.Create("", kTopLevel | platform::kWsVisible, nullptr);
  field.Create("", kChild, first.window());
  log.clear();
  platform::FocusWindow(field.window());
  EXPECT_EQ(log, (std::vector<std::string>{"second:ACTIVATE(off)", "first:ACTIVATE(on)",
                                           "second:KILLFOCUS", "first:SETFOCUS", "first:KILLFOCUS",
                                           "field:SETFOCUS"}));
}

// Two hidden top-level windows.
class TwoWindows : public ::testing::Test {
 protected:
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
  platform::CaptureMouse(a.window());
  platform::CaptureMouse(b.window());
  platform::ReleaseMouse();
  EXPECT_EQ(log.back(), "b:CAPTURECHANGED");
  EXPECT_EQ(std::count(log.begin(), log.end(), "a:CAPTURECHANGED"), 1);
  EXPECT_EQ(platform::MouseCaptureWindow(), nullptr);
}

TEST_F(TwoWindows, PostedMessagesWaitForTheLoopAndThoseOfDestroyedWindowsAreDropped) {
  EXPECT_TRUE(platform::PostNativeMessage(a.window(), platform::kWmUser, 0, 0));
  EXPECT_TRUE(platform::PostNativeMessage(b.window(), platform::kWmUser, 0, 0));
  EXPECT_TRUE(log.empty());
  const WindowHandle gone = b.window();
  platform::DestroyNativeWindow(b.window());
  log.clear();
  platform::ProcessPendingMessages();
  EXPECT_EQ(log, std::vector<std::string>{"a:USER"});
  EXPECT_FALSE(platform::PostNativeMessage(gone, platform::kWmUser, 0, 0));
}

TEST_F(TwoWindows, TimersTickWhenTimePassesAndStopWithTheirWindow) {
  platform::StartTimer(a.window(), 7, 100);
  offscreen::AdvanceTime(350);
  EXPECT_EQ(log, (std::vector<std::string>{"a:TIMER", "a:TIMER", "a:TIMER"}));
  platform::StartTimer(a.window(), 7, 40);  // restarted with a new interval
  offscreen::AdvanceTime(39);
  EXPECT_EQ(log.size(), 3u);
  offscreen::AdvanceTime(1);
  EXPECT_EQ(log.size(), 4u);
  const WindowHandle gone = a.window();
  platform::DestroyNativeWindow(a.window());
  EXPECT_EQ(offscreen::TimerInterval(gone, 7), std::nullopt);
}

TEST(SystemClasses, AnEditNotifiesItsParentOfEveryChangeAndAButtonOfItsClick) {
  TopAndTwoChildren windows("edit", "EDIT", "button", "BUTTON");
  const std::vector<std::string>& log = windows.log;
  const Recorder& edit = windows.first;
  const Recorder& button = windows.second;
  platform::SetNativeText(edit.window(), "12");
  platform::FocusWindow(edit.window());
  offscreen::TypeText("3");
  platform::SendNativeMessage(button.window(), platform::kBmClick, 0, 0);
  const std::string change = "top:COMMAND(" + std::to_string(platform::kEnChange) + ")";
  const std::string update = "top:COMMAND(" + std::to_string(platform::kEnUpdate) + ")";
  const std::vector<std::string> commands = [&] {
    std::vector<std::string> found;
    for (const std::string& entry : log) {
      if (entry.rfind("top:COMMAND", 0) == 0) found.push_back(entry);
    }
    return found;
  }();
  EXPECT_EQ(commands, (std::vector<std::string>{update, change, "top:COMMAND(256)", update, change,
                                                "top:COMMAND(512)", "top:COMMAND(0)"}));
  EXPECT_EQ(platform::NativeText(edit.window()), "312")
      << "a written text leaves the caret at its start";
  EXPECT_EQ(platform::FocusedWindow(), button.window()) << "a clicked button takes the focus";
}

// As version 5 of the control, which Windows gives a program without a manifest for version 6:
// a tool is taken in the sizes up to lParam, never as the whole structure (with lpReserved).
TEST(SystemClasses, TheTooltipTakesAToolInTheSizesThatVersion5OfTheControlTakes) {
  std::vector<std::string> log;
  Recorder tip("tip", log);
  const WindowHandle window = tip.Create(platform::kToolTipsClass, kTopLevel, nullptr);
  ASSERT_NE(window, nullptr);
  struct Case {
    const char* name;
    std::uint32_t size;
    bool taken;
  };
  const Case cases[] = {
      {"up to lParam", platform::kToolInfoSize, true},
      {"up to the text", platform::kToolInfoV1Size, true},
      {"the whole structure", sizeof(platform::ToolInfo), false},
  };
  std::uintptr_t id = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::ToolInfo info;
    info.size = c.size;
    info.window = window;
    info.id = ++id;
    info.text = const_cast<char*>("tip");
    EXPECT_EQ(platform::SendNativeMessage(window, platform::kTtmAddTool, 0,
                                          reinterpret_cast<platform::LParam>(&info)) != 0,
              c.taken);
    const auto tools = offscreen::ToolsOf(window);
    EXPECT_EQ(std::count_if(tools.begin(), tools.end(),
                            [&](const offscreen::ToolRecord& tool) { return tool.id == id; }),
              c.taken ? 1 : 0);
  }
  // The platform's own calls hand a tool over in the size that is taken.
  platform::Tool tool;
  tool.window = window;
  tool.id = ++id;
  tool.text = "L = 1 \xB1 0.1";
  EXPECT_TRUE(platform::AddTool(window, tool));
  ASSERT_EQ(offscreen::ToolsOf(window).size(), 3u);
  EXPECT_EQ(offscreen::ToolsOf(window).back().text, tool.text);
}

TEST(SystemClasses, AChildNeedsAParentAndAnUnknownClassMakesNoWindow) {
  std::vector<std::string> log;
  Recorder orphan("orphan", log);
  EXPECT_EQ(orphan.Create("", kChild, nullptr), nullptr);
  EXPECT_EQ(orphan.Create("SCROLLBAR", kTopLevel, nullptr), nullptr);
  // An owner that is no window makes a window without one.
  int notAWindow = 0;
  const WindowHandle top = orphan.Create("", kTopLevel, &notAWindow);
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(offscreen::ParentOf(top), nullptr);
  platform::DestroyNativeWindow(top);
}

}  // namespace
