// The result's details and the copy menu, end to end through the real library: the system's
// tooltip over the result (read from its tools, and shown by a resting mouse), the popup menu that
// a right click on the result opens, and the clipboard that its commands fill.

#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "host/clipboard.h"
#include "host/key_input.h"
#include "plugin_fixture.h"

namespace e2e_test {
namespace {

using host::MenuItemShown;
using host::PluginWindow;

// Points on the result: on the label, and on the bevel's frame beside the label.
POINT OnTheLabel() { return PluginWindow::OnTheResult(); }
POINT OnTheFrame() {
  const measure::ComponentDescription& bevel = *measure::MeasureWindowDescription().Find("Bevel1");
  return POINT{bevel.left + 2, bevel.top + bevel.height / 2};
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) {
    text += (text.empty() ? "" : "\r\n") + line;
  }
  return text;
}

const std::vector<MenuItemShown> kEnabledMenu = {{"Copy result", true}, {"Copy details", true}};
const std::vector<MenuItemShown> kDisabledMenu = {{"Copy result", false}, {"Copy details", false}};

struct DetailsCase {
  const char* name;
  std::int32_t width;
  std::vector<host::Point> points;
  const char* label;
  std::vector<std::string> details;
};

const DetailsCase kDetailsCases[] = {
    {"the default scene",
     1000,
     {{100, 300}, {200, 300}},
     "L = 1.2999",
     {"L = 1.2999 \xB1 0.026", "p = 100 px of W = 1000 px", "D = 15.5, F = 45.5\xB0",
      "\xB1: each point one pixel off"}},
    {"a 3-4-5 pixel scene",
     10,
     {{0, 0}, {3, 4}},
     "L = 6.4997",
     {"L = 6.4997 \xB1 2.6", "p = 5 px of W = 10 px", "D = 15.5, F = 45.5\xB0",
      "\xB1: each point one pixel off"}},
    {"coinciding points",
     1000,
     {{100, 300}, {100, 300}},
     "L = 0",
     {"L = 0", "p = 0 px of W = 1000 px", "D = 15.5, F = 45.5\xB0", "The two points coincide."}},
};

TEST_F(PluginTest, TheToolTipOverTheResultDescribesTheResultShown) {
  session.Activate();
  const PluginWindow window = Window();
  for (const DetailsCase& c : kDetailsCases) {
    SCOPED_TRACE(c.name);
    scene.width = c.width;
    scene.points = c.points;
    window.ClickCalculate();
    ASSERT_EQ(Text(window.ResultLabel()), c.label);
    const std::string details = Joined(c.details);
    EXPECT_EQ(window.ToolTipTextAt(OnTheLabel()), details);
    EXPECT_EQ(window.ToolTipTextAt(OnTheFrame()), details);
    // The label sized itself to the new result: the whole of it is covered.
    RECT label{};
    GetWindowRect(window.ResultLabel(), &label);
    MapWindowPoints(HWND_DESKTOP, window.Handle(), reinterpret_cast<POINT*>(&label), 2);
    EXPECT_EQ(window.ToolTipTextAt(POINT{label.right - 1, label.bottom - 1}), details);
    EXPECT_FALSE(window.ToolTipTextAt(POINT{20, 30})) << "nothing over the distance field";
  }
  EXPECT_TRUE(session.Boxes().empty());
}

TEST_F(PluginTest, NoToolTipAndADisabledMenuBeforeTheFirstResultAndAFailureChangesNeither) {
  session.Activate();
  const PluginWindow window = Window();
  host::PutOnClipboard(session.MainWindowHandle(), "kept");
  const auto nothingYet = [&] {
    EXPECT_EQ(Text(window.ResultLabel()), "L = 00.000");
    EXPECT_TRUE(window.ToolTipTools().empty());
    EXPECT_FALSE(window.ToolTipTextAt(OnTheLabel()));
    for (int item : {0, 1}) {
      EXPECT_EQ(window.RightClick(OnTheLabel(), item), kDisabledMenu);
    }
    EXPECT_EQ(host::ClipboardText(), "kept");
  };
  nothingYet();
  scene.imageOpen = false;
  window.ClickCalculate();
  ASSERT_EQ(session.Boxes().size(), 1u);
  nothingYet();

  scene.imageOpen = true;
  window.ClickCalculate();
  const std::string details = Joined(kDetailsCases[0].details);
  ASSERT_EQ(window.ToolTipTextAt(OnTheLabel()), details);
  scene.points = {{0, 0}};  // one point: the calculation fails with its message
  window.ClickCalculate();
  ASSERT_EQ(session.Boxes().size(), 2u);
  EXPECT_EQ(Text(window.ResultLabel()), "L = 1.2999");
  EXPECT_EQ(window.ToolTipTextAt(OnTheLabel()), details);
  EXPECT_EQ(window.RightClick(OnTheLabel(), 1), kEnabledMenu);
  EXPECT_EQ(host::ClipboardText(), details) << "the details of the result still shown";
}

TEST_F(PluginTest, ARestingMouseOverTheResultShowsTheToolTip) {
  session.Activate();
  const PluginWindow window = Window();
  window.ClickCalculate();
  ASSERT_NE(window.ToolTipWindow(), nullptr);
  EXPECT_FALSE(IsWindowVisible(window.ToolTipWindow()));
  EXPECT_TRUE(window.Hover(OnTheLabel(), 5000)) << "the system's tip shows over the label";
  const HWND tip = window.ToolTipWindow();
  EXPECT_EQ(GetWindow(tip, GW_OWNER), window.Handle());
  EXPECT_NE(GetWindowLongPtrA(tip, GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
  EXPECT_EQ(GetWindowLongPtrA(tip, GWL_STYLE) & WS_CHILD, 0)
      << "not a child window: the window's layout is unchanged";
  RECT r{};
  GetWindowRect(tip, &r);
  EXPECT_GT(r.bottom - r.top, 40) << "four lines";
}

TEST_F(PluginTest, TheResultMenuCopiesTheNumberOrTheDetails) {
  session.Activate();
  const PluginWindow window = Window();
  window.ClickCalculate();
  const std::string details = Joined(kDetailsCases[0].details);
  struct Choice {
    const char* name;
    POINT at;
    int item;
    std::string copied;
  };
  const Choice choices[] = {
      {"Copy result on the label", OnTheLabel(), 0, "1.2999"},
      {"Copy details on the label", OnTheLabel(), 1, details},
      {"Copy result on the frame", OnTheFrame(), 0, "1.2999"},
      {"Copy details on the frame", OnTheFrame(), 1, details},
      {"the menu dismissed", OnTheLabel(), -1, "before"},
  };
  for (const Choice& choice : choices) {
    SCOPED_TRACE(choice.name);
    host::PutOnClipboard(session.MainWindowHandle(), "before");
    EXPECT_EQ(window.RightClick(choice.at, choice.item), kEnabledMenu);
    session.Pump();
    EXPECT_EQ(host::ClipboardText(), choice.copied);
  }
  EXPECT_TRUE(window.RightClick(POINT{140, 10}, -1).empty()) << "no menu beside the result";
  EXPECT_EQ(Text(window.ResultLabel()), "L = 1.2999");
}

TEST_F(PluginTest, TheFieldsKeepCtrlCAndTheirOwnContextMenu) {
  session.Activate();
  const PluginWindow window = Window();
  window.ClickCalculate();
  const HWND field = window.DistanceField();
  host::PutOnClipboard(session.MainWindowHandle(), "before");
  SetForegroundWindow(window.Handle());
  SetFocus(field);
  SendMessageA(field, EM_SETSEL, 0, 2);  // "15"
  ASSERT_TRUE(host::PressKey('C', host::kCtrlKey));
  host::PumpMessagesFor(100);
  EXPECT_EQ(host::ClipboardText(), "15") << "Ctrl+C copies the field's selection";
  EXPECT_EQ(Text(field), "15.5");

  RECT r{};
  GetWindowRect(field, &r);
  MapWindowPoints(HWND_DESKTOP, window.Handle(), reinterpret_cast<POINT*>(&r), 2);
  const std::vector<MenuItemShown> items = window.RightClick(POINT{r.left + 5, r.top + 5}, -1);
  ASSERT_FALSE(items.empty()) << "the edit's own menu";
  for (const MenuItemShown& item : items) {
    EXPECT_EQ(item.caption.find("Copy result"), std::string::npos);
    EXPECT_EQ(item.caption.find("Copy details"), std::string::npos);
  }
  EXPECT_EQ(host::ClipboardText(), "15");
  EXPECT_EQ(Text(field), "15.5");
}

}  // namespace
}  // namespace e2e_test
