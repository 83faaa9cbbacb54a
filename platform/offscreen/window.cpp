// The offscreen window system's windows: creation and destruction, messages, places and sizes,
// visibility, enabled state, activation and keyboard focus, capture, timers and the queue of
// posted messages, with the order of messages the system keeps (see platform/window.h and
// platform/offscreen/offscreen.h). One file on purpose: these are the parts of one state machine
// and share its rules; the system classes are in files of their own.

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/keyboard.h"
#include "platform/offscreen/window_system.h"
#include "platform/window_styles.h"

namespace platform {

namespace offscreen {

namespace {

// WM_ACTIVATE's codes, WM_SIZE's kind.
constexpr unsigned kWaInactive = 0;
// SetActive sends kWaInactive to the old window with the new one in lParam, then kWaActive to the
// new window with the old one.
constexpr unsigned kWaActive = 1;

// The smallest size the user could give a window by dragging its frame (the system's minimum
// tracking size, classic metrics): an overlapped or sizeable window is made no smaller.
constexpr int kMinTrackWidth = 116;
// These are applied only in CreateNativeWindow: a 50×10 overlapped window is made 116×27.
// MoveNativeWindow does not enforce them.
constexpr int kMinTrackHeight = 27;

// A top-level window that is neither a popup nor a child.
bool Overlapped(std::uint32_t style) { return (style & (kWsChild | kWsPopup)) == 0; }

// Matching ignores ASCII case, so "Edit" gives kEdit. An empty base class is the window's own
// class. Any other name sets `known` to false, and CreateNativeWindow refuses it.
ClassKind KindOf(const std::string& baseClass, bool& known) {
  std::string upper = baseClass;
  for (char& c : upper) {
    c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  }
  known = true;
  if (upper.empty()) return ClassKind::kOwn;
  if (upper == "EDIT") return ClassKind::kEdit;
  if (upper == "BUTTON") return ClassKind::kButton;
  if (upper == "STATIC") return ClassKind::kStatic;
  if (upper == "LISTBOX") return ClassKind::kListBox;
  if (upper == "COMBOBOX") return ClassKind::kComboBox;
  if (upper == "TOOLTIPS_CLASS32") return ClassKind::kToolTip;
  known = false;
  return ClassKind::kOwn;
}

// Climbs parents only while the window is a child, so a top-level window's owner is never
// followed. It stops at a parent that no longer exists. An unknown handle comes back unchanged.
WindowHandle RootOf(WindowHandle handle) {
  Window* window = Find(handle);
  while (window != nullptr && window->child) {
    WindowHandle parent = window->parent;
    if (Find(parent) == nullptr) break;
    handle = parent;
    window = Find(parent);
  }
  return handle;
}

// A window counts as inside itself. Only the child chain is walked, so owned windows are not
// inside their owner.
bool IsInside(WindowHandle inner, WindowHandle outer) {
  for (Window* window = Find(inner); window != nullptr;
       window = window->child ? Find(window->parent) : nullptr) {
    if (window->handle == outer) return true;
  }
  return false;
}

// One disabled window in the child chain disables everything below it. An owner's state is not
// consulted.
bool EnabledWithAncestors(WindowHandle handle) {
  for (Window* window = Find(handle); window != nullptr;
       window = window->child ? Find(window->parent) : nullptr) {
    if ((window->style & kWsDisabled) != 0) return false;
  }
  return true;
}

// Reports the client size, not the window size, packed by MakeLParam with kSizeRestored.
void SendSize(Window& window) {
  const Rect client = ClientRectOf(window);
  Send(window.handle, kWmSize, kSizeRestored,
       MakeLParam(static_cast<unsigned>(client.Width()), static_cast<unsigned>(client.Height())));
}

// Reports the client area's origin: the window position plus its frame insets. A window at (10,
// 20) with a captioned frame (insets 3 and 22) reports (13, 42).
void SendMove(Window& window) {
  const Rect insets = FrameInsets(window.style, window.exStyle);
  Send(window.handle, kWmMove, 0,
       MakeLParam(static_cast<unsigned>(window.rect.left + insets.left),
                  static_cast<unsigned>(window.rect.top + insets.top)));
}

// Catches capture held by the window itself or by any of its descendants.
void ReleaseCaptureInside(WindowHandle handle) {
  System& s = State();
  if (s.capture != nullptr && IsInside(s.capture, handle)) {
    ReleaseMouse();
  }
}

// Empties one of the system's places (the focus, the capture); the window that held it hears so.
void Vacate(WindowHandle& place, unsigned msg) {
  // The place is emptied before the message is sent, so the handler already sees it empty. A
  // second call finds nullptr and sends nothing.
  const WindowHandle old = std::exchange(place, nullptr);
  if (old != nullptr) {
    Send(old, msg, 0, 0);
  }
}

// wParam 0: no window is named as taking the focus.
void DropFocus() { Vacate(State().focus, kWmKillFocus); }

// Activating the window that is already active sends nothing. The old window hears WM_ACTIVATE
// only if it still exists.
void SetActive(WindowHandle handle) {
  System& s = State();
  if (handle == s.active) return;
  const WindowHandle old = s.active;
  s.active = handle;
  if (old != nullptr && Find(old) != nullptr) {
    Send(old, kWmActivate, kWaInactive, reinterpret_cast<LParam>(handle));
  }
  // With nothing active, no window keeps the keyboard focus.
  if (handle == nullptr) {
    if (s.focus != nullptr) DropFocus();
    return;
  }
  if (Find(handle) == nullptr) return;
  Send(handle, kWmActivate, kWaActive, reinterpret_cast<LParam>(old));
  // After the activation the focus lies inside the active window: if its handlers did not put
  // it there, the window itself takes it.
  if (s.active == handle && (s.focus == nullptr || RootOf(s.focus) != handle)) {
    // This is skipped when WM_ACTIVATE's handler activated another window meanwhile.
    SetFocusTo(handle);
  }
}

// A hidden or departing top-level window hands the activation on: to its owner when that can
// take it, else to the frontmost other visible window, else to none.
void ActivateOther(WindowHandle leaving) {
  // A top-level window's parent field holds its owner, which is tried first when visible and
  // enabled.
  System& s = State();
  const Window* window = Find(leaving);
  WindowHandle next = nullptr;
  if (window != nullptr && window->parent != nullptr && IsWindowVisible(window->parent) &&
      EnabledWithAncestors(window->parent)) {
    next = window->parent;
  } else {
    // topLevels runs from back to front (BringNativeWindowToFront appends), so the reverse walk
    // finds the frontmost window first.
    for (auto it = s.topLevels.rbegin(); it != s.topLevels.rend(); ++it) {
      if (*it != leaving && IsWindowVisible(*it) && EnabledWithAncestors(*it)) {
        next = *it;
        break;
      }
    }
  }
  // `next` may be null; SetActive then drops the focus as well.
  SetActive(next);
}

// Hides the window. WM_SHOWWINDOW announces it, except for a top-level window that is being
// destroyed: the system hides that one without a word.
void Hide(Window& window, bool announce = true) {
  System& s = State();
  const WindowHandle handle = window.handle;
  // Sent while the visible bit is still set, so the handler still sees the window shown.
  if (announce) Send(handle, kWmShowWindow, 0, 0);
  window.style &= ~kWsVisible;
  // Capture is released before any activation or focus moves.
  ReleaseCaptureInside(handle);
  // Hiding a child leaves the activation alone; a focus inside it goes back to the parent.
  if (window.child) {
    if (s.focus != nullptr && IsInside(s.focus, handle)) {
      SetFocusTo(window.parent);
    }
    return;
  }
  // The activation moves first, and its focus step usually takes the focus out. The check below
  // drops whatever focus is still inside.
  if (s.active == handle) {
    ActivateOther(handle);
  }
  if (s.focus != nullptr && IsInside(s.focus, handle)) {
    DropFocus();
  }
}

// Marked `destroying` before WM_DESTROY, so a DestroyNativeWindow called from the handler returns
// at once. Parents hear WM_DESTROY before their children; the child list is copied because
// handlers may change it.
void SendDestroy(WindowHandle handle) {
  Window* window = Find(handle);
  if (window == nullptr) return;
  window->destroying = true;
  Send(handle, kWmDestroy, 0, 0);
  window = Find(handle);
  if (window == nullptr) return;
  const std::vector<WindowHandle> children = window->children;
  for (WindowHandle child : children) {
    SendDestroy(child);
  }
}

// Runs bottom-up, the reverse of SendDestroy: children are freed and hear WM_NCDESTROY before
// their parent. Focus, activation and capture are cleared here without any message.
void Free(WindowHandle handle) {
  System& s = State();
  Window* window = Find(handle);
  if (window == nullptr) return;
  const std::vector<WindowHandle> children = window->children;
  for (WindowHandle child : children) {
    Free(child);
  }
  Send(handle, kWmNcDestroy, 0, 0);
  window = Find(handle);
  if (window == nullptr) return;
  // Read before the erase below, which destroys the Window. HandleDetached comes last, once the
  // handle is unknown.
  MessageTarget* target = window->target;
  if (Window* parent = window->child ? Find(window->parent) : nullptr) {
    auto& siblings = parent->children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), handle), siblings.end());
  }
  s.topLevels.erase(std::remove(s.topLevels.begin(), s.topLevels.end(), handle), s.topLevels.end());
  s.timers.erase(std::remove_if(s.timers.begin(), s.timers.end(),
                                [handle](const System::Timer& t) { return t.window == handle; }),
                 s.timers.end());
  if (s.focus == handle) s.focus = nullptr;
  if (s.active == handle) s.active = nullptr;
  if (s.capture == handle) s.capture = nullptr;
  s.windows.erase(handle);
  if (target != nullptr) {
    target->HandleDetached();
  }
}

// A message posted to a window destroyed since posting is dropped.
void Dispatch(const System::Posted& posted) {
  if (Find(posted.window) != nullptr) {
    Send(posted.window, posted.msg, posted.wParam, posted.lParam);
  }
}

// Handles are collected first because WM_PAINT handlers may create or destroy windows while the
// map is walked.
void PaintWaiting() {
  System& s = State();
  std::vector<WindowHandle> waiting;
  for (const auto& [handle, window] : s.windows) {
    if (window->needsPaint) waiting.push_back(handle);
  }
  for (WindowHandle handle : waiting) {
    Window* window = Find(handle);
    // Hidden windows keep needsPaint, so they paint after they are shown.
    if (window == nullptr || !IsWindowVisible(handle)) continue;
    // Cleared before the send, so a handler that invalidates again gets another paint on the next
    // pass.
    window->needsPaint = false;
    Send(handle, kWmPaint, 0, 0);
  }
}

}  // namespace

// The screen position of a client point of the window.
void ClientToScreen(WindowHandle handle, int& x, int& y) {
  // Walks up the child chain, adding each level's position and frame insets; owners are not
  // followed. A top-level window at (100, 50) with insets (3, 22), holding a frameless child at
  // (10, 10): the child's client (5, 5) gives screen (118, 87).
  for (Window* window = Find(handle); window != nullptr;
       window = window->child ? Find(window->parent) : nullptr) {
    const Rect insets = FrameInsets(window->style, window->exStyle);
    x += window->rect.left + insets.left;
    y += window->rect.top + insets.top;
  }
}

// Maps the client origin (0, 0) to the screen and subtracts it.
void ScreenToClient(WindowHandle handle, int& x, int& y) {
  int originX = 0;
  int originY = 0;
  ClientToScreen(handle, originX, originY);
  x -= originX;
  y -= originY;
}

// One System per process, created on first use.
System& State() {
  static System system;
  return system;
}

// The pointer belongs to the window map and is freed with the window. Any Send can free it, hence
// the repeated Find after sends throughout this file.
Window* Find(WindowHandle handle) {
  if (handle == nullptr) return nullptr;
  auto& windows = State().windows;
  auto it = windows.find(handle);
  return it != windows.end() ? it->second.get() : nullptr;
}

// Delivery is synchronous. An unknown handle answers 0, and a window without a target goes to its
// class procedure.
LResult Send(WindowHandle handle, unsigned msg, WParam wParam, LParam lParam) {
  Window* window = Find(handle);
  if (window == nullptr) return 0;
  Message message{msg, wParam, lParam, 0};
  if (window->target == nullptr) {
    return ClassProc(*window, message);
  }
  try {
    return window->target->HandleMessage(message);
  } catch (...) {
    // As on the system's side: a handler's exception must not unwind through the window system;
    // the message is abandoned with a beep.
    Beep();
    return 0;
  }
}

// For the system classes the font is stored before their procedure runs. Own classes go straight
// to DefaultProc.
LResult ClassProc(Window& window, Message& message) {
  if (message.msg == kWmSetFont && window.kind != ClassKind::kOwn) {
    // The system's controls draw with the font they are given (DefWindowProc keeps none).
    window.font = reinterpret_cast<const FontDescription*>(message.wParam);
    // A nonzero lParam asks for a redraw.
    if (message.lParam != 0) window.needsPaint = true;
  }
  switch (window.kind) {
    case ClassKind::kEdit:
      return EditProc(window, message);
    case ClassKind::kButton:
      return ButtonProc(window, message);
    case ClassKind::kStatic:
      return StaticProc(window, message);
    case ClassKind::kListBox:
      return ListBoxProc(window, message);
    case ClassKind::kComboBox:
      return ComboBoxProc(window, message);
    case ClassKind::kToolTip:
      return ToolTipProc(window, message);
    case ClassKind::kOwn:
      break;
  }
  return DefaultProc(window, message);
}

// The control id is 0 and the code is in wParam's high word. Top-level windows notify no one,
// since their parent field holds an owner.
void NotifyParent(const Window& window, unsigned code) {
  if (window.child) {
    Send(window.parent, kWmCommand, MakeWParam(0, code), reinterpret_cast<LParam>(window.handle));
  }
}

// The client area is always placed at (0, 0) and never has a negative size. A 200×100 window with
// a sizing frame and caption (insets 4, 23, 4, 4) gives 192×73.
Rect ClientRectOf(const Window& window) {
  const Rect insets = FrameInsets(window.style, window.exStyle);
  return Rect{0, 0, std::max(0, window.rect.Width() - insets.left - insets.right),
              std::max(0, window.rect.Height() - insets.top - insets.bottom)};
}

// The comparisons use the old rectangle, so they are made before it is replaced. WM_MOVE comes
// before WM_SIZE, and its handler may destroy the window, hence the Find. A move that keeps the
// size sends no WM_SIZE.
void SetWindowRect(Window& window, const Rect& rect) {
  const WindowHandle handle = window.handle;
  const bool moved = rect.left != window.rect.left || rect.top != window.rect.top;
  const bool sized = rect.Width() != window.rect.Width() || rect.Height() != window.rect.Height();
  window.rect = rect;
  if (moved) SendMove(window);
  if (sized && Find(handle) != nullptr) SendSize(*Find(handle));
}

bool HasFocusInside(WindowHandle handle) {
  const WindowHandle focus = State().focus;
  return focus != nullptr && IsInside(focus, handle);
}

// A null handle drops the focus. A disabled window, or one with a disabled ancestor, is refused
// without a message.
void SetFocusTo(WindowHandle handle) {
  System& s = State();
  if (handle == nullptr) {
    DropFocus();
    return;
  }
  if (Find(handle) == nullptr || !EnabledWithAncestors(handle)) return;
  // Focus needs its top-level window active. If activating it failed or destroyed the target, the
  // focus stays where it is.
  const WindowHandle top = RootOf(handle);
  if (top != s.active) {
    SetActive(top);
    if (Find(handle) == nullptr || s.active != top) return;
  }
  if (s.focus == handle) return;
  // The focus moves first; the window that had it hears so, then (unless its handler moved the
  // focus elsewhere) the new one.
  const WindowHandle old = s.focus;
  s.focus = handle;
  if (old != nullptr && Find(old) != nullptr) {
    Send(old, kWmKillFocus, reinterpret_cast<WParam>(handle), 0);
    // If the WM_KILLFOCUS handler moved the focus elsewhere, the new window never hears
    // WM_SETFOCUS.
    if (s.focus != handle) return;
  }
  if (Find(handle) != nullptr) {
    Send(handle, kWmSetFocus, reinterpret_cast<WParam>(old), 0);
  }
}

// `size` counts the terminator. "hello" with size 4 copies "hel" and returns 3. A null buffer or a
// zero size writes nothing and returns 0.
LResult CopyText(const std::string& text, WParam size, LParam buffer) {
  char* out = reinterpret_cast<char*>(buffer);
  if (out == nullptr || size == 0) return 0;
  const std::size_t count = std::min<std::size_t>(text.size(), size - 1);
  std::memcpy(out, text.data(), count);
  out[count] = '\0';
  return static_cast<LResult>(count);
}

const char* TextOf(LParam lParam) {
  const char* text = reinterpret_cast<const char*>(lParam);
  return text != nullptr ? text : "";
}

// ---- Test controls (offscreen.h)

void AdvanceTime(unsigned milliseconds) {
  // Time moves only to due times and then to the end. Interval 100 started at 0, advanced by 250:
  // ticks at 100 and 200, ending at now = 250 with the next tick due at 300.
  System& s = State();
  const std::uint64_t end = s.now + milliseconds;
  for (;;) {
    ProcessPendingMessages();
    // Ties between equal due times go to the timer earliest in the list.
    auto next = std::min_element(
        s.timers.begin(), s.timers.end(),
        [](const System::Timer& a, const System::Timer& b) { return a.due < b.due; });
    if (next == s.timers.end() || next->due > end) break;
    s.now = next->due;
    // Rescheduled before the send. Window and id are copied because the handler may stop or
    // restart timers and invalidate `next`.
    next->due += next->interval;
    const WindowHandle window = next->window;
    const std::uintptr_t id = next->id;
    Send(window, kWmTimer, id, 0);
  }
  // Time ends exactly at the end even when no timer ran.
  s.now = end;
  ProcessPendingMessages();
}

std::optional<unsigned> TimerInterval(WindowHandle window, std::uintptr_t id) {
  for (const System::Timer& timer : State().timers) {
    if (timer.window == window && timer.id == id) return timer.interval;
  }
  return std::nullopt;
}

// Removing first keeps each key in the list at most once; a release only removes it.
void HoldKey(unsigned virtualKey, bool down) {
  auto& held = State().heldKeys;
  held.erase(std::remove(held.begin(), held.end(), virtualKey), held.end());
  if (down) held.push_back(virtualKey);
}

// Ctrl with a letter gives its control code (Ctrl+A gives 1). Shift gives the upper-case letter,
// and no modifier the lower-case one. Digits type only without Ctrl, and Shift does not change
// them. Other keys send no WM_CHAR.
void PressKey(unsigned virtualKey) {
  const bool ctrl = KeyIsDown(kVkControl);
  const bool shift = KeyIsDown(kVkShift);
  int character = -1;
  if (virtualKey >= 'A' && virtualKey <= 'Z') {
    character = ctrl ? static_cast<int>(virtualKey - 'A' + 1)
                     : static_cast<int>(shift ? virtualKey : virtualKey - 'A' + 'a');
  } else if ((virtualKey >= '0' && virtualKey <= '9' && !ctrl) || virtualKey == kVkBack ||
             virtualKey == kVkTab || virtualKey == kVkReturn || virtualKey == kVkEscape ||
             virtualKey == kVkSpace) {
    character = static_cast<int>(virtualKey);
  }
  // The character goes where the key went down (the system's translation posts it there); the
  // key's release to whichever window has the focus by then.
  const WindowHandle down = State().focus;
  // With no focused window nothing is delivered.
  Send(down, kWmKeyDown, virtualKey, 1);
  if (character >= 0) {
    Send(down, kWmChar, static_cast<WParam>(character), 1);
  }
  Send(State().focus, kWmKeyUp, virtualKey, static_cast<LParam>(0xC0000001u));
}

void TypeText(std::string_view text) {
  for (char c : text) {
    // The byte goes out as unsigned char, so values above 127 stay positive. The focus is read for
    // each byte, so a handler that moves it redirects the rest.
    Send(State().focus, kWmChar, static_cast<unsigned char>(c), 1);
  }
}

void Mouse(unsigned msg, WindowHandle window, int x, int y, WParam keys) {
  WindowHandle to = window;
  // Under capture, the point goes through screen coordinates into the capturing window's client
  // area. The window named keeps the message if it holds the capture itself.
  if (State().capture != nullptr && State().capture != window) {
    ClientToScreen(window, x, y);
    to = State().capture;
    ScreenToClient(to, x, y);
  }
  Send(to, msg, keys, MakeLParam(static_cast<unsigned>(x), static_cast<unsigned>(y)));
}

// Capture taken by the press also redirects the release.
void Click(WindowHandle window, int x, int y) {
  Mouse(kWmLButtonDown, window, x, y, kMkLButton);
  Mouse(kWmLButtonUp, window, x, y, 0);
}

void Wheel(int delta, WindowHandle window) {
  // The delta is in wParam's high word. With no focus and no window given, it goes nowhere.
  Send(window != nullptr ? window : State().focus, kWmMouseWheel,
       MakeWParam(0, static_cast<unsigned>(delta)), 0);
}

void SetClipboardText(std::string text) { State().clipboard = std::move(text); }
std::string ClipboardText() { return State().clipboard; }

bool IsWindow(WindowHandle window) { return Find(window) != nullptr; }

// Every window up the child chain must carry the visible bit; an owner's visibility does not
// matter.
bool IsWindowVisible(WindowHandle handle) {
  Window* window = Find(handle);
  if (window == nullptr) return false;
  for (; window != nullptr; window = window->child ? Find(window->parent) : nullptr) {
    if ((window->style & kWsVisible) == 0) return false;
  }
  return true;
}

// Only the window's own flag counts, unlike EnabledWithAncestors.
bool IsWindowEnabled(WindowHandle window) {
  const Window* found = Find(window);
  return found != nullptr && (found->style & kWsDisabled) == 0;
}

WindowHandle ActiveWindow() { return State().active; }

WindowHandle ParentOf(WindowHandle window) {
  const Window* found = Find(window);
  return found != nullptr ? found->parent : nullptr;
}

std::string ClassNameOf(WindowHandle window) {
  const Window* found = Find(window);
  return found != nullptr ? found->className : std::string();
}

std::string BaseClassOf(WindowHandle window) {
  const Window* found = Find(window);
  return found != nullptr ? found->baseClass : std::string();
}

std::uint32_t StyleOf(WindowHandle window) {
  const Window* found = Find(window);
  return found != nullptr ? found->style : 0;
}

std::uint32_t ExStyleOf(WindowHandle window) {
  const Window* found = Find(window);
  return found != nullptr ? found->exStyle : 0;
}

int WindowCount() { return static_cast<int>(State().windows.size()); }

bool NeedsPaint(WindowHandle window) {
  const Window* found = Find(window);
  return found != nullptr && found->needsPaint;
}

void SetWindowThreadGone(bool gone) { State().threadGone = gone; }

}  // namespace offscreen

using offscreen::Find;
using offscreen::Send;
using offscreen::State;
using offscreen::System;
using offscreen::Window;

// ---- platform/window.h

WindowHandle CreateNativeWindow(const NativeWindowParams& params, MessageTarget* target) {
  bool known = false;
  const offscreen::ClassKind kind = offscreen::KindOf(params.baseClass, known);
  // An unknown base class or a missing target gives no window, and nothing is sent.
  if (!known || target == nullptr) {
    return nullptr;
  }
  const bool child = (params.style & kWsChild) != 0;
  WindowHandle parent = params.parent;
  if (child && Find(parent) == nullptr) {
    return nullptr;  // a child window needs a parent that exists
  }
  // A top-level window's parent is its owner; a handle that is no window leaves it ownerless.
  if (!child && Find(parent) == nullptr) {
    parent = nullptr;  // an owner that is no window: none
  }
  System& s = State();
  auto window = std::make_unique<Window>();
  // Handles come from a counter stepping by 4, so none is handed out twice in a process.
  window->handle = reinterpret_cast<WindowHandle>(s.nextHandle);
  s.nextHandle += 4;
  window->className = params.className;
  window->baseClass = params.baseClass;
  window->kind = kind;
  window->target = target;
  window->parent = parent;
  window->child = child;
  // The visible bit is held back and applied through ShowNativeWindow at the end, so showing sends
  // WM_SHOWWINDOW and activates like any later show.
  window->style = params.style & ~kWsVisible;
  window->exStyle = params.exStyle;
  window->rect = RectOf(params.x, params.y, params.width, params.height);
  if (offscreen::Overlapped(params.style)) {
    // An overlapped window always has a caption.
    window->style |= kWsClipSiblings | kWsCaption;
    // WM_SIZE and WM_MOVE are held back until the first show.
    window->needsSize = true;
  }
  // The minimum track size is applied here, at creation only.
  if (offscreen::Overlapped(params.style) || (params.style & kWsThickFrame) != 0) {
    window->rect.right =
        window->rect.left + std::max(window->rect.Width(), offscreen::kMinTrackWidth);
    window->rect.bottom =
        window->rect.top + std::max(window->rect.Height(), offscreen::kMinTrackHeight);
  }
  window->text = params.text;
  const WindowHandle handle = window->handle;
  s.windows.emplace(handle, std::move(window));
  if (child) {
    Find(parent)->children.push_back(handle);
  } else {
    s.topLevels.push_back(handle);
  }
  // The target learns its handle before any message arrives.
  target->HandleAttached(handle);

  // The order is WM_NCCREATE, WM_CREATE, WM_SIZE, WM_MOVE, then the show. Each step first finds
  // the window again; a window destroyed on the way returns nullptr.
  Send(handle, kWmNcCreate, 0, 0);
  Send(handle, kWmCreate, 0, 0);
  if (Window* created = Find(handle); created != nullptr && !created->needsSize) {
    offscreen::SendSize(*created);
  }
  if (Window* created = Find(handle); created != nullptr && !created->needsSize) {
    offscreen::SendMove(*created);
  }
  if (Find(handle) != nullptr && (params.style & kWsVisible) != 0) {
    ShowNativeWindow(handle, ShowMode::kShow);
  }
  return Find(handle) != nullptr ? handle : nullptr;
}

void DestroyNativeWindow(WindowHandle handle) {
  Window* window = Find(handle);
  // Also blocks re-entry from WM_DESTROY handlers.
  if (window == nullptr || window->destroying) {
    return;
  }
  if (offscreen::IsWindowVisible(handle)) {
    // A visible child is hidden with WM_SHOWWINDOW; a visible top-level window is hidden without
    // it.
    offscreen::Hide(*window, window->child);
  } else {
    window->style &= ~kWsVisible;
  }
  // Owned windows go first.
  std::vector<WindowHandle> owned;
  // Owned top-level windows are destroyed before their owner, recursively.
  for (WindowHandle top : State().topLevels) {
    const Window* candidate = Find(top);
    if (candidate != nullptr && !candidate->child && candidate->parent == handle) {
      owned.push_back(top);
    }
  }
  for (WindowHandle ownedWindow : owned) {
    DestroyNativeWindow(ownedWindow);
  }
  offscreen::ReleaseCaptureInside(handle);
  if (State().active == handle) {
    offscreen::ActivateOther(handle);
  }
  if (State().focus != nullptr && offscreen::IsInside(State().focus, handle)) {
    // A hidden window being destroyed loses the focus without a word, as on the system.
    State().focus = nullptr;
  }
  // WM_DESTROY goes top-down, then WM_NCDESTROY and freeing go bottom-up.
  offscreen::SendDestroy(handle);
  offscreen::Free(handle);
}

LResult DefaultHandling(WindowHandle handle, Message& message) {
  Window* window = Find(handle);
  if (window == nullptr) {
    return message.result = 0;
  }
  // The answer is also stored in the message.
  return message.result = offscreen::ClassProc(*window, message);
}

MessageTarget* TargetOf(WindowHandle handle) {
  const Window* window = Find(handle);
  return window != nullptr ? window->target : nullptr;
}

bool WindowOfCallingThread(WindowHandle handle) {
  return Find(handle) != nullptr && !State().threadGone;
}

LResult SendNativeMessage(WindowHandle window, unsigned msg, WParam wParam, LParam lParam) {
  return Send(window, msg, wParam, lParam);
}

bool PostNativeMessage(WindowHandle window, unsigned msg, WParam wParam, LParam lParam) {
  if (Find(window) == nullptr) {
    return false;
  }
  // Posted messages wait in order for ProcessPendingMessages, AdvanceTime or RunModalLoop.
  State().posted.push_back({window, msg, wParam, lParam});
  return true;
}

void SetNativeText(WindowHandle window, const std::string& text) {
  Send(window, kWmSetText, 0, reinterpret_cast<LParam>(text.c_str()));
}

std::string NativeText(WindowHandle window) {
  if (Find(window) == nullptr) {
    return {};
  }
  // The buffer holds the length plus a terminator, and the text is cut to what was copied. Length
  // 5 gives a 6-byte buffer and 5 copied.
  const auto length = Send(window, kWmGetTextLength, 0, 0);
  if (length <= 0) {
    return {};
  }
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  const auto copied = Send(window, kWmGetText, text.size(), reinterpret_cast<LParam>(text.data()));
  text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
  return text;
}

void MoveNativeWindow(WindowHandle handle, int x, int y, int width, int height) {
  if (Window* window = Find(handle)) {
    Rect rect = RectOf(x, y, width, height);
    // Only the height is held back; the position and width follow the request.
    if (window->kind == offscreen::ClassKind::kComboBox) {
      // A drop-down list keeps the height of its selection field; the height asked for is the
      // dropped list's.
      rect.bottom = rect.top + window->rect.Height();
    }
    offscreen::SetWindowRect(*window, rect);
  }
}

Rect NativeWindowRect(WindowHandle handle) {
  const Window* window = Find(handle);
  return window != nullptr ? window->rect : Rect{};
}

void MapClientToScreen(WindowHandle window, int& x, int& y) {
  offscreen::ClientToScreen(window, x, y);
}

void MapScreenToClient(WindowHandle window, int& x, int& y) {
  offscreen::ScreenToClient(window, x, y);
}

Rect NativeClientRect(WindowHandle handle) {
  const Window* window = Find(handle);
  return window != nullptr ? offscreen::ClientRectOf(*window) : Rect{};
}

// Classic frame sizes: a sunken client edge of 2 pixels, a thin border of 1, a dialog frame of 3,
// a sizing frame of 4, and a caption bar of 18 (15 for tool windows) plus a 1-pixel separator.
Rect FrameInsets(std::uint32_t style, std::uint32_t exStyle) {
  // The frame bits set the edge: a sizing frame outranks a dialog frame, and a dialog frame
  // outranks a border. kWsCaption is compared with == so all its bits must be set. A captioned,
  // sizeable window with a client edge gives 6 on three sides and 25 on top.
  int edge = 0;
  if ((style & kWsThickFrame) != 0) {
    edge = 4;
  } else if ((style & kWsCaption) == kWsCaption || (style & kWsDlgFrame) != 0 ||
             (exStyle & kWsExDlgModalFrame) != 0) {
    edge = 3;
  } else if ((style & kWsBorder) != 0) {
    edge = 1;
  }
  if ((exStyle & kWsExClientEdge) != 0) {
    edge += 2;
  }
  int caption = 0;
  if ((style & kWsCaption) == kWsCaption) {
    caption = ((exStyle & kWsExToolWindow) != 0 ? 15 : 18) + 1;
  }
  return Rect{edge, edge + caption, edge, edge};
}

void ShowNativeWindow(WindowHandle handle, ShowMode mode) {
  Window* window = Find(handle);
  if (window == nullptr) {
    return;
  }
  if (mode == ShowMode::kHide) {
    // Hiding a hidden window sends nothing.
    if ((window->style & kWsVisible) != 0) {
      offscreen::Hide(*window);
    }
    return;
  }
  if ((window->style & kWsVisible) == 0) {
    // Sent before the bit is set, and the handler may destroy the window.
    Send(handle, kWmShowWindow, 1, 0);
    if ((window = Find(handle)) == nullptr) return;
    window->style |= kWsVisible;
    window->needsPaint = true;
  }
  // Showing a visible top-level window again still activates it.
  if (!window->child && offscreen::EnabledWithAncestors(handle)) {
    offscreen::SetActive(handle);
  }
  // A held-back WM_SIZE and WM_MOVE go out once, on the first show.
  if ((window = Find(handle)) != nullptr && window->needsSize) {
    window->needsSize = false;
    offscreen::SendSize(*window);
    if ((window = Find(handle)) != nullptr) offscreen::SendMove(*window);
  }
}

bool NativeWindowVisible(WindowHandle window) { return offscreen::IsWindowVisible(window); }

void EnableNativeWindow(WindowHandle handle, bool enabled) {
  Window* window = Find(handle);
  // Asking for the current state sends nothing.
  if (window == nullptr || enabled == ((window->style & kWsDisabled) == 0)) {
    return;
  }
  if (enabled) {
    window->style &= ~kWsDisabled;
    Send(handle, kWmEnable, 1, 0);
    return;
  }
  // WM_CANCELMODE comes first, while the window is still enabled.
  Send(handle, kWmCancelMode, 0, 0);
  if ((window = Find(handle)) == nullptr) return;
  window->style |= kWsDisabled;
  if (State().focus == handle) {
    offscreen::SetFocusTo(nullptr);  // a disabled window cannot have the focus
  }
  offscreen::ReleaseCaptureInside(handle);
  Send(handle, kWmEnable, 0, 0);
}

void SetNativeStyle(WindowHandle handle, std::uint32_t style, std::uint32_t exStyle) {
  Window* window = Find(handle);
  if (window == nullptr) {
    return;
  }
  const Rect before = offscreen::ClientRectOf(*window);
  // The visible bit stays as it is; style changes never show or hide.
  window->style = (style & ~kWsVisible) | (window->style & kWsVisible);
  window->exStyle = exStyle;
  const Rect after = offscreen::ClientRectOf(*window);
  // WM_SIZE only when the client size changes. No WM_MOVE is sent even if the client origin moves.
  if (before.Width() != after.Width() || before.Height() != after.Height()) {
    offscreen::SendSize(*window);
  }
}

void BringNativeWindowToFront(WindowHandle handle) {
  Window* window = Find(handle);
  if (window == nullptr) {
    return;
  }
  if (window->child) {
    Window* parent = Find(window->parent);
    auto& siblings = parent->children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), handle), siblings.end());
    // The end of the list is the front; siblings change order without any activation.
    siblings.push_back(handle);
    return;
  }
  auto& tops = State().topLevels;
  tops.erase(std::remove(tops.begin(), tops.end(), handle), tops.end());
  tops.push_back(handle);
  // A top-level window moves to the front even when disabled, but only an enabled one is
  // activated.
  if (offscreen::EnabledWithAncestors(handle)) {
    offscreen::SetActive(handle);
  }
}

void FocusWindow(WindowHandle window) { offscreen::SetFocusTo(window); }

WindowHandle FocusedWindow() { return State().focus; }

void CaptureMouse(WindowHandle window) {
  System& s = State();
  if (Find(window) == nullptr || s.capture == window) {
    return;
  }
  const WindowHandle old = s.capture;
  s.capture = window;
  // The window losing the capture hears it, with the new holder in lParam; the new holder hears
  // nothing.
  if (old != nullptr) {
    Send(old, kWmCaptureChanged, 0, reinterpret_cast<LParam>(window));
  }
}

void ReleaseMouse() { offscreen::Vacate(State().capture, kWmCaptureChanged); }

WindowHandle MouseCaptureWindow() { return State().capture; }

void StartTimer(WindowHandle window, std::uintptr_t id, unsigned milliseconds) {
  if (Find(window) == nullptr) {
    return;
  }
  System& s = State();
  // A zero interval runs as 1 millisecond.
  const std::uint64_t due = s.now + std::max(1u, milliseconds);
  for (System::Timer& timer : s.timers) {
    // Restarting a running timer resets its interval and due time instead of adding a second one.
    if (timer.window == window && timer.id == id) {
      timer.interval = std::max(1u, milliseconds);
      timer.due = due;
      return;
    }
  }
  s.timers.push_back({window, id, std::max(1u, milliseconds), due});
}

void StopTimer(WindowHandle window, std::uintptr_t id) {
  auto& timers = State().timers;
  timers.erase(
      std::remove_if(timers.begin(), timers.end(),
                     [&](const System::Timer& t) { return t.window == window && t.id == id; }),
      timers.end());
}

void InvalidateWindow(WindowHandle handle) {
  if (Window* window = Find(handle)) {
    window->needsPaint = true;
  }
}

void SetNativeFont(WindowHandle window, const FontDescription& font, bool redraw) {
  auto& fonts = State().fonts;
  // One stored copy per distinct font. Map entries stay in place, so the pointer in WM_SETFONT
  // remains valid as a control's font.
  const FontDescription* stored = &fonts.emplace(font, font).first->second;
  Send(window, kWmSetFont, reinterpret_cast<WParam>(stored), redraw ? 1 : 0);
}

void ProcessPendingMessages() {
  System& s = State();
  // Messages posted by handlers during the drain are delivered in the same call; painting follows.
  while (!s.posted.empty()) {
    const System::Posted posted = s.posted.front();
    s.posted.pop_front();
    offscreen::Dispatch(posted);
  }
  offscreen::PaintWaiting();
}

// Messages one at a time, as the system's loop takes them; when none waits, the test's handler
// acts as the user would, and without one (or once it has done) the loop ends.
bool RunModalLoop(const std::function<bool()>& ended) {
  // One message per turn, checking `ended` each time. Painting and the test handler run only when
  // the queue is empty.
  System& s = State();
  while (!ended()) {
    if (!s.posted.empty()) {
      const System::Posted posted = s.posted.front();
      s.posted.pop_front();
      offscreen::Dispatch(posted);
      continue;
    }
    offscreen::PaintWaiting();
    if (ended()) {
      break;
    }
    if (!s.modalLoopHandler || !s.modalLoopHandler()) {
      break;
    }
  }
  // The loop always reports true, whether or not `ended` was reached.
  return true;
}

namespace offscreen {

void SetModalLoopHandler(std::function<bool()> handler) {
  State().modalLoopHandler = std::move(handler);
}

}  // namespace offscreen
}  // namespace platform
