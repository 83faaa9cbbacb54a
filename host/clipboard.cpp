/*
 * Reads the clipboard's narrow or wide text: it opens the clipboard, locks the data, copies up to
 * the terminating null, then unlocks and closes. Writing goes to the platform layer.
 */
#include "host/clipboard.h"

#include "platform/clipboard.h"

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
    // Closed whether or not text was found, so the clipboard is not left open to other programs.
    CloseClipboard();
  }
  return text;
}

std::wstring ClipboardUnicodeText(HWND owner) {
  std::wstring text;
  if (OpenClipboard(owner)) {
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
      if (const auto* characters = static_cast<const wchar_t*>(GlobalLock(data))) {
        text = characters;
        GlobalUnlock(data);
      }
    }
    CloseClipboard();
  }
  return text;
}

bool PutOnClipboard(HWND owner, const std::string& text) {
  return platform::PutTextOnClipboard(owner, text);
}

}  // namespace host
