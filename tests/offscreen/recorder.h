/*
 * Recorder is a message target that makes a native window of a class named "T" plus its own name,
 * derived from a given base class, and learns the window's handle through HandleAttached. Each
 * message that Name knows is appended to a log vector as "name:MESSAGE", with the activation
 * state, command code or client size added. Every message, logged or not, then goes to
 * DefaultHandling. Recorders can share one log, so a test sees the order across windows;
 * HandleDetached writes "name:detached" and clears the handle.
 */
#pragma once
// A window bound to a target that logs the messages it is sent (those Name knows) with its name,
// and hands every message to the window's default handling.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/geometry.h"
#include "platform/messages.h"
#include "platform/window.h"
#include "platform/window_styles.h"

namespace conformance {

using platform::Message;
using platform::WindowHandle;

// clang-format off
inline std::string Name(unsigned msg) {
  // An empty name marks a message that HandleMessage leaves out of the log.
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

class Recorder : public platform::MessageTarget {
 public:
  // The log is held by reference and must outlive the recorder, whose destructor destroys the
  // window and so can still log.
  Recorder(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}
  Recorder(const Recorder&) = delete;
  Recorder& operator=(const Recorder&) = delete;
  ~Recorder() { platform::DestroyNativeWindow(window_); }

  // The default place gives a frameless child a 100 x 50 client area, logged as SIZE(100x50).
  // Tests check the result against null when no window is made.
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
      // A nonzero low word of wParam is logged as on, zero as off.
      if (m.msg == platform::kWmActivate)
        entry += platform::LowWord(m.wParam) != 0 ? "(on)" : "(off)";
      // The high word of wParam is the notification code, so an edit's reports read as
      // top:COMMAND(code) in its parent's log.
      if (m.msg == platform::kWmCommand)
        entry += "(" + std::to_string(platform::HighWord(m.wParam)) + ")";
      // The low and high words of lParam are the client width and height, as in SIZE(194x75) for a
      // 200 x 100 captioned window.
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

inline constexpr std::uint32_t kChild = platform::kWsChild | platform::kWsVisible;
// This has no visibility bit: a top-level window stays hidden unless kWsVisible is added.
inline constexpr std::uint32_t kTopLevel = platform::kWsCaption | platform::kWsSysMenu;

}  // namespace conformance
