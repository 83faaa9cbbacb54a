#pragma once
// Controls: TControl (anything with a place in a parent: position, size, visibility, enabled
// state, font, timer, painting) and TWinControl (a control that can have a window of its own and
// child controls, and the one that handles messages).
//
// A control keeps its properties itself until it has a window. A windowed control gets its
// window when its handle is created (HandleNeeded or CreateHandle, parents first), made from the
// properties; from then on its setters write the window, its getters read the window where the
// window is the authority (text, client area, selection). Behaviour (typing, focus, timers,
// clicks) always comes from the window system: a control without a window has none.
//
// Messages: every message of a control's window, and every one handed to Perform, goes to
// WndProc, which looks it up in one table (message_dispatch.cpp) and calls the small virtual
// handler the table names (WMChar, WMSize, ...); a message without a row, and every message a
// handler does not take, goes to DefaultHandler, the window system's handling. A derived class
// overrides handlers, never WndProc. A control without a window gets no messages: its parent
// calls it (Paint, Timer; the arrow pair calls its arrows).
//
// Writing a new windowed class: see docs/windowed-classes.md.
//
// The code, by job: control.cpp (TControl), win_control.cpp (a windowed control's window: made,
// destroyed, written and read), message_dispatch.cpp (the table and the handlers), focus.cpp (tab
// order and focus); control_tree.h walks a tree of controls.
//
// Focus: SetFocus/Focused/CanFocus use the window system's keyboard focus (SetFocus makes the
// window first when it can).
// Timers: StartTimer/StopTimer run one timer per control: a WM_TIMER of the control's window (of
// its parent's window for a control without one), armed while that window exists.
// Reflection: WM_COMMAND and WM_CTLCOLORSTATIC that a child window sends its parent are handed
// back to that child control as kCnCommand and kCnCtlColorStatic (same parameters), so a control
// handles its own notifications (EN_CHANGE, BN_CLICKED) and colours.
// Context menus: see WMContextMenu and PopupMenu.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/component.h"
#include "framework/font.h"
#include "platform/geometry.h"
#include "platform/messages.h"
#include "platform/paint.h"
#include "platform/window.h"

namespace fw {

class TWinControl;
class TPopupMenu;

// A reflected notification is the original message number plus kCnBase. Every system message
// lies below WM_USER (0x0400), so the reflected numbers run from 0xBC00 to 0xBFFF: the top of the
// range Windows leaves to applications (WM_APP to 0xBFFF), which no system class sends or
// answers, and below the numbers RegisterWindowMessage hands out. A reflected message can thus
// never be mistaken for one the window system sends.
inline constexpr unsigned kCnBase = 0xBC00;
inline constexpr unsigned kCnCommand = kCnBase + platform::kWmCommand;
inline constexpr unsigned kCnCtlColorStatic = kCnBase + platform::kWmCtlColorStatic;
// A form's release request, a message private to form windows (framework/form.h).
inline constexpr unsigned kCmRelease = platform::kWmApp + 0x0100;

// Modifier keys held during a key event.
enum TShiftStateBits : unsigned {
  ssShift = 1u << 0,
  ssAlt = 1u << 1,
  ssCtrl = 1u << 2,
};
using TShiftState = unsigned;

using TKeyEvent = std::function<void(TObject* sender, unsigned& key, TShiftState shift)>;
using TKeyPressEvent = std::function<void(TObject* sender, char& key)>;

class TControl : public TComponent {
 public:
  explicit TControl(TComponent* owner);
  ~TControl() override;

  TWinControl* Parent() const { return parent_; }
  virtual void SetParent(TWinControl* parent);

  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetLeft(int left) { SetBounds(left, top_, width_, height_); }
  void SetTop(int top) { SetBounds(left_, top, width_, height_); }
  void SetWidth(int width) { SetBounds(left_, top_, width, height_); }
  void SetHeight(int height) { SetBounds(left_, top_, width_, height); }
  // Moves and sizes the control (in its parent's client coordinates). A windowed control hears
  // of a change of size from its window (WM_SIZE, then Resize), and without one keeps the bounds
  // for the window to be made and only runs Resize.
  virtual void SetBounds(int left, int top, int width, int height);
  platform::Rect BoundsRect() const { return platform::RectOf(left_, top_, width_, height_); }

  // The client area in client coordinates; the whole control for a control without a frame.
  virtual platform::Rect ClientRect() const;
  int ClientWidth() const { return ClientRect().Width(); }
  int ClientHeight() const { return ClientRect().Height(); }
  // Sizes the control so that its client area gets the size, keeping its frame.
  void SetClientSize(int width, int height);

  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  // The font; ParentFont (true until a font is set) makes the control follow its parent's.
  const TFont& Font() const { return font_; }
  void SetFont(const TFont& font);
  bool ParentFont() const { return parentFont_; }
  void SetParentFont(bool parentFont);
  TColor Color() const { return color_; }
  void SetColor(TColor color);
  // The sunken 3-D look; ParentCtl3D (true until Ctl3D is set) follows the parent.
  bool Ctl3D() const { return ctl3D_; }
  void SetCtl3D(bool ctl3D);
  bool ParentCtl3D() const { return parentCtl3D_; }
  void SetParentCtl3D(bool parentCtl3D);

  // The menu the control's context menu shows (a right click on it); null: none, the request goes
  // on to the parent. The menu must outlive the control or be taken away first.
  TPopupMenu* PopupMenu() const { return popupMenu_; }
  void SetPopupMenu(TPopupMenu* menu) { popupMenu_ = menu; }

  virtual void Invalidate();

  // The control's timer (one per control): see the header comment. An interval of 0 stops it.
  // The interval is the control's own state; the window system delivers the ticks to Timer.
  void StartTimer(unsigned milliseconds);
  void StopTimer();
  unsigned TimerInterval() const { return timerInterval_; }
  // The id the timer's WM_TIMER carries.
  std::uintptr_t TimerId() const { return reinterpret_cast<std::uintptr_t>(this); }

  TNotifyEvent OnClick;

 protected:
  void Click() { Raise(OnClick, this); }
  virtual void Timer() {}
  // Called after the state changed (the window, if any, is updated by the windowed overrides).
  virtual void VisibleChanged();
  virtual void EnabledChanged();
  virtual void FontChanged();
  virtual void ColorChanged();
  virtual void Ctl3DChanged();
  // Paints a control without a window onto its parent's window (parent client coordinates;
  // BoundsRect is where the control is).
  virtual void Paint(platform::PaintSession& session);

  // The window that carries this control's timer and painting: its own, or its parent's for a
  // control without one.
  virtual platform::WindowHandle CarrierWindow() const;

  // Stores the bounds without any side effect (for windows reporting their real size).
  void StoreBounds(int left, int top, int width, int height);

 private:
  friend class TWinControl;
  void ParentFontChanged(const TFont& font);
  void ParentCtl3DChanged(bool ctl3D);

  TWinControl* parent_ = nullptr;
  int left_ = 0;
  int top_ = 0;
  int width_ = 0;
  int height_ = 0;
  bool visible_ = true;
  bool enabled_ = true;
  TFont font_;
  bool parentFont_ = true;
  TColor color_ = clBtnFace;
  bool ctl3D_ = true;
  bool parentCtl3D_ = true;
  unsigned timerInterval_ = 0;
  TPopupMenu* popupMenu_ = nullptr;
};

class TWinControl : public TControl, private platform::MessageTarget {
 public:
  explicit TWinControl(TComponent* owner);
  ~TWinControl() override;

  void SetParent(TWinControl* parent) override;
  // For a control without a parent control: the native window its window belongs to (owner of a
  // top-level window).
  platform::WindowHandle ParentWindow() const { return parentWindow_; }
  void SetParentWindow(platform::WindowHandle window) { parentWindow_ = window; }

  // Child controls, in the order they were given this parent (painting and hit-test order).
  int ControlCount() const { return static_cast<int>(controls_.size()); }
  TControl* Controls(int index) const { return controls_.at(static_cast<std::size_t>(index)); }

  // Position among the parent's windowed children in tab order (-1 without a parent).
  int TabOrder() const;
  void SetTabOrder(int order);
  bool TabStop() const { return tabStop_; }
  void SetTabStop(bool tabStop);
  // The parent's windowed children (and theirs, depth first) in tab order.
  void GetTabOrderList(std::vector<TWinControl*>& list) const;
  // The next (or previous) tab stop after `current` among this control's descendants, wrapping
  // round; null when there is none.
  TWinControl* FindNextControl(TWinControl* current, bool forward, bool checkTabStop) const;

  bool HandleAllocated() const { return handle_ != nullptr; }
  // Creates the window (parents first) when there is none yet and the parents can have one.
  void HandleNeeded();
  // The window, created if needed; null when none can be made.
  platform::WindowHandle Handle();
  platform::WindowHandle HandleIfAllocated() const { return handle_; }
  // Destroys the window (and its children's); the control keeps its state and can get a new one.
  void DestroyHandle();
  // Destroys and re-creates the window: Ctl3D, which the system's edit reads only when it makes
  // its window, changes the frame.
  void RecreateWnd();

  void SetBounds(int left, int top, int width, int height) override;
  platform::Rect ClientRect() const override;

  virtual bool CanFocus() const;
  bool Focused() const;
  virtual void SetFocus();
  // The control that has the keyboard focus, or null.
  static TWinControl* FocusedControl();
  // How many messages of the framework's windows are being handled at this moment, the current
  // one included. More than one: a handler below the current message runs a message loop (a
  // message box, a menu) that dispatched it.
  static int HandlerDepth();
  // Runs `task` once the outermost of the handlers running now has returned (a task given twice
  // before then runs once).
  static void AfterOutermostHandler(void (*task)());

  // Hands a message to WndProc at once and returns its result.
  platform::LResult Perform(unsigned msg, platform::WParam wParam = 0, platform::LParam lParam = 0);
  // Every message of the control comes through here: the handler its row of the table names, or
  // DefaultHandler.
  virtual void WndProc(platform::Message& message);
  // The system's handling of a message; nothing (result 0) for a control without a window.
  virtual void DefaultHandler(platform::Message& message);
  void Invalidate() override;

  TKeyEvent OnKeyDown;
  TKeyPressEvent OnKeyPress;
  TNotifyEvent OnEnter;
  TNotifyEvent OnExit;

 protected:
  virtual void CreateParams(platform::NativeWindowParams& params) const;
  // The frame of a field (an edit, a list): the sunken 3-D edge with Ctl3D on a system that draws
  // new-style controls, a thin border otherwise.
  void AddSunkenEdge(platform::NativeWindowParams& params) const;
  // Makes the window from CreateParams and gives it the font; overrides write further state
  // after calling it.
  virtual void CreateWnd();
  virtual void CreateHandle();

  // The text a control carries (an edit's text, a label's or button's caption), written through
  // WM_SETTEXT so that the window and its handlers see it. Read from the window when it is the
  // calling thread's; otherwise (or without a window) the text the control keeps itself.
  std::string GetText() const;
  void SetTextBuf(const std::string& text);

  // The handlers, one for each row of the table; each that wants the system's behaviour calls
  // the base (or DefaultHandler).
  virtual void WMSetText(platform::Message& message);
  virtual void WMSetFocus(platform::Message& message);
  virtual void WMKillFocus(platform::Message& message);
  virtual void WMKeyDown(platform::Message& message);
  virtual void WMChar(platform::Message& message);
  virtual void WMSize(platform::Message& message);
  virtual void WMMove(platform::Message& message);
  virtual void WMMouseWheel(platform::Message& message) { DefaultHandler(message); }
  virtual void WMLButtonDown(platform::Message& message) { DefaultHandler(message); }
  virtual void WMLButtonUp(platform::Message& message) { DefaultHandler(message); }
  virtual void WMMouseMove(platform::Message& message) { DefaultHandler(message); }
  virtual void WMCaptureChanged(platform::Message& message) { DefaultHandler(message); }
  virtual void WMCut(platform::Message& message) { DefaultHandler(message); }
  virtual void WMPaste(platform::Message& message) { DefaultHandler(message); }
  virtual void WMCommand(platform::Message& message);
  virtual void CNCommand(platform::Message& message) { message.result = 0; }
  virtual void WMCtlColorStatic(platform::Message& message);
  // A brush for the child's background, or 0 for the system's colours.
  virtual void CNCtlColorStatic(platform::Message& message) { message.result = 0; }
  virtual void WMTimer(platform::Message& message);
  virtual void WMPaint(platform::Message& message);
  virtual void WMDestroy(platform::Message& message);
  // The context menu asked for at a point of the screen (lParam; -1 from the keyboard): the
  // PopupMenu of the child control there (the last one painted), else the control's own, else
  // the system's handling (which asks the parent window).
  virtual void WMContextMenu(platform::Message& message);
  // A top-level window's: see framework/form.h.
  virtual void WMActivate(platform::Message& message) { DefaultHandler(message); }
  virtual void WMClose(platform::Message& message) { DefaultHandler(message); }
  virtual void WMQueryEndSession(platform::Message& message) { DefaultHandler(message); }
  virtual void WMEndSession(platform::Message& message) { DefaultHandler(message); }
  virtual void CMRelease(platform::Message& message) { DefaultHandler(message); }

  // The hook WMKeyDown calls for every key but one the form took (the base raises OnKeyDown);
  // clearing `key` (0) consumes it.
  virtual void KeyDown(unsigned& key, TShiftState shift);
  // Offered Tab, Return and Escape (with the shift state) before the control's own key handling;
  // true takes the key (the character that follows it is then dropped too). By default the parent
  // is asked, so a form can move the focus on Tab and press its buttons (framework/form.h).
  virtual bool DialogKey(unsigned key, TShiftState shift);
  // Lays out what the control holds after its size changed, with or without a window.
  virtual void Resize() {}

  void VisibleChanged() override;
  void EnabledChanged() override;
  void FontChanged() override;
  void Ctl3DChanged() override;
  platform::WindowHandle CarrierWindow() const override;

  // Paints the window of a class of our own: the control itself, then its children without a
  // window, in order.
  void Paint(platform::PaintSession& session) override;

  // The window went without the control asking (its owner or parent window was destroyed, or
  // somebody destroyed it): called after its last message, when nothing of the window is left.
  virtual void WindowLost() {}

  std::string text_;

 private:
  friend class TControl;
  // platform::MessageTarget
  void HandleAttached(platform::WindowHandle window) override;
  platform::LResult HandleMessage(platform::Message& message) override;
  void HandleDetached() override;

  void InsertControl(TControl* control);
  void RemoveControl(TControl* control);
  // The child control whose window sent a notification (its lParam), or null.
  TWinControl* ChildWithHandle(platform::LParam lParam) const;
  void UpdateBoundsFromWindow();
  void StartTimers();

  std::vector<TControl*> controls_;
  std::vector<TWinControl*> tabList_;
  platform::WindowHandle handle_ = nullptr;
  platform::WindowHandle parentWindow_ = nullptr;
  bool ownClass_ = false;
  bool tabStop_ = false;
  bool destroyingHandle_ = false;  // DestroyHandle is taking the window away
  char droppedChar_ = 0;           // the character of a key offered to or taken by DialogKey
};

}  // namespace fw
