/*
 * Measures a text in a font on the shared measuring device context: its width, and the font's line
 * height as its height.
 */
#include "platform/text_extent.h"

#include <windows.h>

#include "platform/metrics.h"
#include "platform/win32/font_cache.h"
#include "platform/win32/measuring_dc.h"
#include "platform/win32/western_text.h"

namespace platform {

TextSize TextExtent(const FontDescription& font, const std::string& text) {
  HDC dc = win32::MeasuringDc();
  if (dc == nullptr) {
    return {0, FontLineHeight(font)};
  }
  // In Unicode, as a window of ours shows its caption.
  const std::wstring wide = win32::WideFromWestern(text);
  HGDIOBJ old = SelectObject(dc, win32::FontHandle(font));
  SIZE size{};
  const BOOL measured =
      GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &size);
  // Restores the context's previous font before returning.
  SelectObject(dc, old);
  // A failed measurement gives a width of 0.
  return {measured ? static_cast<int>(size.cx) : 0, win32::FontHandleLineHeight(font)};
}

}  // namespace platform
