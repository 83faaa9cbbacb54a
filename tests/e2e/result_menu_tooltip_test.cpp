// The result's details and the copy menu, end to end through the real library: the system's
// tooltip over the result (read from its tools, and shown by a resting mouse), the popup menu that
// a right click on the result opens, and the clipboard that its commands fill, also while another
// program holds it.

#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "host/clipboard.h"
#include "host/import_hook.h"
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

// The copy items first; the two that open the field of view's dialogs are enabled from the start.
const std::vector<MenuItemShown> kEnabledMenu = {{"Copy result", true},
                                                 {"Copy details", true},
                                                 {"Field of view from a known length\x85", true},
                                                 {"Field of view from the lens\x85", true}};
const std::vector<MenuItemShown> kDisabledMenu = {{"Copy result", false},
                                                  {"Copy details", false},
                                                  {"Field of view from a known length\x85", true},
                                                  {"Field of view from the lens\x85", true}};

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
  ASSERT_NE(window.ToolTipWindow(), nullptr) << "a window of the system's tooltip class";
  EXPECT_FALSE(IsWindowVisible(window.ToolTipWindow()));
  EXPECT_TRUE(window.Hover(OnTheLabel(), 5000)) << "the system's tip shows over the label";
  const HWND tip = window.ToolTipWindow();
  ASSERT_NE(tip, nullptr) << "a window of the system's tooltip class";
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

// The tool messages the plug-in sends its tooltip, seen by a hook on this thread (the window's)
// before the control gets each, with the size its TOOLINFO gives.
class ToolMessageHook {
 public:
  struct Seen {
    UINT msg;
    UINT size;
  };

  // Watches the messages to the top-level windows that `form` owns.
  explicit ToolMessageHook(HWND form) : form_(form) {
    current = this;
    hook_ = SetWindowsHookExA(WH_CALLWNDPROC, Calling, nullptr, GetCurrentThreadId());
  }
  ToolMessageHook(const ToolMessageHook&) = delete;
  ToolMessageHook& operator=(const ToolMessageHook&) = delete;
  ~ToolMessageHook() {
    if (hook_ != nullptr) UnhookWindowsHookEx(hook_);
    current = nullptr;
  }

  bool Installed() const { return hook_ != nullptr; }
  const std::vector<Seen>& Messages() const { return seen_; }

  static const char* NameOf(UINT msg) {
    for (const auto& [number, name] : kToolMessages) {
      if (number == msg) return name;
    }
    return nullptr;
  }

 private:
  static constexpr std::pair<UINT, const char*> kToolMessages[] = {
      {TTM_ADDTOOLA, "TTM_ADDTOOLA"},
      {TTM_ADDTOOLW, "TTM_ADDTOOLW"},
      {TTM_DELTOOLA, "TTM_DELTOOLA"},
      {TTM_DELTOOLW, "TTM_DELTOOLW"},
      {TTM_NEWTOOLRECTA, "TTM_NEWTOOLRECTA"},
      {TTM_NEWTOOLRECTW, "TTM_NEWTOOLRECTW"},
      {TTM_UPDATETIPTEXTA, "TTM_UPDATETIPTEXTA"},
      {TTM_UPDATETIPTEXTW, "TTM_UPDATETIPTEXTW"},
      {TTM_SETTOOLINFOA, "TTM_SETTOOLINFOA"},
      {TTM_SETTOOLINFOW, "TTM_SETTOOLINFOW"},
  };

  static LRESULT CALLBACK Calling(int code, WPARAM wParam, LPARAM lParam) {
    const auto* call = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (code == HC_ACTION && current != nullptr && NameOf(call->message) != nullptr &&
        call->lParam != 0 && GetWindow(call->hwnd, GW_OWNER) == current->form_) {
      // cbSize leads both the ANSI and the wide structure.
      const UINT size = reinterpret_cast<const TTTOOLINFOA*>(call->lParam)->cbSize;
      current->seen_.push_back({call->message, size});
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
  }

  static inline ToolMessageHook* current = nullptr;
  HWND form_;
  HHOOK hook_ = nullptr;
  std::vector<Seen> seen_;
};

// A host without a manifest for version 6 of the common controls gets version 5 on Windows, which
// refuses a tool whose size is the whole TOOLINFO (with lpReserved); Wine takes either, so what
// is sent is what can be checked here.
TEST_F(PluginTest, EveryToolReachesTheTooltipInTheSizeThatVersion5OfTheCommonControlsTakes) {
  session.Activate();
  const PluginWindow window = Window();
  const ToolMessageHook hook(window.Handle());
  ASSERT_TRUE(hook.Installed());
  window.ClickCalculate();  // the tools are added
  scene.points = {{0, 0}, {3, 4}};
  scene.width = 10;
  window.ClickCalculate();  // and brought up to date for a longer result
  std::set<std::string> kinds;
  for (const ToolMessageHook::Seen& seen : hook.Messages()) {
    const std::string name = ToolMessageHook::NameOf(seen.msg);
    kinds.insert(name.substr(0, name.size() - 1));
    EXPECT_EQ(seen.size, static_cast<UINT>(TTTOOLINFOA_V2_SIZE))
        << name << " (the whole structure is " << sizeof(TTTOOLINFOA) << ")";
  }
  EXPECT_EQ(kinds, (std::set<std::string>{"TTM_ADDTOOL", "TTM_NEWTOOLRECT", "TTM_UPDATETIPTEXT"}));
  EXPECT_EQ(window.ToolTipTools().size(), 2u);
}

// --- the clipboard held by another program ---------------------------------------------------

// Another program holding the clipboard open (a clipboard manager reading it, a remote desktop
// passing it on): a thread of this process opens it and keeps it until Release.
class ClipboardHolder {
 public:
  ClipboardHolder() {
    thread_ = CreateThread(nullptr, 0, Holding, this, 0, nullptr);
    if (thread_ != nullptr) WaitForSingleObject(opened_, INFINITE);
  }
  ClipboardHolder(const ClipboardHolder&) = delete;
  ClipboardHolder& operator=(const ClipboardHolder&) = delete;
  ~ClipboardHolder() {
    Release();
    CloseHandle(opened_);
    CloseHandle(release_);
  }

  bool Held() const { return held_; }
  // Closes the clipboard and returns once it is closed.
  void Release() {
    if (thread_ != nullptr) {
      SetEvent(release_);
      WaitForSingleObject(thread_, INFINITE);
      CloseHandle(thread_);
      thread_ = nullptr;
    }
  }

 private:
  static DWORD WINAPI Holding(void* self) {
    auto& holder = *static_cast<ClipboardHolder*>(self);
    holder.held_ = OpenClipboard(nullptr) != FALSE;
    SetEvent(holder.opened_);
    WaitForSingleObject(holder.release_, INFINITE);
    if (holder.held_) CloseClipboard();
    return 0;
  }

  HANDLE opened_ = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  HANDLE release_ = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  bool held_ = false;
  HANDLE thread_ = nullptr;
};

// The plug-in's calls to OpenClipboard and MessageBeep, through its imports: each refused attempt
// to open the clipboard is counted, and `onRefused` runs before the plug-in hears of it; beeps
// are counted.
class PluginClipboardCalls {
 public:
  PluginClipboardCalls()
      : open_(Plugin(), "user32.dll", "OpenClipboard", reinterpret_cast<void*>(&Opening)),
        beep_(Plugin(), "user32.dll", "MessageBeep", reinterpret_cast<void*>(&Beeping)) {
    current = this;
  }
  PluginClipboardCalls(const PluginClipboardCalls&) = delete;
  PluginClipboardCalls& operator=(const PluginClipboardCalls&) = delete;
  ~PluginClipboardCalls() { current = nullptr; }

  bool Installed() const { return open_.Installed() && beep_.Installed(); }
  int Refused() const { return refused_; }
  int Beeps() const { return beeps_; }
  std::function<void()> onRefused;

 private:
  static HMODULE Plugin() { return GetModuleHandleA("measure.dll"); }
  static BOOL WINAPI Opening(HWND owner) {
    const BOOL opened = reinterpret_cast<BOOL(WINAPI*)(HWND)>(current->open_.Original())(owner);
    if (!opened) {
      ++current->refused_;
      if (current->onRefused) current->onRefused();
    }
    return opened;
  }
  static BOOL WINAPI Beeping(UINT type) {
    ++current->beeps_;
    return reinterpret_cast<BOOL(WINAPI*)(UINT)>(current->beep_.Original())(type);
  }

  static inline PluginClipboardCalls* current = nullptr;
  host::ImportHook open_;
  host::ImportHook beep_;
  int refused_ = 0;
  int beeps_ = 0;
};

TEST_F(PluginTest, ACopyWaitsForAClipboardThatIsHeldForAMoment) {
  session.Activate();
  const PluginWindow window = Window();
  window.ClickCalculate();
  const std::string details = Joined(kDetailsCases[0].details);
  for (const auto& [item, copied] : {std::pair<int, std::string>{0, "1.2999"}, {1, details}}) {
    SCOPED_TRACE(item == 0 ? "Copy result" : "Copy details");
    host::PutOnClipboard(session.MainWindowHandle(), "before");
    PluginClipboardCalls calls;
    ASSERT_TRUE(calls.Installed());
    ClipboardHolder holder;
    ASSERT_TRUE(holder.Held());
    // Let go once the plug-in has found it held: the copy goes on trying.
    calls.onRefused = [&holder] { holder.Release(); };
    EXPECT_EQ(window.RightClick(OnTheLabel(), item), kEnabledMenu);
    session.Pump();
    EXPECT_EQ(calls.Refused(), 1);
    EXPECT_EQ(host::ClipboardText(), copied);
    EXPECT_EQ(calls.Beeps(), 0);
  }
}

TEST_F(PluginTest, ACopyWhileTheClipboardStaysHeldBeepsAndLeavesTheClipboardAsItWas) {
  session.Activate();
  const PluginWindow window = Window();
  window.ClickCalculate();
  for (int item : {0, 1}) {
    SCOPED_TRACE(item == 0 ? "Copy result" : "Copy details");
    host::PutOnClipboard(session.MainWindowHandle(), "before");
    PluginClipboardCalls calls;
    ASSERT_TRUE(calls.Installed());
    {
      ClipboardHolder holder;
      ASSERT_TRUE(holder.Held());
      EXPECT_EQ(window.RightClick(OnTheLabel(), item), kEnabledMenu);
      session.Pump();
    }
    EXPECT_GT(calls.Refused(), 1) << "tried again before giving up";
    EXPECT_EQ(calls.Beeps(), 1);
    EXPECT_EQ(host::ClipboardText(), "before");
  }
}

}  // namespace
}  // namespace e2e_test
