#include "platform/clipboard.h"

#include <windows.h>

#include <cstring>

#include "platform/win32/western_text.h"

namespace platform {
namespace {

// How often, and how far apart, the clipboard is asked for while another program holds it: a
// count rather than a time, so that a slow machine asks as often.
constexpr int kOpenAttempts = 20;
constexpr DWORD kAttemptInterval = 15;  // milliseconds

bool OpenClipboardSoon(HWND owner) {
  for (int attempt = 1;; ++attempt) {
    if (OpenClipboard(owner)) {
      return true;
    }
    if (attempt == kOpenAttempts) {
      return false;
    }
    Sleep(kAttemptInterval);
  }
}

// Copies `size` bytes into new movable memory and puts it on the open clipboard as `format`,
// which then owns it.
bool PutData(UINT format, const void* bytes, std::size_t size) {
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, size);
  if (memory == nullptr) {
    return false;
  }
  bool written = false;
  if (void* copy = GlobalLock(memory)) {
    std::memcpy(copy, bytes, size);
    GlobalUnlock(memory);
    written = SetClipboardData(format, memory) != nullptr;
  }
  if (!written) {
    GlobalFree(memory);  // the clipboard took it only on success
  }
  return written;
}

}  // namespace

bool PutTextOnClipboard(WindowHandle owner, const std::string& text) {
  if (!OpenClipboardSoon(static_cast<HWND>(owner))) {
    return false;
  }
  bool written = false;
  if (EmptyClipboard()) {
    const std::wstring wide = win32::WideFromWestern(text);
    // The 8-bit text's code page is that of its locale: English (United States) has the
    // Western one. Without it the system would take the user's input language.
    const LCID western = MAKELCID(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), SORT_DEFAULT);
    written = PutData(CF_UNICODETEXT, wide.c_str(), (wide.size() + 1) * sizeof(wchar_t)) &&
              PutData(CF_TEXT, text.c_str(), text.size() + 1) &&
              PutData(CF_LOCALE, &western, sizeof western);
  }
  CloseClipboard();
  return written;
}

}  // namespace platform
