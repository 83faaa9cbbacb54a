// TWinControl's window: made from the control's properties (CreateParams, CreateWnd), parents
// first and children after, destroyed and made again, and the properties written to it or read
// from it while it exists; the binding of the window to the control (platform::MessageTarget).

#include <algorithm>

#include "framework/control.h"
#include "framework/control_tree.h"
#include "platform/metrics.h"
#include "platform/window_styles.h"

namespace fw {

using platform::LParam;
using platform::Message;

TWinControl::TWinControl(TComponent* owner) : TControl(owner) {}

TWinControl::~TWinControl() {
  MarkDestroying();
  // The controls inside go with it: what their windows hear while the window goes (the focus
  // leaving them) raises no more events.
  WalkControls(*this, [](TControl& control) {
    control.MarkDestroying();
    return false;
  });
  DestroyHandle();
  // A parent frees its child controls, last first, whoever owns them.
  while (!controls_.empty()) {
    delete controls_.back();
  }
}

void TWinControl::SetParent(TWinControl* parent) {
  if (parent == Parent()) {
    return;
  }
  DestroyHandle();  // its window belongs to the old parent's
  TControl::SetParent(parent);
  if (Parent() != nullptr && Parent()->HandleAllocated()) {
    CreateHandle();
  }
}

void TWinControl::HandleNeeded() {
  if (handle_ != nullptr) {
    return;
  }
  if (Parent() != nullptr) {
    Parent()->HandleNeeded();  // creates this control's window too, when it can
    if (handle_ != nullptr || !Parent()->HandleAllocated()) {
      return;
    }
  }
  CreateHandle();
}

platform::WindowHandle TWinControl::Handle() {
  HandleNeeded();
  return handle_;
}

void TWinControl::DestroyHandle() {
  if (handle_ == nullptr) {
    return;
  }
  destroyingHandle_ = true;
  platform::DestroyNativeWindow(handle_);
  destroyingHandle_ = false;
  handle_ = nullptr;
}

void TWinControl::RecreateWnd() {
  if (handle_ == nullptr) {
    return;
  }
  DestroyHandle();
  HandleNeeded();
}

void TWinControl::CreateParams(platform::NativeWindowParams& params) const {
  params.className = "TWinControl";
  params.classStyle = platform::kCsDblClks | platform::kCsHRedraw | platform::kCsVRedraw;
  params.background = platform::kColorBtnFace;
  // A control's text is a caption of the program's own unless the user types it (an edit).
  params.textCoding = platform::TextCoding::kWestern;
  params.text = text_;
  params.style = Parent() != nullptr ? platform::kWsChild | platform::kWsClipSiblings : 0;
  if (Visible()) params.style |= platform::kWsVisible;
  if (!Enabled()) params.style |= platform::kWsDisabled;
  if (tabStop_) params.style |= platform::kWsTabStop;
  params.x = Left();
  params.y = Top();
  params.width = Width();
  params.height = Height();
}

void TWinControl::AddSunkenEdge(platform::NativeWindowParams& params) const {
  if (Ctl3D() && platform::NewStyleControls()) {
    params.exStyle |= platform::kWsExClientEdge;
  } else {
    params.style |= platform::kWsBorder;
  }
}

void TWinControl::CreateWnd() {
  platform::NativeWindowParams params;
  CreateParams(params);
  params.parent = Parent() != nullptr ? Parent()->handle_ : parentWindow_;
  if ((params.style & platform::kWsChild) != 0 && params.parent == nullptr) {
    return;
  }
  ownClass_ = params.baseClass.empty();
  handle_ = platform::CreateNativeWindow(params, this);
  if (handle_ == nullptr) {
    return;
  }
  platform::SetNativeFont(handle_, Font().Description(), false);
}

void TWinControl::CreateHandle() {
  if (handle_ != nullptr) {
    return;
  }
  CreateWnd();
  if (handle_ == nullptr) {
    return;
  }
  StartTimers();
  for (TControl* control : std::vector<TControl*>(controls_)) {
    if (auto* windowed = control->As<TWinControl>()) {
      windowed->CreateHandle();
    }
  }
}

void TWinControl::StartTimers() {
  if (TimerInterval() != 0) {
    platform::StartTimer(handle_, TimerId(), TimerInterval());
  }
  for (TControl* control : controls_) {
    if (!control->Is<TWinControl>() && control->TimerInterval() != 0) {
      platform::StartTimer(handle_, control->TimerId(), control->TimerInterval());
    }
  }
}

void TWinControl::SetBounds(int left, int top, int width, int height) {
  if (left == Left() && top == Top() && width == Width() && height == Height()) {
    return;
  }
  const bool resized = width != Width() || height != Height();
  StoreBounds(left, top, width, height);
  if (handle_ != nullptr) {
    // The window answers with WM_SIZE / WM_MOVE, which store the real bounds and resize.
    platform::MoveNativeWindow(handle_, left, top, width, height);
    return;
  }
  // Kept for the window to be made; the control lays out what it holds.
  if (resized) {
    Resize();
  }
}

platform::Rect TWinControl::ClientRect() const {
  if (handle_ != nullptr) {
    return platform::NativeClientRect(handle_);
  }
  platform::NativeWindowParams params;
  CreateParams(params);
  const platform::Rect insets = platform::FrameInsets(params.style, params.exStyle);
  return platform::Rect{0, 0, std::max(0, Width() - insets.left - insets.right),
                        std::max(0, Height() - insets.top - insets.bottom)};
}

void TWinControl::UpdateBoundsFromWindow() {
  if (handle_ == nullptr) {
    return;
  }
  const platform::Rect r = platform::NativeWindowRect(handle_);
  StoreBounds(r.left, r.top, r.Width(), r.Height());
}

std::string TWinControl::GetText() const {
  // A window of another thread is not asked: when a process is ended from another thread, the
  // window's thread is stopped before the library hears of it, and the window answers nothing.
  // The control answers with the text it keeps (an edit keeps the text of its last change).
  return platform::WindowOfCallingThread(handle_) ? platform::NativeText(handle_) : text_;
}

void TWinControl::SetTextBuf(const std::string& text) {
  Perform(platform::kWmSetText, 0, reinterpret_cast<LParam>(text.c_str()));
}

void TWinControl::WMSetText(Message& m) {
  if (handle_ != nullptr) {
    DefaultHandler(m);  // the window holds the text
    return;
  }
  const char* text = reinterpret_cast<const char*>(m.lParam);
  text_ = text != nullptr ? text : "";  // kept until the window is made
  m.result = 1;
}

void TWinControl::WMDestroy(Message& m) {
  // Keep what the window held, so the control goes on without it.
  text_ = GetText();
  DefaultHandler(m);
}

void TWinControl::VisibleChanged() {
  if (handle_ != nullptr) {
    platform::ShowNativeWindow(handle_,
                               Visible() ? platform::ShowMode::kShow : platform::ShowMode::kHide);
  }
}

void TWinControl::EnabledChanged() { platform::EnableNativeWindow(handle_, Enabled()); }

void TWinControl::FontChanged() {
  platform::SetNativeFont(handle_, Font().Description());
  for (TControl* control : controls_) {
    control->ParentFontChanged(Font());
  }
  Invalidate();
}

void TWinControl::Ctl3DChanged() {
  for (TControl* control : controls_) {
    control->ParentCtl3DChanged(Ctl3D());
  }
  RecreateWnd();
}

platform::WindowHandle TWinControl::CarrierWindow() const { return handle_; }

void TWinControl::Invalidate() { platform::InvalidateWindow(handle_); }

void TWinControl::Paint(platform::PaintSession& session) {
  for (TControl* control : controls_) {
    if (!control->Is<TWinControl>() && control->Visible()) {
      control->Paint(session);
    }
  }
}

void TWinControl::HandleAttached(platform::WindowHandle window) { handle_ = window; }

void TWinControl::HandleDetached() {
  handle_ = nullptr;
  if (!destroyingHandle_) {
    WindowLost();  // the last thing done for the window: the control may go here
  }
}

void TWinControl::InsertControl(TControl* control) {
  controls_.push_back(control);
  if (auto* windowed = control->As<TWinControl>()) {
    tabList_.push_back(windowed);
  }
}

void TWinControl::RemoveControl(TControl* control) {
  controls_.erase(std::remove(controls_.begin(), controls_.end(), control), controls_.end());
  tabList_.erase(std::remove(tabList_.begin(), tabList_.end(), control), tabList_.end());
  Invalidate();
}

}  // namespace fw
