// The tooltip control's tools on Windows: handed over with the wide messages, whose texts the
// control keeps as Unicode, in the size that every version of the control takes.

#include "platform/tool_tips.h"

#include <windows.h>
#include <commctrl.h>

#include "platform/win32/western_text.h"

namespace platform {

// The portable numbers must be the system's.
static_assert(kTtsAlwaysTip == TTS_ALWAYSTIP && kTtsNoPrefix == TTS_NOPREFIX &&
              kTtfSubclass == TTF_SUBCLASS);
static_assert(kTtmActivate == TTM_ACTIVATE && kTtmAddTool == TTM_ADDTOOLA &&
              kTtmDelTool == TTM_DELTOOLA && kTtmNewToolRect == TTM_NEWTOOLRECTA);
static_assert(kTtmGetText == TTM_GETTEXTA && kTtmUpdateTipText == TTM_UPDATETIPTEXTA &&
              kTtmGetToolCount == TTM_GETTOOLCOUNT && kTtmEnumTools == TTM_ENUMTOOLSA);
static_assert(kTtmSetMaxTipWidth == TTM_SETMAXTIPWIDTH);
// The layout and the sizes are the system's (TTTOOLINFOA_V2_SIZE ends with lParam, as
// kToolInfoSize does; the wide structure differs only in its text's type).
static_assert(sizeof(ToolInfo) == sizeof(TTTOOLINFOA) &&
              offsetof(ToolInfo, rect) == offsetof(TTTOOLINFOA, rect) &&
              offsetof(ToolInfo, text) == offsetof(TTTOOLINFOA, lpszText) &&
              offsetof(ToolInfo, reserved) == offsetof(TTTOOLINFOA, lpReserved));
static_assert(kToolInfoSize == offsetof(TTTOOLINFOA, lParam) + sizeof(LPARAM) &&
              kToolInfoSize == offsetof(TTTOOLINFOW, lParam) + sizeof(LPARAM) &&
              kToolInfoV1Size == offsetof(TTTOOLINFOA, lpszText) + sizeof(LPSTR));

namespace {

// The tool in the control's structure, with its text converted into `text`, which must outlive
// the message.
TTTOOLINFOW Info(const Tool& tool, std::wstring& text) {
  TTTOOLINFOW info{};
  info.cbSize = kToolInfoSize;
  info.uFlags = tool.flags;
  info.hwnd = static_cast<HWND>(tool.window);
  info.uId = tool.id;
  info.rect = RECT{tool.rect.left, tool.rect.top, tool.rect.right, tool.rect.bottom};
  text = win32::WideFromWestern(tool.text);
  info.lpszText = text.data();
  return info;
}

LRESULT Send(WindowHandle tip, UINT msg, const TTTOOLINFOW& info) {
  return SendMessageW(static_cast<HWND>(tip), msg, 0, reinterpret_cast<LPARAM>(&info));
}

}  // namespace

bool AddTool(WindowHandle tip, const Tool& tool) {
  std::wstring text;
  return tip != nullptr && Send(tip, TTM_ADDTOOLW, Info(tool, text)) != FALSE;
}

void UpdateTool(WindowHandle tip, const Tool& tool) {
  if (tip == nullptr) {
    return;
  }
  std::wstring text;
  const TTTOOLINFOW info = Info(tool, text);
  Send(tip, TTM_NEWTOOLRECTW, info);
  Send(tip, TTM_UPDATETIPTEXTW, info);
}

void RemoveTool(WindowHandle tip, const Tool& tool) {
  if (tip != nullptr) {
    std::wstring text;
    Send(tip, TTM_DELTOOLW, Info(tool, text));
  }
}

}  // namespace platform
