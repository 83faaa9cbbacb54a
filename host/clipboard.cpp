#include "host/clipboard.h"

#include <cstring>

namespace host {

std::string ClipboardText(HWND owner) {
  std::string text;
  if (OpenClipboard(owner)) {
    if (HANDLE data = GetClipboardData(CF_TEXT)) {
      if (const auto* bytes = static_cast<const char*>(GlobalLock(data))) {
        text = bytes;
        GlobalUnlock(data);
      }
    }
    CloseClipboard();
  }
  return text;
}

void PutOnClipboard(HWND owner, const std::string& text) {
  if (!OpenClipboard(owner)) {
    return;
  }
  EmptyClipboard();
  if (HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1)) {
    std::memcpy(GlobalLock(memory), text.c_str(), text.size() + 1);
    GlobalUnlock(memory);
    SetClipboardData(CF_TEXT, memory);
  }
  CloseClipboard();
}

}  // namespace host
