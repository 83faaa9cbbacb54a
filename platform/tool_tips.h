#pragma once
// The system's tooltip control ("tooltips_class32"): its styles, messages and the description of
// one tool (an area of a window over which the tip shows), with the values and the layout
// Windows gives them, so that the portable code can hand a tool to the control as it is.

#include <cstdint>

#include "platform/geometry.h"
#include "platform/messages.h"
#include "platform/window_handle.h"

namespace platform {

inline constexpr char kToolTipsClass[] = "tooltips_class32";

inline constexpr std::uint32_t kTtsAlwaysTip = 0x01;  // shows also while the window is inactive
inline constexpr std::uint32_t kTtsNoPrefix = 0x02;   // "&" is shown as it is

// Tool flags.
inline constexpr std::uint32_t kTtfSubclass = 0x0010;  // the control watches the window's mouse

inline constexpr unsigned kTtmActivate = kWmUser + 1;
inline constexpr unsigned kTtmAddTool = kWmUser + 4;
inline constexpr unsigned kTtmDelTool = kWmUser + 5;
inline constexpr unsigned kTtmNewToolRect = kWmUser + 6;
inline constexpr unsigned kTtmGetText = kWmUser + 11;
inline constexpr unsigned kTtmUpdateTipText = kWmUser + 12;
inline constexpr unsigned kTtmGetToolCount = kWmUser + 13;
inline constexpr unsigned kTtmEnumTools = kWmUser + 14;
inline constexpr unsigned kTtmSetMaxTipWidth = kWmUser + 24;

// One tool: the area `rect` of `window`'s client area, known by `id`, with its text (copied by
// the control). The layout of the system's TTTOOLINFOA.
struct ToolInfo {
  std::uint32_t size = sizeof(ToolInfo);
  std::uint32_t flags = 0;
  WindowHandle window = nullptr;
  std::uintptr_t id = 0;
  Rect rect;
  void* instance = nullptr;
  char* text = nullptr;
  LParam param = 0;
  void* reserved = nullptr;
};

}  // namespace platform
