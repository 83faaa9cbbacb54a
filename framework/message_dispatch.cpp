// TWinControl's messages: every message of its window reaches WndProc, which hands it to a
// small handler; what no handler takes goes to the window's default handling. Key and character
// hooks, size, commands reflected to the child that sent them, timers, painting.

#include <algorithm>
#include <utility>
#include <vector>

#include "framework/control.h"
#include "framework/popup_menu.h"

namespace fw {

using platform::LParam;
using platform::Message;
using platform::WParam;

namespace {

// Messages of the framework's windows being handled on the (one) user-interface thread.
int handlerDepth = 0;
// What waits for the outermost handler to return.
std::vector<void (*)()>& AfterOutermost() {
  static std::vector<void (*)()> tasks;
  return tasks;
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
  WndProc(m);
  return m.result;
}

void TWinControl::WndProc(Message& m) {
  switch (m.msg) {
    case platform::kWmSetFocus:
      WMSetFocus(m);
      return;
    case platform::kWmKillFocus:
      WMKillFocus(m);
      return;
    case platform::kWmKeyDown:
    case platform::kWmSysKeyDown:
      WMKeyDown(m);
      return;
    case platform::kWmKeyUp:
    case platform::kWmSysKeyUp:
      WMKeyUp(m);
      return;
    case platform::kWmChar:
      WMChar(m);
      return;
    case platform::kWmSize:
      WMSize(m);
      return;
    case platform::kWmMove:
      WMMove(m);
      return;
    case platform::kWmMouseWheel:
      WMMouseWheel(m);
      return;
    case platform::kWmCommand:
      WMCommand(m);
      return;
    case kCnCommand:
      CNCommand(m);
      return;
    case platform::kWmTimer:
      WMTimer(m);
      return;
    case platform::kWmPaint:
      WMPaint(m);
      return;
    case platform::kWmDestroy:
      WMDestroy(m);
      return;
    case platform::kWmLButtonDown:
    case platform::kWmLButtonDblClk:
    case platform::kWmLButtonUp:
    case platform::kWmRButtonDown:
    case platform::kWmRButtonUp:
    case platform::kWmMouseMove:
      if (RouteMouse(m)) {
        if (m.msg == platform::kWmRButtonUp) {
          DefaultHandler(m);  // the system asks for the context menu
        }
        return;
      }
      break;
    case platform::kWmContextMenu:
      WMContextMenu(m);
      return;
    case platform::kWmCaptureChanged:
      CaptureChanged(m);
      break;
    default:
      break;
  }
  TControl::WndProc(m);
}

void TWinControl::DefaultHandler(Message& m) {
  if (handle_ != nullptr) {
    platform::DefaultHandling(handle_, m);
    return;
  }
  TControl::DefaultHandler(m);
}

void TWinControl::WMKeyDown(Message& m) {
  droppedChar_ = 0;
  if (m.wParam == platform::kVkTab && DialogKey(platform::kVkTab, KeyShiftState())) {
    droppedChar_ = '\t';
    m.result = 0;
    return;
  }
  PassKey(m, &TWinControl::KeyDown);
}

void TWinControl::WMKeyUp(Message& m) { PassKey(m, &TWinControl::KeyUp); }

void TWinControl::PassKey(Message& m, void (TWinControl::*hook)(unsigned&, TShiftState)) {
  unsigned key = static_cast<unsigned>(m.wParam);
  (this->*hook)(key, KeyShiftState());
  if (key == 0) {
    m.result = 0;  // consumed
    return;
  }
  m.wParam = key;
  DefaultHandler(m);
}

void TWinControl::WMChar(Message& m) {
  char key = static_cast<char>(static_cast<unsigned char>(m.wParam & 0xFFu));
  const char dropped = std::exchange(droppedChar_, '\0');
  if (dropped != 0 && key == dropped) {
    m.result = 0;
    return;
  }
  KeyPress(key);
  if (key == 0) {
    m.result = 0;
    return;
  }
  m.wParam = static_cast<unsigned char>(key);
  DefaultHandler(m);
}

void TWinControl::KeyDown(unsigned& key, TShiftState shift) { Raise(OnKeyDown, this, key, shift); }

void TWinControl::KeyUp(unsigned& key, TShiftState shift) { Raise(OnKeyUp, this, key, shift); }

void TWinControl::KeyPress(char& key) { Raise(OnKeyPress, this, key); }

void TWinControl::WMSize(Message& m) {
  UpdateBoundsFromWindow();
  DefaultHandler(m);
  Resize();
}

void TWinControl::WMMove(Message& m) {
  UpdateBoundsFromWindow();
  DefaultHandler(m);
}

void TWinControl::WMMouseWheel(Message& m) { DefaultHandler(m); }

void TWinControl::WMCommand(Message& m) {
  if (m.lParam != 0) {
    if (TWinControl* child = ChildWithHandle(reinterpret_cast<platform::WindowHandle>(m.lParam))) {
      m.result = child->Perform(kCnCommand, m.wParam, m.lParam);
      return;
    }
  }
  DefaultHandler(m);
}

void TWinControl::CNCommand(Message& m) { m.result = 0; }

TWinControl* TWinControl::ChildWithHandle(platform::WindowHandle window) const {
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
      control->Perform(platform::kWmTimer, m.wParam, 0);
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
