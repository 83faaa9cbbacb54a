#include "platform/win32/western_text.h"

namespace platform::win32 {
namespace {

constexpr UINT kWesternCodePage = 1252;

}  // namespace

std::wstring WideFromWestern(const std::string& text) {
  if (text.empty()) {
    return {};
  }
  // A single-byte code page: one character for each byte.
  std::wstring wide(text.size(), L'\0');
  const int converted =
      MultiByteToWideChar(kWesternCodePage, 0, text.data(), static_cast<int>(text.size()),
                          wide.data(), static_cast<int>(wide.size()));
  wide.resize(static_cast<std::size_t>(converted > 0 ? converted : 0));
  return wide;
}

std::string WesternFromWide(const wchar_t* text, std::size_t length) {
  if (text == nullptr || length == 0) {
    return {};
  }
  // A character outside the code page is one "?" (no look-alike), a surrogate pair too: at most
  // one byte each.
  std::string western(length, '\0');
  const int converted =
      WideCharToMultiByte(kWesternCodePage, WC_NO_BEST_FIT_CHARS, text, static_cast<int>(length),
                          western.data(), static_cast<int>(western.size()), "?", nullptr);
  western.resize(static_cast<std::size_t>(converted > 0 ? converted : 0));
  return western;
}

}  // namespace platform::win32
