#include "platform/paint.h"

#include "platform/offscreen/window_system.h"

namespace platform {

// A session validates the window, as BeginPaint does; nothing is drawn.
PaintSession::PaintSession(WindowHandle window) : window_(window) {
  if (offscreen::Window* found = offscreen::Find(window)) {
    found->needsPaint = false;
    dc_ = found;
  }
}
PaintSession::~PaintSession() = default;
void PaintSession::FillSystemColour(const Rect&, int) {}
void PaintSession::DrawArrowButton(const Rect&, ArrowDirection, bool, bool) {}

}  // namespace platform
