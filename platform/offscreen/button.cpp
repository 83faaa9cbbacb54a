// The offscreen window system's BUTTON class: push buttons, automatic check boxes and radio
// buttons with their check state (a clicked radio button clears the others of its WS_GROUP
// group), group boxes; a click (press and release over the button, the space bar, BM_CLICK)
// reaches the parent as BN_CLICKED.

#include <algorithm>
#include <vector>

#include "platform/control_styles.h"
#include "platform/offscreen/window_system.h"
#include "platform/window_styles.h"

namespace platform::offscreen {
namespace {

constexpr std::uint32_t kBsTypeMask = 0x000F;
constexpr std::uint32_t kBsGroupBox = 0x0007;
constexpr unsigned kBmGetState = 0x00F2;
constexpr LResult kBstPushed = 0x0004;

std::uint32_t TypeOf(const Window& w) { return w.style & kBsTypeMask; }

bool HasCheck(const Window& w) {
  return TypeOf(w) == kBsAutoCheckBox || TypeOf(w) == kBsAutoRadioButton;
}

// The siblings of a child window in its group: from the nearest one with WS_GROUP at or before
// it (or the first) up to the next one with WS_GROUP, in creation order.
std::vector<WindowHandle> GroupOf(const Window& w) {
  const Window* parent = w.child ? Find(w.parent) : nullptr;
  if (parent == nullptr) return {w.handle};
  const std::vector<WindowHandle>& siblings = parent->children;
  const auto at = std::find(siblings.begin(), siblings.end(), w.handle);
  auto first = at;
  while (first != siblings.begin() && (Find(*first)->style & kWsGroup) == 0) --first;
  auto last = at + 1;
  while (last != siblings.end() && (Find(*last)->style & kWsGroup) == 0) ++last;
  return {first, last};
}

// A clicked automatic radio button clears the others of its group, leaving those that are hidden
// or disabled alone, as the system's dialog group walk skips them.
void ClearTheRestOfTheGroup(const Window& w) {
  const WindowHandle handle = w.handle;
  for (WindowHandle sibling : GroupOf(w)) {
    const Window* other = Find(sibling);
    if (sibling != handle && other != nullptr && TypeOf(*other) == kBsAutoRadioButton &&
        (other->style & (kWsVisible | kWsDisabled)) == kWsVisible) {
      Send(sibling, kBmSetCheck, 0, 0);
    }
  }
}

void Press(Window& w) {
  const WindowHandle handle = w.handle;
  SetFocusTo(handle);
  if (Window* still = Find(handle)) {
    still->button.pushed = true;
    still->needsPaint = true;
    CaptureMouse(handle);
  }
}

// The release of a press: over the button it is a click.
void Release(Window& w, bool over) {
  if (!w.button.pushed) return;
  w.button.pushed = false;
  w.needsPaint = true;
  const WindowHandle handle = w.handle;
  if (State().capture == handle) ReleaseMouse();
  Window* still = Find(handle);
  if (still == nullptr || !over) return;
  if (TypeOf(*still) == kBsAutoCheckBox) {
    still->button.check = still->button.check != 0 ? 0 : 1;
  } else if (TypeOf(*still) == kBsAutoRadioButton) {
    still->button.check = 1;
    ClearTheRestOfTheGroup(*still);
  }
  if ((still = Find(handle)) != nullptr) {
    NotifyParent(*still, kBnClicked);
  }
}

}  // namespace

LResult ButtonProc(Window& w, Message& m) {
  const bool group = TypeOf(w) == kBsGroupBox;
  switch (m.msg) {
    case kBmGetCheck:
      return m.result = HasCheck(w) ? w.button.check : 0;
    case kBmSetCheck:
      if (HasCheck(w)) {
        w.button.check = static_cast<int>(m.wParam);
        w.needsPaint = true;
      }
      return m.result = 0;
    case kBmGetState:
      return m.result = (w.button.pushed ? kBstPushed : 0) | (HasCheck(w) ? w.button.check : 0);
    case kBmClick: {
      const WindowHandle handle = w.handle;
      Send(handle, kWmLButtonDown, kMkLButton, 0);
      Send(handle, kWmLButtonUp, 0, 0);
      return m.result = 0;
    }
    case kWmLButtonDown:
    case kWmLButtonDblClk:
      if (!group) Press(w);
      return m.result = 0;
    case kWmLButtonUp: {
      const int x = SignedLowWord(static_cast<std::uintptr_t>(m.lParam));
      const int y = SignedHighWord(static_cast<std::uintptr_t>(m.lParam));
      Release(w, ClientRectOf(w).Contains(x, y));
      return m.result = 0;
    }
    case kWmKeyDown:
      if (m.wParam == kVkSpace && !group) Press(w);
      return m.result = 0;
    case kWmKeyUp:
      if (m.wParam == kVkSpace) Release(w, true);
      return m.result = 0;
    case kWmCaptureChanged:
    case kWmKillFocus:
      if (w.button.pushed && State().capture != w.handle) {
        w.button.pushed = false;
        w.needsPaint = true;
      }
      return m.result = 0;
    default:
      return DefaultProc(w, m);
  }
}

}  // namespace platform::offscreen
