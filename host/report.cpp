/*
 * Turns what the system holds about the plug-in's windows, message boxes and settings file into
 * lines of text on a stream. Each Report function finds the measure window again with
 * PluginWindow::Find and prints a fixed line when there is none, so any of them can be called at
 * any point of a session. Window facts are read with window messages and the class and window
 * longs, and DescribeWindow walks the child tree depth first. Texts from the plug-in pass through
 * AnsiToUtf8 before printing, and the settings file is read raw and split into lines here.
 */
#include "host/report.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>

#include "host/plugin_window.h"

namespace host {
namespace {

// Sixteen bytes hold the longest output, "0xFFFFFFFF", with its terminator.
std::string Hex(std::uint32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%X", value);
  return text;
}

// Names the parts of MessageBox flags that are checked, comma separated. Example: 0x2010 gives
// "OK, error icon, task-modal", because the button group is zero (MB_OK), the icon group equals
// MB_ICONERROR and the task-modal bit is set.
std::string FlagNames(std::uint32_t flags) {
  std::string names;
  auto add = [&names](const char* name) {
    if (!names.empty()) names += ", ";
    names += name;
  };
  // MB_OK is zero, so it is recognised by the whole button nibble being zero rather than by a bit
  // test.
  if ((flags & 0xFu) == MB_OK) add("OK");
  if ((flags & 0xF0u) == MB_ICONERROR) add("error icon");
  if ((flags & MB_TASKMODAL) != 0) add("task-modal");
  if ((flags & MB_SYSTEMMODAL) != 0) add("system-modal");
  if ((flags & MB_TOPMOST) != 0) add("top-most");
  return names;
}

// Null and the host's main window get fixed words; any other owner is told by its text and class.
std::string OwnerName(HWND owner, HWND mainWindow) {
  if (owner == nullptr) return "none";
  if (owner == mainWindow) return "the host's main window";
  return "window \"" + AnsiToUtf8(WindowText(owner)) + "\" of class " + ClassNameOf(owner);
}

std::string Quoted(const std::string& text) { return "\"" + AnsiToUtf8(text) + "\""; }

// The font a window tells (WM_GETFONT); empty when it tells none or it cannot be read.
std::optional<LOGFONTA> LogFontOf(HWND window) {
  const auto font = reinterpret_cast<HFONT>(SendMessageA(window, WM_GETFONT, 0, 0));
  LOGFONTA logFont{};
  // GetObjectA must fill the whole LOGFONTA; a shorter read counts as no font.
  if (font == nullptr ||
      GetObjectA(font, sizeof logFont, &logFont) != static_cast<int>(sizeof logFont)) {
    return std::nullopt;
  }
  return logFont;
}

// ", font Tahoma 11" (the character height in pixels), with "bold" and "ANSI" where they apply;
// nothing for a window that does not tell its font.
std::string FontName(HWND window) {
  const std::optional<LOGFONTA> font = LogFontOf(window);
  if (!font) {
    return {};
  }
  const LOGFONTA& logFont = *font;
  std::string name = std::string(", font ") + logFont.lfFaceName + " " +
                     std::to_string(logFont.lfHeight < 0 ? -logFont.lfHeight : logFont.lfHeight);
  if (logFont.lfWeight >= FW_BOLD) name += " bold";
  if (logFont.lfItalic != 0) name += " italic";
  if (logFont.lfCharSet == ANSI_CHARSET) name += " ANSI";
  return name;
}

// What the measure window's styles make of it, as a user sees it.
std::string WindowStyleNames(LONG_PTR style, LONG_PTR exStyle) {
  std::string names;
  // WS_CAPTION is two bits (border and dialog frame), so both must be set for a caption.
  if ((style & WS_CAPTION) == WS_CAPTION) names += ", caption";
  if ((style & WS_SYSMENU) != 0) names += ", close button";
  if ((style & WS_MINIMIZEBOX) != 0) names += ", minimize button";
  if ((style & WS_MAXIMIZEBOX) != 0) names += ", maximize button";
  // Exactly one of "sizeable" and "fixed size" is printed.
  names += (style & WS_THICKFRAME) != 0 ? ", sizeable" : ", fixed size";
  if ((exStyle & WS_EX_TOOLWINDOW) != 0) names += ", tool window";
  if ((exStyle & WS_EX_APPWINDOW) != 0) names += ", taskbar entry";
  if ((exStyle & WS_EX_TOPMOST) != 0) names += ", top-most";
  return names;
}

// A class background: the brush of a system colour (named by its index), another brush, or none.
std::string Background(HWND window) {
  const auto brush = static_cast<std::uintptr_t>(GetClassLongPtrA(window, GCLP_HBRBACKGROUND));
  if (brush == 0) {
    return "none";
  }
  // A class background may be a system colour index plus one instead of a brush handle; values up
  // to COLOR_MENUBAR + 1 are taken that way, so 16 prints "colour index 15 + 1".
  if (brush <= COLOR_MENUBAR + 1) {
    return "colour index " + std::to_string(brush - 1) + " + 1";
  }
  // Otherwise the handle is compared with each system colour's shared brush.
  for (int index = 0; index <= COLOR_MENUBAR; ++index) {
    if (reinterpret_cast<std::uintptr_t>(GetSysColorBrush(index)) == brush) {
      return "system colour brush " + std::to_string(index);
    }
  }
  return "a brush of its own";
}

// Every field of the font a window tells.
std::string FontOf(HWND window) {
  const std::optional<LOGFONTA> font = LogFontOf(window);
  if (!font) {
    return "none";
  }
  const LOGFONTA& f = *font;
  std::ostringstream text;
  text << '"' << f.lfFaceName << "\" height " << f.lfHeight << " width " << f.lfWidth << " weight "
       << f.lfWeight << " italic " << int{f.lfItalic} << " underline " << int{f.lfUnderline}
       << " strike-out " << int{f.lfStrikeOut} << " charset " << int{f.lfCharSet} << " precision "
       << int{f.lfOutPrecision} << '/' << int{f.lfClipPrecision} << " quality " << int{f.lfQuality}
       << " pitch " << int{f.lfPitchAndFamily} << " escapement " << f.lfEscapement << '/'
       << f.lfOrientation;
  return text.str();
}

// Prints a window's class, styles, place, text and font, then each child's, indented two more
// spaces per level. The top window's rectangle stays in screen coordinates; every other is mapped
// into its parent's client area, so a child's place does not depend on where the window sits on
// screen.
void DescribeWindow(std::ostream& out, HWND window, HWND top, const std::string& indent) {
  RECT r{};
  GetWindowRect(window, &r);
  if (window != top) {
    // MapWindowPoints reads the RECT as its two corner points.
    MapWindowPoints(HWND_DESKTOP, GetParent(window), reinterpret_cast<POINT*>(&r), 2);
  }
  RECT client{};
  GetClientRect(window, &client);
  const std::string className = ClassNameOf(window);
  out << indent << className << ": class style "
      << Hex(static_cast<std::uint32_t>(GetClassLongPtrA(window, GCL_STYLE))) << ", background "
      << Background(window) << ", extra bytes " << GetClassLongPtrA(window, GCL_CBCLSEXTRA) << '/'
      << GetClassLongPtrA(window, GCL_CBWNDEXTRA) << '\n'
      << indent << "  style "
      << Hex(static_cast<std::uint32_t>(GetWindowLongPtrA(window, GWL_STYLE))) << ", extended "
      << Hex(static_cast<std::uint32_t>(GetWindowLongPtrA(window, GWL_EXSTYLE))) << ", id "
      << GetWindowLongPtrA(window, GWLP_ID) << (IsWindowVisible(window) ? ", visible" : ", hidden")
      << (IsWindowEnabled(window) ? "" : ", disabled") << '\n'
      << indent << "  at (" << r.left << ", " << r.top << "), " << (r.right - r.left) << " x "
      << (r.bottom - r.top) << ", client " << client.right << " x " << client.bottom << '\n'
      << indent << "  text " << Quoted(WindowText(window)) << '\n'
      << indent << "  font " << FontOf(window) << '\n';
  // Only the plug-in's spin fields get the edit control queries for text area, typing limit and
  // selection.
  if (className == "TDoubSpin") {
    RECT area{};
    SendMessageA(window, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&area));
    // EM_GETSEL packs the start in the low word and the end in the high word.
    const auto selection = static_cast<DWORD>(SendMessageA(window, EM_GETSEL, 0, 0));
    out << indent << "  text area (" << area.left << ", " << area.top << ", " << area.right << ", "
        << area.bottom << "), typing limit " << SendMessageA(window, EM_GETLIMITTEXT, 0, 0)
        << ", selection " << LOWORD(selection) << " to " << HIWORD(selection) << '\n';
  }
  // GW_CHILD and then GW_HWNDNEXT visit the children in z order, each child's subtree printed
  // before the next sibling.
  for (HWND child = GetWindow(window, GW_CHILD); child != nullptr;
       child = GetWindow(child, GW_HWNDNEXT)) {
    DescribeWindow(out, child, top, indent + "  ");
  }
}

}  // namespace

// Bytes below 0x80 pass through unchanged; bytes from 0xA0 are encoded as the Latin-1 character of
// that value, so 0xE9 becomes 0xC3 0xA9; bytes 0x80 to 0x9F are replaced with '?'.
std::string AnsiToUtf8(const std::string& text) {
  std::string out;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      out.push_back(c);
    } else if (byte >= 0xA0) {  // the code page agrees with Latin-1 here
      out.push_back(static_cast<char>(0xC0 | (byte >> 6)));
      out.push_back(static_cast<char>(0x80 | (byte & 0x3F)));
    } else {
      out.push_back('?');
    }
  }
  return out;
}

void ReportWindow(std::ostream& out) {
  const PluginWindow window = PluginWindow::Find();
  if (!window.Exists()) {
    out << "window: none\n";
    return;
  }
  // The outer size comes from the window rectangle and includes the frame; the client size
  // excludes it.
  const RECT r = window.WindowRect();
  const SIZE client = window.ClientSize();
  out << "window: " << Quoted(window.Caption()) << ", " << (window.Visible() ? "visible" : "hidden")
      << ", at (" << r.left << ", " << r.top << "), outer " << (r.right - r.left) << " x "
      << (r.bottom - r.top) << ", client " << client.cx << " x " << client.cy << '\n';
  out << "  " << Quoted(WindowText(window.DistanceLabel()))
      << " field: " << Quoted(WindowText(window.DistanceField())) << '\n';
  out << "  " << Quoted(WindowText(window.FieldOfViewLabel()))
      << " field: " << Quoted(WindowText(window.FieldOfViewField())) << '\n';
  out << "  result: " << Quoted(WindowText(window.ResultLabel())) << '\n';
}

void ReportLayout(std::ostream& out) {
  const PluginWindow window = PluginWindow::Find();
  if (!window.Exists()) {
    out << "layout: no window\n";
    return;
  }
  const SIZE client = window.ClientSize();
  const RECT outer = window.WindowRect();
  out << "layout: " << ClassNameOf(window.Handle()) << ' ' << Quoted(window.Caption())
      << ", client " << client.cx << " x " << client.cy << ", outer " << (outer.right - outer.left)
      << " x " << (outer.bottom - outer.top) << WindowStyleNames(window.Style(), window.ExStyle())
      << '\n';
  for (const ChildWindow& child : window.Children()) {
    // Children lists nested windows as well; those whose parent is not the measure window (the
    // arrow pairs inside the fields) are indented two more spaces.
    const bool direct = GetParent(child.window) == window.Handle();
    out << (direct ? "  " : "    ") << child.className << " at (" << child.rect.left << ", "
        << child.rect.top << "), " << (child.rect.right - child.rect.left) << " x "
        << (child.rect.bottom - child.rect.top);
    if (!child.text.empty()) {
      out << ", text " << Quoted(child.text);
    }
    out << FontName(child.window);
    // WS_TABSTOP tells whether the Tab key stops at the control.
    if ((GetWindowLongA(child.window, GWL_STYLE) & WS_TABSTOP) != 0) {
      out << ", tab stop";
    }
    out << '\n';
  }
}

void ReportDescription(std::ostream& out) {
  const PluginWindow window = PluginWindow::Find();
  if (!window.Exists()) {
    out << "description: no window\n";
    return;
  }
  const HWND owner = window.Owner();
  // GetFocus and GetActiveWindow answer for the calling thread, the one the measure window is
  // looked up on.
  const HWND focus = GetFocus();
  out << "owner: " << (owner == nullptr ? "none" : ClassNameOf(owner))
      << ", active: " << (GetActiveWindow() == window.Handle() ? "the window" : "another window")
      << ", focus: "
      << (focus == nullptr ? "none" : ClassNameOf(focus) + " " + Quoted(WindowText(focus))) << '\n';
  // The top window is passed as both window and top, so its own rectangle stays in screen
  // coordinates.
  DescribeWindow(out, window.Handle(), window.Handle(), "");
}

void ReportResult(std::ostream& out) {
  const PluginWindow window = PluginWindow::Find();
  out << "result: " << (window.Exists() ? Quoted(WindowText(window.ResultLabel())) : "no window")
      << '\n';
}

// The caption, text and owner are those of the box as it was seen on screen; the flags line
// appears only when the call that made the box was captured in box.request.
void ReportBox(std::ostream& out, const ErrorBox& box, HWND mainWindow) {
  out << "message box " << Quoted(box.seen.caption) << ": " << Quoted(box.seen.text) << '\n'
      << "  owner: " << OwnerName(box.seen.owner, mainWindow)
      << (box.seen.ownerEnabled ? " (took input while the box was up)"
                                : " (disabled while the box was up)")
      << '\n';
  if (box.request) {
    out << "  flags passed: " << Hex(box.request->flags) << " (" << FlagNames(box.request->flags)
        << ")\n";
  }
}

// Binary mode keeps every byte, carriage returns included; exists lets a caller tell a file that
// cannot be opened from an empty one.
std::string ReadFileText(const std::string& path, bool& exists) {
  std::ifstream in(path, std::ios::binary);
  exists = static_cast<bool>(in);
  if (!exists) {
    return {};
  }
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void ReportSettings(std::ostream& out) {
  const std::string path = Session::SettingsPath();
  bool exists = false;
  const std::string text = ReadFileText(path, exists);
  if (!exists) {
    out << "settings file measure.ini: none\n";
    return;
  }
  out << "settings file measure.ini:\n";
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    // getline splits at line feeds only, so the carriage return of a CRLF line is removed here.
    if (!line.empty() && line.back() == '\r') {
      line.pop_back();
    }
    out << "  " << AnsiToUtf8(line) << '\n';
  }
}

}  // namespace host
