#pragma once
// The system's tooltip control ("tooltips_class32"): its styles and messages, the description of
// one tool (an area of a window over which the tip shows) in the layout Windows gives it, and the
// calls that hand the control its tools.

#include <cstddef>
#include <cstdint>
#include <string>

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

// One tool as the tool messages carry it: the area `rect` of `window`'s client area, known by
// `id`, with its text (copied by the control). The layout of the system's TTTOOLINFOA.
struct ToolInfo {
  std::uint32_t size = 0;  // kToolInfoSize
  std::uint32_t flags = 0;
  WindowHandle window = nullptr;
  std::uintptr_t id = 0;
  Rect rect;
  void* instance = nullptr;
  char* text = nullptr;
  LParam param = 0;
  void* reserved = nullptr;
};

// The size a tool is handed over in: up to `param`. Version 5 of the control, which Windows gives
// a program without a manifest for version 6, refuses the whole structure (with `reserved`);
// versions 6 and Wine's take either. The oldest size the control knows ends before `param`.
inline constexpr std::uint32_t kToolInfoSize = offsetof(ToolInfo, reserved);
inline constexpr std::uint32_t kToolInfoV1Size = offsetof(ToolInfo, param);

// A tool as the program describes it; its text is the program's own (Western code page bytes,
// lines separated by CR LF), which reads the same under every ANSI code page.
struct Tool {
  std::uint32_t flags = 0;
  WindowHandle window = nullptr;
  std::uintptr_t id = 0;
  Rect rect;
  std::string text;
};

// Hands the tool to the tooltip control `tip`; false when the control refused it (it has no such
// tool then).
bool AddTool(WindowHandle tip, const Tool& tool);
// Gives the control's tool (window, id) the place and the text of `tool`.
void UpdateTool(WindowHandle tip, const Tool& tool);
// Takes the control's tool (window, id) away.
void RemoveTool(WindowHandle tip, const Tool& tool);

}  // namespace platform
