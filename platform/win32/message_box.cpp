#include "platform/message_box.h"

#include <windows.h>

#include "platform/library_lifetime.h"
#include "platform/win32/western_text.h"

namespace platform {

static_assert(kMessageBoxOk == MB_OK && kMessageBoxIconError == MB_ICONERROR &&
              kMessageBoxTaskModal == MB_TASKMODAL && kMessageBoxTopmost == MB_TOPMOST);

int ShowMessageBox(WindowHandle owner, const std::string& text, const std::string& caption,
                   std::uint32_t flags) {
  // The system shows no box at all for an owner that is no window; then the box has none.
  HWND window = static_cast<HWND>(owner);
  if (window != nullptr && !IsWindow(window)) {
    window = nullptr;
  }
  // The program's own texts, which may carry "\xB0", through the Unicode interface: the ANSI one
  // would read those bytes in the code page in force, where they can be half of another character.
  const std::wstring wideText = win32::WideFromWestern(text);
  const std::wstring wideCaption = win32::WideFromWestern(caption);
  const ModalLoopScope loop;
  return MessageBoxW(window, wideText.c_str(), wideCaption.c_str(), static_cast<UINT>(flags));
}

}  // namespace platform
