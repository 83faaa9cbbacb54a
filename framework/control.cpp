// TControl: a control's properties, its messages and its events (framework/control.h).

#include <utility>

#include "framework/control.h"
#include "platform/keyboard.h"

namespace fw {

using platform::LParam;
using platform::Message;
using platform::WParam;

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

TShiftState MouseShiftState(WParam keys) {
  TShiftState shift = 0;
  if ((keys & platform::kMkShift) != 0) shift |= ssShift;
  if ((keys & platform::kMkControl) != 0) shift |= ssCtrl;
  if ((keys & platform::kMkLButton) != 0) shift |= ssLeft;
  if ((keys & platform::kMkRButton) != 0) shift |= ssRight;
  if (platform::KeyIsDown(platform::kVkMenu)) shift |= ssAlt;
  return shift;
}

}  // namespace

TControl::TControl(TComponent* owner) : TComponent(owner) {}

TControl::~TControl() {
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
  for (const TControl* p = parent; p != nullptr; p = p->parent_) {
    if (p == this) {
      return;  // a control cannot become its own descendant
    }
  }
  const unsigned interval = timerInterval_;
  StopTimer();
  if (parent_ != nullptr) {
    parent_->RemoveControl(this);
  }
  parent_ = parent;
  if (parent_ != nullptr) {
    parent_->InsertControl(this);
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
  const bool resized = width != width_ || height != height_;
  Invalidate();
  StoreBounds(left, top, width, height);
  if (resized) {
    Perform(platform::kWmSize, platform::kSizeRestored,
            platform::MakeLParam(static_cast<unsigned>(width), static_cast<unsigned>(height)));
  }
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
  SetBounds(left_, top_, width + (width_ - client.Width()), height + (height_ - client.Height()));
}

void TControl::SetVisible(bool visible) {
  if (Assign(visible_, visible)) VisibleChanged();
}

void TControl::SetEnabled(bool enabled) {
  if (Assign(enabled_, enabled)) EnabledChanged();
}

void TControl::SetFont(const TFont& font) {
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

platform::LResult TControl::Perform(unsigned msg, WParam wParam, LParam lParam) {
  Message message{msg, wParam, lParam, 0};
  WndProc(message);
  return message.result;
}

void TControl::WndProc(Message& m) {
  const int x = platform::SignedLowWord(static_cast<std::uintptr_t>(m.lParam));
  const int y = platform::SignedHighWord(static_cast<std::uintptr_t>(m.lParam));
  switch (m.msg) {
    case platform::kWmLButtonDown:
      MouseDown(TMouseButton::mbLeft, MouseShiftState(m.wParam), x, y);
      break;
    case platform::kWmRButtonDown:
      MouseDown(TMouseButton::mbRight, MouseShiftState(m.wParam), x, y);
      break;
    case platform::kWmLButtonUp:
      MouseUp(TMouseButton::mbLeft, MouseShiftState(m.wParam), x, y);
      break;
    case platform::kWmRButtonUp:
      MouseUp(TMouseButton::mbRight, MouseShiftState(m.wParam), x, y);
      break;
    case platform::kWmMouseMove:
      MouseMove(MouseShiftState(m.wParam), x, y);
      break;
    case platform::kWmLButtonDblClk:
      Raise(OnDblClick, this);
      break;
    case platform::kWmSetText:
      WMSetText(m);
      return;
    case platform::kWmTimer:
      Timer();
      return;
    case platform::kWmSize:
      Resize();
      return;
    default:
      break;
  }
  DefaultHandler(m);
}

// A control without a window has no default handling.
void TControl::DefaultHandler(Message& m) { m.result = 0; }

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
  platform::StartTimer(HostWindow(), TimerId(), milliseconds);
}

void TControl::StopTimer() {
  if (timerInterval_ == 0) {
    return;
  }
  timerInterval_ = 0;
  platform::StopTimer(HostWindow(), TimerId());
}

std::string TControl::GetText() const { return text_; }

void TControl::SetTextBuf(const std::string& text) {
  Perform(platform::kWmSetText, 0, reinterpret_cast<LParam>(text.c_str()));
}

void TControl::WMSetText(Message& m) {
  const char* text = reinterpret_cast<const char*>(m.lParam);
  text_ = text != nullptr ? text : "";
  m.result = 1;
  Invalidate();
}

void TControl::Click() { Raise(OnClick, this); }

void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  Raise(OnMouseDown, this, button, shift, x, y);
}

void TControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  Raise(OnMouseUp, this, button, shift, x, y);
}

void TControl::MouseMove(TShiftState shift, int x, int y) { Raise(OnMouseMove, this, shift, x, y); }

void TControl::Resize() { Raise(OnResize, this); }

void TControl::VisibleChanged() { Invalidate(); }

void TControl::EnabledChanged() { Invalidate(); }

void TControl::FontChanged() { Invalidate(); }

void TControl::ColorChanged() { Invalidate(); }

void TControl::Ctl3DChanged() { Invalidate(); }

void TControl::Paint(platform::PaintSession&) {}

platform::WindowHandle TControl::HostWindow() const {
  return parent_ != nullptr ? parent_->HandleIfAllocated() : nullptr;
}

TShiftState TControl::KeyShiftState() {
  TShiftState shift = 0;
  if (platform::KeyIsDown(platform::kVkShift)) shift |= ssShift;
  if (platform::KeyIsDown(platform::kVkControl)) shift |= ssCtrl;
  if (platform::KeyIsDown(platform::kVkMenu)) shift |= ssAlt;
  return shift;
}

}  // namespace fw
