#pragma once
// The one walk over a tree of controls: every control inside a windowed control, depth first,
// each before the controls inside it, in the order they were given their parent.

#include "framework/control.h"

namespace fw {

// Calls `visit(control)` for each control inside `parent` (not `parent` itself) until it returns
// true; returns the control it stopped at, or null when it visited them all.
template <class Visit>
TControl* WalkControls(const TWinControl& parent, Visit&& visit) {
  for (int i = 0; i < parent.ControlCount(); ++i) {
    TControl* control = parent.Controls(i);
    if (visit(*control)) {
      return control;
    }
    if (const auto* windowed = control->As<TWinControl>()) {
      if (TControl* found = WalkControls(*windowed, visit)) {
        return found;
      }
    }
  }
  return nullptr;
}

}  // namespace fw
