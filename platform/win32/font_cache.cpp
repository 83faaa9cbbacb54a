/*
 * Makes one GDI font object per distinct font description, on first request, and keeps it in a map
 * for the life of the process; the function-local static cache deletes every handle at exit.
 * FontHandle and FontHandleLineHeight both go through Get, and when a font cannot be made both
 * fall back to the stock default GUI font. Line heights are measured lazily on the measuring DC
 * and stored in the entry.
 */
#include "platform/win32/font_cache.h"

#include <map>

#include "platform/win32/measuring_dc.h"

namespace platform::win32 {
namespace {

struct CachedFont {
  HFONT handle = nullptr;
  // LineHeightOf never returns a negative value, so a failed measurement stores 0 and is not tried
  // again.
  int lineHeight = -1;  // not measured yet
};

class FontCache {
 public:
  FontCache() = default;
  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;
  ~FontCache() {
    for (auto& entry : fonts_) {
      DeleteObject(entry.second.handle);
    }
  }

  // Null when the font cannot be made: the caller falls back to the default GUI font.
  CachedFont* Get(const FontDescription& font) {
    auto it = fonts_.find(font);
    if (it != fonts_.end()) {
      return &it->second;
    }
    // A negative height asks for the character height (without internal leading).
    HFONT handle = CreateFontA(-font.height, 0, 0, 0, font.bold ? FW_BOLD : FW_NORMAL,
                               font.italic ? TRUE : FALSE, font.underline ? TRUE : FALSE,
                               font.strikeOut ? TRUE : FALSE, static_cast<DWORD>(font.charset),
                               OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                               DEFAULT_PITCH | FF_DONTCARE, font.name.c_str());
    if (handle == nullptr) {
      return nullptr;
    }
    // Handing out a pointer into the map is sound because std::map nodes never move when later
    // entries are inserted.
    return &fonts_.emplace(font, CachedFont{handle}).first->second;
  }

 private:
  std::map<FontDescription, CachedFont> fonts_;
};

FontCache& Cache() {
  static FontCache cache;
  return cache;
}

HFONT DefaultGuiFont() { return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)); }

}  // namespace

HFONT FontHandle(const FontDescription& font) {
  const CachedFont* cached = Cache().Get(font);
  return cached != nullptr ? cached->handle : DefaultGuiFont();
}

int FontHandleLineHeight(const FontDescription& font) {
  CachedFont* cached = Cache().Get(font);
  if (cached == nullptr) {
    // The fallback font's height has no entry to be kept in, so it is measured on every call.
    return LineHeightOf(DefaultGuiFont());
  }
  if (cached->lineHeight < 0) {
    cached->lineHeight = LineHeightOf(cached->handle);
  }
  return cached->lineHeight;
}

int LineHeightOf(HGDIOBJ font) {
  HDC dc = MeasuringDc();
  if (dc == nullptr) {
    return 0;
  }
  // The previous selection is put back so that the shared measuring DC is left as it was found.
  HGDIOBJ old = font != nullptr ? SelectObject(dc, font) : nullptr;
  TEXTMETRICA metrics{};
  const BOOL ok = GetTextMetricsA(dc, &metrics);
  if (old != nullptr) {
    SelectObject(dc, old);
  }
  return ok ? static_cast<int>(metrics.tmHeight) : 0;
}

}  // namespace platform::win32
