#pragma once
// The up/down arrow pair: TSpinButton, a small window holding two auto-repeating arrow buttons
// (TTimerSpeedButton, controls without a window of their own, which the pair paints and hands
// its mouse input to).
//
// Layout: both arrows take the pair's full width; the up arrow lies at the top with height
// H div 2 (H: the pair's height), the down arrow runs from y = up arrow height - 1 to the bottom,
// overlapping the up arrow by one pixel (the down arrow is on top there). The pair is never
// narrower than 15 pixels.
//
// Input: a left-button press on an arrow first gives the focus to FocusControl when that is a tab
// stop, can take the focus and does not have it; the pair itself never takes the focus. A press
// and release over the same arrow is one click (OnUpClick / OnDownClick, with the pair as
// sender). While the button stays down the arrow repeats its click 400 ms after the press and then
// every 100 ms, as long as the pointer is over the arrow (the arrow shows pressed only then); the
// release ends the repetition and, over the arrow, is itself a click.
//
// The pressed arrow holds the mouse (through the pair's window's capture) until the release; a
// loss of the capture ends the press without a click. The repeat runs on the arrow's control
// timer (see framework/control.h): a WM_TIMER of the pair's window.

#include "framework/control.h"
#include "platform/paint.h"

namespace fw {

// The arrows' places in a pair of the size width x height (the pair's client coordinates).
struct ArrowLayout {
  platform::Rect up;
  platform::Rect down;
};
ArrowLayout ArrowBounds(int width, int height);

class TTimerSpeedButton : public TControl {
 public:
  static constexpr unsigned kInitialRepeatDelay = 400;
  static constexpr unsigned kRepeatInterval = 100;

  explicit TTimerSpeedButton(TComponent* owner);

  platform::ArrowDirection Direction() const { return direction_; }
  void SetDirection(platform::ArrowDirection direction);

  // Shown pressed: the left button went down on the arrow and the pointer is over it.
  bool Down() const { return down_; }
  // The left button went down on the arrow and has not been released.
  bool Tracking() const { return tracking_; }

  // The left button's input, in the arrow's own coordinates: a press, a move while held, the
  // release; Cancel ends a press without a click.
  void Press(int x, int y);
  void Track(int x, int y);
  void Release(int x, int y);
  void Cancel();

 protected:
  void Timer() override;
  void Paint(platform::PaintSession& session) override;

 private:
  bool Inside(int x, int y) const;
  void SetDown(bool down);

  platform::ArrowDirection direction_ = platform::ArrowDirection::kUp;
  bool tracking_ = false;
  bool down_ = false;
};

class TSpinButton : public TWinControl {
 public:
  static constexpr int kMinimumWidth = 15;

  explicit TSpinButton(TComponent* owner);

  TTimerSpeedButton* UpButton() const { return upButton_; }
  TTimerSpeedButton* DownButton() const { return downButton_; }

  // The control that a press on an arrow gives the focus to; it must outlive the pair or be
  // cleared first.
  TWinControl* FocusControl() const { return focusControl_; }
  void SetFocusControl(TWinControl* control) { focusControl_ = control; }

  void SetBounds(int left, int top, int width, int height) override;

  TNotifyEvent OnUpClick;
  TNotifyEvent OnDownClick;

 protected:
  void CreateParams(platform::NativeWindowParams& params) const override;
  void Resize() override;
  void Paint(platform::PaintSession& session) override;
  void WMLButtonDown(platform::Message& message) override;
  void WMMouseMove(platform::Message& message) override;
  void WMLButtonUp(platform::Message& message) override;
  void WMCaptureChanged(platform::Message& message) override;

 private:
  TTimerSpeedButton* MakeArrow(platform::ArrowDirection direction, const TNotifyEvent& onClick);
  void AdjustArrows();
  // The arrow at a point of the pair (the down arrow on the row they share), or null.
  TTimerSpeedButton* ArrowAt(int x, int y) const;
  void FocusOnPress();

  TTimerSpeedButton* upButton_ = nullptr;
  TTimerSpeedButton* downButton_ = nullptr;
  TTimerSpeedButton* pressed_ = nullptr;  // the arrow holding the mouse
  TWinControl* focusControl_ = nullptr;
};

}  // namespace fw
