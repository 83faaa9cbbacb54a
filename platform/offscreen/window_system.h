#pragma once
// Inside the offscreen window system: the windows, the state the system keeps for the one
// user-interface thread, and the pieces the system classes share.

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/font_description.h"
#include "platform/geometry.h"
#include "platform/messages.h"
#include "platform/offscreen/offscreen.h"
#include "platform/window.h"

namespace platform::offscreen {

enum class ClassKind { kOwn, kEdit, kButton, kStatic, kListBox, kComboBox, kToolTip };

// The system EDIT's state: the selection runs from anchor to caret (either way round).
struct EditState {
  std::size_t anchor = 0;
  std::size_t caret = 0;
  std::size_t limit = 30000;
  bool hasRect = false;
  Rect rect;
};

struct ButtonState {
  int check = 0;
  bool pushed = false;
};

// LISTBOX and COMBOBOX.
struct ListState {
  std::vector<std::string> items;
  int selected = -1;
};

// The tooltip control's tools (an area of a window with its text); nothing is shown.
struct ToolState {
  struct Tool {
    std::uint32_t flags = 0;
    WindowHandle window = nullptr;
    std::uintptr_t id = 0;
    Rect rect;
    std::string text;
  };
  std::vector<Tool> tools;
  int maxWidth = -1;
  bool active = true;
};

struct Window {
  WindowHandle handle = nullptr;
  std::string className;
  std::string baseClass;
  ClassKind kind = ClassKind::kOwn;
  MessageTarget* target = nullptr;
  // A child window's parent, or a top-level window's owner.
  WindowHandle parent = nullptr;
  bool child = false;
  std::vector<WindowHandle> children;  // in creation order
  std::uint32_t style = 0;
  std::uint32_t exStyle = 0;
  Rect rect;  // a child's in its parent's client area, a top-level window's on the screen
  std::string text;
  const FontDescription* font = nullptr;
  bool needsPaint = false;
  // An overlapped window hears of its size and place only when it is first shown.
  bool needsSize = false;
  bool destroying = false;
  EditState edit;
  ButtonState button;
  ListState list;
  ToolState tip;
};

// The system's state for the user-interface thread.
struct System {
  std::unordered_map<WindowHandle, std::unique_ptr<Window>> windows;
  std::vector<WindowHandle> topLevels;  // stacking order, front last
  std::uintptr_t nextHandle = 0x10000;
  WindowHandle focus = nullptr;
  WindowHandle active = nullptr;
  WindowHandle capture = nullptr;
  struct Posted {
    WindowHandle window;
    unsigned msg;
    WParam wParam;
    LParam lParam;
  };
  std::deque<Posted> posted;
  struct Timer {
    WindowHandle window;
    std::uintptr_t id;
    unsigned interval;
    std::uint64_t due;
  };
  std::vector<Timer> timers;
  std::uint64_t now = 0;
  std::vector<unsigned> heldKeys;
  std::string clipboard;
  std::vector<MessageBoxRecord> boxes;
  std::function<int(const MessageBoxRecord&)> boxHandler;
  std::vector<PopupMenuRecord> menus;
  std::function<int(const PopupMenuRecord&)> menuHandler;
  std::function<bool()> modalLoopHandler;
  int beeps = 0;
  bool toolsRefused = false;
  bool clipboardHeld = false;
  Metrics metrics;
  std::map<FontDescription, FontDescription> fonts;  // stable addresses: a font's "handle"
  bool threadGone = false;
};

System& State();
Window* Find(WindowHandle handle);

// A message to the window, through its target when it has one, else its class.
LResult Send(WindowHandle window, unsigned msg, WParam wParam = 0, LParam lParam = 0);
// The class's handling (the system's default for the window).
LResult ClassProc(Window& window, Message& message);
// DefWindowProc.
LResult DefaultProc(Window& window, Message& message);
LResult EditProc(Window& window, Message& message);
LResult ButtonProc(Window& window, Message& message);
LResult StaticProc(Window& window, Message& message);
LResult ListBoxProc(Window& window, Message& message);
LResult ComboBoxProc(Window& window, Message& message);
LResult ToolTipProc(Window& window, Message& message);

// WM_COMMAND with the notification code to a child window's parent.
void NotifyParent(const Window& window, unsigned code);
// The client area's size from the window's size and the frame its styles give.
Rect ClientRectOf(const Window& window);
// The line height of the window's font (the system's default font without one).
int LineHeightOf(const Window& window);
// Resizes without side effects other than WM_SIZE/WM_MOVE (used by classes that keep their own
// height, like the drop-down list).
void SetWindowRect(Window& window, const Rect& rect);
// A client point of the window on the screen, and back.
void ClientToScreen(WindowHandle window, int& x, int& y);
void ScreenToClient(WindowHandle window, int& x, int& y);
bool HasFocusInside(WindowHandle window);
void SetFocusTo(WindowHandle window);
void Beep();

// Text copied into a WM_GETTEXT-style buffer of `size` bytes; the count copied.
LResult CopyText(const std::string& text, WParam size, LParam buffer);
const char* TextOf(LParam lParam);

}  // namespace platform::offscreen
