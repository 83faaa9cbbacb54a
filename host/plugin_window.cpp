/*
 * Drives the plug-in's window from the host's own thread, the way a user would. Windows are found
 * by class among this thread's non-child windows, and controls by the class and position their
 * description gives. Input is sent as messages: text as WM_CHAR, a click as BM_CLICK, mouse moves
 * and right clicks to whatever window lies under a screen point. Tooltips are read from the
 * tooltip window that the plug-in window owns. A right click runs the system's modal menu loop
 * inside SendMessage, so a thread timer and the shared `visit` record read the menu's items and
 * pick one with key presses from inside that loop.
 */
#include "host/plugin_window.h"

#include <commctrl.h>

#include <functional>

#include "host/key_input.h"

namespace host {
namespace {

// The LPARAM points at the vector to fill; returning TRUE keeps the enumeration going.
BOOL CALLBACK CollectWindow(HWND window, LPARAM list) {
  reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
  return TRUE;
}

RECT ClientRectOf(HWND child, HWND parent) {
  RECT r{};
  GetWindowRect(child, &r);
  // Both corners of the screen rectangle are mapped at once, as two POINTs, into the parent's
  // client coordinates.
  MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

std::string Ansi(const wchar_t* text) {
  // The first call only measures, counting the terminator; a size of 1 or less means an empty
  // text.
  const int size = WideCharToMultiByte(CP_ACP, 0, text, -1, nullptr, 0, nullptr, nullptr);
  if (size <= 1) {
    return {};
  }
  std::string ansi(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_ACP, 0, text, -1, ansi.data(), size, nullptr, nullptr);
  ansi.resize(static_cast<std::size_t>(size - 1));
  return ansi;
}

// The thread's window of the class that the window owns, or null.
HWND OwnedWindowOfClass(HWND owner, const char* className) {
  for (HWND window : ThreadWindowsOfClass(className)) {
    if (GetWindow(window, GW_OWNER) == owner) {
      return window;
    }
  }
  return nullptr;
}

void PumpFor(DWORD milliseconds, const std::function<bool()>& done) {
  // All of the thread's messages are dispatched every 10 ms until done() holds or the time runs
  // out. done() is checked first, so a condition that already holds returns at once.
  const ULONGLONG end = GetTickCount64() + milliseconds;
  while (!done() && GetTickCount64() < end) {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
    Sleep(10);
  }
}

// A mouse message at a screen point to the window the system finds there, in its coordinates.
void MouseAt(POINT screen, UINT msg, WPARAM keys) {
  HWND target = WindowFromPoint(screen);
  POINT p = screen;
  ScreenToClient(target, &p);
  SendMessageA(target, msg, keys, MAKELPARAM(p.x, p.y));
}

// What a right click looks for in the menu that it opens, inside the menu's own loop.
struct MenuVisit {
  // The index of the item to pick; a negative or out-of-range index closes the menu after its
  // items are recorded.
  int choose = -1;
  // The number of timer ticks to wait before the menu is read; for example, holdMs 500 gives 10.
  int holdTicks = 0;
  std::vector<MenuItemShown> items;
  // Set once the menu has been read; after that, the ticks only wait for the keys to close it.
  bool seen = false;
  int ticks = 0;
};
// The timer procedure has no other way to reach the caller's record; this is non-null only during
// RightClick.
MenuVisit* visit = nullptr;
constexpr UINT kMenuTick = 50;  // milliseconds

void CALLBACK VisitMenu(HWND, UINT, UINT_PTR, DWORD) {
  if (visit == nullptr) {
    return;
  }
  ++visit->ticks;
  if (visit->seen) {
    // The keys get 60 more ticks (3 s) to close the menu before the menu is ended.
    if (visit->ticks > visit->holdTicks + 60) EndMenu();  // the keys did not close it
    return;
  }
  if (visit->ticks <= visit->holdTicks) {
    return;
  }
  HWND menuWindow = nullptr;
  for (HWND window : ThreadWindowsOfClass("#32768")) {
    if (IsWindowVisible(window)) menuWindow = window;
  }
  if (menuWindow == nullptr) {
    // A menu not found within 60 ticks ends any menu loop.
    if (visit->ticks > 60) EndMenu();
    return;
  }
  visit->seen = true;
  // MN_GETHMENU asks the menu window for its menu handle.
  auto menu = reinterpret_cast<HMENU>(SendMessageA(menuWindow, MN_GETHMENU, 0, 0));
  const int count = menu != nullptr ? GetMenuItemCount(menu) : 0;
  for (int i = 0; i < count; ++i) {
    char caption[256] = {};
    GetMenuStringA(menu, static_cast<UINT>(i), caption, static_cast<int>(sizeof caption),
                   MF_BYPOSITION);
    const UINT state = GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION);
    visit->items.push_back({caption, (state & (MF_GRAYED | MF_DISABLED)) == 0});
  }
  if (visit->choose < 0 || visit->choose >= count) {
    EndMenu();
    return;
  }
  // Presses Down choose + 1 times, then Return; choose 0 is a single Down.
  for (int i = 0; i <= visit->choose; ++i) {
    PressKey(VK_DOWN);
  }
  PressKey(VK_RETURN);
}

}  // namespace

std::string WindowText(HWND window) {
  if (window == nullptr) {
    return {};
  }
  // Asks for the length, then adds room for the terminator. The copied count trims the string,
  // since the text may be shorter than the reported length.
  const auto length = SendMessageA(window, WM_GETTEXTLENGTH, 0, 0);
  std::string text(static_cast<std::size_t>(length > 0 ? length : 0) + 1, '\0');
  const auto copied = SendMessageA(window, WM_GETTEXT, static_cast<WPARAM>(text.size()),
                                   reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
  return text;
}

std::string ClassNameOf(HWND window) {
  char name[256] = {};
  GetClassNameA(window, name, static_cast<int>(sizeof name));
  return name;
}

std::vector<HWND> ThreadWindowsOfClass(const std::string& className) {
  std::vector<HWND> all;
  EnumThreadWindows(GetCurrentThreadId(), CollectWindow, reinterpret_cast<LPARAM>(&all));
  std::vector<HWND> found;
  for (HWND window : all) {
    if (ClassNameOf(window) == className) {
      found.push_back(window);
    }
  }
  return found;
}

PluginWindow PluginWindow::Find() {
  const std::vector<HWND> windows = ThreadWindowsOfClass(ClassName());
  // The first such window on this thread, or an empty PluginWindow when there is none.
  return PluginWindow(windows.empty() ? nullptr : windows.front());
}

int PluginWindow::Count() { return static_cast<int>(ThreadWindowsOfClass(ClassName()).size()); }

bool PluginWindow::Visible() const { return Exists() && IsWindowVisible(window_) != FALSE; }

RECT PluginWindow::WindowRect() const {
  RECT r{};
  GetWindowRect(window_, &r);
  return r;
}

SIZE PluginWindow::ClientSize() const {
  RECT r{};
  GetClientRect(window_, &r);
  return SIZE{r.right - r.left, r.bottom - r.top};
}

LONG_PTR PluginWindow::Style() const { return GetWindowLongPtrA(window_, GWL_STYLE); }
LONG_PTR PluginWindow::ExStyle() const { return GetWindowLongPtrA(window_, GWL_EXSTYLE); }
HWND PluginWindow::Owner() const { return GetWindow(window_, GW_OWNER); }

std::vector<ChildWindow> PluginWindow::Children() const {
  std::vector<HWND> windows;
  if (Exists()) {
    // EnumChildWindows also reaches grandchildren, so ChildAt checks the direct parent.
    EnumChildWindows(window_, CollectWindow, reinterpret_cast<LPARAM>(&windows));
  }
  std::vector<ChildWindow> children;
  for (HWND window : windows) {
    ChildWindow child;
    child.window = window;
    child.className = ClassNameOf(window);
    // The rectangle is in the plug-in window's client coordinates, the same space as the
    // description's left and top.
    child.rect = ClientRectOf(window, window_);
    child.text = WindowText(window);
    child.visible = IsWindowVisible(window) != FALSE;
    children.push_back(child);
  }
  return children;
}

HWND PluginWindow::Control(const char* name) const {
  // A name missing from the description, or a kind with no window class, gives null.
  const measure::ComponentDescription* control = measure::MeasureWindowDescription().Find(name);
  const char* windowClass = control != nullptr ? measure::WindowClassOf(control->kind) : nullptr;
  return windowClass != nullptr ? ChildAt(windowClass, control->left, control->top) : nullptr;
}

HWND PluginWindow::ChildAt(const std::string& className, int left, int top) const {
  for (const ChildWindow& child : Children()) {
    if (GetParent(child.window) == window_ && child.className == className &&
        child.rect.left == left && child.rect.top == top) {
      return child.window;
    }
  }
  return nullptr;
}

void PluginWindow::Type(HWND field, const std::string& text) {
  // Selects the whole text so the typed characters replace it. Each character is sent as WM_CHAR,
  // with a repeat count of 1 in lParam.
  SendMessageA(field, EM_SETSEL, 0, -1);
  for (const char c : text) {
    SendMessageA(field, WM_CHAR, static_cast<WPARAM>(static_cast<unsigned char>(c)), 1);
  }
}

void PluginWindow::ClickCalculate() const { SendMessageA(CalculateButton(), BM_CLICK, 0, 0); }

void PluginWindow::Close() const { SendMessageA(window_, WM_CLOSE, 0, 0); }

HWND PluginWindow::ToolTipWindow() const {
  return Exists() ? OwnedWindowOfClass(window_, TOOLTIPS_CLASSA) : nullptr;
}

std::vector<ToolTipTool> PluginWindow::ToolTipTools() const {
  std::vector<ToolTipTool> tools;
  HWND tip = ToolTipWindow();
  if (tip == nullptr) {
    return tools;
  }
  const auto count = SendMessageW(tip, TTM_GETTOOLCOUNT, 0, 0);
  for (WPARAM i = 0; i < static_cast<WPARAM>(count); ++i) {
    TTTOOLINFOW info{};
    info.cbSize = sizeof info;
    if (!SendMessageW(tip, TTM_ENUMTOOLSW, i, reinterpret_cast<LPARAM>(&info))) {
      continue;
    }
    // TTM_GETTEXTW writes into lpszText, so the buffer is put there first; both the wide text and
    // its ANSI conversion are kept.
    std::vector<wchar_t> text(INFOTIPSIZE, L'\0');
    info.lpszText = text.data();
    SendMessageW(tip, TTM_GETTEXTW, text.size(), reinterpret_cast<LPARAM>(&info));
    tools.push_back({info.hwnd, info.rect, Ansi(text.data()), text.data()});
  }
  return tools;
}

std::optional<std::string> PluginWindow::ToolTipTextAt(POINT client) const {
  for (const ToolTipTool& tool : ToolTipTools()) {
    POINT p = client;
    // A tool's rectangle is in its own window's coordinates, so the point is mapped there first;
    // the first tool that contains it wins.
    MapWindowPoints(window_, tool.window, &p, 1);
    if (PtInRect(&tool.rect, p)) {
      return tool.text;
    }
  }
  return std::nullopt;
}

bool PluginWindow::Hover(POINT client, DWORD milliseconds) const {
  POINT screen = client;
  ClientToScreen(window_, &screen);
  // The real cursor is moved as well, then messages are pumped until the tooltip shows or the time
  // runs out.
  SetCursorPos(screen.x, screen.y);
  MouseAt(screen, WM_MOUSEMOVE, 0);
  const auto shown = [this] {
    HWND tip = ToolTipWindow();
    return tip != nullptr && IsWindowVisible(tip);
  };
  PumpFor(milliseconds, shown);
  return shown();
}

POINT PluginWindow::OnTheResult() {
  // Find must succeed here: its result is dereferenced unchecked.
  const measure::ComponentDescription& label = *measure::MeasureWindowDescription().Find("Labl");
  return POINT{label.left + 10, label.top + label.height / 2};
}

std::vector<MenuItemShown> PluginWindow::RightClick(POINT client, int choose, DWORD holdMs) const {
  POINT screen = client;
  ClientToScreen(window_, &screen);
  SetCursorPos(screen.x, screen.y);
  // A window that lay over the point a moment ago (an error box, a dialog) may still be what the
  // system finds there: a user clicks once the window is seen, so the click waits for it.
  PumpFor(2000, [this, screen] {
    HWND found = WindowFromPoint(screen);
    return found == window_ || IsChild(window_, found) != FALSE;
  });
  MenuVisit here;
  here.choose = choose;
  // The hold is counted in 50 ms ticks, rounded down.
  here.holdTicks = static_cast<int>(holdMs / kMenuTick);
  visit = &here;
  // A timer with no window: the menu's modal loop dispatches its ticks while the button-up below
  // is still being handled.
  const UINT_PTR timer = SetTimer(nullptr, 0, kMenuTick, VisitMenu);
  MouseAt(screen, WM_RBUTTONDOWN, MK_RBUTTON);
  MouseAt(screen, WM_RBUTTONUP, 0);
  // The sends return only once the menu has closed, so `visit` is cleared before `here` goes out
  // of scope.
  KillTimer(nullptr, timer);
  visit = nullptr;
  return here.items;
}

}  // namespace host
