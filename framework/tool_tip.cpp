#include "framework/tool_tip.h"

#include "platform/tool_tips.h"
#include "platform/window_styles.h"

namespace fw {
namespace {

// Wide enough for a few words a line: the tip breaks its lines at CR LF only.
constexpr int kMaxTipWidth = 400;

}  // namespace

TToolTip::TToolTip(TComponent* owner) : TWinControl(owner) { SetVisible(false); }

void TToolTip::AddControl(TControl* control) { controls_.push_back(control); }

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
  WriteTools(toolsAdded_);
}

void TToolTip::CreateParams(TCreateParams& params) const {
  TWinControl::CreateParams(params);
  params.className = "TToolTip";
  params.baseClass = platform::kToolTipsClass;
  params.style = platform::kWsPopup | platform::kTtsAlwaysTip | platform::kTtsNoPrefix;
  params.exStyle = platform::kWsExTopmost | platform::kWsExToolWindow;
  params.x = params.y = params.width = params.height = 0;
}

void TToolTip::CreateWnd() {
  TWinControl::CreateWnd();
  if (!HandleAllocated()) {
    return;
  }
  // Lines break at CR LF only once the tip has a width to break at.
  platform::SendNativeMessage(HandleIfAllocated(), platform::kTtmSetMaxTipWidth, 0, kMaxTipWidth);
  toolsAdded_ = false;
  WriteTools(false);
}

void TToolTip::WriteTools(bool existing) {
  const platform::WindowHandle tip = HandleIfAllocated();
  for (std::size_t i = 0; i < controls_.size(); ++i) {
    TControl* control = controls_[i];
    TWinControl* parent = control->Parent();
    platform::ToolInfo tool;
    tool.flags = platform::kTtfSubclass;
    tool.window = parent != nullptr ? parent->HandleIfAllocated() : nullptr;
    tool.id = i + 1;
    tool.rect = control->BoundsRect();
    tool.text = const_cast<char*>(tipText_.c_str());
    if (tool.window == nullptr) {
      continue;
    }
    const auto info = reinterpret_cast<platform::LParam>(&tool);
    if (tipText_.empty()) {
      if (existing) platform::SendNativeMessage(tip, platform::kTtmDelTool, 0, info);
    } else if (existing) {
      platform::SendNativeMessage(tip, platform::kTtmNewToolRect, 0, info);
      platform::SendNativeMessage(tip, platform::kTtmUpdateTipText, 0, info);
    } else {
      platform::SendNativeMessage(tip, platform::kTtmAddTool, 0, info);
    }
  }
  toolsAdded_ = !tipText_.empty();
}

}  // namespace fw
