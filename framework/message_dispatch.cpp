// TWinControl's messages: the one table from a message to its handler, and the handlers of the
// base class: keys and characters, size, notifications reflected to the child that sent them,
// timers, painting, context menus.

#include <algorithm>
#include <utility>
#include <vector>

#include "framework/control.h"
#include "framework/popup_menu.h"
#include "platform/keyboard.h"

namespace fw {

using platform::Message;

namespace {

// Messages of the framework's windows being handled on the (one) user-interface thread.
int handlerDepth = 0;
// What waits for the outermost handler to return.
std::vector<void (*)()>& AfterOutermost() {
  static std::vector<void (*)()> tasks;
  return tasks;
}

TShiftState KeyShiftState() {
  TShiftState shift = 0;
  if (platform::KeyIsDown(platform::kVkShift)) shift |= ssShift;
  if (platform::KeyIsDown(platform::kVkControl)) shift |= ssCtrl;
  if (platform::KeyIsDown(platform::kVkMenu)) shift |= ssAlt;
  return shift;
}

}  // namespace

int TWinControl::HandlerDepth() { return handlerDepth; }

void TWinControl::AfterOutermostHandler(void (*task)()) {
  auto& tasks = AfterOutermost();
  if (std::find(tasks.begin(), tasks.end(), task) == tasks.end()) {
    tasks.push_back(task);
  }
}

platform::LResult TWinControl::HandleMessage(Message& m) {
  // Counted outside the control, which the message may destroy: nothing of it is touched after
  // WndProc. When the outermost handler has returned, what waited for it runs.
  struct Depth {
    Depth() { ++handlerDepth; }
    ~Depth() {
      if (--handlerDepth == 0 && !AfterOutermost().empty()) {
        for (void (*task)() : std::exchange(AfterOutermost(), {})) {
          task();
        }
      }
    }
  } depth;
  // The character of a key the form took (Tab, Return, Escape) follows it to the same window,
  // which must not see it: its filter would refuse it with a beep, or an edit would take it.
  if (m.msg == platform::kWmChar && droppedChar_ != 0) {
    const char dropped = std::exchange(droppedChar_, '\0');
    if (static_cast<char>(static_cast<unsigned char>(m.wParam & 0xFFu)) == dropped) {
      m.result = 0;
      return m.result;
    }
  }
  WndProc(m);
  return m.result;
}

platform::LResult TWinControl::Perform(unsigned msg, platform::WParam wParam,
                                       platform::LParam lParam) {
  Message message{msg, wParam, lParam, 0};
  WndProc(message);
  return message.result;
}

void TWinControl::WndProc(Message& m) {
  using Handler = void (TWinControl::*)(Message&);
  struct Row {
    unsigned msg;
    Handler handler;
  };
  // One row for each message a handler of the framework takes, in the order of the numbers; the
  // handlers are virtual, so a class changes what a message does by overriding its handler.
  // clang-format off
  static constexpr Row kTable[] = {
      {platform::kWmDestroy,          &TWinControl::WMDestroy},
      {platform::kWmMove,             &TWinControl::WMMove},
      {platform::kWmSize,             &TWinControl::WMSize},
      {platform::kWmActivate,         &TWinControl::WMActivate},
      {platform::kWmSetFocus,         &TWinControl::WMSetFocus},
      {platform::kWmKillFocus,        &TWinControl::WMKillFocus},
      {platform::kWmSetText,          &TWinControl::WMSetText},
      {platform::kWmPaint,            &TWinControl::WMPaint},
      {platform::kWmClose,            &TWinControl::WMClose},
      {platform::kWmQueryEndSession,  &TWinControl::WMQueryEndSession},
      {platform::kWmEndSession,       &TWinControl::WMEndSession},
      {platform::kWmContextMenu,      &TWinControl::WMContextMenu},
      {platform::kWmKeyDown,          &TWinControl::WMKeyDown},
      {platform::kWmChar,             &TWinControl::WMChar},
      {platform::kWmSysKeyDown,       &TWinControl::WMKeyDown},
      {platform::kWmCommand,          &TWinControl::WMCommand},
      {platform::kWmTimer,            &TWinControl::WMTimer},
      {platform::kWmCtlColorStatic,   &TWinControl::WMCtlColorStatic},
      {platform::kWmMouseMove,        &TWinControl::WMMouseMove},
      {platform::kWmLButtonDown,      &TWinControl::WMLButtonDown},
      {platform::kWmLButtonUp,        &TWinControl::WMLButtonUp},
      {platform::kWmLButtonDblClk,    &TWinControl::WMLButtonDown},  // a quick second press
      {platform::kWmMouseWheel,       &TWinControl::WMMouseWheel},
      {platform::kWmCaptureChanged,   &TWinControl::WMCaptureChanged},
      {platform::kWmCut,              &TWinControl::WMCut},
      {platform::kWmPaste,            &TWinControl::WMPaste},
      {kCnCommand,                    &TWinControl::CNCommand},
      {kCnCtlColorStatic,             &TWinControl::CNCtlColorStatic},
      {kCmRelease,                    &TWinControl::CMRelease},
  };
  // clang-format on
  for (const Row& row : kTable) {
    if (row.msg == m.msg) {
      (this->*row.handler)(m);
      return;
    }
  }
  DefaultHandler(m);
}

void TWinControl::DefaultHandler(Message& m) {
  m.result = 0;
  platform::DefaultHandling(handle_, m);
}

void TWinControl::WMKeyDown(Message& m) {
  const TShiftState shift = KeyShiftState();
  // The keys a form may take, with the characters they type. The character is noted before the
  // form acts: what it does may run a loop (a message box) that dispatches the character.
  droppedChar_ = m.wParam == platform::kVkTab      ? '\t'
                 : m.wParam == platform::kVkReturn ? '\r'
                 : m.wParam == platform::kVkEscape ? '\x1b'
                                                   : '\0';
  if (droppedChar_ != 0 && DialogKey(static_cast<unsigned>(m.wParam), shift)) {
    m.result = 0;
    return;
  }
  droppedChar_ = 0;
  unsigned key = static_cast<unsigned>(m.wParam);
  KeyDown(key, shift);
  if (key == 0) {
    m.result = 0;  // consumed
    return;
  }
  m.wParam = key;
  DefaultHandler(m);
}

void TWinControl::WMChar(Message& m) {
  char key = static_cast<char>(static_cast<unsigned char>(m.wParam & 0xFFu));
  Raise(OnKeyPress, this, key);
  if (key == 0) {
    m.result = 0;
    return;
  }
  m.wParam = static_cast<unsigned char>(key);
  DefaultHandler(m);
}

void TWinControl::KeyDown(unsigned& key, TShiftState shift) { Raise(OnKeyDown, this, key, shift); }

void TWinControl::WMSize(Message& m) {
  UpdateBoundsFromWindow();
  DefaultHandler(m);
  Resize();
}

void TWinControl::WMMove(Message& m) {
  UpdateBoundsFromWindow();
  DefaultHandler(m);
}

void TWinControl::WMCommand(Message& m) {
  if (TWinControl* child = ChildWithHandle(m.lParam)) {
    m.result = child->Perform(kCnCommand, m.wParam, m.lParam);
    return;
  }
  DefaultHandler(m);
}

void TWinControl::WMCtlColorStatic(Message& m) {
  if (TWinControl* child = ChildWithHandle(m.lParam)) {
    m.result = child->Perform(kCnCtlColorStatic, m.wParam, m.lParam);
    if (m.result != 0) {
      return;
    }
  }
  DefaultHandler(m);
}

TWinControl* TWinControl::ChildWithHandle(platform::LParam lParam) const {
  const auto window = reinterpret_cast<platform::WindowHandle>(lParam);
  if (window == nullptr) {
    return nullptr;
  }
  for (TControl* control : controls_) {
    if (auto* windowed = control->As<TWinControl>();
        windowed != nullptr && windowed->handle_ == window) {
      return windowed;
    }
  }
  return nullptr;
}

void TWinControl::WMTimer(Message& m) {
  if (m.wParam == TimerId()) {
    Timer();
    return;
  }
  for (TControl* control : controls_) {
    if (!control->Is<TWinControl>() && control->TimerId() == m.wParam) {
      control->Timer();
      return;
    }
  }
  DefaultHandler(m);  // a timer of the system's class itself (a tooltip's delays)
}

void TWinControl::WMPaint(Message& m) {
  if (handle_ != nullptr && ownClass_) {
    platform::PaintSession session(handle_);
    Paint(session);
    m.result = 0;
    return;
  }
  DefaultHandler(m);
}

void TWinControl::WMContextMenu(Message& m) {
  const bool fromKeyboard = m.lParam == -1;
  int x = platform::SignedLowWord(static_cast<std::uintptr_t>(m.lParam));
  int y = platform::SignedHighWord(static_cast<std::uintptr_t>(m.lParam));
  TControl* target = nullptr;
  if (!fromKeyboard && handle_ != nullptr) {
    int clientX = x;
    int clientY = y;
    platform::MapScreenToClient(handle_, clientX, clientY);
    // Windows that let the mouse through (labels) count as well as controls without a window.
    for (auto it = controls_.rbegin(); it != controls_.rend() && target == nullptr; ++it) {
      TControl* control = *it;
      if (control->Visible() && control->PopupMenu() != nullptr &&
          control->BoundsRect().Contains(clientX, clientY)) {
        target = control;
      }
    }
  }
  if (target == nullptr && PopupMenu() != nullptr) {
    target = this;
    if (fromKeyboard) {
      x = 0;
      y = 0;
      platform::MapClientToScreen(handle_, x, y);
    }
  }
  if (target == nullptr || handle_ == nullptr) {
    DefaultHandler(m);
    return;
  }
  m.result = 0;
  target->PopupMenu()->Popup(handle_, x, y);
}

}  // namespace fw
