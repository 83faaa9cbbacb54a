// What only the offscreen window system can show of itself: the tick-by-tick schedule of its
// timers on the clock a test moves, the tooltip control of version 5 (which Windows gives a
// program without a manifest for version 6, and Wine does not emulate), and the classes it has.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/messages.h"
#include "platform/offscreen/offscreen.h"
#include "platform/tool_tips.h"
#include "platform/window.h"
#include "recorder.h"

namespace {

namespace offscreen = platform::offscreen;
using conformance::kChild;
using conformance::kTopLevel;
using conformance::Recorder;
using platform::WindowHandle;

TEST(OffscreenClock, TimersTickWhenTheirTimeHasComeAndStopWithTheirWindow) {
  std::vector<std::string> log;
  Recorder a("a", log);
  a.Create("", kTopLevel, nullptr);
  log.clear();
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

// As version 5 of the control: a tool is taken in the sizes up to lParam, never as the whole
// structure (with lpReserved).
TEST(OffscreenToolTip, TakesAToolInTheSizesThatVersion5OfTheControlTakes) {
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

TEST(OffscreenClasses, AClassItDoesNotHaveMakesNoWindowAndAnOwnerThatIsNoWindowIsNone) {
  std::vector<std::string> log;
  Recorder orphan("orphan", log);
  EXPECT_EQ(orphan.Create("SCROLLBAR", kTopLevel, nullptr), nullptr);
  int notAWindow = 0;
  const WindowHandle top = orphan.Create("", kTopLevel, &notAWindow);
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(offscreen::ParentOf(top), nullptr);
  platform::DestroyNativeWindow(top);
}

}  // namespace
