#include "framework/tool_tip.h"

#include "platform/tool_tips.h"
#include "platform/window_styles.h"

namespace fw {
namespace {

// Wide enough for a few words a line: the tip breaks its lines at CR LF only.
constexpr int kMaxTipWidth = 400;

}  // namespace

TToolTip::TToolTip(TComponent* owner) : TWinControl(owner) { SetVisible(false); }

void TToolTip::AddControl(TControl* control) {
  controls_.push_back(control);
  added_.push_back(false);
}

int TToolTip::ToolCount() const {
  int count = 0;
  for (const bool added : added_) {
    count += added ? 1 : 0;
  }
  return count;
}

void TToolTip::SetText(const std::string& text) {
  tipText_ = text;
  if (!HandleAllocated()) {
    auto* form = Owner() != nullptr ? Owner()->As<TWinControl>() : nullptr;
    if (text.empty() || form == nullptr || !form->HandleAllocated()) {
      return;  // made with its tools once there is a text and a window to own it
    }
    SetParentWindow(form->HandleIfAllocated());
    HandleNeeded();  // CreateWnd adds the tools
    return;
  }
  WriteTools();
}

void TToolTip::CreateParams(platform::NativeWindowParams& params) const {
  TWinControl::CreateParams(params);
  // The system's class itself, not a copy under a name of ours: tools outside the program (screen
  // readers) know a tooltip by its class name.
  params.className = platform::kToolTipsClass;
  params.baseClass = platform::kToolTipsClass;
  params.style = platform::kWsPopup | platform::kTtsAlwaysTip | platform::kTtsNoPrefix;
  params.exStyle = platform::kWsExTopmost | platform::kWsExToolWindow;
  params.x = params.y = params.width = params.height = 0;
}

void TToolTip::CreateWnd() {
  TWinControl::CreateWnd();
  added_.assign(controls_.size(), false);  // a new window has none
  if (!HandleAllocated()) {
    return;
  }
  // Lines break at CR LF only once the tip has a width to break at.
  platform::SendNativeMessage(HandleIfAllocated(), platform::kTtmSetMaxTipWidth, 0, kMaxTipWidth);
  WriteTools();
}

void TToolTip::WriteTools() {
  const platform::WindowHandle tip = HandleIfAllocated();
  for (std::size_t i = 0; i < controls_.size(); ++i) {
    TControl* control = controls_[i];
    TWinControl* parent = control->Parent();
    platform::Tool tool;
    tool.flags = platform::kTtfSubclass;
    tool.window = parent != nullptr ? parent->HandleIfAllocated() : nullptr;
    tool.id = i + 1;
    tool.rect = control->BoundsRect();
    tool.text = tipText_;
    if (tool.window == nullptr) {
      continue;
    }
    if (tipText_.empty()) {
      if (added_[i]) platform::RemoveTool(tip, tool);
      added_[i] = false;
    } else if (added_[i]) {
      platform::UpdateTool(tip, tool);
    } else {
      // A tool the control refused is not there: it is offered again with the next text.
      added_[i] = platform::AddTool(tip, tool);
    }
  }
}

}  // namespace fw
