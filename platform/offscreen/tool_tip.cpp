// The offscreen window system's tooltip control ("tooltips_class32"): its tools, each an area of a
// window with a text, added, moved, retitled, removed, counted, listed and read with the system's
// messages, which take a tool in the sizes that version 5 of the control takes (the one Windows
// gives a program without a manifest: not the whole structure). The tip itself is never shown:
// nothing here watches the mouse or draws. Texts are bytes, kept as they are.

#include <algorithm>

#include "platform/offscreen/window_system.h"
#include "platform/tool_tips.h"

namespace platform::offscreen {
namespace {

using Tool = ToolState::Tool;

bool SizeTaken(std::uint32_t size) { return size >= kToolInfoV1Size && size <= kToolInfoSize; }

const ToolInfo* InfoOf(LParam lParam) {
  const auto* info = reinterpret_cast<const ToolInfo*>(lParam);
  return info != nullptr && SizeTaken(info->size) ? info : nullptr;
}

// A tool is known by its window and id.
Tool* ToolOf(ToolState& tip, const ToolInfo& info) {
  for (Tool& tool : tip.tools) {
    if (tool.window == info.window && tool.id == info.id) return &tool;
  }
  return nullptr;
}

// The tool's description back into the caller's structure; its text into the caller's buffer,
// which the system's "A" messages assume to hold 80 bytes.
void Describe(const Tool& tool, ToolInfo& info) {
  info.flags = tool.flags;
  info.window = tool.window;
  info.id = tool.id;
  info.rect = tool.rect;
  if (info.text != nullptr) {
    CopyText(tool.text, 80, reinterpret_cast<LParam>(info.text));
  }
}

}  // namespace

LResult ToolTipProc(Window& w, Message& m) {
  ToolState& tip = w.tip;
  switch (m.msg) {
    case kTtmAddTool: {
      const ToolInfo* info = InfoOf(m.lParam);
      if (info == nullptr || ToolOf(tip, *info) != nullptr || State().toolsRefused) {
        return m.result = 0;
      }
      tip.tools.push_back(Tool{info->flags, info->window, info->id, info->rect,
                               info->text != nullptr ? info->text : ""});
      return m.result = 1;
    }
    case kTtmDelTool:
      if (const ToolInfo* info = InfoOf(m.lParam)) {
        tip.tools.erase(std::remove_if(tip.tools.begin(), tip.tools.end(),
                                       [info](const Tool& tool) {
                                         return tool.window == info->window && tool.id == info->id;
                                       }),
                        tip.tools.end());
      }
      return m.result = 0;
    case kTtmNewToolRect:
      if (const ToolInfo* info = InfoOf(m.lParam)) {
        if (Tool* tool = ToolOf(tip, *info)) tool->rect = info->rect;
      }
      return m.result = 0;
    case kTtmUpdateTipText:
      if (const ToolInfo* info = InfoOf(m.lParam)) {
        if (Tool* tool = ToolOf(tip, *info)) tool->text = info->text != nullptr ? info->text : "";
      }
      return m.result = 0;
    case kTtmGetText:
      if (const ToolInfo* info = InfoOf(m.lParam)) {
        if (Tool* tool = ToolOf(tip, *info)) {
          Describe(*tool, *reinterpret_cast<ToolInfo*>(m.lParam));
        }
      }
      return m.result = 0;
    case kTtmGetToolCount:
      return m.result = static_cast<LResult>(tip.tools.size());
    case kTtmEnumTools: {
      auto* info = reinterpret_cast<ToolInfo*>(m.lParam);
      if (info == nullptr || !SizeTaken(info->size) || m.wParam >= tip.tools.size()) {
        return m.result = 0;
      }
      Describe(tip.tools[m.wParam], *info);
      return m.result = 1;
    }
    case kTtmSetMaxTipWidth: {
      const int old = tip.maxWidth;
      tip.maxWidth = static_cast<int>(m.lParam);
      return m.result = old;
    }
    case kTtmActivate:
      tip.active = m.wParam != 0;
      return m.result = 0;
    default:
      return DefaultProc(w, m);
  }
}

void SetToolTipsRefuseTools(bool refuse) { State().toolsRefused = refuse; }

std::vector<ToolRecord> ToolsOf(WindowHandle toolTip) {
  std::vector<ToolRecord> records;
  const Window* window = Find(toolTip);
  if (window != nullptr && window->kind == ClassKind::kToolTip) {
    for (const Tool& tool : window->tip.tools) {
      records.push_back({tool.window, tool.id, tool.flags, tool.rect, tool.text});
    }
  }
  return records;
}

}  // namespace platform::offscreen

namespace platform {
namespace {

// The tool as the messages carry it; its text points into `tool`.
ToolInfo Info(const Tool& tool) {
  ToolInfo info;
  info.size = kToolInfoSize;
  info.flags = tool.flags;
  info.window = tool.window;
  info.id = tool.id;
  info.rect = tool.rect;
  info.text = const_cast<char*>(tool.text.c_str());
  return info;
}

LResult Send(WindowHandle tip, unsigned msg, const ToolInfo& info) {
  return offscreen::Send(tip, msg, 0, reinterpret_cast<LParam>(&info));
}

}  // namespace

bool AddTool(WindowHandle tip, const Tool& tool) {
  return tip != nullptr && Send(tip, kTtmAddTool, Info(tool)) != 0;
}

void UpdateTool(WindowHandle tip, const Tool& tool) {
  if (tip != nullptr) {
    Send(tip, kTtmNewToolRect, Info(tool));
    Send(tip, kTtmUpdateTipText, Info(tool));
  }
}

void RemoveTool(WindowHandle tip, const Tool& tool) {
  if (tip != nullptr) {
    Send(tip, kTtmDelTool, Info(tool));
  }
}

}  // namespace platform
