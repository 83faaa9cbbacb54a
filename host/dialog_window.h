#pragma once
// The measure window's two dialogs that find the field of view, as the host (or a screen reader,
// or a test) sees them from outside: a top-level window of this thread of the dialogs' class,
// owned by the measure window, with a label before each field, and OK and Cancel. A dialog is
// modal: opening it from the result's menu returns only once it has ended, so whatever is done
// to it is done from inside its loop, from a host timer.

#include <windows.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "host/plugin_window.h"

namespace host {

enum class DialogKind { kKnownLength, kLens };

// The item of the result's menu that opens the dialog.
int MenuItemOf(DialogKind kind);

class DialogWindow {
 public:
  // The calling thread's visible dialog; Exists() is false when there is none.
  static DialogWindow Find();

  bool Exists() const { return window_ != nullptr && IsWindow(window_) != FALSE; }
  HWND Handle() const { return window_; }
  std::string Caption() const { return WindowText(window_); }
  // Its child windows in z order (the arrow pairs inside the fields not included).
  std::vector<HWND> Children() const;
  // The fields (decimal spin edits) in z order, and the button with the caption.
  std::vector<HWND> Fields() const;
  HWND Field(std::size_t index) const;
  HWND Button(const std::string& caption) const;

 private:
  explicit DialogWindow(HWND window) : window_(window) {}
  HWND window_ = nullptr;
};

// Opens the dialog from the result's menu as the user does (a right click on the result, the
// item chosen with the keyboard) and, while its loop runs, runs the steps from a host timer, one
// a tick, so that what each one gave (real keys included) is dispatched by the dialog's loop
// before the next. A dialog still up once they are done is closed by its close box after a
// while. Returns once the dialog has ended: how many steps ran.
std::size_t RunInDialog(const PluginWindow& window, DialogKind kind,
                        std::vector<std::function<void()>> steps);

}  // namespace host
