#include "platform/clipboard.h"

#include <windows.h>

#include <cstring>

namespace platform {

bool PutTextOnClipboard(WindowHandle owner, const std::string& text) {
  if (!OpenClipboard(static_cast<HWND>(owner))) {
    return false;
  }
  bool written = false;
  if (EmptyClipboard()) {
    if (HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1)) {
      if (void* bytes = GlobalLock(memory)) {
        std::memcpy(bytes, text.c_str(), text.size() + 1);
        GlobalUnlock(memory);
        written = SetClipboardData(CF_TEXT, memory) != nullptr;
      }
      if (!written) {
        GlobalFree(memory);  // the clipboard took it only on success
      }
    }
  }
  CloseClipboard();
  return written;
}

}  // namespace platform
