/*
 * Paints the bevel as four one-pixel strips in system colours, dark on the top and left, light on
 * the bottom and right.
 */
#include "framework/bevel.h"

#include "platform/window.h"

namespace fw {

TBevel::TBevel(TComponent* owner) : TControl(owner) { SetBounds(0, 0, 50, 50); }

void TBevel::Paint(platform::PaintSession& session) {
  const platform::Rect r = BoundsRect();
  // A box with zero or negative width or height draws nothing.
  if (r.Width() <= 0 || r.Height() <= 0) {
    return;
  }
  const int dark = platform::kColorBtnShadow;
  const int light = platform::kColorBtnHighlight;
  session.FillSystemColour({r.left, r.top, r.right, r.top + 1}, dark);
  session.FillSystemColour({r.left, r.top, r.left + 1, r.bottom}, dark);
  // The light strips are filled last, so the bottom-left and top-right corner pixels take the
  // light colour.
  session.FillSystemColour({r.left, r.bottom - 1, r.right, r.bottom}, light);
  session.FillSystemColour({r.right - 1, r.top, r.right, r.bottom}, light);
}

}  // namespace fw
