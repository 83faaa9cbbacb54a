#pragma once
// The window system as the framework uses it: native windows bound to a message target, their
// default message handling, text, position, visibility, focus, mouse capture, timers and fonts.
//
// On Windows these are real windows. A window made here is created from a window class of our
// own: either a fresh class whose default handling is DefWindowProc, or a copy of a system class
// (such as "EDIT") under our own name whose default handling is the system class's window
// procedure. All messages of such a window, from its very first one on, go to its target's
// HandleMessage; the target passes what it does not handle itself on to DefaultHandling. A window
// can also be of a system class itself, under the name that tools outside the program (screen
// readers) know it by: it is bound to its target once the system has made it, so its creation
// messages go to the system class alone.
//
// Texts: the program's own texts (captions, a tooltip's text) are bytes of the Western code page
// (Windows-1252). They reach the system through its Unicode interfaces, so that they read the
// same under every ANSI code page; what the user types into an edit is kept as the system's ANSI
// code page gives it, byte for byte. NativeWindowParams::textCoding says which a window holds.
//
// The native build, which exists for tests, benchmarks and fuzz targets only, has the offscreen
// window system (platform/offscreen/): windows of the same behaviour, in memory, with nothing
// drawn. Both carry the same framework code; a null handle always means "no window".

#include <cstdint>
#include <functional>
#include <string>

#include "platform/font_description.h"
#include "platform/geometry.h"
#include "platform/messages.h"
#include "platform/window_handle.h"

namespace platform {

// The receiver of a native window's messages.
class MessageTarget {
 public:
  // The window is bound to the target. Called inside CreateNativeWindow, before it returns the
  // handle and before the first message that reaches the target (for a window of a class of ours
  // that is the window's first message).
  virtual void HandleAttached(WindowHandle window) = 0;
  // One message of the window; the return value is the message's result.
  virtual LResult HandleMessage(Message& message) = 0;
  // The window is gone: called after its last message (WM_NCDESTROY) has been handled.
  virtual void HandleDetached() = 0;

 protected:
  ~MessageTarget() = default;
};

// System colour indexes (GetSysColor) used for class backgrounds and painting.
inline constexpr int kColorWindow = 5;
inline constexpr int kColorWindowText = 8;
inline constexpr int kColorBtnFace = 15;
inline constexpr int kColorBtnShadow = 16;
inline constexpr int kColorBtnHighlight = 20;

// How a window's text is coded (see the header comment).
enum class TextCoding {
  kAnsi,     // the system's ANSI code page, as it is: what the user typed
  kWestern,  // the program's own text in the Western code page, handed over as Unicode
};

struct NativeWindowParams {
  // The name of the window class. With an empty baseClass it is a class of our own, registered
  // on first use with classStyle and background; with baseClass equal to it, the system class
  // itself; otherwise our copy of the system class baseClass under this name.
  std::string className;
  std::string baseClass;
  std::uint32_t classStyle = 0;
  int background = -1;  // system colour index of the class background; -1: none
  // The coding of the text, the window's and each one WM_SETTEXT hands it; a property of the
  // class (every window of a class has the first one's). The offscreen window system keeps
  // bytes as they are.
  TextCoding textCoding = TextCoding::kAnsi;
  std::string text;
  std::uint32_t style = 0;
  std::uint32_t exStyle = 0;
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  // For a child window (style has WS_CHILD) its parent; for a top-level window its owner.
  WindowHandle parent = nullptr;
};

// Creates a window and binds it to `target` (which must outlive it). Null when no window could be
// made.
WindowHandle CreateNativeWindow(const NativeWindowParams& params, MessageTarget* target);
// Destroys the window and its child windows; each one's target gets its last messages
// (WM_DESTROY, WM_NCDESTROY) and then HandleDetached.
void DestroyNativeWindow(WindowHandle window);
// The system's default handling of a message of one of our windows: the base class's window
// procedure, or DefWindowProc for classes of our own.
LResult DefaultHandling(WindowHandle window, Message& message);
// The target bound to a window, or null (not one of ours, or no window).
MessageTarget* TargetOf(WindowHandle window);
// Whether the window exists and belongs to the calling thread, which alone may ask it things
// without depending on another thread (one that may be stopped already: a process ended from
// another thread).
bool WindowOfCallingThread(WindowHandle window);

LResult SendNativeMessage(WindowHandle window, unsigned msg, WParam wParam, LParam lParam);
bool PostNativeMessage(WindowHandle window, unsigned msg, WParam wParam, LParam lParam);

// The window's text, in the window's coding.
void SetNativeText(WindowHandle window, const std::string& text);
std::string NativeText(WindowHandle window);

// Position and size of the whole window: for a child window in its parent's client area, for a
// top-level window on the screen.
void MoveNativeWindow(WindowHandle window, int x, int y, int width, int height);
Rect NativeWindowRect(WindowHandle window);
// The client area, in client coordinates (left and top 0).
Rect NativeClientRect(WindowHandle window);
// A point of the window's client area on the screen, and a point of the screen in the window's
// client coordinates.
void MapClientToScreen(WindowHandle window, int& x, int& y);
void MapScreenToClient(WindowHandle window, int& x, int& y);
// The thickness of the frame (border, caption) that a window of these styles gets around its
// client area, as a rectangle of insets: left, top, right and bottom thickness.
Rect FrameInsets(std::uint32_t style, std::uint32_t exStyle);

enum class ShowMode { kHide, kShow };
void ShowNativeWindow(WindowHandle window, ShowMode mode);
// Whether the window exists and is shown, with every window it lies in.
bool NativeWindowVisible(WindowHandle window);
void EnableNativeWindow(WindowHandle window, bool enabled);
void SetNativeStyle(WindowHandle window, std::uint32_t style, std::uint32_t exStyle);
// Moves the window to the front of its siblings' stacking order and, for a top-level window,
// activates it (as bringing a window to the front does on the system): its thread's keyboard
// input goes to it from then on.
void BringNativeWindowToFront(WindowHandle window);

// Keyboard focus of the calling thread.
void FocusWindow(WindowHandle window);
WindowHandle FocusedWindow();

// Mouse capture: while captured, every mouse message goes to the window.
void CaptureMouse(WindowHandle window);
void ReleaseMouse();
WindowHandle MouseCaptureWindow();

// A WM_TIMER to the window every `milliseconds`, with wParam `id`, until stopped. Starting a
// running timer again restarts it with the new interval.
void StartTimer(WindowHandle window, std::uintptr_t id, unsigned milliseconds);
void StopTimer(WindowHandle window, std::uintptr_t id);

void InvalidateWindow(WindowHandle window);

// Gives the window the font (sent as WM_SETFONT), redrawing it when asked: a window that has just
// been made is painted whole anyway. The font object lives until the process ends.
void SetNativeFont(WindowHandle window, const FontDescription& font, bool redraw = true);

// Dispatches every message waiting in the calling thread's queue.
void ProcessPendingMessages();

// A modal message loop: dispatches the calling thread's messages, waiting for each, until `ended`
// says so (asked before the first message and after each one). A WM_QUIT it takes is posted
// again, for the loop outside it, and ends it: the result is then false. The library is held
// while it runs (platform/library_lifetime.h): whatever the host does from a message dispatched
// here, the code below the loop is still there when it returns. Offscreen, where nothing waits,
// the test's handler stands in for the user whenever the queue is empty, and without one the loop
// ends (platform/offscreen/offscreen.h).
bool RunModalLoop(const std::function<bool()>& ended);

}  // namespace platform
