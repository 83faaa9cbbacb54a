#pragma once
// The plug-in's measure window as the host (or a screen reader, or a test) sees it from outside:
// a top-level window of this thread of the class "TForm1", and its child windows, found by their
// class and their place as the window's description has them. Everything is read from and done
// to the real windows with messages.

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "measure/window_description.h"

namespace host {

// A child window of the measure window.
struct ChildWindow {
  HWND window = nullptr;
  std::string className;
  RECT rect{};  // in the measure window's client coordinates
  std::string text;
  bool visible = false;
};

// The text of a window, read with WM_GETTEXT (what a screen reader reads).
std::string WindowText(HWND window);
std::string ClassNameOf(HWND window);
// Every top-level window of the calling thread of the class, in z order.
std::vector<HWND> ThreadWindowsOfClass(const std::string& className);

// A tool of the measure window's tooltip: the area of a window over which the tip shows, and the
// text it shows there.
struct ToolTipTool {
  HWND window = nullptr;
  RECT rect{};  // in the window's client coordinates
  std::string text;
  std::wstring unicodeText;  // the text as the tip holds and shows it
};

// A popup menu's item as the menu shows it.
struct MenuItemShown {
  std::string caption;
  bool enabled = false;
  friend bool operator==(const MenuItemShown&, const MenuItemShown&) = default;
};

class PluginWindow {
 public:
  // The window class of the measure window.
  static const char* ClassName() { return measure::MeasureWindowDescription().className; }

  // The calling thread's measure window; Exists() is false when there is none. With more than
  // one (which must not happen), the first in z order.
  static PluginWindow Find();
  // How many measure windows the calling thread has.
  static int Count();

  bool Exists() const { return window_ != nullptr && IsWindow(window_) != FALSE; }
  HWND Handle() const { return window_; }

  bool Visible() const;
  std::string Caption() const { return WindowText(window_); }
  RECT WindowRect() const;
  SIZE ClientSize() const;
  LONG_PTR Style() const;
  LONG_PTR ExStyle() const;
  HWND Owner() const;

  // Its child windows, in z order (the arrow pairs inside the fields included).
  std::vector<ChildWindow> Children() const;
  // The direct child of that class whose top-left corner lies at (left, top) in client
  // coordinates; null when there is none.
  HWND ChildAt(const std::string& className, int left, int top) const;

  // The control of that name in the window's description (measure/window_description.h), found
  // by its window class and place; null when it has no window or is not there.
  HWND Control(const char* name) const;
  HWND DistanceField() const { return Control("edd"); }
  HWND FieldOfViewField() const { return Control("edfov"); }
  HWND DistanceLabel() const { return Control("Label1"); }
  HWND FieldOfViewLabel() const { return Control("Label2"); }
  HWND ResultLabel() const { return Control("Labl"); }
  HWND CalculateButton() const { return Control("butcalc"); }

  // Types `text` into a field as the user would after selecting all of it: the field's text is
  // selected (EM_SETSEL) and each character is sent as WM_CHAR, which the field may refuse.
  static void Type(HWND field, const std::string& text);
  // Clicks Calculate (BM_CLICK: a press and a release of the left button on it).
  void ClickCalculate() const;
  // The close button of the caption: WM_CLOSE.
  void Close() const;

  // The measure window's tooltip: the window of the system's tooltip class ("tooltips_class32")
  // that it owns; null when there is none.
  HWND ToolTipWindow() const;
  // The tooltip's tools, read with TTM_GETTOOLCOUNT, TTM_ENUMTOOLS and TTM_GETTEXT (the wide
  // forms, whose texts are not cut at 80 bytes; `text` is the same in the ANSI code page).
  std::vector<ToolTipTool> ToolTipTools() const;
  // The text the tooltip shows over the point (client coordinates); empty when there is none.
  std::optional<std::string> ToolTipTextAt(POINT client) const;
  // Rests the mouse at the point (client coordinates) as a user's would: the pointer is put
  // there and the window the system finds under it hears of the move; then the host's loop runs
  // until the tooltip shows or `milliseconds` have passed. True when it showed.
  bool Hover(POINT client, DWORD milliseconds) const;

  // A right click at the point (client coordinates) as a user's mouse would make it: the pointer
  // is put there, and the window the system finds under it gets the press and the release of
  // the right button. While the popup menu that opens is up, its items are read and item
  // `choose` is chosen with the keyboard (Down as often as needed, then Return); with -1, or
  // when no menu opened, it is closed. The menu stays open `holdMs` milliseconds first. Returns
  // the items shown (none: no menu opened).
  std::vector<MenuItemShown> RightClick(POINT client, int choose, DWORD holdMs = 0) const;
  // A point on the result label, in client coordinates.
  static POINT OnTheResult();

 private:
  explicit PluginWindow(HWND window) : window_(window) {}
  HWND window_ = nullptr;
};

}  // namespace host
