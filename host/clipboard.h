#pragma once
// The clipboard's text as another program (a spreadsheet the user pastes into) reads it.

#include <windows.h>

#include <string>

namespace host {

// The clipboard's CF_TEXT; empty when it holds no text or cannot be opened.
std::string ClipboardText(HWND owner = nullptr);
// The clipboard's CF_UNICODETEXT, as a Unicode program pastes it; empty when it holds no text or
// cannot be opened.
std::wstring ClipboardUnicodeText(HWND owner = nullptr);
// Puts `text` on the clipboard in place of what it held, as the plug-in does; false when the
// clipboard could not be opened or written.
bool PutOnClipboard(HWND owner, const std::string& text);

}  // namespace host
