// The offscreen window system's default handling (DefWindowProc) and the STATIC class.

#include "platform/offscreen/window_system.h"
#include "platform/window_styles.h"

namespace platform::offscreen {
namespace {

constexpr WParam kScClose = 0xF060;

}  // namespace

LResult DefaultProc(Window& window, Message& m) {
  switch (m.msg) {
    case kWmNcCreate:
      return m.result = 1;
    case kWmSetText:
      window.text = TextOf(m.lParam);
      window.needsPaint = true;
      return m.result = 1;
    case kWmGetText:
      return m.result = CopyText(window.text, m.wParam, m.lParam);
    case kWmGetTextLength:
      return m.result = static_cast<LResult>(window.text.size());
    case kWmClose:
      DestroyNativeWindow(window.handle);
      return m.result = 0;
    case kWmSysCommand:
      if ((m.wParam & 0xFFF0u) == kScClose) {
        Send(window.handle, kWmClose, 0, 0);
      }
      return m.result = 0;
    case kWmActivate:
      // An activated window takes the keyboard focus, unless it is being minimised.
      if (LowWord(m.wParam) != 0 && HighWord(m.wParam) == 0) {
        SetFocusTo(window.handle);
      }
      return m.result = 0;
    case kWmMouseWheel:
      // The wheel goes up the chain of parents until a window takes it.
      return m.result = window.child ? Send(window.parent, m.msg, m.wParam, m.lParam) : 0;
    case kWmRButtonUp: {
      // The release of the right button asks for the context menu, at its point on the screen.
      int x = SignedLowWord(static_cast<std::uintptr_t>(m.lParam));
      int y = SignedHighWord(static_cast<std::uintptr_t>(m.lParam));
      ClientToScreen(window.handle, x, y);
      Send(window.handle, kWmContextMenu, reinterpret_cast<WParam>(window.handle),
           MakeLParam(static_cast<unsigned>(x), static_cast<unsigned>(y)));
      return m.result = 0;
    }
    case kWmContextMenu:
      // A child window without a menu of its own passes the request to its parent.
      return m.result = window.child ? Send(window.parent, m.msg, m.wParam, m.lParam) : 0;
    case kWmPaint:
      window.needsPaint = false;
      return m.result = 0;
    case kWmEraseBkgnd:
      return m.result = 1;
    case kWmGetFont:
      return m.result = reinterpret_cast<LResult>(window.font);
    default:
      return m.result = 0;
  }
}

LResult StaticProc(Window& window, Message& m) {
  switch (m.msg) {
    case kWmPaint:
      // The parent is asked for the colours of the text and the background.
      window.needsPaint = false;
      if (window.child) {
        Send(window.parent, kWmCtlColorStatic, 0, reinterpret_cast<LParam>(window.handle));
      }
      return m.result = 0;
    default:
      return DefaultProc(window, m);
  }
}

}  // namespace platform::offscreen
