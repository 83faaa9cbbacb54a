/*
 * Gives a spin control two windowless arrow buttons inside one small window. The pair's window
 * takes the mouse messages, finds the arrow under the point, captures the mouse and passes the
 * press, the moves and the release to that arrow in the arrow's own coordinates. pressed_ links
 * these calls and is cleared on release or on a capture loss. Each arrow runs its own press state
 * and timer. It raises its click through the pair's OnUpClick or OnDownClick, with the pair as
 * sender.
 */
#include "framework/spin_button.h"

#include <algorithm>
#include <utility>

#include "platform/window_styles.h"

namespace fw {

using platform::Message;

// ---------------------------------------------------------------------------------------------
// TTimerSpeedButton

TTimerSpeedButton::TTimerSpeedButton(TComponent* owner) : TControl(owner) {}

void TTimerSpeedButton::SetDirection(platform::ArrowDirection direction) {
  direction_ = direction;
  Invalidate();
}

bool TTimerSpeedButton::Inside(int x, int y) const { return ClientRect().Contains(x, y); }

// Repaints only when the state changes, so repeated Track calls at the same spot do not redraw.
void TTimerSpeedButton::SetDown(bool down) {
  if (down != down_) {
    down_ = down;
    Invalidate();
  }
}

void TTimerSpeedButton::Press(int x, int y) {
  if (tracking_ || !Inside(x, y)) {
    return;
  }
  tracking_ = true;
  SetDown(true);
  // Only the first press starts the 400 ms delay; a press while tracking, or one outside the
  // arrow, is ignored.
  StartTimer(kInitialRepeatDelay);
}

void TTimerSpeedButton::Track(int x, int y) {
  if (tracking_) {
    SetDown(Inside(x, y));
  }
}

void TTimerSpeedButton::Release(int x, int y) {
  if (!tracking_) {
    return;
  }
  tracking_ = false;
  StopTimer();
  // The click is decided before SetDown(false) clears down_.
  const bool click = down_ && Inside(x, y);
  SetDown(false);
  if (click) {
    Click();
  }
}

void TTimerSpeedButton::Cancel() {
  tracking_ = false;
  StopTimer();
  SetDown(false);
}

// The first tick at 400 ms switches the timer to 100 ms. A press at 0 held over the arrow clicks
// at 400, 500, 600 and so on, and no click comes while the pointer is off it.
void TTimerSpeedButton::Timer() {
  if (!tracking_) {
    StopTimer();
    return;
  }
  if (TimerInterval() != kRepeatInterval) {
    StartTimer(kRepeatInterval);
  }
  if (down_) {
    Click();
  }
}

void TTimerSpeedButton::Paint(platform::PaintSession& session) {
  // Drawn greyed when either the arrow or the pair is disabled.
  const bool enabled = Enabled() && (Parent() == nullptr || Parent()->Enabled());
  session.DrawArrowButton(BoundsRect(), direction_, down_, enabled);
}

// ---------------------------------------------------------------------------------------------
// TSpinButton

TSpinButton::TSpinButton(TComponent* owner) : TWinControl(owner) {
  upButton_ = MakeArrow(platform::ArrowDirection::kUp, OnUpClick);
  downButton_ = MakeArrow(platform::ArrowDirection::kDown, OnDownClick);
  SetTabStop(false);
  SetBounds(0, 0, 20, 18);
  AdjustArrows();
}

TTimerSpeedButton* TSpinButton::MakeArrow(platform::ArrowDirection direction,
                                          const TNotifyEvent& onClick) {
  auto* arrow = new TTimerSpeedButton(this);
  arrow->SetDirection(direction);
  arrow->SetParent(this);
  // A click of the arrow is a click of the pair, with the pair as sender.
  arrow->OnClick = [this, &onClick](TObject*) { Raise(onClick, this); };
  return arrow;
}

void TSpinButton::SetBounds(int left, int top, int width, int height) {
  // A requested width of 10 becomes 15; the height is kept.
  TWinControl::SetBounds(left, top, std::max(width, kMinimumWidth), height);
}

void TSpinButton::CreateParams(platform::NativeWindowParams& params) const {
  TWinControl::CreateParams(params);
  params.className = "TSpinButton";
  // An empty base class makes CreateWnd treat the window class as the control's own.
  params.baseClass.clear();
  params.classStyle = platform::kCsHRedraw | platform::kCsVRedraw;
  params.style &= ~platform::kWsTabStop;
}

TTimerSpeedButton* TSpinButton::ArrowAt(int x, int y) const {
  // The down arrow is tried first, so the row both arrows share belongs to it.
  for (TTimerSpeedButton* arrow : {downButton_, upButton_}) {
    if (arrow != nullptr && arrow->Visible() && arrow->Enabled() &&
        arrow->BoundsRect().Contains(x, y)) {
      return arrow;
    }
  }
  return nullptr;
}

void TSpinButton::WMLButtonDown(Message& m) {
  const int x = platform::SignedLowWord(static_cast<std::uintptr_t>(m.lParam));
  const int y = platform::SignedHighWord(static_cast<std::uintptr_t>(m.lParam));
  TTimerSpeedButton* arrow = ArrowAt(x, y);
  // A second press while an arrow is still held goes to the default handler.
  if (arrow == nullptr || pressed_ != nullptr) {
    DefaultHandler(m);
    return;
  }
  FocusOnPress();
  pressed_ = arrow;
  // The mouse is captured before Press, so moves and the release outside the pair still reach this
  // window.
  platform::CaptureMouse(HandleIfAllocated());
  arrow->Press(x - arrow->Left(), y - arrow->Top());
  m.result = 0;
}

void TSpinButton::WMMouseMove(Message& m) {
  if (pressed_ == nullptr) {
    DefaultHandler(m);
    return;
  }
  const int x = platform::SignedLowWord(static_cast<std::uintptr_t>(m.lParam));
  const int y = platform::SignedHighWord(static_cast<std::uintptr_t>(m.lParam));
  pressed_->Track(x - pressed_->Left(), y - pressed_->Top());
  m.result = 0;
}

void TSpinButton::WMLButtonUp(Message& m) {
  if (pressed_ == nullptr) {
    DefaultHandler(m);
    return;
  }
  const int x = platform::SignedLowWord(static_cast<std::uintptr_t>(m.lParam));
  const int y = platform::SignedHighWord(static_cast<std::uintptr_t>(m.lParam));
  pressed_->Release(x - pressed_->Left(), y - pressed_->Top());  // the click, if it is one
  // Cleared before the capture is released, so a capture-changed message during the release finds
  // no press to cancel.
  pressed_ = nullptr;
  if (HandleAllocated() && platform::MouseCaptureWindow() == HandleIfAllocated()) {
    platform::ReleaseMouse();
  }
  m.result = 0;
}

void TSpinButton::WMCaptureChanged(Message& m) {
  // The window lost the capture (to another window, or with the window itself) while an arrow
  // held the mouse: the press is over for it.
  if (pressed_ != nullptr &&
      reinterpret_cast<platform::WindowHandle>(m.lParam) != HandleIfAllocated()) {
    // pressed_ is cleared before Cancel runs.
    std::exchange(pressed_, nullptr)->Cancel();
  }
  DefaultHandler(m);
}

void TSpinButton::FocusOnPress() {
  if (focusControl_ != nullptr && focusControl_->TabStop() && focusControl_->CanFocus() &&
      !focusControl_->Focused()) {
    focusControl_->SetFocus();
  }
}

void TSpinButton::Resize() {
  AdjustArrows();
  TWinControl::Resize();
}

ArrowLayout ArrowBounds(int width, int height) {
  // For 20 x 18 the up arrow is (0, 0, 20, 9) and the down arrow is (0, 8, 20, 10), ending at row
  // 17. For a height of 19 the down arrow is 11 high.
  const int upHeight = height / 2;
  return {platform::RectOf(0, 0, width, upHeight),
          platform::RectOf(0, upHeight - 1, width, height - upHeight + 1)};
}

void TSpinButton::AdjustArrows() {
  if (upButton_ == nullptr || downButton_ == nullptr) {
    return;
  }
  const ArrowLayout arrows = ArrowBounds(Width(), Height());
  upButton_->SetBounds(arrows.up.left, arrows.up.top, arrows.up.Width(), arrows.up.Height());
  downButton_->SetBounds(arrows.down.left, arrows.down.top, arrows.down.Width(),
                         arrows.down.Height());
}

// Fills the face colour first, then TWinControl::Paint draws the windowless arrows on top.
void TSpinButton::Paint(platform::PaintSession& session) {
  session.FillSystemColour(ClientRect(), platform::kColorBtnFace);
  TWinControl::Paint(session);
}

}  // namespace fw
