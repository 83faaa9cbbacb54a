// TControl: a control's properties and its timer (framework/control.h).

#include "framework/control.h"

namespace fw {
namespace {

// Stores `value` in `field`; true when that changed it.
template <class T>
bool Assign(T& field, const T& value) {
  if (field == value) {
    return false;
  }
  field = value;
  return true;
}

}  // namespace

TControl::TControl(TComponent* owner) : TComponent(owner) {}

TControl::~TControl() {
  // Marked before the timer stops and the control leaves its parent, so Raise drops any event
  // raised during that teardown.
  MarkDestroying();
  StopTimer();
  if (parent_ != nullptr) {
    parent_->RemoveControl(this);
    parent_ = nullptr;
  }
}

void TControl::SetParent(TWinControl* parent) {
  if (parent == parent_) {
    return;
  }
  // Walks up the new parent's chain of parents; parenting A to its own child B, for example,
  // reaches A as B's parent and returns.
  for (const TControl* p = parent; p != nullptr; p = p->parent_) {
    if (p == this) {
      return;  // a control cannot become its own descendant
    }
  }
  // The timer rides on the carrier window, which can change with the parent, so it is stopped
  // under the old parent and restarted with the same interval under the new one; a saved interval
  // of 0 starts nothing.
  const unsigned interval = timerInterval_;
  StopTimer();
  if (parent_ != nullptr) {
    parent_->RemoveControl(this);
  }
  parent_ = parent;
  if (parent_ != nullptr) {
    parent_->InsertControl(this);
    // A control that follows its parent takes the new parent's font and Ctl3D at once.
    if (parentFont_) {
      ParentFontChanged(parent_->Font());
    }
    if (parentCtl3D_) {
      ParentCtl3DChanged(parent_->Ctl3D());
    }
  }
  StartTimer(interval);
  Invalidate();
}

void TControl::SetBounds(int left, int top, int width, int height) {
  if (left == left_ && top == top_ && width == width_ && height == height_) {
    return;
  }
  // Invalidated before and after the move, so both the old and the new area of the parent's window
  // are repainted.
  Invalidate();
  StoreBounds(left, top, width, height);
  Invalidate();
}

void TControl::StoreBounds(int left, int top, int width, int height) {
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
}

platform::Rect TControl::ClientRect() const { return platform::Rect{0, 0, width_, height_}; }

void TControl::SetClientSize(int width, int height) {
  const platform::Rect client = ClientRect();
  // Adds the frame, the bounds minus the client area: a 100x50 control with a 96x46 client becomes
  // 204x104 for SetClientSize(200, 100).
  SetBounds(left_, top_, width + (width_ - client.Width()), height + (height_ - client.Height()));
}

void TControl::SetVisible(bool visible) {
  if (Assign(visible_, visible)) VisibleChanged();
}

void TControl::SetEnabled(bool enabled) {
  if (Assign(enabled_, enabled)) EnabledChanged();
}

void TControl::SetFont(const TFont& font) {
  // An explicit font stops following the parent even when it equals the current one.
  parentFont_ = false;
  if (Assign(font_, font)) FontChanged();
}

void TControl::SetParentFont(bool parentFont) {
  parentFont_ = parentFont;
  if (parentFont_ && parent_ != nullptr) {
    ParentFontChanged(parent_->Font());
  }
}

void TControl::ParentFontChanged(const TFont& font) {
  // Ignored once the control has a font of its own, so a parent's change cannot overwrite it.
  if (parentFont_ && Assign(font_, font)) FontChanged();
}

void TControl::SetColor(TColor color) {
  if (Assign(color_, color)) ColorChanged();
}

void TControl::SetCtl3D(bool ctl3D) {
  parentCtl3D_ = false;
  if (Assign(ctl3D_, ctl3D)) Ctl3DChanged();
}

void TControl::SetParentCtl3D(bool parentCtl3D) {
  parentCtl3D_ = parentCtl3D;
  if (parentCtl3D_ && parent_ != nullptr) {
    ParentCtl3DChanged(parent_->Ctl3D());
  }
}

void TControl::ParentCtl3DChanged(bool ctl3D) {
  if (parentCtl3D_ && Assign(ctl3D_, ctl3D)) Ctl3DChanged();
}

void TControl::Invalidate() {
  if (parent_ != nullptr) {
    platform::InvalidateWindow(parent_->HandleIfAllocated());
  }
}

void TControl::StartTimer(unsigned milliseconds) {
  if (milliseconds == 0) {
    StopTimer();
    return;
  }
  timerInterval_ = milliseconds;
  platform::StartTimer(CarrierWindow(), TimerId(), milliseconds);
}

void TControl::StopTimer() {
  // With no timer armed, no call goes to the window system.
  if (timerInterval_ == 0) {
    return;
  }
  timerInterval_ = 0;
  platform::StopTimer(CarrierWindow(), TimerId());
}

void TControl::VisibleChanged() { Invalidate(); }

void TControl::EnabledChanged() { Invalidate(); }

void TControl::FontChanged() { Invalidate(); }

void TControl::ColorChanged() { Invalidate(); }

void TControl::Ctl3DChanged() { Invalidate(); }

void TControl::Paint(platform::PaintSession&) {}

platform::WindowHandle TControl::CarrierWindow() const {
  // Null without a parent or before the parent has its window; the timer calls then get a null
  // window.
  return parent_ != nullptr ? parent_->HandleIfAllocated() : nullptr;
}

}  // namespace fw
